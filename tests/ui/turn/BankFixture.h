#pragma once

#include "support/screens/ScreenFixture.h"
#include "ui/turn/BankCards.h"
#include "ui/turn/OfferCards.h"

#include "cards/CardsDeck.h"
#include "config/SettingsManager.h"
#include "game/GameManager.h"
#include "market/StockManager.h"
#include "player/MarketLot.h"
#include "player/Player.h"
#include "ui/NumberFieldButtons.h"
#include "ui/turn/BankView.h"
#include "ui/turn/CardView.h"
#include "utils/DisplayMoney.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <cstdint>
#include <memory>
#include <string>

// The bank, the card window and the market list on the window layer, with two seats of the test's
// own: money, free hours and a cash flow as each case needs them.
class BankFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(CardsDeck::instance()->InitCardsData(BankCards()));
        auto oil = CardsDeck::instance()->GetCardByID("нефть")->DeepCopy();
        oil->stockHistory = {-100, -100};
        StockManager::instance()->stockCards.push_back(oil);
        game = GameManager::instance();
        anna = Seat("Анна");
        boris = Seat("Борис");
        game->state = GameState::Waiting;
    }

    // The bookings the actions put in the queue are the flows' part: here the windows stay as the
    // test leaves them, so the queue is emptied before every frame.
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            game->actionsQueue.clear();
            game->PauseQueue();
            ScreenFixture::StepFrames(1);
        }
    }
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5)); }

    Player* Seat(const std::string& name) {
        Player* seat = game->GetInstantiatedPlayer();
        seat->title = name;
        game->players.push_back(seat);
        if (!GameManager::CurrentPlayer())
            game->SeatAsCurrent(seat);
        return seat;
    }
    // Cash and free hours, with a cash flow of that much a month from a job.
    static void Prepare(Player& seat, int64_t money, int32_t hours, int32_t cashflow = 0) {
        if (cashflow != 0) {
            auto job = std::make_shared<Card>("доход");
            job->category = CardCategory::Other;
            job->setIncome(cashflow);
            seat.decks[CategoryIndex(CardCategory::Other)].Add(job);
        }
        PrepareSeat(seat, money, hours);
    }
    // A card of the database in the holdings, as a finished one is held.
    std::shared_ptr<Card> Hold(Player& seat, const std::string& id) const {
        auto held = CardsDeck::instance()->GetCardByID(id)->DeepCopy();
        seat.decks[CategoryIndex(held->category)].Add(held);
        seat.UpdateBalance();
        return held;
    }
    std::shared_ptr<Card> DatabaseCard(const std::string& id) const { return CardsDeck::instance()->GetCardByID(id); }
    // An owned asset put on the marketplace at that asking sum.
    std::shared_ptr<MarketLot> AssetLot(Player& seller, const std::string& id, int32_t price) const {
        auto lot = std::make_shared<MarketLot>(Hold(seller, id), &seller, price, -1);
        seller.AddLotToMarket(lot);
        return lot;
    }
    // An offered card passed on for a mark-up, for that many of the seller's turns.
    std::shared_ptr<MarketLot> OpportunityLot(Player& seller, const std::string& id, int32_t markup,
                                              int32_t lifetime) const {
        auto lot = std::make_shared<MarketLot>(DatabaseCard(id)->DeepCopy(), &seller, markup, lifetime);
        seller.AddLotToMarket(lot);
        return lot;
    }

    BankView& bank() const { return *ui->bankView; }
    CardView& cardWindow() const { return *ui->cardView; }
    void OpenBank() {
        ui->ShowBank(nullptr);
        StepSeconds(0.6);
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Shown on the open window: the widget and every parent up to the window's face.
    static bool Shown(const QWidget* widget, const BaseView& view) {
        return widget && widget->isVisibleTo(view.root());
    }
    static bool Pressable(const QAbstractButton* button, const BaseView& view) {
        return Shown(button, view) && button->isEnabled();
    }
    // Keys on a focused slider, as a player moves it.
    static void Keys(QSlider* slider, Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider, key);
    }
    // The game money typed into a money field, in display money, then Return.
    static void TypeMoney(NumberFieldButtons* field, int64_t money) {
        const SettingsManager* settings = SettingsManager::instance();
        const int64_t display = DisplayMoney(settings ? settings->currentCurrencyMod : 1.0f).ToDisplay(money);
        QLineEdit* text = field->textField();
        text->selectAll();
        QTest::keyClicks(text, QString::number(display));
        QTest::keyClick(text, Qt::Key_Return);
    }

    GameManager* game = nullptr;
    Player* anna = nullptr;
    Player* boris = nullptr;
};
