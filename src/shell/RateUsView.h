#pragma once

#include "engine/Tween.h"
#include "ui/ArtPalette.h"
#include "ui/BaseView.h"

#include <QColor>

#include <array>
#include <optional>

class DialogFace;
class QPushButton;

// Asks for a rating in hearts after a won game: a low one opens the feedback mail, a high one the
// store page. Every show starts afresh: white hearts, the first heart chosen, submit off.
class RateUsView : public BaseView {
public:
    static constexpr int kHearts = 5;
    // The hearts a colour tween takes to reach their colour, in seconds.
    static constexpr double kHeartSeconds = 1.0;
    // From this heart on the rating goes to the store, below it to the feedback mail.
    static constexpr int kStoreFromHeart = 3;
    static inline const QColor kSelectedHeartColor = ArtPalette::Colour(ArtPalette::kHeartChosen);

    void Show() override;
    // The question in the new language.
    void Relabel() override;
    using BaseView::Show;
    void OnHeartClicked(int index);
    // Submit: never asked again; after the fade, the feedback mail or the store page.
    void RateUs();
    void Later();
    void Cancel();

    int heartsCount() const { return heartsCount_; }
    // The colour each heart shows now.
    QColor heartColor(int index) const { return heartColors_[static_cast<std::size_t>(index)]; }
    QPushButton* submitButton() const { return submitBtn_; }
    QPushButton* heart(int index) const { return hearts_[static_cast<std::size_t>(index)]; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;
    bool AnswerKeys() override;

private:
    void ResetHearts();
    void ShowTexts();
    void PaintHeart(int index, const QColor& colour);

    int heartsCount_ = 0;
    std::array<QColor, kHearts> heartColors_;
    std::array<std::optional<Tween::Id>, kHearts> heartTweens_;

    DialogFace* face_ = nullptr;
    QPushButton* submitBtn_ = nullptr;
    std::array<QPushButton*, kHearts> hearts_{};
};
