/*
 * Gathers the texts that read one way in a given language and differently in another, then looks
 * for them in a widget tree. TextsOnlyIn reduces table rows and card texts to what a player would
 * see and hands them to a Collector, which sorts them into whole texts, templates with variables,
 * and names. Finish has to run before the result is used, since it turns the gathered patterns
 * into the two expressions. OldLanguageTexts then holds the shown texts against all three.
 */
#include "support/screens/LanguageChecks.h"

#include "support/screens/ShownText.h"

#include "cards/CardsDeck.h"
#include "config/CsvReader.h"
#include "config/Localization.h"
#include "engine/Resources.h"
#include "ui/RichText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTextDocument>

#include <algorithm>

namespace {

// An @ followed by an ASCII identifier: "@sum1" is a variable, "@5" is not. The expression is
// compiled on the first call and shared by later ones.
const QRegularExpression& Variable() {
    static const QRegularExpression variable(QStringLiteral("@[A-Za-z_][A-Za-z0-9_]*"));
    return variable;
}

// Renders the tags and keeps the plain text. The ends are trimmed because ReadsAsOld trims the
// shown text too; without that, the exact lookup would miss.
QString Drawn(const std::string& modelText) {
    QTextDocument document;
    document.setHtml(RichText::FromModel(Localization::RichStrFromTaggedStr(modelText)));
    return document.toPlainText().trimmed();
}

int Letters(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }));
}

// The text as a pattern, each variable any text; its fixed parts and their letters.
QString PatternOf(const QString& text, int& letters) {
    // "Pay @sum now" becomes "Pay ", any text, " now", with letters at 6. The fixed parts are
    // escaped so that a bracket or full stop in a text stands only for itself.
    QString pattern;
    letters = 0;
    qsizetype at = 0;
    for (auto match = Variable().globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch variable = match.next();
        const QString fixed = text.mid(at, variable.capturedStart() - at);
        letters += Letters(fixed);
        pattern += QRegularExpression::escape(fixed) + QStringLiteral(".+?");
        at = variable.capturedEnd();
    }
    // What follows the last variable; a text without variables is handled entirely here.
    letters += Letters(text.mid(at));
    return pattern + QRegularExpression::escape(text.mid(at));
}

bool HasVariable(const QString& text) {
    return Variable().match(text).hasMatch();
}

class Collector {
public:
    explicit Collector(TextsOfLanguage& texts) : texts_(texts) {}

    // The patterns gathered, each as one alternation (one pass of the matcher per text).
    void Finish() {
        const auto either = [](const QStringList& patterns) {
            return QStringLiteral("(?:") + patterns.join('|') + ')';
        };
        // With nothing gathered, the expression keeps its empty pattern, which ReadsAsOld takes as
        // absent. Templates are anchored to the whole text, and a variable may run over line
        // breaks.
        if (!templates_.isEmpty())
            texts_.templates = QRegularExpression(QRegularExpression::anchoredPattern(either(templates_)),
                                                  QRegularExpression::DotMatchesEverythingOption);
        // No letter of any alphabet may touch the name: "Ann" is found in "Ann pays" but not in
        // "Anna". A plain word boundary would know only ASCII letters under these options.
        if (!names_.isEmpty())
            texts_.names =
                QRegularExpression(QStringLiteral("(?<!\\p{L})") + either(names_) + QStringLiteral("(?!\\p{L})"));
    }

    // A text that reads otherwise in the other language; a word of one letter or a number says
    // nothing about the language it is in.
    void Add(const QString& mine, const QString& other, bool name) {
        // The smaller count decides, so a text with an empty translation is dropped as well.
        if (mine == other || std::min(Letters(mine), Letters(other)) < 2)
            return;
        int letters = 0;
        const QString pattern = PatternOf(mine, letters);
        // A name is kept twice: here to be found inside longer texts, and below as a whole text or
        // a template.
        if (name)
            names_.push_back(pattern);
        // A template needs four fixed letters. "@a to @b" has two and would match unrelated lines,
        // so it is left out.
        if (!HasVariable(mine))
            texts_.texts.insert(mine);
        else if (letters >= 4)
            templates_.push_back(pattern);
    }

    void AddDictionary(const LanguageTexts& dictionary, const std::string& language, bool name) {
        const std::string* mine = dictionary.find(language);
        if (!mine)
            return;
        // One other language that reads differently is enough for the text to count.
        for (const std::string& other : Localization::Localizations)
            if (other != language)
                if (const std::string* theirs = dictionary.find(other))
                    Add(Drawn(*mine), Drawn(*theirs), name);
    }

private:
    TextsOfLanguage& texts_;
    QStringList templates_;
    QStringList names_;
};

std::string Describe(const QWidget& widget, const QString& text) {
    return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString() + " still reads \"" +
           text.toStdString() + "\"";
}

bool ReadsAsOld(const QString& shown, const TextsOfLanguage& old) {
    const QString text = shown.trimmed();
    if (text.isEmpty())
        return false;
    if (old.texts.count(text))
        return true;
    // An empty pattern matches every text, so an expression that Finish left unset must be
    // skipped.
    const auto in = [&text](const QRegularExpression& pattern) {
        return !pattern.pattern().isEmpty() && pattern.match(text).hasMatch();
    };
    return in(old.templates) || in(old.names);
}

}  // namespace

// Either source may be absent: without the table the deck's texts remain, without a deck the
// table's, and Finish runs on both ways out.
TextsOfLanguage TextsOnlyIn(const std::string& language) {
    TextsOfLanguage texts;
    Collector collector(texts);
    const std::optional<std::string> table = Resources::LoadText("Database/newLocalization");
    if (table) {
        const std::vector<CsvReader::Row> rows = CsvReader::ReadRows(*table);
        const bool ru = language == "ru";
        // Row 0 is passed over. Cells 1 and 2 are read, hence the minimum of three: for "ru" cell
        // 1 is the wanted text and cell 2 the other, and for any other language they swap.
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (rows[i].size() >= 3)
                collector.Add(Drawn(rows[i][ru ? 1 : 2]), Drawn(rows[i][ru ? 2 : 1]), false);
    }
    const CardsDeck* deck = CardsDeck::instance();
    if (!deck) {
        collector.Finish();
        return texts;
    }
    for (std::size_t category = 0; category < kCardCategoryCount; ++category)
        for (const auto& card : deck->GetDeck(static_cast<CardCategory>(category))) {
            // Titles and subtitles go in as names; descriptions are compared only as whole texts.
            collector.AddDictionary(card->GetTitleDict(), language, true);
            collector.AddDictionary(card->GetSubtitleDict(), language, true);
            collector.AddDictionary(card->GetDescriptionDict(), language, false);
        }
    for (const CharacterCard& character : deck->characterCards) {
        collector.AddDictionary(character.GetTitleDict(), language, true);
        collector.AddDictionary(character.GetDescriptionDict(), language, false);
    }
    collector.Finish();
    return texts;
}

std::vector<std::string> OldLanguageTexts(QWidget& root, const TextsOfLanguage& old) {
    std::vector<std::string> faults;
    const auto check = [&](const QWidget& widget, const QString& text) {
        if (ReadsAsOld(text, old))
            faults.push_back(Describe(widget, text));
    };
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    // findChildren leaves out the root itself, which may be a label or button too.
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        // Visibility is judged relative to the root, so the check also works while the root is not
        // on screen.
        if (!widget->isVisibleTo(&root) && widget != &root)
            continue;
        // A button writes a literal ampersand as two, so its text is undoubled before the
        // comparison. A dropdown is read option by option, not just the current one.
        if (const auto* label = qobject_cast<QLabel*>(widget))
            check(*label, ShownText(*label));
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            check(*button, QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
        else if (const auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                check(*box, box->itemText(i));
    }
    return faults;
}
