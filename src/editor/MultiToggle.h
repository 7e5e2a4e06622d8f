#pragma once

#include <QAbstractButton>

#include <functional>
#include <string>

class MultiToggleGroup;

// An on/off button that can belong to a MultiToggleGroup. A click switches it without sending
// its callbacks; only Set(value) does, with the final state.
class MultiToggle : public QAbstractButton {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    explicit MultiToggle(const QString& text = {}, QWidget* parent = nullptr);
    ~MultiToggle() override;

    std::string UniqueID;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    std::function<void(bool)> onValueChanged;
    std::function<void(MultiToggle*)> onToggleChanged;

    bool IsOn() const { return isOn_; }
    // Without callbacks.
    void SetIsOn(bool value) { Set(value, false); }
    void Set(bool value) { Set(value, true); }
    void Set(bool value, bool sendCallback);
    MultiToggleGroup* Group() const { return group_; }
    void SetGroup(MultiToggleGroup* group);
    void SetToggleGroup(MultiToggleGroup* newGroup, bool setMemberValue);
    // Whether the toggle takes part (a scene object switched on); an inactive one leaves its group.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    // The check mark's opacity.
    float graphicAlpha() const { return graphicAlpha_; }
    void PlayEffect(bool instant);
    void InternalToggle();

    // The group is going away: the toggle belongs to none.
    void GroupDestroyed(const MultiToggleGroup* group) {
        if (group_ == group)
            group_ = nullptr;
    }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isOn_ = false;
    bool active_ = true;
    float graphicAlpha_ = 0;
    MultiToggleGroup* group_ = nullptr;
};
