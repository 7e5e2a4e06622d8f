#include "ui/NotificationView.h"

#include "tutorial/TutorialManager.h"

#include <utility>

void NotificationView::Show(std::string headerString, std::string textString, std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    BaseView::Show();
    ActivateView();
    header = std::move(headerString);
    text = std::move(textString);
}

void NotificationView::Done() {
    if (!isOn())
        return;
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->handleButtonClicks(-1);
    Hide([] { ResumeQueue("NotificationView"); });
    if (onClosed_)
        onClosed_();
}

void NotificationView::WaitAndHide(std::function<void()> onHidden) { Hide(std::move(onHidden)); }
