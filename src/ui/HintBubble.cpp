/*
 * Turns pointer events on many widgets into one shared, delayed hint bubble. Each hint's Relay
 * filters its widget's events into the OnPointer methods, which set static state common to all
 * hints: whether a hover is on, which hint owns it, and where the pointer is. OnUpdate feeds Step,
 * which runs the shared timer and, once it is full, fades the bubble in and has PlaceBubble
 * position it. The bubble parts must come from SetBubble or MakeBubble before anything can show;
 * until then the hover state and timer still run.
 */
#include "ui/HintBubble.h"

#include "config/Localization.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/CustomContentSizeFitter.h"
#include "ui/FadeInOut.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QEnterEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Lower bound last, so that it wins when the bounds cross (a bubble larger than the canvas).
double ClampLowerWins(double value, double low, double high) {
    // std::clamp is undefined when low exceeds high, hence this order. A 600-wide bubble on a
    // 400-wide canvas has bounds -195 and -405 and gets -195, so its left edge stays visible.
    return std::max(std::min(value, high), low);
}

// Canvas point for a point in the element's own coordinates. Both must sit in the same window for
// the mapping to hold; with no bubble there is no canvas, and the local point comes back
// unchanged.
QPointF OnCanvas(const QWidget* element, const QPointF& local) {
    const QWidget* canvas = HintBubble::bubble() ? HintBubble::bubble()->parentWidget() : nullptr;
    // Through the game window: the bubble's layer is no parent of the hinted widget.
    return canvas ? QPointF(canvas->mapFrom(canvas->window(), element->mapTo(element->window(), local.toPoint())))
                  : local;
}

}  // namespace

// The pointer-event relay of a hinted widget: enter, leave, press.
class HintBubble::Relay : public QObject {
public:
    explicit Relay(HintBubble& hint) : hint_(hint) {}

    // Returns false on every path, so the hinted widget still handles its own events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        switch (event->type()) {
            case QEvent::Enter:
                hint_.OnPointerEnter(OnCanvas(widget, static_cast<QEnterEvent*>(event)->position()));
                break;
            case QEvent::MouseMove:
                hint_.OnPointerMove(OnCanvas(widget, static_cast<QMouseEvent*>(event)->position()));
                break;
            case QEvent::Leave:
            // A press ends the hover like a leave, and moves do not restart it: the hint comes
            // back only after the pointer enters again.
            case QEvent::MouseButtonPress:
                hint_.OnPointerExit();
                break;
            default:
                break;
        }
        return false;
    }

private:
    HintBubble& hint_;
};

HintBubble::HintBubble() = default;
// Defined here, where Relay is a complete type, because the unique_ptr member has to delete it.
HintBubble::~HintBubble() = default;

// Moves the hint to another widget; null only detaches it. The filter comes off the old widget
// before its relay is replaced.
void HintBubble::Attach(QWidget* element) {
    if (element_ && relay_)
        element_->removeEventFilter(relay_.get());
    element_ = element;
    if (!element)
        return;
    relay_ = std::make_unique<Relay>(*this);
    // Without tracking, Qt sends moves only while a button is held, and the bubble would not
    // follow the pointer.
    element->setMouseTracking(true);
    element->installEventFilter(relay_.get());
}

void HintBubble::SetBubble(QWidget* bubbleRect, QLabel* titleText, QLabel* descriptionText, FadeInOut* fader) {
    bubbleRect_ = bubbleRect;
    titleText_ = titleText;
    descriptionText_ = descriptionText;
    fader_ = fader;
}

void HintBubble::MakeBubble(Scene& scene, QWidget* canvas) {
    GameObject* object = scene.createObject("HintBubble");
    FadeInOut* fader = object->addComponent<FadeInOut>();
    // The object starts inactive, so isOn is false until a fade-in.
    object->setActive(false);
    if (!canvas) {
        // With no canvas the fader alone is kept: isOn and the fades still work, while the text
        // and placement steps skip their null widgets.
        SetBubble(nullptr, nullptr, nullptr, fader);
        return;
    }
    auto* bubble = new QWidget(canvas);
    bubble->setObjectName(QStringLiteral("HintBubble"));
    bubble->setAttribute(Qt::WA_StyledBackground);
    bubble->setStyleSheet(WindowStyle::Sheet(StyleRole::HintBubble));
    auto* layout = new QVBoxLayout(bubble);
    layout->setContentsMargins(10, 6, 10, 8);
    layout->setSpacing(2);
    auto* titleText = new QLabel(bubble);
    QFont bold = titleText->font();
    bold.setBold(true);
    titleText->setFont(bold);
    auto* descriptionText = new QLabel(bubble);
    for (QLabel* label : {titleText, descriptionText}) {
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    fader->SetWidget(bubble);
    // The bubble grows with its text up to a readable width.
    auto* fitter = object->addComponent<CustomContentSizeFitter>();
    fitter->widget = bubble;
    fitter->_horizontalFit = CustomContentSizeFitter::FitMode::PreferredSize;
    fitter->_verticalFit = CustomContentSizeFitter::FitMode::PreferredSize;
    fitter->_limitMaxSize = true;
    fitter->_maxSize = QSizeF(320, 400);
    SetBubble(bubble, titleText, descriptionText, fader);
    fitter_ = fitter;
}

// The widget pointers are QPointers and clear themselves, but the fader and fitter are raw, so
// this must run before they are used again once their objects are gone.
void HintBubble::Reset() {
    SetBubble(nullptr, nullptr, nullptr, nullptr);
    fitter_ = nullptr;
    hover_ = false;
    timer_ = 0;
    hovered_ = nullptr;
    // Clocks count from 0 or above, so -1 lets the first frame of a new screen step even if its
    // number equals the last one seen.
    lastSteppedFrame_ = -1;
}

// A bubble that is fading out counts as off, which lets Step fade it in again when a new hover is
// due.
bool HintBubble::isOn() {
    return fader_ && fader_->gameObject()->isActive() && !fader_->isFadingOut();
}

std::string HintBubble::Shown(const std::string& text) {
    // The size test comes first because front() on an empty string is undefined.
    if (text.size() > 1 && text.front() == '#')
        return Localization::StringForKey(text.substr(1));
    return text;
}

void HintBubble::OnPointerEnter(const QPointF& canvasPoint) {
    hover_ = true;
    hovered_ = this;
    pointer_ = canvasPoint;
    ShowTexts();
}

void HintBubble::Relabel() {
    if (hovered_)
        hovered_->ShowTexts();
}

// Runs on entry, before the delay is over, so a bubble still visible from another hint changes its
// text at once. An empty title or description is hidden and takes no room in the layout.
void HintBubble::ShowTexts() const {
    const std::string shownTitle = Shown(title);
    const std::string shownDescription = Shown(description);
    if (titleText_) {
        RichText::SetOn(titleText_, RichText::FromModel(shownTitle));
        titleText_->setVisible(!shownTitle.empty());
    }
    if (descriptionText_) {
        RichText::SetOn(descriptionText_, RichText::FromModel(shownDescription));
        descriptionText_->setVisible(!shownDescription.empty());
    }
    if (fitter_)
        fitter_->SetDirty();
    else if (bubbleRect_)
        bubbleRect_->adjustSize();
}

void HintBubble::OnPointerMove(const QPointF& canvasPoint) {
    if (hovered_ == this)
        pointer_ = canvasPoint;
}

void HintBubble::OnPointerExit() {
    // A late leave from one widget must not end the hover that another hint has already taken
    // over.
    if (hovered_ != this && hovered_)
        return;
    hover_ = false;
    hovered_ = nullptr;
    if (fader_)
        fader_->FadeOut();
}

void HintBubble::OnUpdate() {
    const FrameClock& clock = scene().clock();
    Step(static_cast<float>(clock.deltaMicros()) / 1e6f, clock.frameCount());
}

// Time hovered fills the timer and time away drains it at the same rate, instead of resetting it.
// After a full 2 seconds, half a second away leaves 1.5, so the next hint needs only 0.5 more.
void HintBubble::Step(float deltaSeconds, int64_t frame) {
    // Once a frame, however many hinted widgets are on.
    if (frame == lastSteppedFrame_)
        return;
    lastSteppedFrame_ = frame;
    if (hover_ && timer_ >= delay) {
        if (fader_ && !isOn())
            fader_->FadeIn();
        PlaceBubble();
    } else if (hover_) {
        // The clamp lands exactly on delay, so the test above passes on the next frame: 1.9 plus
        // 0.3 gives 2, not 2.2.
        timer_ = std::clamp(timer_ + deltaSeconds, 0.0f, delay);
    } else if (timer_ > 0) {
        timer_ = std::clamp(timer_ - deltaSeconds, 0.0f, delay);
    }
}

// Runs on each frame of a due hover, so the bubble follows the pointer and any change of its size.
// Place takes the pointer and screen in pixels but returns canvas units, which move() expects.
void HintBubble::PlaceBubble() {
    if (!bubbleRect_ || !bubbleRect_->parentWidget())
        return;
    const QWidget* canvas = bubbleRect_->parentWidget();
    // The canvas is laid out in units of `scale` pixels.
    const float scale = UIManager::scale > 0 ? UIManager::scale : 1;
    const QSize screen(static_cast<int>(canvas->width() * scale), static_cast<int>(canvas->height() * scale));
    const QPointF at = Place(pointer_ * scale, QSizeF(bubbleRect_->size()), screen, scale);
    bubbleRect_->move(at.toPoint());
}

QPointF HintBubble::Place(const QPointF& screenPoint, const QSizeF& bubbleSize, const QSize& screenSize, float scale) {
    const double w = bubbleSize.width();
    const double h = bubbleSize.height();
    const double screenWidth = screenSize.width();
    const double screenHeight = screenSize.height();
    // The canvas' own frame: origin at its centre, y up, in canvas units.
    const double upY = screenHeight - screenPoint.y();
    double x = (screenPoint.x() - screenWidth / 2) / scale;
    double y = (upY - screenHeight / 2) / scale;
    // At scale 1, on a 1000 by 800 screen with a 200 by 100 bubble, a pointer at (100, 100) gives
    // a top-left corner of (132, 150). At (900, 700) both tests turn it inward, to (700, 600), so
    // its bottom-right corner meets the pointer.
    x += screenPoint.x() + 2 * w > screenWidth ? -w : 32;
    y += upY - 2 * h < 0 ? h : -h / 2;
    // Half a screen in whole pixels, then in canvas units.
    const double halfWidth = (screenSize.width() / 2) / static_cast<double>(scale);
    const double halfHeight = (screenSize.height() / 2) / static_cast<double>(scale);
    // x is the left edge and y the top edge with y up, so the width comes off the upper x bound
    // and the height is added to the lower y bound. This leaves a margin of 5 units on each side.
    x = ClampLowerWins(x, -halfWidth + 5, halfWidth - w - 5);
    y = ClampLowerWins(y, -halfHeight + h + 5, halfHeight - 5);
    // Back to the widget frame: from the top left, y down; y is the bubble's top edge.
    return {x + screenWidth / scale / 2, screenHeight / scale / 2 - y};
}

void HintBubble::OnDisable() {
    // The window under the pointer closed: the bubble goes at once, without a fade.
    if (!hover_ || hovered_ != this)
        return;
    hover_ = false;
    hovered_ = nullptr;
    if (fader_)
        fader_->gameObject()->setActive(false);
}

void HintBubble::OnDestroy() {
    // hovered_ is a raw pointer, and Relabel would call through it after this hint is gone.
    if (hovered_ == this) {
        hover_ = false;
        hovered_ = nullptr;
    }
    if (element_ && relay_)
        element_->removeEventFilter(relay_.get());
}
