// The text and path families of BalnithEngineExtensions.
#include "utils/balnith/BalnithEngineExtensions.h"

#include <QChar>
#include <QRegularExpression>

#include <chrono>

namespace BalnithEngine::Extensions {

namespace {

bool IsMark(char32_t codePoint) {
    switch (QChar::category(codePoint)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return true;
        default:
            return false;
    }
}

// The code points of the decomposed text that pass the filter, as a text.
template <class Keep>
QString DecomposedFiltered(const QString& text, Keep keep) {
    QString kept;
    // Decomposition has already split é into e and U+0301, so the filter judges each separately;
    // UTF-32 keeps characters beyond 16 bits whole.
    for (const char32_t codePoint : text.normalized(QString::NormalizationForm_D).toUcs4())
        if (keep(codePoint))
            kept.append(QString::fromUcs4(&codePoint, 1));
    return kept;
}

bool IsNonSpacingMark(char32_t codePoint) {
    return QChar::category(codePoint) == QChar::Mark_NonSpacing;
}

}  // namespace

uint32_t BalnithEngineExtensions::ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folds the high half into the low one, so the upper bits still affect the seed.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

QString BalnithEngineExtensions::RemoveDiacritics(const QString& text) {
    // Composed again at the end, since decomposition also splits what is no diacritic, such as
    // Hangul syllables. A letter without a decomposition, such as ø, stays as it is.
    return DecomposedFiltered(text, [](char32_t codePoint) { return !IsMark(codePoint); })
        .normalized(QString::NormalizationForm_C);
}

QChar BalnithEngineExtensions::GetAccent(const QString& text) {
    const QString accents = DecomposedFiltered(text, IsNonSpacingMark).normalized(QString::NormalizationForm_C);
    // For é this is U+0301; a text without such marks gives the null character.
    return accents.isEmpty() ? QChar(0) : accents.front();
}

bool BalnithEngineExtensions::IsDiacriticsed(const QString& text) {
    // Narrower than RemoveDiacritics: spacing and enclosing marks do not count here.
    return !DecomposedFiltered(text, IsNonSpacingMark).isEmpty();
}

QString BalnithEngineExtensions::FixNewLine(const QString& text) {
    QString fixed = text;
    fixed.replace(QChar('\r'), QChar('\n'));
    fixed.replace(QChar(0x0003), QChar('\n'));
    return fixed;
}

QString BalnithEngineExtensions::StripTagsRegex(const QString& text) {
    // The lazy match stops at the nearest closing bracket, so text between two tags survives. An
    // opening bracket that is never closed stays.
    static const QRegularExpression tag("<.*?>");
    QString stripped = text;
    stripped.remove(tag);
    return stripped;
}

// Unlike in StripTagsRegex, an unclosed opening bracket drops the rest of the text, and a stray
// closing one is dropped too.
QString BalnithEngineExtensions::StripTagsCharArray(const QString& text) {
    QString stripped;
    stripped.reserve(text.size());
    bool inside = false;
    for (const QChar character : text) {
        if (character == QChar('<'))
            inside = true;
        else if (character == QChar('>'))
            inside = false;
        else if (!inside)
            stripped.append(character);
    }
    return stripped;
}

QStringList BalnithEngineExtensions::Split(const QString& text, const QString& separator) {
    if (separator.isEmpty())
        return {text};
    // NthIndexOf relies on the empty pieces: it adds up piece lengths and takes the number of
    // separators from the number of pieces.
    return text.split(separator, Qt::KeepEmptyParts);
}

int32_t BalnithEngineExtensions::OccurenceCount(const QString& text, const QString& value) {
    if (value.isEmpty())
        return 0;
    int32_t count = 0;
    // Stepping by one counts overlapping hits: aa occurs twice in aaa, while NthIndexOf finds only
    // one there.
    for (qsizetype hit = text.indexOf(value); hit != -1; hit = text.indexOf(value, hit + 1))
        ++count;
    return count;
}

int32_t BalnithEngineExtensions::NthIndexOf(const QString& text, const QString& value, int32_t n) {
    const QStringList pieces = Split(text, value);
    if (n < 1 || value.isEmpty() || pieces.size() - 1 < n)
        return -1;
    qsizetype position = 0;
    for (int32_t i = 0; i < n; ++i)
        position += pieces[i].size();
    // The first n pieces plus the n - 1 separators between them: the second dash in a-b-c is at 1
    // + 1 + 1 = 3.
    return static_cast<int32_t>(position + static_cast<qsizetype>(n - 1) * value.size());
}

bool BalnithEngineExtensions::Contains(const QString& text, const QString& value, Qt::CaseSensitivity comparison) {
    return text.contains(value, comparison);
}

QString BalnithEngineExtensions::FixOSPath(const QString& path, bool unixLike) {
    QString fixed = path;
    if (unixLike)
        return fixed.replace(QChar('\\'), QChar('/'));
    fixed.replace(QChar('/'), QChar('\\'));
    // Runs after the slash conversion, so a mixed pair shrinks to one as well. It is a single
    // pass: four in a row become two.
    return fixed.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

QString BalnithEngineExtensions::FixAssetsPath(const QString& path) {
    QString fixed = path;
    fixed.replace(QChar('\\'), QChar('/'));
    return fixed.replace(QStringLiteral("//"), QStringLiteral("/"));
}

}  // namespace BalnithEngine::Extensions
