/*
 * Builds the text of the windows' Qt style sheets, in two ways. Fixed looks are written in
 * Unstyled with @names in place of colours; the first call to Sheet puts each of them through
 * ArtPalette::Style and keeps the results in a table, the only state here, which later calls read
 * by role. Looks that depend on a colour, an opacity, a category or a radius are put together
 * afresh at each call and do not pass through ArtPalette::Style, so they must be given finished
 * colour values and not @names.
 */
#include "ui/WindowStyle.h"

#include "ui/ArtPalette.h"

#include <array>

namespace {

// The frame most windows share: the paper ground inside a slate border.
QString PaperFrame(const char* selector) {
    // The selector goes in as given, so the caller writes the "#" for an object name:
    // "#CharacterView" gives "#CharacterView { background: @paper; ...", while "ShellPanel"
    // selects by class. The @names stay in the text until Sheet resolves them.
    return QStringLiteral("%1 { background: @paper; border: 2px solid @slate; border-radius: 10px; }")
        .arg(QLatin1String(selector));
}

// Gives the raw sheet of a role, its @names still in it, so the result is not ready for a widget.
// Two kinds of marks are mixed here: %1 and %2 are filled at once by arg with see-through colours,
// @names later by ArtPalette::Style. Where a sheet is PaperFrame plus a literal, an arg at the end
// would bind to the literal alone.
QString Unstyled(StyleRole role) {
    // There is no default branch, so a compiler that checks enum switches can warn when a role has
    // no case.
    switch (role) {
        // The arrow buttons are shrunk to nothing and the space beside the handle is see-through,
        // which leaves only track and handle. The 28px minimum keeps the handle large enough to
        // grasp when the list is very long.
        case StyleRole::ScrollBars:
            // A plain light track and a dark handle, so that the part that moves with the list is the
            // one that looks like it does.
            return QStringLiteral(
                "QScrollBar:vertical { background: @row; border: 1px solid @edge; border-radius: 6px; width: 12px; "
                "margin: 0; }"
                "QScrollBar:horizontal { background: @row; border: 1px solid @edge; border-radius: 6px; height: 12px; "
                "margin: 0; }"
                "QScrollBar::handle { background: @stone; border-radius: 5px; }"
                "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: @slate; }"
                "QScrollBar::handle:vertical { min-height: 28px; }"
                "QScrollBar::handle:horizontal { min-width: 28px; }"
                "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
                "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }");
        // Layer and blocks share one shade at opacity 150 of 255, about 59 percent, so the board
        // still shows through.
        case StyleRole::BlockLayer:
            return QStringLiteral("#BlockLayer, #GuideBlock, #NoticeBlock { background: %1; }")
                .arg(ArtPalette::SeeThrough(ArtPalette::kBlockShade, 150));
        // Weight of selectors matters here. The squeezed button rule outweighs the plain
        // #TurnButton rule, so without the last line the turn button would drop from 16px to 12px
        // with the others; that line sets it to 13px. A disabled turn button takes the @stone text
        // and border but keeps its gold ground, since an object name outweighs
        // QPushButton:disabled.
        case StyleRole::Hud:
            return QStringLiteral(
                "QPushButton { background: @paper; border: 2px solid @slate; border-radius: 8px;"
                " font-size: 14px; padding: 6px 14px; color: @ink; }"
                "QPushButton:disabled { color: @stone; border-color: @stone; }"
                "#TurnButton { background: @gold; font-weight: bold; font-size: 16px; }"
                "#HUD[squeezed=\"true\"] QPushButton { padding: 4px 4px; font-size: 12px; }"
                "#HUD[squeezed=\"true\"] #TurnButton { font-size: 13px; }");
        // Each rule starts at #LogPanel, so the narrow 8px scroll bar stays inside the log and
        // other scroll bars keep the ScrollBars look.
        case StyleRole::Log:
            return QStringLiteral(
                       "#LogPanel { background: %1; border-radius: 6px; }"
                       "#LogPanel QLabel { color: @logtext; }"
                       "#LogPanel QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                       "#LogPanel QScrollBar::handle:vertical { background: @stone; border-radius: 4px; min-height: "
                       "24px; }"
                       "#LogPanel QScrollBar::add-line, #LogPanel QScrollBar::sub-line { height: 0; }"
                       "#LogPanel QScrollBar::add-page, #LogPanel QScrollBar::sub-page { background: transparent; }")
                .arg(ArtPalette::SeeThrough(ArtPalette::kOverlay, 210));
        // The content is reached by its place: the area's child is the viewport, and the
        // viewport's child is the content widget. It needs no object name this way, but another
        // widget put between them would break the match.
        case StyleRole::LogScroll:
            return QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
        case StyleRole::TurnMessage:
            return QStringLiteral(
                       "#TurnMessageView { background: %1; color: @white; "
                       "font-size: 26px; font-weight: bold; padding: 14px 36px; border-radius: 10px; }")
                .arg(ArtPalette::SeeThrough(ArtPalette::kOverlay, 200));
        case StyleRole::HintBubble:
            return QStringLiteral(
                "#HintBubble { background: @hintground; border: 1px solid @hintedge; border-radius: 6px; }");
        case StyleRole::Debug:
            return QStringLiteral(
                       "#DebugView, #DebugButtons { background: %1; border-radius: 6px; }"
                       "#DebugText { color: @debugtext; font-family: monospace; font-size: 11px; }")
                .arg(ArtPalette::SeeThrough(ArtPalette::kBlack, 150));
        case StyleRole::StockDebug:
            return QStringLiteral(
                       "#StockDebugView { background: %1; color: @debugtext;"
                       " font-family: monospace; font-size: 11px; padding: 8px; border-radius: 6px; }")
                .arg(ArtPalette::SeeThrough(ArtPalette::kBlack, 215));
        // DialogFace has no "#": it is a class name, so the frame goes to widgets of that class
        // and of classes derived from it, whatever their object names. Qt takes the name from the
        // meta object, so renaming the class means changing this text too.
        case StyleRole::Dialog:
            return PaperFrame("DialogFace") + QStringLiteral(
                                                  "#Header { font-weight: bold; font-size: 16px; color: @ink; }"
                                                  "#Message { font-size: 14px; color: @ink; }");
        case StyleRole::NameForCards:
            return QStringLiteral(
                "#NameForCardsView { background: @namesground; border: 1px solid @namesedge; border-radius: 8px; }");
        // The selected tab's rule adds a property to the tab's own selector, so it wins while the
        // property is true. Qt does not look at such properties again by itself: after one
        // changes, the widget must be polished again or given its sheet anew.
        case StyleRole::Balance:
            return QStringLiteral(
                "#BalanceView { background: @paper; border: 2px solid @slate; border-radius: 8px; }"
                "QScrollArea#scrollRect, #content { background: transparent; }"
                "QPushButton#tab { background: @tab; border: 1px solid @stone; border-radius: 4px; }"
                "QPushButton#tab[selected=\"true\"] { background: @white; border: 2px solid @slate; "
                "font-weight: bold; }");
        // Declarations without a selector count for the widget that gets the sheet and for its
        // child widgets as well. The other roles written this way behave the same, so set them on
        // the single label or field meant.
        case StyleRole::BalanceHeader:
            return QStringLiteral("font-weight: bold; font-size: 15px; padding: 6px 8px; color: @ink;");
        case StyleRole::BalanceCategory:
            return QStringLiteral("font-weight: bold; padding: 4px 8px; background: @sand; color: @slate;");
        // A resting row has a line only at its bottom. The drag rule's border covers all four
        // sides, so a lifted row also gains one pixel at the left, right and top.
        case StyleRole::BalanceRow:
            return QStringLiteral(
                "BalanceRowWidget { background: @row; border-bottom: 1px solid @rowline; }"
                "BalanceRowWidget[drag=\"true\"] { background: @lifted; border: 1px dashed @liftedline; }"
                "QLabel { color: @ink; }");
        // The strike line's rule stands here and again in BookkeeperRow, so a change to its look
        // belongs in both.
        case StyleRole::Bookkeeper:
            return PaperFrame("#BookkeeperView") + QStringLiteral("#strikeLine { background: @strike; }");
        case StyleRole::BookkeeperHeader:
            return QStringLiteral("font-weight: bold; font-size: 15px;");
        case StyleRole::BookkeeperRow:
            return QStringLiteral(
                "#itemPrefab { background: @white; border: 1px solid @edge; border-radius: 4px; }"
                "#strikeLine { background: @strike; }");
        case StyleRole::BookkeeperGrip:
            return QStringLiteral("color: @grip; font-size: 20px;");
        // Only buttons with the choice property get the white card look; other buttons in the view
        // are left alone. The disabled rule has one condition more and therefore wins over the
        // white ground.
        case StyleRole::Choice:
            return QStringLiteral(
                "#ChoiceView { background: @paper; border: 2px solid @slate; border-radius: 12px; }"
                "#ChoiceView QPushButton[choice=\"true\"] { background: @white; border: 1px solid @stone;"
                " border-radius: 10px; }"
                "#ChoiceView QPushButton[choice=\"true\"]:disabled { background: @disabled; }");
        case StyleRole::ChoiceTitle:
            return QStringLiteral("font-size: 20px; font-weight: bold;");
        case StyleRole::CardTitle:
            return QStringLiteral("font-size: 18px; font-weight: bold;");
        case StyleRole::CardScroll:
            return QStringLiteral("QScrollArea, #content { background: transparent; }");
        case StyleRole::MarkedOption:
            return QStringLiteral("QPushButton { font-weight: bold; }");
        case StyleRole::OptionTick:
            return QStringLiteral("color: @tick; font-size: 16px;");
        case StyleRole::Amount:
            return QStringLiteral("font-weight: bold;");
        case StyleRole::Market:
            return QStringLiteral(
                "QFrame#MarketView { background: @paper; border: 2px solid @marketedge; border-radius: 10px; }"
                "#MarketTitle { font-weight: bold; font-size: 17px; color: @ink; }"
                "#MarketHeader QLabel { color: @marketedge; font-size: 12px; }"
                "QScrollArea, #MarketContent { background: transparent; }"
                "QFrame#MarketRow { background: @white; border: 1px solid @marketrowline; border-radius: 6px; }"
                "QFrame#MarketRow:hover { background: @marketrowhover; }");
        // In Qt a QLabel is also a QFrame, so the frame rules are tied to an object name or a
        // property. A rule for bare QFrame would draw a box round each label too.
        case StyleRole::Bank:
            return QStringLiteral(
                "QFrame#BankView { background: @bankground; border: 2px solid @bankedge; border-radius: 10px; }"
                "#BankTitle { font-weight: bold; font-size: 17px; color: @ink; }"
                "QPushButton[bankTab=\"true\"] { padding: 6px 18px; border: 1px solid @banktabline; border-radius: "
                "6px; background: @banktab; }"
                "QPushButton[bankTab=\"true\"][selected=\"true\"] { background: @bankedge; color: @white; font-weight: "
                "bold; }"
                "QScrollArea, #panelLoanContent, #panelDepositContent { background: transparent; }"
                "QFrame[bankPanel=\"true\"] { background: @white; border: 1px solid @bankpanelline; border-radius: "
                "8px; }"
                "QFrame[bankPanel=\"true\"] QLabel { border: none; background: transparent; }"
                "#PanelTitle { font-weight: bold; font-size: 14px; }");
        // The order of the #Sell rules counts. The loses and disabled rules weigh the same, one
        // name and one condition each, and then the later one wins: with disabled last, a button
        // that cannot be used turns grey whether loses is true or false.
        case StyleRole::Stock:
            return PaperFrame("QFrame#StockView") +
                   QStringLiteral(
                       "#Title { font-weight: bold; font-size: 16px; color: @ink; }"
                       "QPushButton[stockRow=\"true\"] { text-align: left; padding: 5px 8px; border: 1px solid @edge;"
                       " border-radius: 6px; background: transparent; }"
                       "QPushButton[stockRow=\"true\"][selected=\"true\"] { background: @white; }"
                       "#Sell[loses=\"true\"] { background: @strike; color: @white; }"
                       "#Sell[loses=\"false\"] { background: @tick; color: @white; }"
                       "#Sell:disabled { background: @disabled; color: @stone; }");
        // #Header stays 18px and @strike although the QLabel rule comes after it, because an
        // object name outweighs a type whatever the order.
        case StyleRole::Fail:
            return QStringLiteral(
                "QFrame#FailView { background: @paper; border: 2px solid @strike; border-radius: 10px; }"
                "#Header { font-weight: bold; font-size: 18px; color: @strike; }"
                "QLabel { font-size: 14px; color: @ink; }");
        case StyleRole::GameOver:
            return PaperFrame("QFrame#GameOverView") +
                   QStringLiteral(
                       "#Title { font-weight: bold; font-size: 20px; color: @ink; }"
                       "#Description, #GraphTitle { font-size: 14px; color: @ink; }"
                       "QPushButton[seriesRow=\"true\"] { text-align: left; padding: 6px 10px; border: 1px solid @edge;"
                       " border-radius: 6px; background: transparent; }"
                       "QPushButton[seriesRow=\"true\"][selected=\"true\"] { background: @white; }");
        // Each course button has a look of studied, open or closed, and may be selected besides.
        // The look and selected rules weigh the same, so the selected one must stay last:
        // otherwise a selected closed course would keep its 2px dashed border instead of the 3px
        // @coursechosen one. Both %1 marks take the white at 128, and %2 the stronger white at 170
        // for the labels.
        case StyleRole::Time:
            return QStringLiteral(
                       "#TimeView { background: @timeground; border: 3px solid @timeedge; border-radius: 12px; }"
                       "#TimeView QLabel { color: @timetext; }"
                       "#tree { background: @timetree; border-radius: 8px; }"
                       "#content { background: transparent; }"
                       "QPushButton#course { border-radius: 8px; border: 2px solid @courseline; color: @coursetext; "
                       "font-size: 11px; padding: 2px; }"
                       "QPushButton#course[look=\"studied\"] { background: @coursestudied; }"
                       "QPushButton#course[look=\"open\"] { background: @white; }"
                       "QPushButton#course[look=\"closed\"] { background: @courseclosed; color: %1;"
                       " border: 2px dashed %1; }"
                       "QPushButton#course QLabel { color: @coursetext; font-size: 11px; background: transparent; }"
                       "QPushButton#course[look=\"closed\"] QLabel { color: %2; }"
                       "QPushButton#course[selected=\"true\"] { border: 3px solid @coursechosen; }")
                .arg(ArtPalette::SeeThrough(ArtPalette::kWhite, 128), ArtPalette::SeeThrough(ArtPalette::kWhite, 170));
        case StyleRole::TimeTreeScroll:
            return QStringLiteral("QScrollArea { background: transparent; border: none; }");
        // A row's ground is white at opacity 0, so the window's ground shows until the highlighted
        // rule makes it solid white.
        case StyleRole::Education:
            return QStringLiteral(
                       "#EducationView { background: @educationground; border: 3px solid @educationedge; "
                       "border-radius: 12px; }"
                       "#listContent, #content { background: transparent; }"
                       "QPushButton#rowPrefab { text-align: left; padding: 4px 8px; border: 1px solid "
                       "@educationrowline; border-radius: 4px;"
                       " background: %1; }"
                       "QPushButton#rowPrefab[highlighted=\"true\"] { background: @white; border: 2px solid "
                       "@educationedge; }"
                       "QLabel#categoryView { font-weight: bold; color: @educationcategory; padding-top: 6px; }")
                .arg(ArtPalette::SeeThrough(ArtPalette::kWhite, 0));
        case StyleRole::CourseScroll:
            return QStringLiteral("QScrollArea { background: transparent; }");
        case StyleRole::Loader:
            return QStringLiteral(
                "#LoaderScreen { background: @ink; }"
                "#LoaderTitle { color: @paper; font-size: 40px; font-weight: bold; }"
                "#LoaderLine { color: @loaderline; font-size: 18px; }");
        case StyleRole::ShellPanel:
            return PaperFrame("ShellPanel") + QStringLiteral(
                                                  "#Title { font-weight: bold; font-size: 20px; color: @ink; }"
                                                  "QPushButton { font-size: 15px; min-height: 34px; }");
        // The name field starts on the same @nameuntouched ground that NameUntouched gives; keep
        // the two alike, or the field changes its look when that sheet is set.
        case StyleRole::Character:
            return PaperFrame("#CharacterView") +
                   QStringLiteral(
                       "#SeatLabel, #DreamHeader { font-weight: bold; font-size: 18px; color: @ink; }"
                       "#Description, #DreamDescription { font-size: 13px; color: @ink; }"
                       "#Difficulty, #DreamPrice { font-size: 14px; color: @wood; }"
                       "#CategoryRow { font-weight: bold; color: @ink; margin-top: 6px; }"
                       "#NameField { font-size: 16px; padding: 4px; background: @nameuntouched; }");
        case StyleRole::NameUntouched:
            return QStringLiteral("background: @nameuntouched;");
        case StyleRole::NameTouched:
            return QStringLiteral("background: @white;");
        case StyleRole::SavedGameRow:
            return QStringLiteral("#RowButton { text-align: left; padding: 6px 8px; }");
        case StyleRole::BoardPreview:
            return QStringLiteral("#FieldPreview { background: @previewground; border-radius: 6px; }");
        case StyleRole::BoardName:
            return QStringLiteral("#FieldName { font-weight: bold; font-size: 15px; }");
        case StyleRole::Refused:
            return QStringLiteral("color: @refused;");
        case StyleRole::TutorialPopup:
            return QStringLiteral(
                "#TutorialPopup { background: @tutorialground; color: @tutorialtext; border: 2px solid @tutorialedge;"
                " border-radius: 10px; padding: 10px; font-size: 15px; }");
        case StyleRole::DragTile:
            return QStringLiteral(
                "#TutorialDragUnderlay { background: @dragtile; border: 2px solid @dragtileedge; border-radius: 8px; "
                "}");
        case StyleRole::CardsSelector:
            return PaperFrame("#CardsSelectorView") +
                   QStringLiteral(
                       "#CardCategory { font-weight: bold; color: @slate; padding-top: 8px; }"
                       "#CardTitle { font-weight: bold; font-size: 16px; color: @ink; }"
                       "QLabel { color: @ink; }");
        // The score and time grounds get rounded corners and white labels here, but no colour.
        // Their label rule begins with an object name, so it outweighs the general @ink rule for
        // QLabel.
        case StyleRole::CreateCharacter:
            return PaperFrame("#CreateCharacterView") +
                   QStringLiteral(
                       "QLabel { color: @ink; } #WindowTitle { font-size: 18px; font-weight: bold; }"
                       "#ScoreBackground, #TimeBackground { border-radius: 8px; } #ScoreBackground QLabel, "
                       "#TimeBackground QLabel { color: @white; font-weight: bold; }"
                       "QCheckBox { color: @ink; font-size: 14px; }"
                       "QScrollArea#Seminars, QScrollArea#Others, QScrollArea#BadHabits { background: @row; border: "
                       "1px solid @edge; }"
                       "#CardRows { background: @row; }");
        case StyleRole::EducationSelect:
            return PaperFrame("#EducationSelectView") +
                   QStringLiteral("QLabel { color: @ink; font-size: 15px; font-weight: bold; }");
        // kStyleRoleCount is worked out from this role, so it has to remain the last in the enum,
        // or the count must be changed with it.
        case StyleRole::ChildChosen:
            return QStringLiteral("background: @childchosen; color: @white; font-weight: bold;");
    }
    // Reached only with a value that is none of the roles; an empty sheet adds no rules.
    return QString();
}

}  // namespace

// Hands out a finished sheet. The table is filled once, at the first call, so colours are fixed
// from then on and a later change in the palette would not show. The returned QString shares its
// text with the table, which makes the copy cheap.
QString WindowStyle::Sheet(StyleRole role) {
    // Made once: rows and badges take their sheet again at every redraw.
    static const std::array<QString, kStyleRoleCount> sheets = [] {
        std::array<QString, kStyleRoleCount> made;
        // The roles have no values of their own, so they run from 0 without gaps and each number
        // below the count is a role.
        for (int index = 0; index < kStyleRoleCount; ++index)
            made[static_cast<std::size_t>(index)] = ArtPalette::Style(Unstyled(static_cast<StyleRole>(index)));
        return made;
    }();
    // The index is not checked. A role added after ChildChosen without a new count would have the
    // index kStyleRoleCount, one past the end of the table.
    return sheets[static_cast<std::size_t>(role)];
}

// The "#" is added here, unlike in PaperFrame, so pass the bare name: "CardView" becomes
// "#CardView { ...". The category gives two colours, one for the ground and one for the border,
// both written as #rrggbb without opacity.
QString WindowStyle::CategoryFrame(const char* objectName, CardCategory category) {
    return QStringLiteral("#%1 { background: %2; border: 3px solid %3; border-radius: 12px; }")
        .arg(QLatin1String(objectName), ArtPalette::CategoryBackground(category).name(),
             ArtPalette::Category(category).name());
}

// The ground comes out solid whatever opacity the value carries, because QColor made from a QRgb
// ignores it: 0x80ff0000 gives "#ff0000".
QString WindowStyle::Notice(QRgb ground) {
    return QStringLiteral("QLabel { background: %1; border-radius: 6px; padding: 4px 8px; }")
        .arg(QColor(ground).name());
}

// The opacity is passed on without a range check, so a flash that computes it must keep it within
// bounds itself.
QString WindowStyle::DropGlow(int alpha) {
    return QStringLiteral("background: %1; border-radius: 4px;")
        .arg(ArtPalette::SeeThrough(ArtPalette::kDropGlow, alpha));
}

// The corners have the same 10px radius as PaperFrame, which also frames the CreateCharacter
// window. With no selector, child widgets of the shade would take the dark ground as well.
QString WindowStyle::EditorShade(int alpha) {
    return QStringLiteral("background: %1; border-radius: 10px;")
        .arg(ArtPalette::SeeThrough(ArtPalette::kBlack, alpha));
}

QString WindowStyle::PointerMark(const QColor& colour) {
    // The filling keeps the hue but has a fixed opacity of 60, about 24 percent, however strong
    // the border is. Red at opacity 128 gives the border "#80ff0000" and the filling "#3cff0000";
    // HexArgb is needed because the plain name() drops the opacity.
    const QColor ground(colour.red(), colour.green(), colour.blue(), 60);
    return QStringLiteral("#TutorialPointer { border: 4px solid %1; border-radius: 10px; background: %2; }")
        .arg(colour.name(QColor::HexArgb), ground.name(QColor::HexArgb));
}

QString WindowStyle::DragHand(int radius) {
    // The first arg call fills %1 and %2 together; the second fills the lowest mark left, %3, with
    // the number. A radius of 24 gives "24px", which makes a full disc of a hand 48px wide and
    // high.
    return QStringLiteral("#TutorialDragHand { background: %1; border: 3px solid %2; border-radius: %3px; }")
        .arg(ArtPalette::SeeThrough(ArtPalette::kHand, 230), QColor(ArtPalette::kHandEdge).name())
        .arg(radius);
}

// The colour is written without its opacity, so a see-through colour comes out solid.
QString WindowStyle::Ground(const QColor& colour) {
    return QStringLiteral("background: %1;").arg(colour.name());
}

// Setting a sheet replaces the one the widget had, so bold given earlier by a sheet such as Amount
// would be lost if it were not repeated here.
QString WindowStyle::StrongText(const QColor& colour) {
    return QStringLiteral("color: %1; font-weight: bold;").arg(colour.name());
}

// Sets the colour alone: size and weight still come from the widget's font or from the sheets of
// the widgets above it.
QString WindowStyle::Text(const QColor& colour) {
    return QStringLiteral("color: %1;").arg(colour.name());
}
