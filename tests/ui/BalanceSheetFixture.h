/*
 * Builds a player and a window manager with a balance sheet, and turns the sheet's rows into text
 * lines that tests can compare whole. Tests change the player's cards or money, call Lines with a
 * tab to recompute the balance and rebuild the rows, then compare. Key, Money and Hours build the
 * expected texts with the game's own formatting, so that expectations follow the current language.
 */
#pragma once

#include "config/AmountText.h"
#include "config/Localization.h"
#include "engine/Scene.h"
#include "player/PlayerFixture.h"
#include "ui/BalanceView.h"
#include "ui/BookkeeperView.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The window manager with its balance sheet over a fixture player who is the current player.
// Rows are compared as one line each: kind, title, value, the card's id, and "click" or "drag".
class BalanceSheetFixture : public PlayerFixture {
public:
    // Open to the lambdas of the case tables.
    using PlayerFixture::game;
    using PlayerFixture::Give;
    using PlayerFixture::Own;
    using PlayerFixture::player;

protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        game->SeatAsCurrent(player);
        game->state = GameState::Waiting;
        player->title = "Анна";
        // The manager brings its balance sheet with it, so sheet can be taken only after this.
        ui = Scene::current().createObject("UI")->addComponent<UIManager>();
        sheet = ui->balanceView;
    }

    // Gives both languages the same title, so that expected lines hold in either. It changes the
    // card passed in and returns that same card.
    static std::shared_ptr<Card> Titled(std::shared_ptr<Card> card, const std::string& title) {
        card->SetTitleDict(NewLanguageTexts({{"ru", title}, {"en", title}}));
        return card;
    }

    // A header or category has only its kind and title, as in "H|Анна". An element always has four
    // fields, with "-" for a row that opens no card, as in "E|Друг||друг|click" where the value is
    // empty.
    static std::string Line(const BalanceRow& row) {
        const char* kind = row.kind == BalanceRow::Kind::Header     ? "H"
                           : row.kind == BalanceRow::Kind::Category ? "C"
                                                                    : "E";
        std::string line = std::string(kind) + "|" + row.title;
        if (row.kind == BalanceRow::Kind::Element) {
            line += "|" + row.value + "|" + (row.openCard ? row.openCard->id() : "-");
            if (row.clickable())
                line += "|click";
            if (row.draggable)
                line += "|drag";
        }
        return line;
    }

    std::vector<std::string> Lines(BalanceState tab) {
        // The totals must be fresh before the sheet reads them.
        player->UpdateBalance();
        sheet->UpdateUI(tab);
        return Lines();
    }
    // Reads the rows as they stand, without a rebuild.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const BalanceRow& row : sheet->rows)
            lines.push_back(Line(row));
        return lines;
    }

    static std::string Key(const std::string& key) { return Localization::StringForKey(key); }
    static std::string Money(int64_t value) { return Localization::units::CurrencyFormat(value); }
    static std::string Hours(int64_t value) {
        return Helpers::GroupedNumber(value) + " " + Localization::units::time();
    }

public:
    UIManager* ui = nullptr;
    BalanceView* sheet = nullptr;
};
