#pragma once

#include "engine/Debug.h"
#include "engine/Subscription.h"
#include "party/SeatId.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Card;
class GameManager;
class PartyAudit;
class Player;
class QJsonObject;

// One party of four computer opponents on the packaged resources, set up from a seed and stepped
// frame by frame at 40 frames a second of game time, with a watchdog on its progress and the party
// audit after every frame. It plays on the model alone, without a screen; it needs a
// QGuiApplication and a data folder of its own. ScreenPartyRun plays it on the game screen.
class PartyRun {
public:
    static constexpr double kFrame = 1.0 / 40.0;
    static constexpr int32_t kSeats = 4;
    // No cell walked and no seat gone for this long in game time: the party has stalled.
    static constexpr int64_t kStallFrames = 40 * 120;
    // Characters start adult and retire at a fixed age: a party older than this never ends.
    static constexpr int32_t kMaxYears = 150;

    struct Outcome {
        std::string json;
        int exitCode = 0;
    };

    // Without the audit the party plays exactly the same; only its invariants go unchecked (the
    // benchmarks time the game alone that way).
    explicit PartyRun(uint32_t seed, std::string logFile = {}, bool audit = true);
    // Ends the party as "cut" after that many frames (0: no limit), to time a stretch of a long one.
    void LimitFrames(int64_t frames) { frameLimit_ = frames; }
    virtual ~PartyRun();
    PartyRun(const PartyRun&) = delete;
    PartyRun& operator=(const PartyRun&) = delete;

    // Builds the party's scene and seats the opponents; false when the party could not start.
    bool Start();
    // One frame and its checks; false once the party is over (ended, stalled or unfinished).
    bool Step();
    // The characters the seats play, by their index in the character list: a seed's own draw of
    // distinct characters (repeats only when there are fewer characters than seats), so that
    // every character meets every other across many seeds.
    static std::vector<std::size_t> SeatCharacters(uint32_t seed, std::size_t characterCount);
    // Start, then steps to the end, and the report.
    Outcome Play();
    Outcome Report() const;

    int64_t frames() const { return frames_; }
    // Turns finished by every seat so far, those that left included.
    int64_t turns() const;
    bool ended() const { return result_ != "playing"; }

protected:
    uint32_t seed() const { return seed_; }
    // The process as a fresh one has it, seeded for the party.
    virtual void ResetProcess();
    // The settings and the party's managers, before the first frame.
    virtual void BuildScene();
    // One frame of the scene.
    virtual void StepFrame();
    // What a stall report adds to the model's state, from a leading space on.
    virtual std::string StallDetails() const { return {}; }
    // What the party's line adds to the model's figures.
    virtual void AddToReport(QJsonObject& /*line*/) const {}
    // The card the current player was offered in the frame that just ran. Only a screen's offer
    // window shows an offer today: a party without a screen records no card drawn until the model
    // tells of its offers itself.
    void NoteOffer(const std::shared_ptr<Card>& card);
    // Ends the scene and what watches it; the screen's windows must go before the screen does.
    void EndScene();

private:
    // What is known of a seat while it plays, kept after it leaves.
    struct Seat {
        // Who plays it; a seat that has left finds nobody.
        SeatId seat;
        std::string title;
        std::size_t character = 0;
        std::string end = "playing";
        // Ids of the cards offered to the seat and of those it took, in order, repeats kept.
        std::vector<std::string> drawn;
        std::vector<std::string> taken;
        int32_t years = 0;
        int32_t turns = 0;
        int32_t age = 0;
        int64_t money = 0;
        bool failByAge = false;
        bool winner = false;
        bool winnerMoney = false;
    };

    void Observe(const Player& player);
    Seat* PlayingSeat(SeatId seat);
    void ReadLog();
    void SeatLeft(const std::string& title);
    int64_t Progress() const;
    void NoteStall();
    void DumpLogTail() const;

    uint32_t seed_;
    std::string logFile_;
    bool audited_ = true;
    std::unique_ptr<Debug::Capture> capture_;
    std::unique_ptr<PartyAudit> audit_;
    GameManager* game_ = nullptr;
    std::vector<Seat> seats_;
    // The cause told by the latest notice for everyone, taken by the next seat that leaves.
    std::string pendingEnd_;
    // Whose turn it was when the frame began: the one a kick in that frame removes.
    SeatId currentBefore_;
    std::string result_ = "playing";
    int64_t frames_ = 0;
    int64_t frameLimit_ = 0;
    int64_t lastProgress_ = -1;
    int64_t stillFrames_ = 0;
    int64_t faultCount_ = 0;
    std::vector<std::string> faults_;
    int64_t errorCount_ = 0;
    std::vector<std::string> errors_;
    std::string stall_;
    std::deque<std::string> logTail_;
    Subscription taken_;
    // The offered card last noted, held so that a new offer is never at its address.
    std::shared_ptr<Card> lastOffer_;
    double wallSeconds_ = 0.0;
};
