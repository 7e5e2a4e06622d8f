// Return typed into the names dialog confirms it once every shown field holds a name, as Done
// does; before that it answers nothing.
#include "support/screens/PartyScreen.h"

#include "engine/Prefs.h"
#include "ui/NameForCardsView.h"
#include "ui/NameForCardsWidget.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

struct NamesCase {
    const char* name;
    int32_t fields;
    std::vector<std::string> typed;
    Qt::Key key;
    // The names the dialog answers with; none: it stays open unanswered.
    std::vector<std::vector<std::string>> answers;
};

class NamesDialogKeysTest : public testing::TestWithParam<NamesCase> {
protected:
    void SetUp() override {
        Prefs::SetInt("NeedGameUpdate", 0);
        screen = MakePartyScreen(QSize(1280, 720), "en", 20261220);
    }
    void TearDown() override {
        Scene::resetCurrent();
        screen.reset();
    }

    std::unique_ptr<GameScreen> screen;
};

TEST_P(NamesDialogKeysTest, ReturnInAFieldConfirmsOnlyOnceEveryShownFieldHoldsAName) {
    const NamesCase& names = GetParam();
    UIManager* ui = UIManager::instance();
    std::vector<std::vector<std::string>> answers;
    ui->ShowNameForCards(names.fields, [&answers](const std::vector<std::string>& given) { answers.push_back(given); });
    StepScreenSeconds(0.6);
    NameForCardsWidget* face = ui->nameForCardsView->face();
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(ui->FrontWindow(), ui->nameForCardsView.get());
    for (std::size_t field = 0; field < names.typed.size(); ++field)
        QTest::keyClicks(face->field(static_cast<int32_t>(field)), QString::fromStdString(names.typed[field]));
    // The key where the player typed last, as the game window hands it on.
    QTest::keyClick(face->field(static_cast<int32_t>(names.typed.empty() ? 0 : names.typed.size() - 1)), names.key);
    StepScreenSeconds(0.6);
    EXPECT_EQ(answers, names.answers);
    EXPECT_EQ(ui->nameForCardsView.get()->isOn(), names.answers.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NamesDialogKeysTest,
    testing::Values(NamesCase{"OneNameReturn", 1, {"Peter"}, Qt::Key_Return, {{"Peter"}}},
                    NamesCase{"OneNameKeypadEnter", 1, {"Peter"}, Qt::Key_Enter, {{"Peter"}}},
                    NamesCase{"EmptyFieldReturn", 1, {}, Qt::Key_Return, {}},
                    NamesCase{"TwoFieldsOneNamed", 2, {"Peter"}, Qt::Key_Return, {}},
                    NamesCase{"TwoNamesReturn", 2, {"Peter", "Anna"}, Qt::Key_Return, {{"Peter", "Anna"}}}),
    [](const testing::TestParamInfo<NamesCase>& info) { return info.param.name; });

}  // namespace
