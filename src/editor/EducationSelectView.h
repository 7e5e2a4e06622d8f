#pragma once

#include "editor/MultiToggleGroup.h"
#include "ui/BaseView.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class MultiToggle;
class QPushButton;

// The editor's question which higher education a career that accepts any of the three gets:
// three toggles, of which one may be on, and a done button that answers with the kinds on
// ("economic", "technical", "humanitarian").
class EducationSelectView : public BaseView {
public:
    std::function<void(const std::vector<std::string>&)> Closed;

    // Every toggle off, done refreshed: each question starts afresh.
    void Show() override;
    using BaseView::Show;
    void OnToggleChanged();
    void Done();

    MultiToggle* toggle(int index) const { return toggles_[static_cast<std::size_t>(index)]; }
    QPushButton* doneButton() const { return doneBtn_; }
    bool doneEnabled() const;

protected:
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    MultiToggleGroup group_;
    std::array<MultiToggle*, 3> toggles_{};
    QPushButton* doneBtn_ = nullptr;
};
