#include "ui/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "ui/FakeAudioSource.h"

#include <gtest/gtest.h>

namespace {

const AudioClip song{"Music/one", 10};
const AudioClip otherSong{"Music/two", 20};

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override { sound = Scene::current().createObject("Sound")->addComponent<SoundManager>(sources.maker()); }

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
    sources.music().setTime(4);
    sound->SetMusicVolume(0);
    EXPECT_FALSE(sources.music().isPlaying());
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
    EXPECT_EQ(sources.music().clip(), otherSong);
    EXPECT_EQ(sources.music().starts, 2);
}

TEST_F(SoundManagerTest, AClipSetAtVolumeZeroStartsWhenTheVolumeRises) {
    sound->SetMusicVolume(0);
    sound->PlayMusic(song);
    EXPECT_FALSE(sources.music().isPlaying());
    EXPECT_FALSE(sound->isInvoking("EndOfSongEvent"));
    sound->SetMusicVolume(1);
    EXPECT_TRUE(sources.music().isPlaying());
    EXPECT_TRUE(sound->isInvoking("EndOfSongEvent"));
    // A playing source only changes its volume.
    sound->SetMusicVolume(0.3f);
    EXPECT_EQ(sources.music().resumes, 1);
    EXPECT_FLOAT_EQ(sources.music().volume(), 0.3f);
}

TEST_F(SoundManagerTest, SongsFollowEachOtherAndGameOverTunesRepeat) {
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
        {"the win tune repeats", {song, otherSong}, AudioClip{"Music/win", 5}, AudioClip{"Music/win", 5}, AudioClip{"Music/win", 5}},
        {"no songs, nothing new", {}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        sound->songs = c.songs;
        sound->winSound = c.win;
        sources.music().setClip(c.playing);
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
    EXPECT_EQ(sound->freeEffectSources(), 14u);
    Step(0.475);
    EXPECT_TRUE(voice.isPlaying()) << "cut only once half a second has passed";
    Step(0.025);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(sound->freeEffectSources(), 15u);
}

TEST_F(SoundManagerTest, ABusyPoolGrowsAndAnAbsentClipPlaysNothing) {
    sound->PlayBeep();
    EXPECT_EQ(sound->freeEffectSources(), 15u);
    sound->step1Sound = AudioClip{"Sounds/step1", 1};
    sound->step2Sound = AudioClip{"Sounds/step2", 1};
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

}  // namespace
