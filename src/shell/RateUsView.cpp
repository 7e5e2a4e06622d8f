/*
 * Shows a row of hearts, keeps the index of the last one clicked and routes the answer when
 * submitted. Clicks start one colour tween per heart, and each tween step goes through PaintHeart,
 * which records the colour and redraws the icon, so a later click can continue from what is on
 * screen. The three ways out each write the rating state into the settings before hiding. Submit
 * alone adds work after the fade.
 */
#include "shell/RateUsView.h"

#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "game/AppServices.h"
#include "reports/IssueReporter.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogFace.h"
#include "ui/DialogKeys.h"
#include "ui/KeyedText.h"
#include "ui/UIManager.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int kHeartSize = 48;

// The white heart that the colour tints; drawn here while the sprite is missing.
QPixmap WhiteHeart() {
    // Built on the first call and kept; callers get a copy, so painting on it leaves the shared
    // heart unchanged.
    static const QPixmap heart = [] {
        QPixmap sprite = UIManager::Sprite("Sprites/UIKit/heart");
        if (!sprite.isNull())
            return sprite.scaled(kHeartSize, kHeartSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap drawn(kHeartSize, kHeartSize);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        const double s = kHeartSize;
        // The outline starts at the bottom tip, climbs the left side, dips to the notch in the
        // middle and comes back down the right. At size 48 the tip is at (24, 42.24) and the notch
        // at (24, 12.48).
        path.moveTo(s / 2, s * 0.88);
        path.cubicTo(s * 0.05, s * 0.55, s * 0.0, s * 0.2, s * 0.27, s * 0.12);
        path.cubicTo(s * 0.4, s * 0.08, s * 0.48, s * 0.18, s / 2, s * 0.26);
        path.cubicTo(s * 0.52, s * 0.18, s * 0.6, s * 0.08, s * 0.73, s * 0.12);
        path.cubicTo(s * 1.0, s * 0.2, s * 0.95, s * 0.55, s / 2, s * 0.88);
        painter.setPen(QPen(ArtPalette::Colour(ArtPalette::kHeartLine), 1.5));
        painter.setBrush(ArtPalette::Colour(ArtPalette::kWhite));
        painter.drawPath(path);
        return drawn;
    }();
    return heart;
}

QPixmap Tinted(const QColor& colour) {
    QPixmap tinted = WhiteHeart();
    QPainter painter(&tinted);
    // Multiply keeps the outline dark and turns the white body into the colour.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(tinted.rect(), colour);
    // The fill also coloured the transparent corners. Keeping only what lies under the heart's own
    // alpha cuts the square back to the heart shape.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawPixmap(0, 0, WhiteHeart());
    return tinted;
}

}  // namespace

QWidget* RateUsView::MakeWidget(QWidget* canvas) {
    face_ = new DialogFace(canvas);
    face_->setObjectName("RateUsView");
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int i = 0; i < kHearts; ++i) {
        auto* heart = new QPushButton(face_);
        heart->setObjectName(QStringLiteral("Heart%1").arg(i));
        heart->setFlat(true);
        heart->setFixedSize(kHeartSize + 8, kHeartSize + 8);
        heart->setIconSize(QSize(kHeartSize, kHeartSize));
        ButtonPressing::Attach(heart);
        QObject::connect(heart, &QPushButton::clicked, [this, i] { OnHeartClicked(i); });
        hearts_[static_cast<std::size_t>(i)] = heart;
        row->addWidget(heart);
    }
    row->addStretch(1);
    face_->content()->addLayout(row);
    submitBtn_ = face_->AddTextButton("Submit");
    KeyedText::Set(submitBtn_, "rateUs_submit");
    QPushButton* later = face_->AddTextButton("Later");
    KeyedText::Set(later, "rateUs_later");
    QPushButton* cancel = face_->AddTextButton("Cancel");
    KeyedText::Set(cancel, "rateUs_cancel");
    QObject::connect(submitBtn_, &QPushButton::clicked, [this] { RateUs(); });
    QObject::connect(later, &QPushButton::clicked, [this] { Later(); });
    QObject::connect(cancel, &QPushButton::clicked, [this] { Cancel(); });
    // Texts and hearts come last, since both work on the widgets created above.
    ShowTexts();
    ResetHearts();
    return face_;
}

void RateUsView::ShowTexts() {
    if (!face_)
        return;
    face_->SetHeader(Localization::StringForKey("rateUs_title"));
    face_->SetMessage(Localization::StringForKey("rateUs_text"));
}

// The header and message are set as finished strings, so they are fetched again here.
void RateUsView::Relabel() {
    ShowTexts();
    BaseView::Relabel();
}

void RateUsView::PaintHeart(int index, const QColor& colour) {
    heartColors_[static_cast<std::size_t>(index)] = colour;
    if (QPushButton* button = hearts_[static_cast<std::size_t>(index)])
        button->setIcon(QIcon(Tinted(colour)));
}

void RateUsView::ResetHearts() {
    heartsCount_ = 0;
    for (int i = 0; i < kHearts; ++i) {
        // A tween still running would go on painting its old colour over the white, so it is
        // cancelled first.
        if (auto& running = heartTweens_[static_cast<std::size_t>(i)]) {
            cancelTween(*running);
            running.reset();
        }
        PaintHeart(i, ArtPalette::Colour(ArtPalette::kWhite));
    }
    if (submitBtn_)
        submitBtn_->setEnabled(false);
}

void RateUsView::Show() {
    // A dialog left by Later comes back as new.
    ResetHearts();
    BaseView::Show();
    ShowTexts();
}

// The index counts from 0 and is kept as the rating. Clicking the third heart stores 2, colours
// hearts 0 to 2 and fades 3 and 4 to white; 2 is below kStoreFromHeart, so submitting leads to the
// feedback mail.
void RateUsView::OnHeartClicked(int index) {
    if (index < 0 || index >= kHearts)
        return;
    heartsCount_ = index;
    // The first heart alone is no rating.
    if (submitBtn_)
        submitBtn_->setEnabled(index != 0);
    for (int i = 0; i < kHearts; ++i) {
        auto& running = heartTweens_[static_cast<std::size_t>(i)];
        // The old tween is stopped before its replacement starts, so two never paint the same
        // heart in turn.
        if (running)
            cancelTween(*running);
        const QColor target = i <= index ? kSelectedHeartColor : ArtPalette::Colour(ArtPalette::kWhite);
        running = tween<QColor>(heartColors_[static_cast<std::size_t>(i)], target, kHeartSeconds,
                                [this, i](const QColor& colour) { PaintHeart(i, colour); });
    }
}

// A count of 0 means either no click or the first heart alone; both are refused here as well as by
// the disabled button.
void RateUsView::RateUs() {
    if (!isOn() || heartsCount_ == 0)
        return;
    GameSettings::GameSettingsManager::Settings().RateUsState = 2;
    // Decided now and captured by value, because a new Show resets heartsCount_ and could do so
    // before the fade ends.
    const bool feedback = heartsCount_ < kStoreFromHeart;
    Hide([feedback] {
        if (feedback)
            IssueReporter::SendFeedback();
        else
            AppServices::OpenStorePage();
    });
}

// Stores a different state from the other two exits and restarts the hint counter from 0.
void RateUsView::Later() {
    if (!isOn())
        return;
    GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    profile.RateUsState = 1;
    profile.RateUsHintCounter = 0;
    Hide();
}

// Leaves the same state as Submit, but opens neither the mail nor the store.
void RateUsView::Cancel() {
    if (!isOn())
        return;
    GameSettings::GameSettingsManager::Settings().RateUsState = 2;
    Hide();
}

bool RateUsView::AnswerKeys() {
    // Back is asking later, not never.
    return DialogKeys::OnBack([this] { Later(); });
}
