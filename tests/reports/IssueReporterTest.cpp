/*
 * Checks the problem report from its text to the mail link that carries it. The fixture fixes the
 * build, currency and camera values, so whole reports can be compared as strings.
 * RecordingLinkOpener takes the place of the system's link opening and keeps each link, or refuses
 * it when told to. Tests that expect a report file also set WallClock, because the file's name is
 * made from the time.
 */
#include "support/PackagedParty.h"
#include "support/RecordingLinkOpener.h"
#include "support/screens/ScreenFixture.h"

#include "config/BuildInfo.h"
#include "config/Localization.h"
#include "config/SettingsFile.h"
#include "config/SettingsManager.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"
#include "game/GameManager.h"
#include "reports/IssueReporter.h"
#include "ui/CameraMovement.h"
#include "ui/NotificationView.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDateTime>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class IssueReporterTest : public ScreenFixture {
protected:
    // The support address, currency factor and camera flag are set after the base set-up, so its
    // own preparation can't replace the values that the expected texts rely on.
    void SetUp() override {
        BuildInfo build;
        build.version = "1.2.3";
        build.platform = "TestPlatform";
        build.system = "TestOS 7";
        build.deviceName = "bench";
        // An empty model is printed as "unknown" in the device line.
        build.deviceModel = "";
        BuildInfo::Set(build);
        ScreenFixture::SetUp();
        SettingsManager::supportEmail = "help@example.org";
        SettingsManager::instance()->currentCurrencyMod = 0.1f;
        CameraMovement::super = false;
    }
    void TearDown() override {
        // The build data is shared by the whole process, so it is put back before the next test.
        BuildInfo::Reset();
        ScreenFixture::TearDown();
    }
    // Builds the opening part that reports share, leaving only the two states to the caller. The
    // spaces before line breaks and the two decimals of the currency factor, 0.1 shown as 0.10,
    // are part of the expected text.
    static std::string Header(const char* uiState, const char* gameState) {
        return Localization::StringForKey("report_Text") + "\n\n" +
               Localization::StringForKey("report_DoNotDeleteText") +
               "\nGameVersion = 1.2.3\nPlatform = TestPlatform (OS: TestOS 7)\nDevice = bench (unknown)\n"
               "---DebugInfo---: \nUIState = " +
               uiState + "\nGameState = " + gameState + "\nCamera.super = False\nCurrencyMod = 0.10\n";
    }
};

// Without a game the state reads NoGame, and the Players heading is still written with nothing
// under it.
TEST_F(IssueReporterTest, OnTheTitleMenuTheReportHoldsTheHeaderTheStatesAndNoPlayers) {
    ui->state = UIState::Menu;
    EXPECT_EQ(IssueReporter::ReportText(), Header("Menu", "NoGame") + "Players:\n");
}

TEST_F(IssueReporterTest, APartyDumpsItsPlayersQueueVariablesFlagsAndWindows) {
    std::vector<Player*> party = StartPackagedParty({false, true});
    StepFrames(2);
    // The board glides to the first player before the turn is free.
    for (int frame = 0; frame < 400 && CameraMovement::super; ++frame)
        StepFrames(1);
    // The loop above also ends after 400 frames, so this tells a finished glide from one still
    // running; the expected header has Camera.super = False.
    ASSERT_FALSE(CameraMovement::super);
    Player& human = *party[0];
    ASSERT_EQ(GameManager::CurrentPlayer(), &human);
    human.title = "Аня";
    party[1]->title = "Bot <1>";
    human.variables.clear();
    // A variable holding 0 is listed by its bare name, without "= 0".
    human.variables.insert_or_assign("депрессия", 0);
    human.variables.insert_or_assign("стресс", 40);
    human.variables.insert_or_assign("кофе", 2);
    human.OwnVarsTimes.clear();
    // These times supply the months in brackets: 3 for a variable in the list above and 5 for a
    // give below. Entries without a time get no brackets.
    human.OwnVarsTimes.insert_or_assign("стресс", 3);
    human.OwnVarsTimes.insert_or_assign("биплан", 5);
    human.giveCache = {"биплан", "отпуск"};
    human.BaseMood = 50;
    human.MoodCoeff = 1;
    GameManager* game = GameManager::instance();
    game->actionsQueue.clear();
    game->actionsQueue.push_back(QueueItem(QueueItemType::WaitForDices, human.seat(), nullptr));
    // An empty entry must be printed as null and keep its number in the queue.
    game->actionsQueue.push_back(std::nullopt);
    game->ResumeQueue();
    // Set after ResumeQueue, so the report shows this state whatever that call does. No frame is
    // stepped from here to the report, which leaves both queue entries in place.
    game->state = GameState::Waiting;
    ui->tempWindowsData.clear();
    ui->ShowDividendsNotification(Wording("Дивиденды"), Wording("текст"));
    ui->state = UIState::Free;

    // The cell, success and mood figures are asked from the live objects, as they depend on the
    // packaged game data; the rest is spelled out. Lists keep the order of insertion, and the
    // angle brackets in the bot's name appear unchanged.
    const std::string expected = Header("Free", "Waiting") + "Players:\nАня (PL current)\nBot <1> (AI)\nCellInfo: " +
                                 std::to_string(human.cellIndex) + " = " + game->GetCellInfo(human.cellIndex) +
                                 "\n\n---queue---:\nchecking: True\n1) WaitForDices\n2) null"
                                 "\n\n---vars---:\nsuccess = " +
                                 std::to_string(human.success()) +
                                 "\nbaseMood = 50\nmoodWithBonus = " + std::to_string(human.moodWithBonus()) +
                                 "\nmoodCoeff = 1\nдепрессия\nстресс = 40 (3 мес)\nкофе = 2"
                                 "\n\n---gives---: \nбиплан (5 мес)\nотпуск"
                                 "\n\n---windows---:\nhasOpen? True\nDividendsNotificationView\n\n";
    EXPECT_EQ(IssueReporter::ReportText(), expected);
}

// Escaping works on UTF-8 bytes, so one Cyrillic letter becomes two escapes. Line breaks are kept
// as they come: \r\n gives %0D%0A and a lone \n gives %0A. A plus sign must become %2B and a space
// %20.
TEST_F(IssueReporterTest, EscapingWritesEveryByteOfAQueryAsAnEscapeButTheUnreserved) {
    const struct Case {
        std::string text;
        std::string escaped;
    } kCases[] = {
        {"a b", "a%20b"},         {"1+1", "1%2B1"},   {"Да", "%D0%94%D0%B0"},
        {"a&b=c", "a%26b%3Dc"},   {"#5?", "%235%3F"}, {"one\r\ntwo\n", "one%0D%0Atwo%0A"},
        {"A-z_0.9~", "A-z_0.9~"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(IssueReporter::EscapeURL(c.text), c.escaped) << c.text;
}

// Exactly one @ with text on both sides is required. A question mark or ampersand would start
// further fields of the mail link, a comma or semicolon could start another address, and a percent
// sign would read as an escape. Spaces, line breaks and the invisible zero-width space are refused
// too, while letters beyond ASCII are accepted.
TEST_F(IssueReporterTest, OnlyOnePlainAddressIsTaken) {
    const struct Case {
        std::string address;
        bool plain;
    } kCases[] = {
        {"help@example.org", true},
        {"почта@пример.рф", true},
        {"", false},
        {"help.example.org", false},
        {"a@b@example.org", false},
        {"@example.org", false},
        {"help@", false},
        {"help @example.org", false},
        {"help@example.org?cc=x@y.z", false},
        {"help@example.org&body=x", false},
        {"a@b.c,d@e.f", false},
        {"a@b.c;d@e.f", false},
        {"help%40@example.org", false},
        {"help@example.org\n", false},
        {"help@exa\tmple.org", false},
        {"help@example.org\u00A0", false},
        {"help@example.org\u200B", false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(IssueReporter::IsPlainAddress(c.address), c.plain) << c.address;
}

TEST_F(IssueReporterTest, ThePackagedSupportAddressIsAPlainPlaceholderAtTheReservedDomain) {
    const std::optional<Resources::TextAsset> file = Resources::LoadTextAsset("Database/settings");
    ASSERT_TRUE(file.has_value());
    // Applying the packaged file replaces the address the fixture set, so the checks below read
    // the shipped value.
    SettingsFile::Apply(file->text, *SettingsManager::instance(), file->name);
    EXPECT_TRUE(IssueReporter::IsPlainAddress(SettingsManager::supportEmail)) << SettingsManager::supportEmail;
    const std::string domain = "@example.org";
    // Must stop the test on failure: with a shorter address the unsigned subtraction below would
    // wrap and substr would throw.
    ASSERT_GT(SettingsManager::supportEmail.size(), domain.size());
    EXPECT_EQ(SettingsManager::supportEmail.substr(SettingsManager::supportEmail.size() - domain.size()), domain);
}

TEST_F(IssueReporterTest, ABadAddressOpensNothingAndSaysSo) {
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    SettingsManager::supportEmail = "help@example.org?bcc=someone@else.org";
    Debug::Capture log;
    EXPECT_FALSE(IssueReporter::SendEmail("text", false));
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(log.contains("not one plain address"));
    ASSERT_TRUE(ui->newNotificationView->isOn());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and more text may follow.
    EXPECT_EQ(ui->newNotificationView->text.rfind(Localization::StringForKey("report_badAddressText"), 0), 0u);
}

// Which failed, the address or the mail program, and where the whole report is now.
TEST_F(IssueReporterTest, AReportNoMailProgramOpensSaysSoAndNamesTheFileThatHoldsIt) {
    // With the clock fixed the file name is known: the date and the time are written as digits,
    // 1:02:03 becoming 010203.
    WallClock::Set(QDateTime(QDate(2026, 12, 19), QTime(1, 2, 3)));
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    // The opener now refuses links, as a system without a mail program would.
    opener.opens = false;
    const std::string report = IssueReporter::ReportText();
    EXPECT_FALSE(IssueReporter::SendEmail(report, false));
    StepFrames(1);
    ASSERT_TRUE(ui->newNotificationView->isOn());
    const std::filesystem::path file = DataFolder::Path() / "report_20261219_010203.txt";
    EXPECT_EQ(ui->newNotificationView->text, Localization::StringForKey("report_noMailProgramText") + " " +
                                                 Localization::StringForKey("report_fullTextIn") + " " + file.string() +
                                                 ".");
    // Binary mode keeps line ends untranslated, so the comparison covers the exact bytes written.
    std::ifstream stream(file, std::ios::binary);
    std::stringstream whole;
    whole << stream.rdbuf();
    EXPECT_EQ(whole.str(), report);
    // The two messages must differ, or the player couldn't tell a bad address from a missing mail
    // program.
    EXPECT_NE(Localization::StringForKey("report_noMailProgramText"),
              Localization::StringForKey("report_badAddressText"));
}

TEST_F(IssueReporterTest, TheMailLinkEscapesSubjectBodyAndItsLastLineBreak) {
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    IssueReporter::SendFeedback();
    ASSERT_EQ(opener.opened.size(), 1u);
    const std::string& link = opener.opened[0];
    // The two line breaks of the text become %0A%0A, and the link adds one %0D%0A of its own at
    // the end.
    EXPECT_EQ(link, "mailto:help@example.org?subject=Feedback&body=" +
                        IssueReporter::EscapeURL(Localization::StringForKey("badRateEmailText") + "\n\n") + "%0D%0A");
    // In a mail link a plus sign is a literal plus, so it can't stand for a space as it does in
    // web forms.
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // Cleared so that index 0 is the report's link. Only its beginning is compared, since the body
    // holds the whole report.
    opener.opened.clear();
    IssueReporter::SendReport();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].rfind("mailto:help@example.org?subject=Issue%20report&body=", 0), 0u);
}

TEST_F(IssueReporterTest, ALongReportIsCutBetweenWholeEscapesAndItsFileHoldsTheWholeText) {
    WallClock::Set(QDateTime(QDate(2026, 12, 19), QTime(1, 2, 3)));
    std::string text;
    // Each line takes 43 to 45 characters once escaped, 6 for each Cyrillic letter, so 400 lines
    // come to 17890 and the body has to be cut.
    for (int i = 0; i < 400; ++i)
        text += "строка " + std::to_string(i) + "\n";
    const std::optional<std::string> link = IssueReporter::MailLink(text, false);
    ASSERT_TRUE(link.has_value());
    const std::string head = "mailto:help@example.org?subject=Issue%20report&body=";
    ASSERT_EQ(link->rfind(head, 0), 0u);
    std::string body = link->substr(head.size());
    ASSERT_GE(body.size(), 6u);
    EXPECT_EQ(body.substr(body.size() - 6), "%0D%0A");
    // The closing line break is not counted in the limit, so it is taken off before the length is
    // measured.
    body.resize(body.size() - 6);
    EXPECT_LE(body.size(), IssueReporter::kBodyLimit);
    // The lower bound keeps the cut from being wasteful: fewer than 40 characters of the allowance
    // may stay unused.
    EXPECT_GT(body.size(), IssueReporter::kBodyLimit - 40);
    // Whole escapes of whole characters: it decodes back to valid text that begins the report.
    const QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray::fromStdString(body));
    const QString shown = QString::fromUtf8(decoded);
    // A cut inside a two-byte letter would leave half of it, such as %D1 without %81, which
    // decodes to the replacement character.
    EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter));
    const std::filesystem::path file = DataFolder::Path() / "report_20261219_010203.txt";
    // The shortened body must name the file, so that whoever reads the mail knows where the full
    // text is; the path takes up part of the same limit.
    EXPECT_TRUE(shown.contains(QString::fromStdString(file.string())));
    EXPECT_TRUE(shown.startsWith("строка 0\nстрока 1\n"));
    std::ifstream stream(file, std::ios::binary);
    std::stringstream whole;
    whole << stream.rdbuf();
    EXPECT_EQ(whole.str(), text);
}

}  // namespace
