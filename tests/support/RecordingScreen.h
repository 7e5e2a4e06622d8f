#pragma once

#include "cards/Card.h"
#include "cards/CardsDeck.h"
#include "party/QueueItem.h"
#include "party/ScreenRequests.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The game screen as the rules see it, recording the windows they ask it to open, in order, instead
// of opening them: "event <card id>", "choice <type>", "time", "education <category>",
// "notification <title>", "achievements", and the other windows by their names ("bank", "fail"...).
// What only keeps the screen in step (hiding, updating) is not recorded; no window is ever open,
// but the test may say that the title menu is on and the interface in its menu state.
class RecordingScreen : public ScreenRequests {
public:
    std::vector<std::string> asked;
    // What the last requests would have shown: the card offered, the notice's text and whether its
    // closing hands the queue back, the question's text.
    std::shared_ptr<const Card> offered;
    std::string noticeText;
    bool noticeHandsBackQueue = false;
    std::string questionText;
    // The answers the last questions wait for, for the test to give as the player would.
    NamesCallback namesAnswer;
    std::function<void(bool)> yesNoAnswer;
    bool menuOn = false;
    bool menuState = false;

    // None offers a new empty card.
    void ShowEvent(const std::shared_ptr<const Card>& card) override {
        offered = card ? card : CardsDeck::GetEmptyCard();
        Record("event", card.get());
    }
    void ShowChoice(ChoiceType type) override { asked.push_back("choice " + std::to_string(static_cast<int>(type))); }
    void ShowTime(bool /*edit*/, const std::shared_ptr<Card>& /*card*/) override { asked.push_back("time"); }
    void ShowEducationDialog(CardCategory category) override {
        asked.push_back("education " + std::string(CardCategoryName(category)));
    }
    void ShowNotification(Wording title, Wording text, bool queueStep) override {
        asked.push_back("notification " + title.Text());
        noticeText = text.Text();
        noticeHandsBackQueue = queueStep;
    }
    void ShowNoticeOverMenu(Wording title, Wording text) override {
        asked.push_back("notice over the menu " + title.Text());
        noticeText = text.Text();
        noticeHandsBackQueue = false;
    }
    void ShowAchievements() override { asked.push_back("achievements"); }
    void ShowEducation(const std::shared_ptr<Card>& card) override { Record("education card", card.get()); }
    void ShowCard(const std::shared_ptr<Card>& card) override { Record("card", card.get()); }
    void ShowBookkeeper(QueueItem action) override { Record("bookkeeper", action.card.get()); }
    void ShowNameForCards(int32_t namesFields, NamesCallback onClosed) override {
        asked.push_back("names " + std::to_string(namesFields));
        namesAnswer = std::move(onClosed);
    }
    void ShowDialogYesNo(Wording title, Wording text, std::function<void(bool)> callback) override {
        asked.push_back("yes/no " + title.Text());
        questionText = text.Text();
        yesNoAnswer = std::move(callback);
    }
    void ShowBank(const std::shared_ptr<Card>& card) override { Record("bank", card.get()); }
    void ShowStock(const std::shared_ptr<Card>& card) override { Record("stock", card.get()); }
    void ShowMarket() override { asked.push_back("market"); }
    void ShowTurnMessage(std::string title) override { asked.push_back("turn message " + title); }
    void ShowDivDebug() override { asked.push_back("dividends debug"); }
    void ShowGameOver(bool win) override { asked.push_back(win ? "game over win" : "game over fail"); }
    void SetupFail() override {}
    void ShowFail() override { asked.push_back("fail"); }
    void ShowHUD() override {}
    void HideMenu() override {}
    void HideDialogs() override {}
    void HideServices() override {}
    void CloseGameWindow() override {}
    void UpdateMarket() override {}
    void SetBalancePlayer(const Player* /*player*/) override {}
    void UpdateBalance() override {}
    void UpdateState() override {}

    bool OpenWindow() const override { return false; }
    bool BookkeeperIsShowed() const override { return false; }
    bool FailIsShowed() const override { return false; }
    bool BankIsShowed() const override { return false; }
    bool StockIsShowed() const override { return false; }
    bool MarketIsShowed() const override { return false; }
    std::shared_ptr<Card> ShownCellEventCard() const override { return nullptr; }
    bool AwaitsGameOverAnswer() const override { return false; }
    bool MenuIsOn() const override { return menuOn; }
    bool InMenuState() const override { return menuState; }

private:
    void Record(const std::string& window, const Card* card) {
        asked.push_back(window + " " + (card ? card->id() : "-"));
    }
};
