// A text that names a control in quotes («…» in Russian, "…" in English) names it as its label
// reads in that language: every quoted name of the packaged text table that is no variable is the
// caption of a button or tab of the game screen, its windows, the HUD and the balance sheet.
#include "support/screens/GameScreenSetup.h"

#include "config/CsvReader.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "ui/BaseView.h"
#include "ui/UIManager.h"
#include "ui/board/GameScreen.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QRegularExpression>

#include <set>
#include <string>

namespace {

// Every caption of a button of the screen, its windows' faces made, shown or not.
std::set<QString> Captions(GameScreen& screen) {
    for (BaseView* view : UIManager::instance()->AllWindows())
        view->EnsureFace();
    std::set<QString> captions;
    for (const QAbstractButton* button : screen.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            captions.insert(QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
    return captions;
}

class ControlNamesTest : public testing::TestWithParam<const char*> {
protected:
    void TearDown() override { Scene::resetCurrent(); }
};

TEST_P(ControlNamesTest, EveryQuotedNameOfATextIsTheCaptionOfAControl) {
    const std::string language = GetParam();
    Prefs::SetInt("NeedGameUpdate", 0);
    const std::unique_ptr<GameScreen> screen = MakeGameScreen(1280, 720, language);
    Scene::current().step(1.0 / 40.0);
    const std::set<QString> captions = Captions(*screen);
    ASSERT_FALSE(captions.empty());

    const std::optional<std::string> table = Resources::LoadText("Database/newLocalization");
    ASSERT_TRUE(table.has_value());
    const QRegularExpression quoted(language == "ru" ? QStringLiteral("«([^»]+)»") : QStringLiteral("\"([^\"]+)\""));
    const std::size_t column = language == "ru" ? 1 : 2;
    int names = 0;
    const std::vector<CsvReader::Row> rows = CsvReader::ReadRows(*table);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() <= column)
            continue;
        for (auto match = quoted.globalMatch(QString::fromStdString(rows[i][column])); match.hasNext();) {
            const QString name = match.next().captured(1);
            // A card's or a player's name, filled in when the text is shown.
            if (name.contains('@'))
                continue;
            ++names;
            EXPECT_TRUE(captions.count(name))
                << rows[i][0] << " names \"" << name.toStdString() << "\", which no control of the screen reads";
        }
    }
    // The tutorial names its tabs and buttons.
    EXPECT_GE(names, 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, ControlNamesTest, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
