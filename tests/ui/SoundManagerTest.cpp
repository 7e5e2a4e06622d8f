/*
 * Runs the SoundManager on fake audio sources, moves time by scene steps of 25 ms, and checks
 * which clip a source holds, whether it plays and how often it was started, resumed or paused.
 * Music and ambience have a source each, while an effect borrows one from a pool for half a
 * second. The end of a song is a pending invoke named EndOfSongEvent, which must be cancelled on a
 * pause and set again on a resume. The last cases check the lengths that AudioClipLoader reads
 * from WAV data.
 */
#include "config/TemporaryResources.h"
#include "ui/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/Notices.h"
#include "engine/NotificationHub.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "ui/AudioClipLoader.h"
#include "ui/FakeAudioSources.h"

#include <gtest/gtest.h>

namespace {

const AudioClip song{"Music/one", 10};
const AudioClip otherSong{"Music/two", 20};

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        sound = Scene::current().createObject("Sound")->addComponent<SoundManager>(sources.maker());
        // The cases give their own songs; the first run, with none, starts nothing.
        sound->songs.clear();
        Scene::current().step(0.025);
    }

    // Runs whole frames until the given time is covered. The 1e-9 keeps rounding errors in the sum
    // from adding a frame: 0.475 s makes 19 frames and 0.025 s makes one, so a test can stop one
    // frame short of a deadline.
    void Step(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 0.025)
            Scene::current().step(0.025);
    }

    FakeAudioSources sources;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, SurvivesScreenChanges) {
    EXPECT_TRUE(sound->gameObject()->survivesScreenChange());
    EXPECT_EQ(SoundManager::instance(), sound);
}

TEST_F(SoundManagerTest, MusicVolumeZeroPausesAndCancelsTheEndOfTheSong) {
    sound->songs = {song, otherSong};
    sound->PlayMusic(song);
    Step(4);
    // The position is set by hand to match the 4 s stepped; the time left after the resume is
    // counted from it, 10 - 4 = 6 s.
    sources.music().setTime(4);
    sound->SetMusicVolume(0);
    EXPECT_FALSE(sources.music().isPlaying());
    // If the invoke outlived the pause, it would fire 6 s later and start the next song at volume
    // 0.
    EXPECT_FALSE(sound->isInvoking("EndOfSongEvent"));
    // Paused far beyond the song's end: nothing else starts.
    Step(30);
    EXPECT_EQ(sources.music().clip(), song);
    EXPECT_EQ(sources.music().starts, 1);

    // Raised again: the song goes on from where it paused, and the next one follows its remaining 6 s.
    sound->SetMusicVolume(0.5f);
    EXPECT_TRUE(sources.music().isPlaying());
    EXPECT_EQ(sources.music().resumes, 1);
    EXPECT_FLOAT_EQ(sources.music().volume(), 0.5f);
    Step(5.9);
    EXPECT_EQ(sources.music().clip(), song);
    Step(0.2);
    // With two songs the draw has one possible result, since the current song is left out. A
    // resume is counted apart from a start, so this is start number two.
    EXPECT_EQ(sources.music().clip(), otherSong);
    EXPECT_EQ(sources.music().starts, 2);
}

TEST_F(SoundManagerTest, AClipSetAtVolumeZeroStartsWhenTheVolumeRises) {
    sound->SetMusicVolume(0);
    sound->PlayMusic(song);
    EXPECT_FALSE(sources.music().isPlaying());
    // No end may be pending for a song that hasn't begun; it is set when the volume rises and the
    // clip starts.
    EXPECT_FALSE(sound->isInvoking("EndOfSongEvent"));
    sound->SetMusicVolume(1);
    EXPECT_TRUE(sources.music().isPlaying());
    EXPECT_TRUE(sound->isInvoking("EndOfSongEvent"));
    // A playing source only changes its volume.
    sound->SetMusicVolume(0.3f);
    // The one resume is from the rise from 0 to 1.
    EXPECT_EQ(sources.music().resumes, 1);
    EXPECT_FLOAT_EQ(sources.music().volume(), 0.3f);
}

TEST_F(SoundManagerTest, SongsFollowEachOtherAndGameOverTunesRepeat) {
    // Each row gives the song list, the clip on the source, the win tune, and the clip expected
    // after the end event. In the win row the clip equals winSound, and that makes it repeat
    // although songs are there to draw from. The list with one song twice has nothing different to
    // offer, so the draw must settle for the same song and not search on.
    const struct {
        const char* name;
        std::vector<AudioClip> songs;
        std::optional<AudioClip> playing;
        std::optional<AudioClip> win;
        std::optional<AudioClip> next;
    } cases[] = {
        {"two songs never repeat", {song, otherSong}, song, std::nullopt, otherSong},
        {"a single song plays again", {song}, song, std::nullopt, song},
        {"the same song twice in the list plays again", {song, song}, song, std::nullopt, song},
        {"the win tune repeats",
         {song, otherSong},
         AudioClip{"Music/win", 5},
         AudioClip{"Music/win", 5},
         AudioClip{"Music/win", 5}},
        {"no songs, nothing new", {}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        sound->songs = c.songs;
        sound->winSound = c.win;
        sources.music().setClip(c.playing);
        // The draw is random, so the event is raised five times, with the clip put back after
        // each. A draw between two songs that forgot to leave out the current one would still pass
        // all five rounds once in 32 runs.
        for (int round = 0; round < 5; ++round) {
            sound->EndOfSongEvent();
            EXPECT_EQ(sources.music().clip(), c.next) << c.name;
            sources.music().setClip(c.playing);
        }
    }
}

TEST_F(SoundManagerTest, SongDrawsLeaveTheRulesGeneratorAlone) {
    // Three songs, so a draw can repeat the current one and draw again.
    sound->songs = {song, otherSong, AudioClip{"Music/three", 30}};
    // The number after seed 9 is noted and the same seed is set again. If a song draw took numbers
    // from this generator, the last line would read a later number of the sequence.
    Random::Seed(9);
    const uint32_t expected = Random::NextUInt();
    Random::Seed(9);
    for (int round = 0; round < 20; ++round)
        sound->PlayRandomSong();
    EXPECT_EQ(Random::NextUInt(), expected);
}

TEST_F(SoundManagerTest, AmbienceVolumeZeroPauses) {
    sound->SetEnvironmentVolume(0);
    EXPECT_EQ(sources.environment().pauses, 1);
    EXPECT_FLOAT_EQ(sources.environment().volume(), 0.0f);
    sound->SetEnvironmentVolume(0.7f);
    EXPECT_EQ(sources.environment().pauses, 1);
    EXPECT_FLOAT_EQ(sources.environment().volume(), 0.7f);
}

TEST_F(SoundManagerTest, AnEffectPlaysOnAPooledSourceAndComesBackAfterHalfASecond) {
    const AudioClip coins{"Sounds/money", 1};
    sound->moneySound = coins;
    sound->PlayMoney();
    FakeAudioSource& voice = sources.effect(0);
    EXPECT_EQ(voice.clip(), coins);
    EXPECT_TRUE(voice.isPlaying());
    // The pool starts with 15 sources, and the one that plays is missing from it.
    EXPECT_EQ(sound->freeEffectSources(), 14u);
    Step(0.475);
    EXPECT_TRUE(voice.isPlaying()) << "cut only once half a second has passed";
    // The clip lasts 1 s, so it is the half-second limit that stops it here and not its own end.
    Step(0.025);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(sound->freeEffectSources(), 15u);
}

TEST_F(SoundManagerTest, ABusyPoolGrowsAndAnAbsentClipPlaysNothing) {
    sound->beepSound = std::nullopt;
    sound->PlayBeep();
    EXPECT_EQ(sound->freeEffectSources(), 15u);
    sound->step1Sound = AudioClip{"Sounds/step1", 1};
    sound->step2Sound = AudioClip{"Sounds/step2", 1};
    // All sixteen start in the same frame, so none has come back when the pool of 15 runs out and
    // one more source is made. The new source stays in the pool, which is why 16 are free at the
    // end. Even steps play step1Sound and odd ones step2Sound.
    for (int step = 0; step < 16; ++step)
        sound->PlayStep(step);
    EXPECT_EQ(sources.effectCount(), 16u);
    EXPECT_EQ(sound->freeEffectSources(), 0u);
    EXPECT_EQ(sources.effect(0).clip(), sound->step1Sound);
    EXPECT_EQ(sources.effect(1).clip(), sound->step2Sound);
    EXPECT_EQ(sources.effect(15).clip(), sound->step2Sound);
    Step(0.5);
    EXPECT_EQ(sound->freeEffectSources(), 16u);
}

TEST_F(SoundManagerTest, EverySoundCueOfTheRulesPlaysItsEffect) {
    sound->beepSound = AudioClip{"Sounds/beep", 1};
    sound->messageSound = AudioClip{"Sounds/message", 1};
    sound->moneySound = AudioClip{"Sounds/money", 1};
    sound->step1Sound = AudioClip{"Sounds/step1", 1};
    sound->step2Sound = AudioClip{"Sounds/step2", 1};
    const struct {
        SoundCued cue;
        std::optional<AudioClip> played;
    } cases[] = {
        {{SoundCue::Beep}, sound->beepSound},     {{SoundCue::Message}, sound->messageSound},
        {{SoundCue::Money}, sound->moneySound},   {{SoundCue::Step, 3}, sound->step2Sound},
        {{SoundCue::Step, 4}, sound->step1Sound},
    };
    // No frame passes between the cues, so each source stays taken and cue i lands on source i.
    // The cues go through the global hub, without a call to the manager. For a step its number
    // picks the sound: 3 is odd and takes step2Sound.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        NotificationHub::Global().Raise(cases[i].cue);
        EXPECT_EQ(sources.effect(i).clip(), cases[i].played) << i;
        EXPECT_TRUE(sources.effect(i).isPlaying()) << i;
    }
}

TEST_F(SoundManagerTest, AGameOverTuneStoppedForARestartGivesWayToSongsForGood) {
    sound->songs = {song, otherSong};
    sound->PlayWinMusic();
    EXPECT_TRUE(sound->gameOverMusic());
    EXPECT_EQ(sources.music().clip(), sound->winSound);
    // The tune repeats at its end.
    Step(sound->winSound->lengthSeconds + 0.05);
    EXPECT_EQ(sources.music().clip(), sound->winSound);

    sound->StopPlayGameOverMusic();
    EXPECT_FALSE(sound->gameOverMusic());
    // A minute of music later, only songs have played.
    for (int second = 0; second < 60; ++second) {
        Step(1);
        ASSERT_TRUE(sources.music().clip() == song || sources.music().clip() == otherSong) << "second " << second;
    }
}

TEST_F(SoundManagerTest, StoppingWithoutAGameOverTuneLeavesTheSongPlaying) {
    sound->songs = {song, otherSong};
    sound->PlayMusic(song);
    sound->StopPlayGameOverMusic();
    EXPECT_TRUE(sources.music().isPlaying());
    EXPECT_EQ(sources.music().clip(), song);
    // The pending end must survive the call, or the music would fall silent after this song.
    EXPECT_TRUE(sound->isInvoking("EndOfSongEvent"));
}

TEST_F(SoundManagerTest, AFailTuneRepeatsUntilStopped) {
    sound->PlayFailMusic();
    Step(sound->failSound->lengthSeconds * 2 + 0.1);
    EXPECT_EQ(sources.music().clip(), sound->failSound);
    // One start comes from PlayFailMusic and one from each of the two ends that fit in twice the
    // length. The extra 0.1 s leaves room for ends that fall between frames.
    EXPECT_EQ(sources.music().starts, 3);
}

TEST_F(SoundManagerTest, TheAmbiencePlaysOnlyInAPartyAndComesBackWithItsVolume) {
    sound->PlayEnvironment();
    EXPECT_FALSE(sources.environment().isPlaying()) << "no game manager: the main menu";
    GameManager* game = Scene::current().createObject("Game")->addComponent<GameManager>();
    sound->PlayEnvironment();
    EXPECT_FALSE(sources.environment().isPlaying()) << "no party yet";
    game->state = GameState::Waiting;
    sound->PlayEnvironment();
    EXPECT_TRUE(sources.environment().isPlaying());
    EXPECT_EQ(sources.environment().clip(), sound->environmentSound);
    EXPECT_TRUE(sources.environment().looping());

    sound->SetEnvironmentVolume(0);
    EXPECT_FALSE(sources.environment().isPlaying());
    // The party is still on, so raising the volume is enough to bring the ambience back without
    // another PlayEnvironment.
    sound->SetEnvironmentVolume(0.4f);
    EXPECT_TRUE(sources.environment().isPlaying());

    sound->StopEnvironment();
    game->state = GameState::NoGame;
    // The volume setter has to look at the party too, or moving the slider in the menu would start
    // the ambience.
    sound->SetEnvironmentVolume(1);
    EXPECT_FALSE(sources.environment().isPlaying()) << "back in the menu";
}

TEST(SoundClipsTest, EveryClipAndTheSongsAreInTheDataFolder) {
    // This case does without the fixture, whose SetUp clears the songs and uses up the first run;
    // both are checked here.
    FakeAudioSources sources;
    SoundManager* sound = Scene::current().createObject("Sound")->addComponent<SoundManager>(sources.maker());
    const std::optional<AudioClip> clips[] = {sound->clickSound, sound->step1Sound, sound->step2Sound,
                                              sound->beepSound,  sound->moneySound, sound->messageSound,
                                              sound->winSound,   sound->failSound,  sound->environmentSound};
    for (const std::optional<AudioClip>& clip : clips) {
        ASSERT_TRUE(clip.has_value());
        EXPECT_GT(clip->lengthSeconds, 0.02) << clip->resourcePath;
    }
    ASSERT_EQ(sound->songs.size(), 3u);
    for (const AudioClip& clip : sound->songs)
        EXPECT_GT(clip.lengthSeconds, 5.0) << clip.resourcePath;

    // The first run starts a song.
    Scene::current().step(0.025);
    EXPECT_TRUE(sources.music().isPlaying());
    EXPECT_TRUE(sources.music().clip()->resourcePath.starts_with("Music/"));
}

// 8,000 bytes a second, an unknown chunk before the data, and a data chunk that says it holds
// claimed bytes and holds held.
std::string EightKilobytesASecondWav(uint32_t claimed, std::size_t held) {
    // The underscores fill the place of the RIFF size, so the measured length can't depend on that
    // field.
    std::string wav = "RIFF____WAVE";
    // WAV numbers are stored low byte first: 4000, which is 0x0FA0, goes out as A0 0F 00 00.
    const auto u32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&wav](uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xff));
        wav.push_back(static_cast<char>(v >> 8));
    };
    wav += "fmt ";
    // The format is PCM with one channel, 8000 samples and 8000 bytes a second, 1 byte a frame and
    // 8 bits a sample. Length is data bytes divided by bytes a second, so 4000 bytes last 0.5 s.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    wav += "LIST";
    // The odd length is deliberate: a reader that skips 3 bytes and forgets the padding byte would
    // look for the data chunk one byte too early.
    u32(3);
    wav += "abc";
    wav.push_back(0);  // padding to an even size
    wav += "data";
    u32(claimed);
    wav += std::string(held, '\x80');
    return wav;
}

TEST(SoundClipsTest, AClipsLengthIsReadFromItsWavHeader) {
    // A missing result becomes -1, which fails the comparison without throwing.
    EXPECT_DOUBLE_EQ(AudioClipLoader::WavLengthSeconds(EightKilobytesASecondWav(4000, 4000)).value_or(-1), 0.5);
    EXPECT_FALSE(AudioClipLoader::WavLengthSeconds("RIFF____WAVEdata").has_value());
    EXPECT_FALSE(AudioClipLoader::WavLengthSeconds("ID3 not a wave file").has_value());
}

TEST(SoundClipsTest, AClipFileIsTimedByItsHeaderAndTheDataItHolds) {
    TemporaryResources resources;
    resources.write("Sounds/whole.wav", EightKilobytesASecondWav(4000, 4000));
    // The header claims 4000 bytes but 2000 follow, so the clip lasts 2000 / 8000 = 0.25 s and not
    // 0.5 s.
    resources.write("Sounds/cut.wav", EightKilobytesASecondWav(4000, 2000));
    resources.write("Sounds/headless.wav", "RIFF____WAVEdata");
    EXPECT_DOUBLE_EQ(AudioClipLoader::Load("Sounds/whole").value_or(AudioClip{}).lengthSeconds, 0.5);
    EXPECT_DOUBLE_EQ(AudioClipLoader::Load("Sounds/cut").value_or(AudioClip{}).lengthSeconds, 0.25);
    EXPECT_FALSE(AudioClipLoader::Load("Sounds/headless"));
}

}  // namespace
