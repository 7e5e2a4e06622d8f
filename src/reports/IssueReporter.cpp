/*
 * Builds a plain-text picture of the app's state and passes it to the platform as a "mailto:"
 * link. SendReport and SendFeedback each compose a text and give it to SendEmail, which gets its
 * link from MailLink. MailLink checks the support address first and only then encodes the text,
 * shortening a body that is over the limit. When there is no link or it does not open, SendEmail
 * shows a notice instead, and an issue report is written to a file. The state is read from the
 * managers at the moment of the call, and nothing is kept between calls.
 */
#include "reports/IssueReporter.h"

#include "config/BuildInfo.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/AtomicFileWriter.h"
#include "engine/DataFolder.h"
#include "engine/Debug.h"
#include "engine/WallClock.h"
#include "game/GameManager.h"
#include "game/LinkOpener.h"
#include "player/Player.h"
#include "ui/BaseView.h"
#include "ui/CameraMovement.h"
#include "ui/UIManager.h"

#include <QByteArray>
#include <QString>

#include <string_view>

namespace {

// Lines of the report end with the platform's line break; the dump's own separators are line feeds.
constexpr const char* kLineBreak = "\n";
constexpr const char* kMonths = " мес)";

const char* Bool(bool value) {
    return value ? "True" : "False";
}

std::string Line(const std::string& text) {
    return text + kLineBreak;
}

// " (", the months and " мес)" when the player keeps a month count for the name.
std::string MonthsOf(const Player& player, const std::string& name) {
    // The test is on the pointer, not on the count: a kept count of 0 still gives " (0 мес)", and
    // only a name without a count gives nothing.
    const int32_t* months = player.OwnVarsTimes.find(name);
    return months ? " (" + std::to_string(*months) + kMonths : std::string();
}

std::string DeviceModel(const BuildInfo& build) {
    return build.deviceModel.empty() ? "unknown" : build.deviceModel;
}

// The whole text in a dated file of the data folder; its name, or none when it cannot be written.
std::optional<std::string> WriteFullReport(const std::string& text) {
    // The time goes down to the second, so two calls within one second give the same name. A cut
    // report whose link then fails to open is written by both MailLink and SendEmail, with the
    // same text each time.
    const std::string name =
        "report_" + WallClock::Now().toString(QStringLiteral("yyyyMMdd_HHmmss")).toStdString() + ".txt";
    const std::filesystem::path path = DataFolder::Path() / name;
    if (!AtomicFileWriter::Write(path, text))
        return std::nullopt;
    return path.string();
}

}  // namespace

std::string IssueReporter::ReportText() {
    const BuildInfo build = BuildInfo::Current();
    const UIManager* ui = UIManager::instance();
    const GameManager* game = GameManager::instance();
    std::string text;
    text += Line(Localization::StringForKey("report_Text"));
    text += Line("");
    text += Line(Localization::StringForKey("report_DoNotDeleteText"));
    text += Line("GameVersion = " + build.version);
    text += Line("Platform = " + build.platform + " (OS: " + build.system + ")");
    text += Line("Device = " + build.deviceName + " (" + DeviceModel(build) + ")");
    text += Line("---DebugInfo---: ");
    // Either manager may be absent; the report then shows the Free or NoGame state instead of
    // failing.
    text += Line(std::string("UIState = ") + UIStateName(ui ? ui->state : UIState::Free));
    text += Line(std::string("GameState = ") + GameStateName(game ? game->state : GameState::NoGame));
    text += Line(std::string("Camera.super = ") + Bool(CameraMovement::super));
    text += Line("CurrencyMod = " + Localization::units::GetCurrencyDebug());
    text += GetDebugForPlayer();
    return text;
}

std::string IssueReporter::FeedbackText() {
    return Line(Localization::StringForKey("badRateEmailText")) + Line("");
}

void IssueReporter::SendReport() {
    SendEmail(ReportText(), false);
}

void IssueReporter::SendFeedback() {
    SendEmail(FeedbackText(), true);
}

std::string IssueReporter::GetDebugForPlayer() {
    const GameManager* game = GameManager::instance();
    std::string text = Line("Players:");
    const Player* current = GameManager::CurrentPlayer();
    if (game)
        for (const Player* player : game->players) {
            if (!player)
                continue;
            // The bot test comes first, so a bot whose turn it is shows as " (AI)" and never as "
            // (PL current)".
            const char* kind = player->isBot ? " (AI)" : player == current ? " (PL current)" : " (PL)";
            text += Line(player->title + kind);
        }
    if (!current)
        return text;
    // No line break is added here because the queue section that follows starts with two of its
    // own.
    text += "CellInfo: " + std::to_string(current->cellIndex) + " = " + game->GetCellInfo(current->cellIndex);
    text += GetActionQueue() + GetPlayerVariables() + GetPlayerGiveCache() + GetWindows();
    return text;
}

std::string IssueReporter::GetActionQueue() {
    const GameManager* game = GameManager::instance();
    if (!game)
        return {};
    std::string text = std::string("\n\n---queue---:\nchecking: ") + Bool(game->QueueRuns());
    int number = 0;
    // An empty entry is printed as "null" and still takes a number, so the numbers match the
    // places in the queue: with the second of three empty, the list reads 1, 2) null, 3.
    for (const std::optional<QueueItem>& item : game->actionsQueue)
        text += "\n" + std::to_string(++number) + ") " + (item ? QueueItemTypeName(item->type) : "null");
    return text;
}

std::string IssueReporter::GetPlayerVariables() {
    const Player* player = GameManager::CurrentPlayer();
    if (!player)
        return {};
    std::string text = "\n\n---vars---:";
    text += "\nsuccess = " + std::to_string(player->success());
    text += "\nbaseMood = " + std::to_string(player->BaseMood);
    text += "\nmoodWithBonus = " + std::to_string(player->moodWithBonus());
    text += "\nmoodCoeff = " + std::to_string(player->MoodCoeff);
    for (const auto& [name, value] : player->variables) {
        text += "\n" + name;
        // This one variable is listed by its name without the value; its month count, if there is
        // one, still follows.
        if (name != "депрессия")
            text += " = " + std::to_string(value);
        text += MonthsOf(*player, name);
    }
    return text;
}

std::string IssueReporter::GetPlayerGiveCache() {
    const Player* player = GameManager::CurrentPlayer();
    if (!player)
        return {};
    std::string text = "\n\n---gives---: ";
    for (const std::string& flag : player->giveCache)
        text += "\n" + flag + MonthsOf(*player, flag);
    return text;
}

std::string IssueReporter::GetWindows() {
    const UIManager* ui = UIManager::instance();
    if (!ui)
        return {};
    return std::string("\n\n---windows---:") + Line(std::string("\nhasOpen? ") + Bool(ui->OpenWindow())) +
           Line(ui->DebugGetOpenWindows());
}

// Works on bytes, each escaped byte becoming three characters. A Cyrillic letter is two bytes in
// UTF-8 and so takes six, which means a body of 1800 holds about 300 of them.
std::string IssueReporter::EscapeURL(const std::string& text) {
    // Everything but the unreserved characters is escaped, so a space is "%20" and a plus "%2B".
    return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

bool IssueReporter::IsPlainAddress(const std::string& address) {
    // The second search starts just after the first "@", so "a@b@c" is refused, as are "@b" and
    // "a@".
    const std::size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    // The byte is unsigned on purpose: as a signed char, a byte above 0x7F would be negative,
    // count as below 0x20 and refuse every non-ASCII address.
    for (const unsigned char c : address)
        if (c <= 0x20 || c == 0x7F || std::string_view("?&,;%").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    // Bytes above ASCII must be whole UTF-8 text: no stray control character hides in them.
    const QString decoded = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
    // Decoding puts the replacement character where the bytes are not valid UTF-8, so refusing
    // that character refuses malformed text. Format characters such as the zero width space are
    // refused because they would be invisible in the address.
    for (const QChar c : decoded)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSpace() ||
            c == QChar::ReplacementCharacter)
            return false;
    return true;
}

std::optional<std::string> IssueReporter::MailLink(const std::string& text, bool feedback) {
    const std::string& address = SettingsManager::supportEmail;
    if (!IsPlainAddress(address)) {
        Debug::LogError("IssueReporter: the support address \"" + address +
                        "\" is not one plain address; no mail is opened");
        return std::nullopt;
    }
    std::string body = EscapeURL(text);
    // The limit is measured on the escaped body, not on the text; the address, the subject and the
    // closing line break are not counted. A body of exactly 1800 characters still goes whole.
    if (body.size() > kBodyLimit) {
        // Written before the note is composed, since the note gives either the file's path or the
        // words that it could not be written.
        const std::optional<std::string> file = WriteFullReport(text);
        const std::string note = "\n...\n" + Localization::StringForKey("report_fullTextIn") + " " +
                                 (file ? *file : Localization::StringForKey("report_fullTextNotWritten"));
        // Escaped ahead of the loop because its length is set aside from the limit: with a note of
        // 300 characters, the kept text may take up to 1500. The note itself is never cut.
        const std::string escapedNote = EscapeURL(note);
        // Whole characters only, so no escape and no UTF-8 sequence is cut in two.
        const QString whole = QString::fromStdString(text);
        std::string kept;
        for (qsizetype i = 0; i < whole.size();) {
            // A character outside the basic plane is two UTF-16 units and must be converted as a
            // pair. An emoji of four UTF-8 bytes then adds its twelve escaped characters together
            // or not at all.
            const qsizetype length = whole.at(i).isHighSurrogate() && i + 1 < whole.size() ? 2 : 1;
            const std::string escaped = EscapeURL(whole.mid(i, length).toStdString());
            // Stops at the first character that does not fit, even if a shorter one follows, so
            // the kept part is an unbroken beginning of the text.
            if (kept.size() + escaped.size() + escapedNote.size() > kBodyLimit)
                break;
            kept += escaped;
            i += length;
        }
        body = kept + escapedNote;
        Debug::Log("IssueReporter: the report is too long for a mail link; the whole text is in " +
                   (file ? *file : std::string("no file")));
    }
    return "mailto:" + address + "?subject=" + EscapeURL(feedback ? kFeedbackSubject : kIssueSubject) +
           "&body=" + body + EscapeURL("\r\n");
}

bool IssueReporter::SendEmail(const std::string& text, bool feedback) {
    const std::optional<std::string> link = MailLink(text, feedback);
    // Success means that the link was opened; whether the player then sends the mail is not known
    // here.
    if (link && LinkOpener::Open(*link))
        return true;
    UIManager* ui = UIManager::instance();
    if (!ui) {
        Debug::LogWarning("IssueReporter: no window manager to say the report cannot be sent");
        return false;
    }
    // MailLink gives no link only for a bad address, so having a link at this point means that
    // opening it failed.
    const char* failed = link ? "report_noMailProgramText" : "report_badAddressText";
    // A report is kept in a file the player can send by other means; a feedback mail holds nothing yet.
    std::optional<std::string> file;
    if (!feedback) {
        file = WriteFullReport(text);
        Debug::Log("IssueReporter: the report is not sent; its text is in " + (file ? *file : std::string("no file")));
    }
    // The lambda holds its own copies of the flag, the key and the file name, so it can be called
    // after this method has returned, and it looks up the localized texts each time it runs.
    ui->ShowNewNotification(Wording::Key("report_cannotSendTitle"), Wording([failed, feedback, file] {
                                std::string said = Localization::StringForKey(failed);
                                if (file)
                                    said += " " + Localization::StringForKey("report_fullTextIn") + " " + *file + ".";
                                else if (!feedback)
                                    said += " " + Localization::StringForKey("report_notSavedText");
                                return said;
                            }),
                            [] {});
    return false;
}
