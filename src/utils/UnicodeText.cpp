#include "utils/UnicodeText.h"

#include <algorithm>
#include <climits>

QString UnicodeText::ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string UnicodeText::FromQString(const QString& text) { return text.toStdString(); }

std::string UnicodeText::ToLower(std::string_view utf8) { return FromQString(ToQString(utf8).toLower()); }

bool UnicodeText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}

std::size_t UnicodeText::Length(std::string_view utf8) { return ToQString(utf8).toStdU32String().size(); }

int UnicodeText::Utf16Length(std::string_view utf8) {
    return static_cast<int>(std::min<qsizetype>(ToQString(utf8).size(), INT_MAX));
}

std::string UnicodeText::Substring(std::string_view utf8, std::size_t start, std::size_t count) {
    const std::u32string codePoints = ToQString(utf8).toStdU32String();
    if (start >= codePoints.size())
        return {};
    return FromQString(QString::fromStdU32String(codePoints.substr(start, count)));
}

std::string UnicodeText::Trim(std::string_view utf8) { return FromQString(ToQString(utf8).trimmed()); }
