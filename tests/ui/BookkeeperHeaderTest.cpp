/*
 * Opens the booking window for a loan and reads its header label as shown on screen, so that
 * quotation marks in the wording must appear as plain marks. The step is built by hand and passed
 * to the UI, so the queue is never run.
 */
#include "support/screens/ScreenFixture.h"
#include "support/screens/ShownText.h"

#include "cards/Card.h"
#include "cards/LanguageTexts.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "ui/BookkeeperView.h"

#include <gtest/gtest.h>
#include <QLabel>

namespace {

class BookkeeperHeaderTest : public ScreenFixture {};

TEST_F(BookkeeperHeaderTest, ALoansHeaderDrawsItsQuotationMarksAsMarks) {
    // Set before the window opens, since the header joins a localized phrase with the loan's title
    // in the same language.
    SettingsManager::instance()->SetLanguage("en");
    GameManager* game = GameManager::instance();
    Player* player = Scene::current().createObject("Anna")->addComponent<Player>();
    game->players.push_back(player);
    game->SeatAsCurrent(player);
    game->state = GameState::Waiting;
    auto loan = std::make_shared<Card>("@loan_target#abcdefgh");
    loan->category = CardCategory::Loan;
    loan->setPrice(-1100);
    loan->SetTitleDict(NewLanguageTexts({{"ru", "Потребительский кредит"}, {"en", "Personal loan"}}));
    QueueItem step(QueueItemType::BookkeeperTaking, SeatOf(player), loan);
    step.bookItems.insert_or_assign(BalanceState::Expense, -1100);
    ui->ShowBookkeeper(step);
    StepSeconds(0.6);
    const auto* header = ui->bookKeeper->root()->findChild<QLabel*>("header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(ShownText(*header), "Loan for \"Personal loan\"");
}

}  // namespace
