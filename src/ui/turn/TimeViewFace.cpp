/*
 * Builds the window's widgets and keeps them in step with the view's fields. MakeWidget lays out
 * the scrolling tree beside the course's panel, BuildTreeButtons makes one button for each course,
 * and Draw pushes the lines, looks, texts and enabled flags to them. Clicks go back to the view's
 * methods, which change the fields and call Draw again. Building and drawing both do nothing while
 * there is no face, so the fields can change before it exists.
 */
#include "ui/turn/TimeView.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "ui/ButtonPressing.h"
#include "ui/RichText.h"
#include "ui/WindowStyle.h"
#include "ui/turn/CourseDetailsFace.h"
#include "ui/turn/TimeViewCanvas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStyle>

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 560;
// Wide enough for columns 0 to 4: the button in column 4 ends at 8 + 4 * 112 + 104 = 560. In
// height, row 2 ends at 8 + 2 * 120 + 56 = 304, while a row 3 would end at 424, past the 400 here.
constexpr int kTreeWidth = 560;
constexpr int kTreeHeight = 400;
constexpr int kButtonWidth = 104;
constexpr int kButtonHeight = 56;
constexpr int kPadding = 14;
constexpr int kSpacing = 12;
// The least the course's side needs for its texts and its three buttons.
constexpr int kSideWidth = 300;
// Grid steps of the tree file's places, in pixels, and the margin round the grid.
constexpr double kColumn = 112;
constexpr double kRow = 120;
constexpr double kMargin = 8;

// Turns a grid place into the pixel centre of its button; places may be fractions. Place (1, 2)
// gives (8 + 112 + 52, 8 + 240 + 28) = (172, 276).
QPointF CentreOf(QPointF place) {
    return QPointF(kMargin + place.x() * kColumn + kButtonWidth / 2.0,
                   kMargin + place.y() * kRow + kButtonHeight / 2.0);
}

}  // namespace

QWidget* TimeView::MakeWidget(QWidget* canvas) {
    QFrame* face =
        CourseDetailsFace::Frame(canvas, "TimeView", QSize(kWidth, kHeight), WindowStyle::Sheet(StyleRole::Time));
    window_ = face;
    auto* layout = new QHBoxLayout(face);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(kSpacing);
    tree_ = new TimeViewCanvas(face);
    tree_->setFixedSize(kTreeWidth, kTreeHeight);
    tree_->setAttribute(Qt::WA_StyledBackground);
    tree_->PointerEntered = [this](QWidget* widget) {
        // A child of the canvas without the "course" property is no course button and is passed
        // over.
        if (!widget->property("course").isNull())
            PointerEnterBtn(widget->property("course").toString().toStdString());
    };
    // The tree keeps its drawn size and scrolls in a narrow window, so the course's side keeps
    // room for its texts and buttons.
    QScrollArea* treeScroll = CourseDetailsFace::Scroll(face, "treeScroll", tree_);
    treeScroll->setWidgetResizable(false);
    treeScroll->setStyleSheet(WindowStyle::Sheet(StyleRole::TimeTreeScroll));
    // The style sheet has to be applied by now, or the frame width and bar extent read below would
    // not be the styled ones.
    treeScroll->ensurePolished();
    const int frame = 2 * treeScroll->frameWidth();
    const int bar = treeScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, treeScroll);
    // What the face leaves for the tree after padding, spacing and the course's side. A face of
    // 900 by 560 leaves 560 by 532, which just holds the tree's width when the scroll area has no
    // frame.
    const QSize room = face->size() - QSize(2 * kPadding + kSpacing + kSideWidth, 2 * kPadding);
    // A bar along one side takes its room from the other; each is on only where the tree
    // overflows, so a window with room shows the whole tree and no bars.
    bool across = kTreeWidth + frame > room.width();
    // The width is tested first, then the height with any lower bar counted in, then the width
    // again if a side bar came on. With no frame, bars of 10 and a room of 565 by 350, the width
    // fits at first, the height does not, and the side bar makes 570 > 565, so both bars show. No
    // third look at the height is needed, since it has already overflowed.
    const bool down = kTreeHeight + frame + (across ? bar : 0) > room.height();
    across = across || (down && kTreeWidth + frame + bar > room.width());
    treeScroll->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    treeScroll->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    treeScroll->setFixedSize(
        QSize(kTreeWidth + frame + (down ? bar : 0), kTreeHeight + frame + (across ? bar : 0)).boundedTo(room));
    layout->addWidget(treeScroll, 0, Qt::AlignTop);

    const CourseDetailsFace::Panel panel = CourseDetailsFace::MakePanel(face);
    QVBoxLayout* side = panel.layout;
    titleText_ = panel.title;
    descriptionText_ = panel.description;
    content_ = panel.content;
    detailRows_ = panel.rows;
    auto* buttons = new QHBoxLayout;
    previewButton_ = CourseDetailsFace::Button(face, "previewButton", "education_back");
    bankButton_ = CourseDetailsFace::Button(face, "bankButton", "card_bank");
    // The tree offers no loan: its bank button is hidden for good.
    bankButton_->hide();
    cancelButton_ = CourseDetailsFace::Button(face, "cancelButton", "card_cancel");
    okButton_ = CourseDetailsFace::Button(face, "okButton", "card_ok");
    buttons->addWidget(previewButton_);
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(okButton_);
    side->addLayout(buttons);
    layout->addLayout(side, 1);
    QObject::connect(okButton_, &QPushButton::clicked, [this] { Ok(); });
    QObject::connect(cancelButton_, &QPushButton::clicked, [this] { Cancel(); });
    QObject::connect(previewButton_, &QPushButton::clicked, [this] { PreviewMenu(); });
    BuildTreeButtons();
    return face;
}

void TimeView::BuildTreeButtons() {
    if (!tree_)
        return;
    // Deleted at once and not later, so that the search by name in Draw finds just the new
    // buttons. This must therefore not run from a course button's own click.
    for (QPushButton* old : tree_->findChildren<QPushButton*>("course", Qt::FindDirectChildrenOnly))
        delete old;
    const CardsDeck* deck = CardsDeck::instance();
    for (const BtnTime& course : btnsTime) {
        // Without a card the course's id serves as its caption.
        const auto card = deck ? deck->GetCardByID(course.nameBtn) : nullptr;
        auto* button = new QPushButton(tree_);
        button->setObjectName("course");
        button->setProperty("course", QString::fromStdString(course.nameBtn));
        // A title of two lines does not fit a button's own caption: a wrapped label carries it.
        auto* caption = new QLabel(button);
        RichText::SetOn(caption, RichText::Literal(card ? card->title() : course.nameBtn));
        caption->setObjectName("caption");
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        // The label covers most of the button, so the mouse has to pass through it for clicks to
        // arrive.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setGeometry(4, 2, kButtonWidth - 8, kButtonHeight - 4);
        button->setGeometry(QRect((CentreOf(course.place) - QPointF(kButtonWidth / 2.0, kButtonHeight / 2.0)).toPoint(),
                                  QSize(kButtonWidth, kButtonHeight)));
        ButtonPressing::Attach(button);
        // The handler owns a copy of the id, because the loop's entry may be gone once btnsTime is
        // replaced.
        const std::string id = course.nameBtn;
        QObject::connect(button, &QPushButton::clicked, [this, id] { ClickBtn(id); });
        // A child added to a window already on screen stays hidden until it is shown.
        button->show();
    }
}

void TimeView::Draw() {
    if (!window_ || !tree_)
        return;
    std::vector<TimeViewCanvas::Segment> segments;
    for (const BtnTime& course : btnsTime) {
        // Dashes depend on the course the line leads to, so all lines into a closed course are
        // dashed, even from a need already studied.
        const bool closed = StateOf(course) == CourseState::Closed;
        for (const TimeViewTree::Line& line : course.connects) {
            const BtnTime* from = getBtnTimeByName(line.need);
            if (!from)
                continue;
            TimeViewCanvas::Segment segment;
            // Lines run from centre to centre through the grid places between; their ends lie
            // beneath the two buttons.
            segment.points.push_back(CentreOf(from->place));
            for (const QPointF& point : line.points)
                segment.points.push_back(CentreOf(point));
            segment.points.push_back(CentreOf(course.place));
            segment.dashed = closed;
            segment.lit = litLines.count({course.nameBtn, line.need}) > 0;
            segments.push_back(std::move(segment));
        }
    }
    tree_->SetSegments(std::move(segments));
    for (QPushButton* button : tree_->findChildren<QPushButton*>("course", Qt::FindDirectChildrenOnly)) {
        const std::string id = button->property("course").toString().toStdString();
        const BtnTime* course = getBtnTimeByName(id);
        if (!course)
            continue;
        const CourseState state = StateOf(*course);
        button->setProperty("look", state == CourseState::Studied ? "studied"
                                    : state == CourseState::Open  ? "open"
                                                                  : "closed");
        // A changed property does not restyle a widget by itself: the unpolish and polish below
        // make the style sheet match its selectors anew.
        button->setProperty("selected", id == selected);
        button->setEnabled(course->interactable);
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    RichText::SetOn(titleText_, RichText::FromModel(title));
    RichText::SetOn(descriptionText_, RichText::FromModel(description));
    CourseDetailsFace::FillRows(detailRows_, content_, details);
    CourseDetailsFace::SetEnabled(
        {{okButton_, okInteractable}, {cancelButton_, cancelInteractable}, {previewButton_, previewInteractable}});
}
