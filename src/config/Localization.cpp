#include "config/Localization.h"

#include "config/CsvReader.h"
#include "config/SettingsManager.h"
#include "config/TextLabel.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "utils/CustomExtentions.h"
#include "utils/UnicodeText.h"

#include <array>
#include <utility>

namespace {

std::string MissingKeyText(const std::string& language, const std::string& key) { return "#" + language + "=" + key; }

// The rows of the table by the names of its header row; a short row gives empty texts.
std::vector<LocalizationData> ReadTable(std::string_view csvText) {
    const std::vector<CsvReader::Row> rows = CsvReader::ReadRows(csvText);
    std::vector<LocalizationData> table;
    if (rows.empty())
        return table;
    const CsvReader::Row& header = rows.front();
    auto column = [&header](std::string_view name) {
        const auto found = std::find(header.begin(), header.end(), name);
        return found == header.end() ? header.size() : static_cast<std::size_t>(found - header.begin());
    };
    const std::size_t keyColumn = column("Key");
    const std::size_t ruColumn = column("Ru");
    const std::size_t enColumn = column("En");
    if (keyColumn == header.size())
        Debug::LogError("Localization: the text table has no Key column");
    auto field = [](const CsvReader::Row& row, std::size_t index) { return index < row.size() ? row[index] : std::string(); };
    for (std::size_t i = 1; i < rows.size(); ++i)
        table.push_back({field(rows[i], keyColumn), field(rows[i], ruColumn), field(rows[i], enColumn)});
    return table;
}

// The mood bands of ten from 10 to 99 share their key stem with the tens digit.
std::string DecadeKey(const std::string& stem, int32_t value) { return stem + std::to_string(value / 10 * 10); }

}  // namespace

std::string Localization::currentLanguage() {
    const SettingsManager* settings = SettingsManager::instance();
    return settings ? settings->currentLanguage : "ru";
}

void Localization::LoadLocalization() {
    if (texts_)
        return;
    // A missing table is logged by the resource loader; every key then shows its "#" form.
    rows_ = ReadTable(Resources::LoadText("Database/newLocalization").value_or(std::string()));
    texts_.emplace();
    Debug::Log("Loaded " + std::to_string(rows_.size()) + " keys");
    const bool russian = currentLanguage() == "ru";
    for (const LocalizationData& row : rows_)
        texts_->try_emplace(row.Key, RichStrFromTaggedStr(russian ? row.Ru : row.En));
}

void Localization::UnloadLocalization() {
    rows_.clear();
    texts_.reset();
}

void Localization::UpdateLanguageForAllItems() {
    texts_.reset();
    LoadLocalization();
    for (Localization* label : Scene::current().findAll<Localization>())
        label->UpdateLanguage();
}

std::string Localization::StringForKey(const std::string& key) {
    if (texts_) {
        const auto text = texts_->find(key);
        if (text != texts_->end())
            return text->second;
    }
    return MissingKeyText(currentLanguage(), key);
}

OrderedMap<std::string, std::string> Localization::DictionaryForKey(const std::string& key) {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&key](const LocalizationData& data) { return data.Key == key; });
    OrderedMap<std::string, std::string> texts;
    for (const std::string& language : Localizations) {
        if (row == rows_.end())
            texts[language] = MissingKeyText(language, key);
        else
            texts[language] = language == "ru" ? row->Ru : language == "en" ? row->En : MissingKeyText(language, key);
    }
    return texts;
}

std::string Localization::RichStrFromTaggedStr(const std::string& taggedString) {
    QString text = UnicodeText::ToQString(taggedString);
    bool spanOpen = false;
    // The search goes on after the markup just inserted, so a colour holding "^" cannot make the
    // loop find its own output again.
    int32_t searchFrom = 0;
    for (int32_t caret = CustomExtentions::IndexOf(text, "^", searchFrom, false); caret >= 0;
         caret = CustomExtentions::IndexOf(text, "^", searchFrom, false)) {
        if (caret == text.size() - 1)
            break;
        const qsizetype tagWidth = text[caret + 1].isHighSurrogate() && caret + 2 < text.size() ? 2 : 1;
        const std::string tag = UnicodeText::FromQString(text.mid(caret + 1, tagWidth));
        QString markup = UnicodeText::ToQString("<color=#" + SettingsManager::HexColorForTag(tag) + ">");
        if (spanOpen)
            markup.prepend(u"</color>");
        text.replace(caret, 1 + tagWidth, markup);
        searchFrom = caret + static_cast<int32_t>(markup.size());
        spanOpen = true;
    }
    if (spanOpen)
        text += u"</color>";
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return UnicodeText::FromQString(text);
}

std::string Localization::StringFromMood(int32_t mood) {
    if (mood < 0)
        return "?mood?";
    if (mood == 0)
        return StringForKey("mood0");
    if (mood < 10)
        return StringForKey("mood1");
    if (mood == 100)
        return StringForKey("mood100");
    return StringForKey(DecadeKey("mood", mood > 100 ? 90 : mood));
}

std::string Localization::StringFromMoodCoeff(int32_t moodCoeff) {
    if (moodCoeff == 0)
        return StringForKey("moodCoeff0");
    if (moodCoeff < 10)
        return "?moodCoef?";
    return StringForKey(DecadeKey("moodCoeff", std::min(moodCoeff, 130)));
}

void Localization::UpdateLanguage() {
    TextLabel* text = label();
    if (text && !key_.empty())
        text->setText(StringForKey(key_));
}

void Localization::OnFirstRun() { UpdateLanguage(); }

TextLabel* Localization::label() {
    if (label_)
        return label_;
    label_ = gameObject()->getComponent<TextLabel>();
    if (!label_)
        return nullptr;
    const std::string authored = label_->text();
    if (UnicodeText::Length(authored) > 1 && authored.front() == '#')
        key_ = UnicodeText::Trim(authored).substr(1);
    return label_;
}
