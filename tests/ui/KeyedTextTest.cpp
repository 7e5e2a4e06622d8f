#include "support/screens/ScreenFixture.h"

#include "config/Localization.h"
#include "ui/HudPanel.h"
#include "ui/KeyedText.h"
#include "ui/turn/FailView.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace {

class KeyedTextTest : public ScreenFixture {};

TEST_F(KeyedTextTest, FacesMadeInOneLanguageTakeTheNextAtTheLanguageNotice) {
    SettingsManager::instance()->SetLanguage("ru");
    // A face made now, with a rich label, a caption holding "&" and a widget given no key.
    QWidget face(&canvas());
    auto* label = new QLabel(&face);
    auto* button = new QPushButton(&face);
    auto* plain = new QPushButton("as typed", &face);
    KeyedText::Set(label, "settings_title");
    KeyedText::Set(button, "hud_menu");
    const QString ruLabel = label->text();
    const QString ruHud = ui->hud()->menuButton()->text();
    QPushButton* failButton = ui->failView->root()->findChild<QPushButton*>();
    ASSERT_NE(failButton, nullptr);
    const QString ruFail = failButton->text();

    SettingsManager::instance()->SetLanguage("en");
    // The open windows relabel through the window manager; any other face asks for it.
    KeyedText::RelabelUnder(&face);
    EXPECT_NE(label->text(), ruLabel);
    EXPECT_EQ(label->text().toStdString(), Localization::StringForKey("settings_title"));
    EXPECT_EQ(button->text().toStdString(), Localization::StringForKey("hud_menu"));
    EXPECT_EQ(plain->text(), "as typed");
    EXPECT_EQ(KeyedText::KeyOf(plain), "");
    EXPECT_NE(ui->hud()->menuButton()->text(), ruHud);
    EXPECT_NE(failButton->text(), ruFail) << "a window never shown yet relabels too";
}

}  // namespace
