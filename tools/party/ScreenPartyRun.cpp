/*
 * Runs a party on a real GameScreen and measures its cost by overriding the steps PartyRun leaves
 * open. Each frame advances the model first, then lets Qt paint, with a separate timing for each
 * half. A single process-wide event filter, installed once the scene is built, tallies paints, and
 * StepFrame compares its count before and after painting. The report condenses these figures into
 * percentiles and averages.
 */
#include "ScreenPartyRun.h"

#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/BaseView.h"
#include "ui/ScreenProcessState.h"
#include "ui/UIManager.h"
#include "ui/WindowDisplay.h"
#include "ui/board/GameScreen.h"
#include "ui/turn/EventView.h"

#include <QApplication>
#include <QJsonObject>
#include <QPaintEvent>

#include <algorithm>
#include <chrono>

namespace {

// Counts what Qt paints: the paint events of every widget and the pixels they cover.
class PaintCounter : public QObject {
public:
    int64_t events = 0;
    int64_t pixels = 0;

protected:
    // A region's rectangles don't overlap, so their areas add up without counting a pixel twice
    // within one event; widgets painted over each other each count. The base class returns false,
    // which lets the event reach its widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect& rect : static_cast<const QPaintEvent*>(event)->region())
                pixels += static_cast<int64_t>(rect.width()) * rect.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

PaintCounter& Paints() {
    static PaintCounter counter;
    return counter;
}

int64_t MicrosSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count();
}

// The percentiles of the durations and the longest, in microseconds.
QJsonObject Percentiles(std::vector<int64_t> micros) {
    // With no samples, size() - 1 would wrap around to a huge index.
    if (micros.empty())
        return {};
    std::sort(micros.begin(), micros.end());
    // The index rounds down: of 11 samples, 0.99 * 10 = 9.9 picks index 9, the second longest.
    const auto at = [&micros](double share) {
        return static_cast<double>(micros[static_cast<std::size_t>(share * static_cast<double>(micros.size() - 1))]);
    };
    return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"p999", at(0.999)}, {"max", static_cast<double>(micros.back())}};
}

}  // namespace

ScreenPartyRun::ScreenPartyRun(uint32_t seed, std::string logFile, bool audit)
    : PartyRun(seed, std::move(logFile), audit), screen_(std::make_unique<GameScreen>()) {}

// screen_ is destroyed after this body but before the base destructor runs, so leaving EndScene to
// the base would be too late.
ScreenPartyRun::~ScreenPartyRun() {
    // The scene's windows live on the screen's layer: they go first.
    EndScene();
    qApp->removeEventFilter(&Paints());
}

void ScreenPartyRun::ResetProcess() {
    ScreenProcessState::ResetAll(seed());
}

void ScreenPartyRun::BuildScene() {
    screen_->resize(kScreenWidth, kScreenHeight);
    screen_->show();
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    settings->addComponent<SettingsManager>(std::make_unique<WindowDisplay>(screen_.get()));
    screen_->Build();
    // Installed last, so paints delivered during the setup above stay out of the count.
    qApp->installEventFilter(&Paints());
}

void ScreenPartyRun::StepFrame() {
    const auto begin = std::chrono::steady_clock::now();
    PartyRun::StepFrame();
    frameMicros_.push_back(MicrosSince(begin));
    const auto painting = std::chrono::steady_clock::now();
    const int64_t paintsBefore = Paints().events;
    // Widgets' update requests wait in the event queue until this call, so the time also covers
    // other events pending then.
    QApplication::processEvents();
    paintMicros_.push_back(MicrosSince(painting));
    framesPainted_ += Paints().events > paintsBefore ? 1 : 0;
    // An opponent decides inside the offer, so the window's card is all that is left of it.
    if (const UIManager* ui = UIManager::instance(); ui && ui->eventView)
        NoteOffer(ui->eventView->card);
}

std::string ScreenPartyRun::StallDetails() const {
    const UIManager* ui = UIManager::instance();
    if (!ui)
        return " ui -";
    std::string text = " ui " + std::to_string(static_cast<int>(ui->state)) + "; open";
    for (BaseView* view : ui->AllWindows())
        if (view->isOn())
            text += " " + view->gameObject()->name();
    return text;
}

void ScreenPartyRun::AddToReport(QJsonObject& line) const {
    const double frameCount = static_cast<double>(frameMicros_.size());
    line["frameMicros"] = Percentiles(frameMicros_);
    line["paintMicros"] = Percentiles(paintMicros_);
    line["framesPainted"] = static_cast<double>(framesPainted_);
    // Frames that painted nothing count too: one full 921600-pixel repaint in ten frames gives
    // 92160.
    line["paintedPixelsPerFrame"] = frameCount > 0 ? static_cast<double>(Paints().pixels) / frameCount : 0.0;
    line["windowPixels"] = static_cast<double>(kScreenWidth) * kScreenHeight;
}
