#pragma once

#include "cards/Card.h"
#include "engine/Subscription.h"
#include "player/MarketLot.h"
#include "ui/BaseView.h"
#include "ui/turn/CardFaceParts.h"
#include "ui/turn/EventViewState.h"

#include <QLabel>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QVBoxLayout;
class QWidget;

// The owned-card window, also showing a marketplace lot: the owner drops, quits, leaves or sells
// the card, or withdraws it from sale; another player buys a lot, with a loan for it from the
// bank. It neither stops nor resumes the queue: each action applies to the player at once.
class CardView : public BaseView {
public:
    // The chance slider's steps from 0 to 1.
    static constexpr int kChanceSteps = 1000;

    std::shared_ptr<Card> card;
    // The lot shown, or none for an owned card that is not on sale.
    std::shared_ptr<MarketLot> lot;
    // The property rows as shown.
    std::vector<EventViewState::Row> rows;

    bool isLot() const { return lot != nullptr; }
    // The asking price, in game money; what the sale panels show and the confirm puts up.
    int64_t sellPrice() const { return sellPrice_; }

    void Show(const std::shared_ptr<Card>& owned);
    void Show(const std::shared_ptr<MarketLot>& shownLot);
    using BaseView::Show;
    void Setup(const std::shared_ptr<Card>& shown, const std::shared_ptr<MarketLot>& shownLot);
    // Buttons and notices for the current player.
    void UpdateUI();
    // The open window's card drawn again in the new language.
    void Relabel() override;
    void OutputCardPropertiesToRect(const Card& shown);
    void OpenSellPanel();
    void SetMinSellPrice();
    // The chance slider moved, 0 to 1.
    void PriceSliderValueChanged(float chance);
    void ConfirmSell();
    void StopSell();
    // Buys the lot, checked again first; false (nothing paid, a notice shown) when it is gone.
    bool Buy();
    void Drop();
    std::string GetDebugInfo() const;

    // The face's parts, for tests; null without a face.
    QLabel* title() const { return parts_.title; }
    QLabel* redNotifText() const { return redNotif_; }
    QWidget* redNotifObject() const { return redNotif_; }
    QWidget* alreadyHaveObject() const { return alreadyHave_; }
    QWidget* sellGroup() const { return sellGroup_; }
    QPushButton* sellButton() const { return sellButton_; }
    QWidget* sellPanel() const { return sellPanel_; }
    QWidget* uncontestedSellPanel() const { return uncontestedSellPanel_; }
    QLabel* sellSum() const { return sellSum_; }
    QLineEdit* uncontestedSellSum() const { return uncontestedSellSum_; }
    QSlider* chanceSlider() const { return chanceSlider_; }
    QLabel* chanceLabel() const { return chanceLabel_; }
    QPushButton* confirmButton() const { return confirmButton_; }
    QPushButton* uncontestedConfirmButton() const { return uncontestedConfirm_; }
    QPushButton* stopButton() const { return stopButton_; }
    QPushButton* buyButton() const { return buyButton_; }
    QPushButton* bankButton() const { return bankButton_; }
    QPushButton* dropButton() const { return dropButton_; }

protected:
    void OnCreate() override;
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    void AddRow(const char* key, std::string value);
    // The asking price shown in both sale panels, without the currency symbol.
    void SetSellPrice(int64_t price);
    void SetChance(float chance);
    void DrawCard();
    QPushButton* Button(QWidget* parent, const char* objectName, const char* captionKey);

    int64_t sellPrice_ = 0;
    Subscription balanceChanged_;
    QPointer<QWidget> face_;
    CardFaceParts parts_;
    QLabel* redNotif_ = nullptr;
    QLabel* alreadyHave_ = nullptr;
    QWidget* sellGroup_ = nullptr;
    QPushButton* sellButton_ = nullptr;
    QWidget* sellPanel_ = nullptr;
    QLabel* sellSum_ = nullptr;
    QSlider* chanceSlider_ = nullptr;
    QLabel* chanceLabel_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
    QWidget* uncontestedSellPanel_ = nullptr;
    QLineEdit* uncontestedSellSum_ = nullptr;
    QPushButton* uncontestedConfirm_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* buyButton_ = nullptr;
    QPushButton* bankButton_ = nullptr;
    QPushButton* dropButton_ = nullptr;
};
