#include "utils/PlayerNameText.h"

#include "utils/UnicodeText.h"

#include <QChar>
#include <QString>

namespace {

bool Refused(char32_t c) {
    const QChar::Category category = QChar::category(c);
    // Control and format characters (bidirectional overrides among them), separators of lines
    // and paragraphs, and lone surrogates.
    if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate ||
        category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
        return true;
    return c == U'@' || c == U'<' || c == U'>' || c == U'^';
}

}  // namespace

std::string PlayerNameText::Clean(std::string_view typed) {
    std::u32string kept;
    for (char32_t c : UnicodeText::ToQString(typed).toStdU32String())
        if (!Refused(c))
            kept.push_back(c);
    const std::string trimmed = UnicodeText::Trim(UnicodeText::FromQString(QString::fromStdU32String(kept)));
    // Cut after trimming, so the limit counts what shows; a cut that ends in a blank is trimmed again.
    return UnicodeText::Trim(Capped(trimmed));
}

std::string PlayerNameText::Capped(std::string_view name) {
    // No more code points than bytes can be: a short name is kept without decoding it.
    if (name.size() <= kMaxLength || UnicodeText::Length(name) <= kMaxLength)
        return std::string(name);
    return UnicodeText::Substring(name, 0, kMaxLength);
}
