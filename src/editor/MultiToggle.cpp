/*
 * Keeps its own on/off state beside Qt's button and lets a group correct it. Clicks and calls meet
 * in Set, which stores the value, lets the group enforce its limits, redraws and only then informs
 * listeners. Membership has two sides, the toggle's group pointer and the group's member list, and
 * SetToggleGroup keeps them in step.
 */
#include "editor/MultiToggle.h"

#include "editor/MultiToggleGroup.h"
#include "ui/ArtPalette.h"

#include <QPainter>

MultiToggle::MultiToggle(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    // The button is not made checkable: isOn_ is the state, not isChecked(). Connected in the
    // constructor, this runs before handlers added later, which therefore see the new state.
    connect(this, &QAbstractButton::clicked, this, [this] { InternalToggle(); });
}

MultiToggle::~MultiToggle() {
    // Otherwise the group would keep a pointer to a destroyed toggle.
    if (group_)
        group_->UnregisterToggle(this);
}

void MultiToggle::Set(bool value, bool sendCallback) {
    if (value == isOn_)
        return;
    // Stored before the group is asked, because the group counts the toggles that are on, this one
    // included.
    isOn_ = value;
    if (group_ && active_ && (isOn_ || (!group_->AnyTogglesOn() && !group_->AllowSwitchOff()))) {
        // The last member on stays on unless the group allows switching off.
        isOn_ = true;
        group_->NotifyToggleOn(this);
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (!sendCallback)
        return;
    if (onValueChanged)
        onValueChanged(isOn_);
    // Read after onValueChanged has run, since that callback may have changed the group or the
    // active state.
    if (group_ && active_)
        group_->NotifyToggleChanged(isOn_);
    if (onToggleChanged)
        onToggleChanged(this);
}

void MultiToggle::SetGroup(MultiToggleGroup* group) {
    // Through SetToggleGroup alone, so that the toggle leaves the group it was in.
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void MultiToggle::SetToggleGroup(MultiToggleGroup* newGroup, bool setMemberValue) {
    MultiToggleGroup* old = group_;
    if (old)
        old->UnregisterToggle(this);
    // With setMemberValue false only the registration changes and group_ is remembered. SetActive
    // relies on this: an inactive toggle leaves the member list and finds its group again when
    // switched on.
    if (setMemberValue)
        group_ = newGroup;
    MultiToggleGroup* inForce = setMemberValue ? newGroup : group_;
    if (inForce && active_)
        group_->RegisterToggle(this);
    // A toggle that is already on when it joins a new group counts against that group's limit at
    // once.
    if (newGroup && newGroup != old && isOn_ && active_)
        newGroup->NotifyToggleOn(this);
}

void MultiToggle::SetActive(bool active) {
    if (active == active_)
        return;
    if (active) {
        // Set before the call, because SetToggleGroup registers only an active toggle.
        active_ = true;
        SetToggleGroup(group_, false);
        PlayEffect(true);
    } else {
        active_ = false;
        SetToggleGroup(nullptr, false);
    }
}

void MultiToggle::PlayEffect(bool instant) {
    // The mark is drawn at its final opacity; the 0.1 s fade is a drawing detail the state does not wait for.
    (void)instant;
    graphicAlpha_ = isOn_ ? 1.0f : 0.0f;
    update();
}

void MultiToggle::InternalToggle() {
    if (active_ && isEnabled())
        Set(!isOn_, false);
}

QSize MultiToggle::sizeHint() const {
    const QFontMetrics metrics(font());
    // The text starts at x 34 in paintEvent, so 48 leaves 14 pixels to its right.
    return {metrics.horizontalAdvance(text()) + 48, std::max(32, metrics.height() + 12)};
}

void MultiToggle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred vertically: at height 32 the 22-pixel box starts at y 5.
    const QRectF box(4, (height() - 22) / 2.0, 22, 22);
    painter.setPen(QPen(ArtPalette::Colour(isEnabled() ? ArtPalette::kSlate : ArtPalette::kToggleOffLine), 2));
    painter.setBrush(ArtPalette::Colour(ArtPalette::kWhite));
    painter.drawRoundedRect(box, 4, 4);
    if (graphicAlpha_ > 0) {
        QColor mark = ArtPalette::Colour(ArtPalette::kPicked);
        mark.setAlphaF(graphicAlpha_);
        painter.setPen(QPen(mark, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft() + QPointF(5, 11), box.topLeft() + QPointF(10, 16));
        painter.drawLine(box.topLeft() + QPointF(10, 16), box.topLeft() + QPointF(18, 6));
    }
    painter.setPen(ArtPalette::Colour(isEnabled() ? ArtPalette::kInk : ArtPalette::kToggleOffText));
    painter.drawText(QRectF(34, 0, width() - 34, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}
