/*
 * Checks the volume arithmetic, then the sound and music containers, against a NullAudioBackend
 * that records calls as events. A container test drives its object and compares backend.events
 * with an expected list, so the order, index and volume of calls are checked together, as is the
 * absence of calls. Files are added before Init because loading happens there, and the backend's
 * open and unreadable settings have to be in place by then. Clear drops the events recorded so
 * far, so a later comparison sees only what follows it.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include "engine/null/null_audio.h"

using Kind = NullAudioBackend::Kind;
using Event = NullAudioBackend::Event;

TEST(AudioVolume, PercentBecomesHundredthsOfDecibel) {
    struct Case {
        int percent, hundredthsDb;
    };
    // The scale is linear: -5000 plus 50 for each percent, so 50 gives -5000 + 2500 = -2500.
    // Inputs outside 0..100 are clamped, so -300 counts as 0 and 255 as 100.
    const Case cases[] = {{0, -5000},  {1, -4950},    {50, -2500}, {99, -50}, {100, 0},
                          {-1, -5000}, {-300, -5000}, {101, 0},    {255, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(VolumePercentToHundredthsDb(c.percent), c.hundredthsDb) << c.percent;
    }
}

TEST(AudioVolume, MixerVolumeFollowsDecibels) {
    EXPECT_EQ(HundredthsDbToMixerVolume(0), 128);
    EXPECT_EQ(HundredthsDbToMixerVolume(500), 128);
    // 128 × 10^(-2000/2000) is 12.8 and expects 13, while -600 gives about 64.2 and expects 64:
    // the result is rounded to the nearest step, not cut off.
    EXPECT_EQ(HundredthsDbToMixerVolume(-2000), 13); // −20 dB: a tenth
    EXPECT_EQ(HundredthsDbToMixerVolume(-600), 64);  // −6 dB: about half
    // 128 × 10^(-2.5) is about 0.4, which rounding alone would turn into 0, so this level needs a
    // floor of 1.
    EXPECT_EQ(HundredthsDbToMixerVolume(-5000), 1);  // the quietest setting is still heard
    EXPECT_EQ(HundredthsDbToMixerVolume(-10000), 0);
    EXPECT_EQ(HundredthsDbToMixerVolume(-20000), 0);
    int previous = 0;
    for (int percent = 0; percent <= 100; ++percent) {
        const int v = HundredthsDbToMixerVolume(VolumePercentToHundredthsDb(percent));
        // Equal neighbours are allowed, since several low percentages share the same mixer step;
        // only a drop fails.
        EXPECT_GE(v, previous) << percent;
        EXPECT_GE(v, 1) << percent;
        previous = v;
    }
}

class SoundsTest : public ::testing::Test {
  protected:
    NullAudioBackend backend;
    // Declared after backend because it holds a pointer to it: members are destroyed in reverse,
    // so the backend outlives the sounds.
    TOmegaSound3D sounds{&backend};

    // Stops short of Init so that a test can still alter the backend; tests that call it see the
    // load events first.
    void SetUp() override {
        sounds.Add("Sfx/a.wav");
        sounds.Add("Sfx/broken.wav");
        sounds.Add(); // no file
        backend.unreadable.insert("Sfx/broken.wav");
    }
};

TEST_F(SoundsTest, InitLoadsEveryNamedFileAndKeepsUnreadableOnesSilent) {
    sounds.Init();
    // The second field is the position in the container. The nameless third entry keeps index 2
    // but causes no load request, while the unreadable file is requested and merely stays
    // unloaded.
    EXPECT_EQ(backend.EventsOf(Kind::LoadSound),
              (std::vector<Event>{{Kind::LoadSound, 0, 0, "Sfx/a.wav"},
                                  {Kind::LoadSound, 1, 0, "Sfx/broken.wav"}}));
    EXPECT_TRUE(sounds[0].Loaded());
    EXPECT_FALSE(sounds[1].Loaded());
    EXPECT_FALSE(sounds[2].Loaded());

    backend.Clear();
    sounds[1].Play();
    sounds[2].Play();
    EXPECT_TRUE(backend.events.empty());
}

TEST_F(SoundsTest, PlaysOverlapAndVolumeCountsFromTheNextPlay) {
    sounds.Init();
    sounds[0].SetVolume(50);
    sounds[0].Play();
    // For a sound, SetVolume only stores the value and sends no event; the next Play carries it.
    sounds[0].SetVolume(100);
    sounds[0].Play();
    // Both copies were started and nothing was cut off in between.
    EXPECT_EQ(backend.events, (std::vector<Event>{{Kind::LoadSound, 0, 0, "Sfx/a.wav"},
                                                  {Kind::LoadSound, 1, 0, "Sfx/broken.wav"},
                                                  {Kind::PlaySound, 0, -2500, {}},
                                                  {Kind::PlaySound, 0, 0, {}}}));
}

TEST_F(SoundsTest, VolumeIsLimitedToPercent) {
    sounds[0].SetVolume(-7);
    EXPECT_EQ(sounds[0].Volume(), 0);
    sounds[0].SetVolume(180);
    EXPECT_EQ(sounds[0].Volume(), 100);
}

TEST_F(SoundsTest, NothingHappensWithoutADevice) {
    backend.open = false;
    sounds.Init();
    sounds[0].Play();
    EXPECT_TRUE(backend.events.empty());
    EXPECT_FALSE(sounds[0].Loaded());

    TOmegaSound3D orphan; // no backend at all
    // Add returns the new entry, so its volume can be set in the same expression.
    orphan.Add("Sfx/a.wav").SetVolume(10);
    orphan.Init();
    orphan[0].Play();
    EXPECT_FALSE(orphan[0].Loaded());
}

class SongsTest : public ::testing::Test {
  protected:
    NullAudioBackend backend;
    TOmegaMusic music{&backend};

    void SetUp() override {
        music.Add("Sfx/menu.mp3");
        music.Add("Sfx/walka.mp3");
        music.Add("Sfx/missing.mp3");
        backend.unreadable.insert("Sfx/missing.mp3");
        music.Init();
        backend.Clear();
    }
};

TEST_F(SongsTest, PlayStartsFromTheTopAndStopEndsIt) {
    music[0].SetVolume(50);
    // Leaves open whether setting the volume of a stopped song reaches the backend; only the
    // volume passed by Play matters here.
    backend.Clear();
    music[0].Play();
    EXPECT_TRUE(music[0].Playing());
    music[0].Stop();
    EXPECT_FALSE(music[0].Playing());
    music[0].Play();
    EXPECT_EQ(backend.events, (std::vector<Event>{{Kind::PlaySong, 0, -2500, {}},
                                                  {Kind::StopSong, 0, 0, {}},
                                                  {Kind::PlaySong, 0, -2500, {}}}));
}

TEST_F(SongsTest, VolumeChangesAPlayingSongAtOnce) {
    music[1].Play();
    backend.Clear();
    music[1].SetVolume(20);
    // 20 percent is -5000 + 20 × 50 = -4000. Unlike a sound, a playing song gets its own volume
    // event.
    EXPECT_EQ(backend.events, (std::vector<Event>{{Kind::SetSongVolume, 1, -4000, {}}}));
}

TEST_F(SongsTest, LoopRewindsAnEndedLoopingSongOnly) {
    music[0].Play();
    music[1].Play();
    music[1].Stop();
    backend.Clear();

    music.Loop(); // nothing has ended
    EXPECT_TRUE(backend.events.empty());

    // Song 0 ends while it is still meant to play, so Loop must restart it.
    backend.FinishSong(0);
    backend.FinishSong(1); // stopped by the game: must stay silent
    music.Loop();
    EXPECT_EQ(backend.events, (std::vector<Event>{{Kind::PlaySong, 0, 0, {}}}));
    EXPECT_TRUE(music[0].Playing());

    backend.Clear();
    music.Loop(); // started again, so no longer ended
    EXPECT_TRUE(backend.events.empty());
}

TEST_F(SongsTest, ASongThatDoesNotLoopEndsForGood) {
    // Looping is on by default; the rewind test above relies on that without setting it.
    music[0].Looping = false;
    music[0].Play();
    backend.FinishSong(0);
    backend.Clear();
    music.Loop();
    EXPECT_TRUE(backend.events.empty());
    EXPECT_FALSE(music[0].Playing());
}

TEST_F(SongsTest, AnUnreadableSongNeverPlays) {
    EXPECT_FALSE(music[2].Loaded());
    music[2].Play();
    music[2].SetVolume(30);
    music[2].Stop();
    EXPECT_FALSE(music[2].Playing());
    EXPECT_TRUE(backend.events.empty());
}

TEST_F(SongsTest, NothingHappensWithoutADevice) {
    NullAudioBackend closed;
    closed.open = false;
    TOmegaMusic silent(&closed);
    silent.Add("Sfx/menu.mp3");
    silent.Init();
    silent[0].Play();
    silent[0].SetVolume(40);
    silent.Loop();
    silent[0].Stop();
    EXPECT_TRUE(closed.events.empty());
    EXPECT_FALSE(silent[0].Playing());
}
