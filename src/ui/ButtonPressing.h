#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QEvent;

// The feel of a window button: the click sound on a press, its contents nudged up while it is
// held, the pointing-hand cursor over it, and switches that let the interface state and the
// tutorial turn it off and on without losing what it was built as. It listens to the button's
// own press and release; the button's click still does the work.
class ButtonPressing : public QObject {
    Q_OBJECT

public:
    // How far a press moves the contents, in pixels.
    static constexpr int kIconPressedOffset = 2;

    // Gives the button the behaviour (once: a second call returns the same one) and takes it as
    // built: its enabled state is what `toggleInteractable(true)` restores. Null logs and gives null.
    static ButtonPressing* Attach(QAbstractButton* button);
    // The behaviour attached to the button, or null.
    static ButtonPressing* Of(const QAbstractButton* button);

    // Whether a press moves the contents.
    bool pressContentDown = true;

    bool IsInteractable() const;
    // True restores the state the button was built with, false turns it off; both ignored while
    // force-disabled or when the button is gone.
    void toggleInteractable(bool activate);
    // Off until ForceEnable, whatever the switches say.
    void ForceDisable();
    // On, whatever the button was built as.
    void ForceEnable();
    bool forceDisabled() const { return forceDisabled_; }

    // A press: nothing on a button that is off; else the click sound and the contents raised.
    void OnPointerDown();
    // A release: the contents back at rest.
    void OnPointerUp();
    // How far the contents stand above their rest position (0 at rest).
    int contentRaise() const { return raise_; }
    QAbstractButton* button() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ButtonPressing(QAbstractButton* button);
    void RaiseContents(int raise);
    bool PaintRaised();

    QPointer<QAbstractButton> button_;
    // The button as a plain object, for telling its events apart: its events still come while it is
    // being destroyed, when it is no longer a button to cast to.
    const QObject* watched_ = nullptr;
    bool interactableCache_ = true;
    bool forceDisabled_ = false;
    int raise_ = 0;
};
