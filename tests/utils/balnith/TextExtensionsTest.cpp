/*
 * Checks the text and path helpers, static functions that need no scene, mostly through tables of
 * inputs and expected results. Related helpers run on the same inputs, so that a table shows where
 * they agree, as the three for diacritics do, and where they part, as the tag strippers and the
 * occurrence functions do. Positions count UTF-16 units, as QString does.
 */
#include "utils/balnith/BalnithEngineExtensions.h"

#include <gtest/gtest.h>

namespace {

using BalnithEngine::Extensions::BalnithEngineExtensions;

struct DiacriticsCase {
    QString text;
    QString removed;
    // The combining mark split off by decomposition, or the null character where there is no
    // accent.
    QChar accent;
    bool diacriticsed;
};

TEST(BalnithText, DiacriticsAreFoundAndRemovedThroughDecomposition) {
    const DiacriticsCase cases[] = {
        {QStringLiteral("café"), QStringLiteral("cafe"), QChar(0x0301), true},
        {QStringLiteral("Ёлка"), QStringLiteral("Елка"), QChar(0x0308), true},
        {QStringLiteral("йод"), QStringLiteral("иод"), QChar(0x0306), true},
        {QStringLiteral("plain"), QStringLiteral("plain"), QChar(0), false},
        // An enclosing mark is dropped, but it is not an accent.
        {QStringLiteral("1\u20DD"), QStringLiteral("1"), QChar(0), false},
        {QString(), QString(), QChar(0), false},
    };
    for (const DiacriticsCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(BalnithEngineExtensions::RemoveDiacritics(c.text), c.removed);
        EXPECT_EQ(BalnithEngineExtensions::GetAccent(c.text), c.accent);
        EXPECT_EQ(BalnithEngineExtensions::IsDiacriticsed(c.text), c.diacriticsed);
    }
}

TEST(BalnithText, FixNewLineTurnsCarriageReturnsAndEndOfTextIntoLineFeeds) {
    EXPECT_EQ(BalnithEngineExtensions::FixNewLine(QStringLiteral("a\r\nb\rc\u0003d")), QStringLiteral("a\n\nb\nc\nd"));
}

TEST(BalnithText, BothTagStrippersDropTagsAndTheirBrackets) {
    const std::pair<QString, QString> agreeing[] = {
        {QStringLiteral("<b>bold</b> and <color=#FF0000>red</color>"), QStringLiteral("bold and red")},
        {QStringLiteral("no tags"), QStringLiteral("no tags")},
        {QStringLiteral("<>empty"), QStringLiteral("empty")},
    };
    for (const auto& [text, stripped] : agreeing) {
        EXPECT_EQ(BalnithEngineExtensions::StripTagsRegex(text), stripped) << text.toStdString();
        EXPECT_EQ(BalnithEngineExtensions::StripTagsCharArray(text), stripped) << text.toStdString();
    }
    // They part on brackets that do not pair: the pattern needs a closing bracket, the scan does not.
    EXPECT_EQ(BalnithEngineExtensions::StripTagsRegex(QStringLiteral("a < b")), QStringLiteral("a < b"));
    // The scan drops everything from an opening bracket on until a closing one, so an unclosed
    // bracket loses the rest of the text. A lone closing bracket is dropped by itself, leaving the
    // two spaces around it.
    EXPECT_EQ(BalnithEngineExtensions::StripTagsCharArray(QStringLiteral("a < b")), QStringLiteral("a "));
    EXPECT_EQ(BalnithEngineExtensions::StripTagsCharArray(QStringLiteral("a > b")), QStringLiteral("a  b"));
}

TEST(BalnithText, SplitCutsAtTheWholeSeparatorKeepingEmptyPieces) {
    EXPECT_EQ(BalnithEngineExtensions::Split(QStringLiteral("a--b----c"), QStringLiteral("--")),
              (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(BalnithEngineExtensions::Split(QStringLiteral("a-b"), QStringLiteral("--")), QStringList{"a-b"});
    // An empty separator leaves the text whole, where QString::split would cut it between the
    // characters.
    EXPECT_EQ(BalnithEngineExtensions::Split(QStringLiteral("abc"), QString()), QStringList{"abc"});
}

struct OccurrenceCase {
    QString text;
    QString value;
    int32_t count;
    int32_t n;
    int32_t index;
};

TEST(BalnithText, OccurrencesCountOverlapsButTheNthIndexFollowsTheSplitPieces) {
    // In "aaaa" the pair "aa" starts at 0, 1 and 2, so the count is 3. Splitting gives three empty
    // pieces with separators at 0 and 2 only, so the second index is 2 and a third does not exist.
    // n starts at 1, so 0 gives -1, and so does an empty value.
    const OccurrenceCase cases[] = {
        {QStringLiteral("a,b"), QStringLiteral(","), 1, 1, 1},
        {QStringLiteral("a,b"), QStringLiteral(","), 1, 2, -1},
        {QStringLiteral("a,b"), QStringLiteral(","), 1, 0, -1},
        {QStringLiteral("x,yy,zzz,"), QStringLiteral(","), 3, 3, 8},
        {QStringLiteral("aaaa"), QStringLiteral("aa"), 3, 2, 2},
        {QStringLiteral("aaaa"), QStringLiteral("aa"), 3, 3, -1},
        {QStringLiteral("ёжик ёж"), QStringLiteral("ёж"), 2, 2, 5},
        {QStringLiteral("abc"), QString(), 0, 1, -1},
    };
    for (const OccurrenceCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.value.toStdString() + " n=" + std::to_string(c.n));
        EXPECT_EQ(BalnithEngineExtensions::OccurenceCount(c.text, c.value), c.count);
        EXPECT_EQ(BalnithEngineExtensions::NthIndexOf(c.text, c.value, c.n), c.index);
    }
}

TEST(BalnithText, ContainsUsesTheGivenComparison) {
    EXPECT_TRUE(BalnithEngineExtensions::Contains(QStringLiteral("Ёлка"), QStringLiteral("ёл"), Qt::CaseInsensitive));
    EXPECT_FALSE(BalnithEngineExtensions::Contains(QStringLiteral("Ёлка"), QStringLiteral("ёл"), Qt::CaseSensitive));
}

TEST(BalnithPaths, SeparatorsFollowTheSystemAndAssetPathsUseSlashes) {
    // The default separator expected below is the Linux one, so these checks hold only on that
    // system.
    EXPECT_TRUE(BalnithEngineExtensions::isLinux());
    EXPECT_EQ(BalnithEngineExtensions::FixOSPath(QStringLiteral("a\\b/c")), QStringLiteral("a/b/c"));
    // With false the result uses backslashes, and the doubled one in the input shrinks to one.
    EXPECT_EQ(BalnithEngineExtensions::FixOSPath(QStringLiteral("a\\\\b/c\\d"), false), QStringLiteral("a\\b\\c\\d"));
    EXPECT_EQ(BalnithEngineExtensions::FixAssetsPath(QStringLiteral("Sprites\\\\Events//x")),
              QStringLiteral("Sprites/Events/x"));
    // One pass: three slashes leave two.
    EXPECT_EQ(BalnithEngineExtensions::FixAssetsPath(QStringLiteral("a///b")), QStringLiteral("a//b"));
}

}  // namespace
