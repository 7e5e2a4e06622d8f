/*
 * Plays a looped drag demonstration with two labels on the drag canvas, a tile and a hand. A
 * coroutine paces the cycle with timed waits and starts tweens, whose callbacks go through setters
 * that store one value and redraw both labels. A generation number tells a task whether a newer
 * one has replaced it, and a count of running tasks lets the frame update hide the picture when
 * the player presses the button.
 */
#include "ui/tutorial/TutorialDrag.h"

#include "tutorial/TutorialManager.h"
#include "ui/Draggable.h"
#include "ui/InputRecord.h"
#include "ui/WindowStyle.h"

#include <QLabel>

namespace {

constexpr int kUnderlaySize = 56;
// Side at hand scale 1; the cycle uses 0.3 and 0.2, so the hand is drawn 48 and 32 pixels wide.
constexpr int kHandSize = 160;

QLabel* Sprite(QWidget* canvas, const char* name, const QString& style) {
    auto* sprite = new QLabel(canvas);
    sprite->setObjectName(name);
    sprite->setAttribute(Qt::WA_TransparentForMouseEvents);
    sprite->setStyleSheet(style);
    sprite->hide();
    return sprite;
}

}  // namespace

void TutorialDrag::OnCreate() {
    MakeSprites();
}

// Does nothing while the tile already sits on the current canvas. For a new canvas the old labels
// go first; if their canvas took them along, the QPointers are null and the deletes have no
// effect.
void TutorialDrag::MakeSprites() {
    // The drag canvas may be set after this component is created: the sprites come when it is.
    QWidget* canvas = Draggable::canvas();
    if (!canvas || (underlay_ && underlay_->parentWidget() == canvas))
        return;
    delete underlay_.data();
    delete hand_.data();
    // Simple art of ours: a card-coloured tile for the booked amount, a round hand for the finger.
    underlay_ = Sprite(canvas, "TutorialDragUnderlay", WindowStyle::Sheet(StyleRole::DragTile));
    hand_ = Sprite(canvas, "TutorialDragHand", QString());
    underlayOpacity_.Attach(underlay_);
    handOpacity_.Attach(hand_);
}

void TutorialDrag::OnFirstRun() {
    tween<float>(underlayAlpha_, 0, 0.1, [this](const float& alpha) { SetUnderlayAlpha(alpha); });
    tween<float>(handAlpha_, 0, 0.1, [this](const float& alpha) { SetHandAlpha(alpha); });
}

void TutorialDrag::OnDestroy() {
    delete underlay_.data();
    delete hand_.data();
}

QWidget* TutorialDrag::underlay() const {
    return underlay_;
}

QWidget* TutorialDrag::hand() const {
    return hand_;
}

bool TutorialDrag::PointerHeld() {
    return InputRecord::Current().GetMouseButton(0);
}

bool TutorialDrag::StepIs(int32_t stepId) {
    const TutorialManager* tutorial = TutorialManager::instance();
    return TutorialManager::TutorialEnabled && tutorial && tutorial->CurrentTutorialStep == stepId;
}

void TutorialDrag::dragFromTo(QWidget* from, QWidget* to, int32_t stepId) {
    MakeSprites();
    step_ = stepId;
    // Only the demonstration's own tweens jump to their end: the windows' fades run on.
    completeTweens();
    // The raised number makes older tasks fail their loop test, so two cycles don't go on writing
    // the same values.
    startTask(Demonstrate(from, to, stepId, ++generation_));
}

void TutorialDrag::OnUpdate() {
    // The player's own drag hides the demonstration; outside one nothing is touched.
    if (running_ > 0 && PointerHeld()) {
        // Scale 0 hides both labels whatever their alpha. The task isn't ended here: at its next
        // loop start it either waits for the player or sets the scale back to 1.
        SetScale(0);
        completeTweens();
    }
}

// One cycle lasts 0.25 + 0.5 + 1.5 + 2.0 = 4.25 seconds. The widgets may be destroyed during a
// wait, hence the QPointers and the repeated test. The loop is left by break, not return, so that
// the running count is lowered below.
Task TutorialDrag::Demonstrate(QPointer<QWidget> from, QPointer<QWidget> to, int32_t stepId, uint64_t generation) {
    ++running_;
    while (generation == generation_) {
        if (PointerHeld() || !StepIs(stepId)) {
            // A fresh task takes over after the pause, with the same generation, so a later
            // dragFromTo still outdates it.
            co_await seconds(2.0);
            if (generation == generation_ && StepIs(stepId))
                startTask(Demonstrate(from, to, stepId, generation));
            break;
        }
        if (!from || !to)
            break;
        SetScale(1);
        SetUnderlayPosition(CentreOf(from));
        SetHandScale(0.3f);
        tween<float>(handAlpha_, 1, 0.25, [this](const float& alpha) { SetHandAlpha(alpha); });
        co_await seconds(0.25);
        tween<float>(underlayAlpha_, 0.7f, 0.5, [this](const float& alpha) { SetUnderlayAlpha(alpha); });
        tween<float>(handScale_, 0.2f, 0.5, [this](const float& scale) { SetHandScale(scale); });
        co_await seconds(0.5);
        if (!from || !to)
            break;
        // The target's centre is read once, so a tab that moves during the glide isn't followed.
        tween<QPointF>(underlayPosition_, CentreOf(to), 1.5, [this](const QPointF& at) { SetUnderlayPosition(at); });
        co_await seconds(1.5);
        tween<float>(handScale_, 0.3f, 0.25, [this](const float& scale) { SetHandScale(scale); });
        tween<float>(handAlpha_, 0, 0.5, [this](const float& alpha) { SetHandAlpha(alpha); });
        tween<float>(underlayAlpha_, 0, 0.5, [this](const float& alpha) { SetUnderlayAlpha(alpha); });
        // The fades take 0.5 of these 2 seconds; the rest is an empty pause before the next round.
        co_await seconds(2.0);
    }
    --running_;
}

// Gives canvas coordinates; mapTo needs the canvas to be an ancestor of the widget. The origin
// stands in when either is missing.
QPointF TutorialDrag::CentreOf(const QWidget* widget) const {
    const QWidget* canvas = underlay_ ? underlay_->parentWidget() : nullptr;
    if (!widget || !canvas)
        return {};
    return QPointF(widget->mapTo(canvas, widget->rect().center()));
}

void TutorialDrag::SetScale(float scale) {
    scale_ = scale;
    Draw();
}

void TutorialDrag::SetUnderlayAlpha(float alpha) {
    underlayAlpha_ = alpha;
    Draw();
}

void TutorialDrag::SetHandAlpha(float alpha) {
    handAlpha_ = alpha;
    Draw();
}

void TutorialDrag::SetHandScale(float scale) {
    handScale_ = scale;
    Draw();
}

void TutorialDrag::SetUnderlayPosition(QPointF position) {
    underlayPosition_ = position;
    Draw();
}

void TutorialDrag::Draw() {
    if (!underlay_ || !hand_)
        return;
    // The scale is just a switch here: above 0 the sprites keep their full size.
    const bool seen = scale_ > 0;
    const QPoint at = underlayPosition_.toPoint();
    underlay_->setGeometry(at.x() - kUnderlaySize / 2, at.y() - kUnderlaySize / 2, kUnderlaySize, kUnderlaySize);
    underlay_->setVisible(seen && underlayAlpha_ > 0);
    underlayOpacity_.Set(underlayAlpha_);
    handOpacity_.Set(handAlpha_);
    // The hand rides on the underlay, a little below its middle as a finger holding it.
    const int hand = static_cast<int>(kHandSize * handScale_);
    // A 48 pixel hand starts 12 pixels left of and above the point, which puts its centre 12
    // pixels right of and below it.
    hand_->setGeometry(at.x() - hand / 4, at.y() - hand / 4, hand, hand);
    hand_->setStyleSheet(WindowStyle::DragHand(hand / 2));
    hand_->setVisible(seen && handAlpha_ > 0);
    // The hand is raised last, so it ends up over the tile.
    for (QLabel* sprite : {underlay_.data(), hand_.data()})
        if (sprite->isVisible())
            sprite->raise();
}
