/*
 * Turns game strings into text that Qt labels and captions can show. Literal escapes everything,
 * FromModel translates a small set of tags and escapes the rest, and the caption methods return
 * plain text with ampersands doubled. SetOn expects text already prepared as rich text, since it
 * escapes nothing.
 */
#include "ui/RichText.h"

#include <QLabel>
#include <QRegularExpression>

#include <vector>

namespace {

QString Escaped(const QString& text) {
    // Escaping comes first; done afterwards, it would turn the inserted line breaks into visible
    // text.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u'\n', QStringLiteral("<br>"));
    return escaped;
}

// The model's tags: a colour (an alpha after it is allowed), bold and italic, opening or closing.
const QRegularExpression& ModelTag() {
    static const QRegularExpression tag(
        QStringLiteral("<(color=#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?|/color|b|/b|i|/i)>"));
    return tag;
}

}  // namespace

QString RichText::Literal(const std::string& text) {
    return Escaped(QString::fromStdString(text));
}

QString RichText::Caption(const std::string& text) {
    QString caption = QString::fromStdString(text);
    caption.remove(ModelTag());
    // With the tags gone, the ampersands are doubled here, so the result must not go through
    // LiteralCaption again.
    return LiteralCaption(caption.toStdString());
}

QString RichText::FromModel(const std::string& text) {
    const QRegularExpression& tag = ModelTag();
    const QString source = QString::fromStdString(text);
    QString rich;
    // The tags open so far, innermost last: a closing tag closes only the innermost of its kind.
    std::vector<QString> open;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Text between two tags is escaped, which leaves unknown tags visible as typed.
        rich += Escaped(source.mid(from, match.capturedStart() - from));
        from = match.capturedEnd();
        const QString name = match.captured(1);
        if (name.startsWith(u'/')) {
            const QString kind = name.mid(1);
            // If bold and then italic are open, a closing bold does not match the innermost
            // italic. It is shown as text and both stay open.
            if (open.empty() || open.back() != kind) {
                rich += Escaped(match.captured());
                continue;
            }
            open.pop_back();
            rich += kind == u"color" ? QStringLiteral("</span>") : QStringLiteral("</%1>").arg(kind);
        } else if (name.startsWith(QStringLiteral("color="))) {
            // Qt reads #RRGGBBAA as #AARRGGBB: the alpha is dropped, the colour kept.
            open.emplace_back(QStringLiteral("color"));
            // Skips the six characters of "color=" and takes seven, so #11223344 becomes #112233.
            rich += QStringLiteral("<span style=\"color:%1\">").arg(name.mid(6, 7));
        } else {
            open.push_back(name);
            rich += QStringLiteral("<%1>").arg(name);
        }
    }
    rich += Escaped(source.mid(from));
    // Tags still open at the end are closed innermost first, which keeps the markup properly
    // nested.
    for (auto kind = open.rbegin(); kind != open.rend(); ++kind)
        rich += *kind == u"color" ? QStringLiteral("</span>") : QStringLiteral("</%1>").arg(*kind);
    return rich;
}

QString RichText::LiteralCaption(const std::string& text) {
    // Qt captions read a single ampersand as a shortcut mark, so "A & B" is passed as "A && B".
    return QString::fromStdString(text).replace(u'&', QStringLiteral("&&"));
}

void RichText::SetOn(QLabel* label, const QString& rich) {
    // The format is set outright, so Qt does not guess it from the text.
    label->setTextFormat(Qt::RichText);
    label->setText(rich);
}
