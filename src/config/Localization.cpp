#include "config/Localization.h"

#include "config/CsvReader.h"
#include "config/SettingsManager.h"
#include "config/TextLabel.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "utils/CustomExtentions.h"
#include "utils/SourceText.h"
#include "utils/UnicodeText.h"

#include <array>
#include <optional>
#include <utility>

namespace {

std::string MissingKeyText(const std::string& language, const std::string& key) {
    return "#" + language + "=" + key;
}

// A row of another field count than the header's, or a text over several lines (the table's
// texts are one line each; "\n" stands for a line break), is nearly always a quote too many or
// too few, which shifts or swallows the rows after it. A quote out of place reads as text, which
// the player would see.
void ReportMisshapenRows(const std::string& name, const std::string& csvText, const CsvReader::Table& read) {
    std::optional<SourceText> source;
    auto where = [&](std::size_t offset) {
        if (!source)
            source.emplace(SourceText::AsWritten(name, csvText));
        return source->Where(offset);
    };
    const std::size_t columns = read.rows.front().size();
    for (std::size_t i = 1; i < read.rows.size(); ++i)
        if (read.rows[i].size() != columns)
            Debug::LogWarning(where(read.rowStarts[i]) + ": the row has " + std::to_string(read.rows[i].size()) +
                              " fields, the header " + std::to_string(columns));
    for (const CsvReader::SpanningField& field : read.spanningFields) {
        const std::string closed = where(field.closed);
        Debug::LogWarning(where(field.opened) + ": a quoted field runs over several lines, to " + closed +
                          ": the rows between are read as its text; a quote may be missing here");
    }
    for (const CsvReader::StrayQuote& quote : read.strayQuotes) {
        if (quote.kind == CsvReader::StrayQuote::Kind::InPlainField)
            Debug::LogWarning(where(quote.offset) +
                              ": a quote inside a field that does not open with one is read as text; a text with a "
                              "quote is written in quotes, its quote doubled");
        else
            Debug::LogWarning(where(quote.offset) +
                              ": text follows the quote that closes this field before the next comma; it is read as "
                              "part of the field");
    }
}

// The rows of the table by the names of its header row; a short row gives empty texts. A quote
// that never closes swallows the rest of the file: the log says where it opened and what is lost.
std::vector<LocalizationData> ReadTable(const std::string& name, std::string csvText) {
    CsvReader::Table read = CsvReader::Read(csvText);
    if (read.unclosedQuote) {
        const SourceText source = SourceText::AsWritten(name, csvText);
        const std::size_t lastLine = source.PositionOf(source.text().size()).line;
        const std::size_t line = source.PositionOf(read.unclosedQuote->offset).line;
        Debug::LogError(source.Where(read.unclosedQuote->offset) + ": the quote that opens a field of row " +
                        std::to_string(read.unclosedQuote->row) + " is never closed: the rest of the file (lines " +
                        std::to_string(line) + " to " + std::to_string(lastLine) +
                        ") is read as that one field, and every key after it is lost");
    }
    std::vector<CsvReader::Row>& rows = read.rows;
    std::vector<LocalizationData> table;
    if (rows.empty())
        return table;
    const CsvReader::Row& header = rows.front();
    ReportMisshapenRows(name, csvText, read);
    auto column = [&header](std::string_view name) {
        const auto found = std::find(header.begin(), header.end(), name);
        return found == header.end() ? header.size() : static_cast<std::size_t>(found - header.begin());
    };
    const std::size_t keyColumn = column("Key");
    const std::size_t ruColumn = column("Ru");
    const std::size_t enColumn = column("En");
    if (keyColumn == header.size())
        Debug::LogError("Localization: the text table " + name + " has no Key column");
    // The fields are moved out of the rows read, which are dropped. A column the header lacks
    // stands past its end, where the columns missing share a row's extra field: that one is copied.
    auto take = [missing = header.size()](CsvReader::Row& row, std::size_t index) {
        if (index >= row.size())
            return std::string();
        if (index == missing)
            return row[index];
        return std::move(row[index]);
    };
    table.reserve(rows.size() - 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::string key = take(rows[i], keyColumn);
        std::string ru = take(rows[i], ruColumn);
        std::string en = take(rows[i], enColumn);
        table.push_back({std::move(key), std::move(ru), std::move(en)});
    }
    return table;
}

// Every occurrence of from, left to right, replaced by to.
std::string ReplacedAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        replaced.append(text, start, at - start);
        replaced += to;
        start = at + from.size();
    }
    replaced.append(text, start, std::string::npos);
    return replaced;
}

// The mood bands of ten from 10 to 99 share their key stem with the tens digit.
std::string DecadeKey(const std::string& stem, int32_t value) {
    return stem + std::to_string(value / 10 * 10);
}

}  // namespace

std::string Localization::NameOfLanguage(const std::string& code) {
    const auto at = std::find(Localizations.begin(), Localizations.end(), code);
    const auto index = static_cast<std::size_t>(at - Localizations.begin());
    return index < LanguageNames.size() ? LanguageNames[index] : code;
}

std::string Localization::currentLanguage() {
    const SettingsManager* settings = SettingsManager::instance();
    return settings ? settings->currentLanguage : "ru";
}

void Localization::LoadLocalization() {
    if (texts_)
        return;
    // A missing table is logged by the resource loader; every key then shows its "#" form.
    std::optional<Resources::TextAsset> table = Resources::LoadTextAsset("Database/newLocalization");
    const std::string name = table ? table->name : "Database/newLocalization";
    rows_ = ReadTable(name, table ? std::move(table->text) : std::string());
    Debug::Log("Loaded " + std::to_string(rows_.size()) + " keys");
    if (rows_.empty())
        Debug::LogError("Localization: the text table " + name + " gives no key: every text shows its key");
    rowOfKey_.clear();
    sharedDictionaries_.clear();
    BuildTexts();
}

void Localization::BuildTexts() {
    const std::string language = currentLanguage();
    const bool russian = language == "ru";
    texts_.emplace();
    texts_->reserve(rows_.size());
    for (const LocalizationData& row : rows_) {
        // A key met again keeps its first row's text: convert only the first.
        const auto [entry, added] = texts_->try_emplace(row.Key);
        if (added)
            entry->second = RichStrFromTaggedStr(russian ? row.Ru : row.En);
    }
    textsLanguage_ = language;
    textsColorTags_ = SettingsManager::colorTags;
}

void Localization::UnloadLocalization() {
    rows_.clear();
    rowOfKey_.clear();
    sharedDictionaries_.clear();
    texts_.reset();
    textsLanguage_.clear();
    textsColorTags_.clear();
}

void Localization::UpdateLanguageForAllItems() {
    texts_.reset();
    LoadLocalization();
    RelabelAll();
}

void Localization::ApplyCurrentLanguage() {
    if (!texts_)
        LoadLocalization();
    else if (textsLanguage_ != currentLanguage() || textsColorTags_ != SettingsManager::colorTags)
        BuildTexts();
    RelabelAll();
}

void Localization::RelabelAll() {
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
    // The index of rows by key is made when a dictionary is first asked for: the start needs
    // none, only the cards made during play.
    if (rowOfKey_.empty()) {
        rowOfKey_.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i)
            rowOfKey_.try_emplace(rows_[i].Key, i);
    }
    const auto index = rowOfKey_.find(key);
    const LocalizationData* row = index == rowOfKey_.end() ? nullptr : &rows_[index->second];
    OrderedMap<std::string, std::string> texts;
    texts.reserve(Localizations.size());
    for (const std::string& language : Localizations) {
        if (!row)
            texts[language] = MissingKeyText(language, key);
        else
            texts[language] = language == "ru" ? row->Ru : language == "en" ? row->En : MissingKeyText(language, key);
    }
    return texts;
}

std::shared_ptr<const OrderedMap<std::string, std::string>> Localization::SharedDictionaryForKey(
    const std::string& key) {
    auto [entry, added] = sharedDictionaries_.try_emplace(key);
    if (added)
        entry->second = std::make_shared<const OrderedMap<std::string, std::string>>(DictionaryForKey(key));
    return entry->second;
}

std::string Localization::RichStrFromTaggedStr(std::string taggedString, bool knownValidUtf8) {
    // Most texts have no colour tag: only the two escapes are replaced, byte by byte, as the
    // general path below replaces them.
    if (UnicodeText::ShortcutsEnabled() && taggedString.find('^') == std::string::npos &&
        UnicodeText::RoundTripsUnchanged(taggedString, knownValidUtf8)) {
        if (taggedString.find('\\') == std::string::npos)
            return taggedString;
        return ReplacedAll(ReplacedAll(taggedString, "\\n", "\n"), "\\\"", "\"");
    }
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

void Localization::OnFirstRun() {
    UpdateLanguage();
}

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
