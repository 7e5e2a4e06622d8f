/*
 * Plays one seeded party of computer opponents frame by frame and sums it up as a line of JSON and
 * an exit code. Play calls Start, which builds the scene and seats the players, then Step until a
 * result is set, then Report. Much of what happened is learnt from the captured log: ReadLog
 * collects errors and spots departures, and SeatLeft works out why a seat left. Players vanish
 * when they leave, so Observe copies their figures into seats_ beforehand, and the report rests on
 * those copies.
 */
#include "PartyRun.h"

#include "cards/CardsDeck.h"
#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "game/CameraGlide.h"
#include "game/GameManager.h"
#include "game/PartyAudit.h"
#include "game/PartyScene.h"
#include "game/ProcessState.h"
#include "player/Player.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <numeric>
#include <random>

namespace {

// Kept of the log for a stall report, and of the faults and errors for the party's line.
constexpr std::size_t kLogTail = 200;
constexpr std::size_t kKeptTexts = 5;

// The trailing space belongs to the prefix, so what remains after it is exactly the player's
// title.
constexpr std::string_view kKick = "KickPlayer ";
constexpr std::string_view kNotice = "Notification: ";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QJsonArray Texts(const std::vector<std::string>& texts) {
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(Q(text));
    return array;
}

// A held card's id without its instance suffix.
std::string BaseId(const std::string& id) {
    // Without a '#', find gives npos and the whole id is returned; "loan#4" becomes "loan".
    return id.substr(0, id.find('#'));
}

// Counts every text but stores only the first few, so the count can exceed the list: seven faults
// give a count of 7 and five texts.
void Keep(std::vector<std::string>& kept, int64_t& count, std::string text) {
    ++count;
    if (kept.size() < kKeptTexts)
        kept.push_back(std::move(text));
}

}  // namespace

PartyRun::PartyRun(uint32_t seed, std::string logFile, bool audit)
    : seed_(seed), logFile_(std::move(logFile)), audited_(audit) {}

PartyRun::~PartyRun() {
    EndScene();
    capture_.reset();
    if (!logFile_.empty())
        Debug::SetLogFile("");
}

// The order matters: the subscription's callback uses this object and the audit was built on the
// scene's game manager, so both go before the scene does.
void PartyRun::EndScene() {
    taken_ = Subscription();
    audit_.reset();
    Scene::resetCurrent();
}

void PartyRun::ResetProcess() {
    ProcessState::ResetAll(seed_);
}

void PartyRun::BuildScene() {
    GameObject* settings = Scene::current().createObject("SettingsManager");
    settings->setSurvivesScreenChange(true);
    settings->addComponent<SettingsManager>();
    PartyScene::Build();
}

void PartyRun::StepFrame() {
    Scene::current().step(kFrame);
}

bool PartyRun::Start() {
    // Comes first, so that the scene is built and the characters are set up from the seeded state.
    ResetProcess();
    Debug::SetEchoToStderr(false);
    if (!logFile_.empty())
        Debug::SetLogFile(logFile_);
    // Must exist before the scene is built, or the messages of start-up would be lost to ReadLog.
    capture_ = std::make_unique<Debug::Capture>();
    // Start-up waits for the store's version check and the games service, which are not there.
    Prefs::SetInt("NeedGameUpdate", 0);
    Prefs::SetInt("NeedUpdateGPS", 0);

    BuildScene();
    game_ = GameManager::instance();
    // The first frame: the card database loads, the windows close.
    Scene::current().step(kFrame);
    ReadLog();
    const CardsDeck* deck = CardsDeck::instance();
    // An empty card list has to stop here, as SeatCharacters divides by its size.
    if (!game_ || !deck || deck->characterCards.empty()) {
        result_ = "nostart";
        return false;
    }
    if (audited_)
        audit_ = std::make_unique<PartyAudit>(*game_);

    std::vector<Player*> party;
    const std::vector<std::size_t> characters = SeatCharacters(seed_, deck->characterCards.size());
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        const std::size_t index = characters[static_cast<std::size_t>(seat)];
        Player* player = game_->GetInstantiatedPlayer();
        player->SetupFromCharacterCard(deck->characterCards[index], static_cast<int32_t>(index));
        player->isBot = true;
        party.push_back(player);
    }
    game_->SetupParty(party, nullptr);
    // The seats are read back from the game after SetupParty, so they hold the seat numbers the
    // game uses. Each is stored before Observe is called, because Observe looks it up in seats_.
    for (const Player* player : game_->players) {
        Seat seat;
        seat.seat = player->seat();
        seat.title = player->title;
        seat.character = static_cast<std::size_t>(player->ChacaterCardIndx);
        seats_.push_back(std::move(seat));
        Observe(*player);
    }
    taken_ = NotificationHub::Global().Subscribe<CardTaken>([this](const CardTaken& notice) {
        // A card taken for a seat that has already left is not recorded.
        if (Seat* seat = PlayingSeat(notice.player.seat()); seat && notice.card)
            seat->taken.push_back(BaseId(notice.card->id()));
    });
    // The starting point for the stall check; without it the first frame would be compared with a
    // value from before the party.
    lastProgress_ = Progress();
    return true;
}

// Shuffles all the character indexes and deals them out from the front, so no character repeats
// while there are enough. With three characters the fourth seat takes order[3 % 3], the first one
// again. The count must not be zero.
std::vector<std::size_t> PartyRun::SeatCharacters(uint32_t seed, std::size_t characterCount) {
    std::vector<std::size_t> order(characterCount);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Its own generator: the game's shared one is seeded for the party and must not move here.
    std::mt19937 generator(seed);
    // A Fisher-Yates shuffle: each place from the back swaps with a random one at or before it,
    // itself included, which makes all orders equally likely.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[std::uniform_int_distribution<std::size_t>(0, i - 1)(generator)]);
    std::vector<std::size_t> seats;
    for (int32_t seat = 0; seat < kSeats; ++seat)
        seats.push_back(order[static_cast<std::size_t>(seat) % order.size()]);
    return seats;
}

// Gives null once the seat has left, so callers must check. The pointer leads into seats_ and
// holds only while no seat is added, which happens in Start alone.
PartyRun::Seat* PartyRun::PlayingSeat(SeatId seat) {
    for (Seat& candidate : seats_)
        if (candidate.seat == seat && candidate.end == "playing")
            return &candidate;
    return nullptr;
}

// Two offers in one frame (a month card and a work event) count as the later one.
void PartyRun::NoteOffer(const std::shared_ptr<Card>& card) {
    if (!card || card == lastOffer_)
        return;
    // Holding the card, and not just its address, keeps it alive, so a later card cannot turn up
    // at the same address and pass for this one.
    lastOffer_ = card;
    // The month cards of one month share its name for an id; their Russian title tells them apart.
    std::string id = BaseId(lastOffer_->id());
    if (lastOffer_->category == CardCategory::Month)
        id += "/" + lastOffer_->titleInvariant();
    // If nobody has the turn any more, the offer goes to the seat that had it before the frame.
    const Player* current = GameManager::CurrentPlayer();
    if (Seat* seat = PlayingSeat(current ? current->seat() : currentBefore_))
        seat->drawn.push_back(std::move(id));
}

// Overwrites the seat's figures with the present ones. For a seat that has left it does nothing,
// so its last figures stand.
void PartyRun::Observe(const Player& player) {
    Seat* seat = PlayingSeat(player.seat());
    if (!seat)
        return;
    seat->years = player.yearsPassed();
    seat->turns = player.turnsPassed;
    seat->age = player.Age;
    seat->money = player.money();
    seat->failByAge = player.FailByAge();
    seat->winner = player.isWinner();
    seat->winnerMoney = player.isWinnerMoney();
}

bool PartyRun::Step() {
    if (ended())
        return false;
    // What the seat whose turn it is was before the frame: only it can leave in the frame (the
    // kick is a step of its turn), and it is gone after it. The others were seen in their turns.
    const Player* current = GameManager::CurrentPlayer();
    currentBefore_ = SeatOf(current);
    if (current)
        Observe(*current);
    StepFrame();
    ++frames_;
    // Runs after the frame is counted, so errors and faults carry the same frame number, and
    // before the checks below, so that a departure is recorded even if it ends the party.
    ReadLog();
    if (audit_)
        for (std::string& fault : audit_->Check())
            Keep(faults_, faultCount_, "frame " + std::to_string(frames_) + ": " + fault);

    // Tested before the frame limit, so a party that finishes on its last allowed frame counts as
    // ended and not as cut.
    if (game_->players.empty()) {
        result_ = "ended";
        return false;
    }
    // A limit of zero means no limit.
    if (frameLimit_ > 0 && frames_ >= frameLimit_) {
        result_ = "cut";
        return false;
    }
    const int64_t progress = Progress();
    // Counts frames in a row without progress; a single cell moved or a player gone starts it
    // again from zero.
    stillFrames_ = progress == lastProgress_ ? stillFrames_ + 1 : 0;
    lastProgress_ = progress;
    if (stillFrames_ >= kStallFrames) {
        result_ = "stalled";
        NoteStall();
        return false;
    }
    // Catches a party that keeps moving but never finishes, which the stall check cannot see.
    const bool tooOld =
        std::any_of(seats_.begin(), seats_.end(), [](const Seat& seat) { return seat.years > kMaxYears; });
    if (tooOld) {
        result_ = "unfinished";
        NoteStall();
        return false;
    }
    return true;
}

PartyRun::Outcome PartyRun::Play() {
    const auto begin = std::chrono::steady_clock::now();
    if (Start())
        while (Step()) {
        }
    // Includes the start-up as well as the frames.
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // A party that ended or was cut without faults prints no log; logged errors alone do not bring
    // it out.
    if ((result_ != "ended" && result_ != "cut") || faultCount_ > 0)
        DumpLogTail();
    return Report();
}

void PartyRun::ReadLog() {
    if (!capture_)
        return;
    // Lines are taken in order, since a notice of a win or bankruptcy has to be seen before the
    // departure it explains. pendingEnd_ carries it over, even from one frame to a later one.
    for (const Debug::Line& line : capture_->lines()) {
        const std::string& text = line.text;
        if (line.level == Debug::Level::Error)
            Keep(errors_, errorCount_, "frame " + std::to_string(frames_) + ": " + text);
        logTail_.push_back(text);
        if (logTail_.size() > kLogTail)
            logTail_.pop_front();
        // A computer opponent that wins or goes bankrupt tells everyone before it leaves; one that
        // retires leaves at once.
        if (text.starts_with(kNotice)) {
            const std::string_view notice = std::string_view(text).substr(kNotice.size());
            // Compares with the title in the current language, as the log holds the translated
            // text; the colon keeps a longer title with the same beginning from matching.
            if (notice.starts_with(Localization::StringForKey("notificationBotWinTitle") + ":"))
                pendingEnd_ = "win";
            else if (notice.starts_with(Localization::StringForKey("notificationBotFailTitle") + ":"))
                pendingEnd_ = "bankruptcy";
        } else if (text.starts_with(kKick)) {
            SeatLeft(text.substr(kKick.size()));
        }
    }
    // Without this the next frame would read the same lines again and count their errors twice.
    capture_->clear();
}

void PartyRun::SeatLeft(const std::string& title) {
    // Two seats may play the same character: the one whose turn it is leaves.
    const auto playing = [&](const Seat& candidate) { return candidate.title == title && candidate.end == "playing"; };
    auto seat = std::find_if(seats_.begin(), seats_.end(), [&](const Seat& candidate) {
        return playing(candidate) && candidate.seat == currentBefore_;
    });
    // If the seat on turn does not match, the first one still playing under that title is taken.
    if (seat == seats_.end())
        seat = std::find_if(seats_.begin(), seats_.end(), playing);
    if (seat == seats_.end()) {
        Keep(errors_, errorCount_, "frame " + std::to_string(frames_) + ": a seat nobody knows left: " + title);
        return;
    }
    // A notice outranks age: a player who wins at the age limit still counts as a winner. The kind
    // of win comes from the last Observe, as the player may be gone by now.
    if (pendingEnd_ == "win")
        seat->end = seat->winnerMoney ? "win-money" : "win-dream";
    else if (!pendingEnd_.empty())
        seat->end = pendingEnd_;
    else if (seat->failByAge)
        seat->end = "age";
    else
        seat->end = "unknown";
    // Cleared so that the next seat to leave does not inherit this reason.
    pendingEnd_.clear();
}

// Puts cells and players into one number: 4 players with 120 cells give 1204. If one with 30 cells
// leaves, it falls to 903, so Step tests for a change and not for growth. With fewer than ten
// players, the last digit shows every departure.
int64_t PartyRun::Progress() const {
    int64_t cells = 0;
    for (const Player* player : game_->players)
        cells += player->cellsPassed();
    return cells * 10 + static_cast<int64_t>(game_->players.size());
}

int64_t PartyRun::turns() const {
    int64_t total = 0;
    for (const Seat& seat : seats_) {
        total += seat.turns;
        // A seat still playing may have finished a turn since it was last observed.
        const Player* player = game_ && seat.end == "playing" ? GameManager::PlayerInSeat(seat.seat) : nullptr;
        // Adds only what is new since the last look: with 7 turns noted and 8 played, 7 + 1 gives
        // 8.
        if (player)
            total += player->turnsPassed - seat.turns;
    }
    return total;
}

void PartyRun::NoteStall() {
    const Player* current = GameManager::CurrentPlayer();
    // Describes where the game stands: its state, the queue's counters, whose turn it is, and each
    // waiting step as type/title. A step whose seat has no player shows "-", and a null step shows
    // "empty".
    std::string text = "state " + std::to_string(static_cast<int>(game_->state)) + " checkQueue " +
                       std::to_string(game_->QueueRuns()) + " glide " + std::to_string(CameraGlide::super) +
                       " current " + (current ? current->title : std::string("-")) + "; queue";
    for (const auto& step : game_->actionsQueue) {
        const Player* player = step ? GameManager::PlayerInSeat(step->seat) : nullptr;
        text += " " + (step ? std::to_string(static_cast<int>(step->type)) + "/" + (player ? player->title : "-")
                            : std::string("empty"));
    }
    stall_ = text + StallDetails();
}

void PartyRun::DumpLogTail() const {
    // Goes to standard error, so that standard output keeps nothing but the party's JSON line.
    std::cerr << "party " << seed_ << ": " << result_ << (stall_.empty() ? "" : ": " + stall_) << "\n";
    for (const std::string& line : logTail_)
        std::cerr << "  | " << line << "\n";
}

PartyRun::Outcome PartyRun::Report() const {
    QJsonArray seats;
    int32_t years = 0;
    for (const Seat& seat : seats_) {
        // Counts are passed as doubles, the number type of JSON, which hold whole numbers exactly
        // up to 2^53.
        seats.append(QJsonObject{{"title", Q(seat.title)},
                                 {"character", static_cast<double>(seat.character)},
                                 {"drawn", Texts(seat.drawn)},
                                 {"taken", Texts(seat.taken)},
                                 {"end", Q(seat.end)},
                                 {"years", seat.years},
                                 {"age", seat.age},
                                 {"turns", seat.turns},
                                 {"money", static_cast<double>(seat.money)}});
        years = std::max(years, seat.years);
    }
    const double gameSeconds = static_cast<double>(frames_) * kFrame;
    QJsonObject line{{"seed", static_cast<double>(seed_)},
                     {"result", Q(result_)},
                     {"seats", seats},
                     {"years", years},
                     {"frames", static_cast<double>(frames_)},
                     {"turns", static_cast<double>(turns())},
                     {"gameSeconds", gameSeconds},
                     {"wallSeconds", wallSeconds_},
                     {"stall", stall_.empty() ? QJsonValue() : QJsonValue(Q(stall_))},
                     {"faultCount", static_cast<double>(faultCount_)},
                     {"faults", Texts(faults_)},
                     {"errorCount", static_cast<double>(errorCount_)},
                     {"errors", Texts(errors_)}};
    // Has to come before the line is turned into text, or its additions would not be in the
    // output.
    AddToReport(line);
    Outcome outcome;
    outcome.json = QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString();
    // 1 means the party never started, 0 that it ended or was cut without faults, and 2 anything
    // else, such as a stall or a finished party with one fault. Logged errors are reported but do
    // not change the code.
    outcome.exitCode =
        result_ == "nostart" ? 1 : ((result_ == "ended" || result_ == "cut") && faultCount_ == 0 ? 0 : 2);
    return outcome;
}
