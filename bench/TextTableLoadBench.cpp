#include <benchmark/benchmark.h>

#include "LoadScene.h"

#include "config/CsvReader.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Our load of the text table, side by side with the least any load must do: read the same table
// written as JSON (an array of objects with the members Key, Ru and En) and parse it with
// RapidJSON. The packaged table, and the same written five times over under new keys.
namespace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string text(std::filesystem::file_size(file), '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// The packaged table's columns are Key, Ru and En in this order; a short row gives empty texts.
const std::string& Field(const CsvReader::Row& row, std::size_t column) {
    static const std::string empty;
    return column < row.size() ? row[column] : empty;
}

// A resources folder whose text table and its JSON form hold the packaged rows copies times, the
// first copy under the packaged keys, each further one under the keys followed by "-" and its number.
class TextTableFolder {
public:
    explicit TextTableFolder(int copies) {
        const std::vector<CsvReader::Row> rows = CsvReader::ReadRows(
            FileText(std::filesystem::path(LIFEGAME_SOURCE_DATA_DIR) / "Database/newLocalization.csv"));
        std::string csv;
        rapidjson::StringBuffer json;
        rapidjson::Writer<rapidjson::StringBuffer> writer(json);
        writer.StartArray();
        csv += "Key,Ru,En\n";
        for (int copy = 0; copy < copies; ++copy) {
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const CsvReader::Row& row = rows[i];
                const std::string key = copy == 0 ? Field(row, 0) : Field(row, 0) + "-" + std::to_string(copy);
                const std::string& ru = Field(row, 1);
                const std::string& en = Field(row, 2);
                csv += CsvField(key) + "," + CsvField(ru) + "," + CsvField(en) + "\n";
                writer.StartObject();
                writer.Key("Key");
                writer.String(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
                writer.Key("Ru");
                writer.String(ru.c_str(), static_cast<rapidjson::SizeType>(ru.size()));
                writer.Key("En");
                writer.String(en.c_str(), static_cast<rapidjson::SizeType>(en.size()));
                writer.EndObject();
                ++rowCount;
            }
        }
        writer.EndArray();
        WriteFile(resources() / "Database/newLocalization.csv", csv);
        WriteFile(json_, std::string(json.GetString(), json.GetSize()));
        csvBytes = csv.size();
    }

    std::filesystem::path resources() const { return folder_.path().toStdString(); }
    const std::filesystem::path& json() const { return json_; }

    std::size_t rowCount = 0;
    std::size_t csvBytes = 0;

private:
    QTemporaryDir folder_;
    std::filesystem::path json_ = resources() / "newLocalization.json";
};

const TextTableFolder& Table(int copies) {
    static const TextTableFolder packaged(1);
    static const TextTableFolder fiveTimes(5);
    return copies == 1 ? packaged : fiveTimes;
}

void Report(benchmark::State& state, const TextTableFolder& table) {
    state.counters["rows"] = static_cast<double>(table.rowCount);
    state.counters["csv_bytes"] = static_cast<double>(table.csvBytes);
}

// The whole load as at a start: the file read, its rows and each key's text in the display language.
void TextTableLoad(benchmark::State& state) {
    const TextTableFolder& table = Table(static_cast<int>(state.range(0)));
    LoadScene scene(table.resources());
    // The settings the load reads its language from.
    Scene::current().createObject("Settings")->addComponent<SettingsManager>();
    for (auto _ : state) {
        Localization::LoadLocalization();
        benchmark::DoNotOptimize(Localization::StringForKey("mood0"));
        // Dropping the table is left out of the time: a start has none to drop.
        state.PauseTiming();
        Localization::UnloadLocalization();
        state.ResumeTiming();
    }
    Report(state, table);
}

void TextTableRapidJsonReference(benchmark::State& state) {
    const TextTableFolder& table = Table(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string text = FileText(table.json());
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        if (document.HasParseError() || !document.IsArray() || document.Size() != table.rowCount)
            state.SkipWithError("the JSON form of the table does not parse");
        benchmark::DoNotOptimize(document);
    }
    Report(state, table);
}

}  // namespace

BENCHMARK(TextTableLoad)->ArgName("copies")->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextTableRapidJsonReference)->ArgName("copies")->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
