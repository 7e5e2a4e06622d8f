/*
 * Gives the style sheets of WindowStyle to Qt and fails on any it cannot parse or that still holds
 * an '@', the mark of a palette word left unreplaced. Qt reports a bad sheet only as a warning, so
 * ParseWarningsOf puts its own message handler in place while a widget takes the sheet, and
 * returns what was caught.
 */
#include "ui/WindowStyle.h"

#include "ui/ArtPalette.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// Qt takes a plain function as its handler, which can carry no state, so the list to fill is
// reached through this pointer. It is null when nothing is being collected.
std::vector<std::string>* parseWarnings = nullptr;

void CollectParseWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (parseWarnings && type == QtWarningMsg && message.contains(QStringLiteral("Could not parse")))
        parseWarnings->push_back(message.toStdString());
}

// The warnings Qt gives while a widget takes the sheet: a sheet it cannot read is dropped whole.
std::vector<std::string> ParseWarningsOf(const QString& sheet) {
    std::vector<std::string> warnings;
    parseWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(CollectParseWarnings);
    {
        QWidget widget;
        widget.setStyleSheet(sheet);
        // The widget is never shown, so the styling that would come with showing is asked for
        // here.
        widget.ensurePolished();
    }
    qInstallMessageHandler(previous);
    // Cleared before the list it points to leaves this function.
    parseWarnings = nullptr;
    return warnings;
}

TEST(WindowStyle, EveryRoleNamesOnlyPaletteColoursAndQtReadsItsSheet) {
    // Proves first that a broken sheet is caught; without this, the empty results below would mean
    // nothing.
    ASSERT_FALSE(ParseWarningsOf(QStringLiteral("#Broken { background: ")).empty())
        << "the check sees a sheet Qt cannot read";
    // The roles must run from 0 without gaps for the cast to reach each of them.
    for (int role = 0; role < kStyleRoleCount; ++role) {
        const QString sheet = WindowStyle::Sheet(static_cast<StyleRole>(role));
        SCOPED_TRACE(role);
        EXPECT_FALSE(sheet.isEmpty());
        EXPECT_FALSE(sheet.contains(u'@')) << "a word the palette does not know: " << sheet.toStdString();
        EXPECT_TRUE(ParseWarningsOf(sheet).empty()) << sheet.toStdString();
    }
}

TEST(WindowStyle, RulesDrawnWithAValueAreReadByQt) {
    const QString sheets[] = {
        WindowStyle::CategoryFrame("CardView", CardCategory::Stock),
        WindowStyle::Notice(ArtPalette::kNoticeRed),
        WindowStyle::DropGlow(128),
        WindowStyle::EditorShade(0),
        WindowStyle::PointerMark(ArtPalette::kPointerPulse),
        WindowStyle::DragHand(40),
        WindowStyle::Ground(ArtPalette::Colour(ArtPalette::kTimeBackPlus)),
        WindowStyle::StrongText(ArtPalette::Colour(ArtPalette::kCashFlowPlus)),
        WindowStyle::Text(ArtPalette::Colour(ArtPalette::kCashFlowMinus)),
    };
    // These sheets are composed from an argument, so the loop over the roles does not cover them.
    for (const QString& sheet : sheets) {
        EXPECT_FALSE(sheet.contains(u'@')) << sheet.toStdString();
        EXPECT_TRUE(ParseWarningsOf(sheet).empty()) << sheet.toStdString();
    }
}

}  // namespace
