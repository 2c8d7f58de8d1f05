#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/limiter.h"
#include "forge/audio/audio_encode.h"
#include "forge/audio/audio_forge.h"
#include "forge/audio/audio_meter.h"
#include "forge/audio/audio_synth.h"
#include "forge/audio/music_score.h"
#include "forge/audio/song_render.h"
#include "forge/audio/sound_effects.h"

namespace {

using sfx::ParseScore;
using sfx::Score;
using sfx::ScoreError;

// Puts the value together byte by byte, so the result does not depend on the host's byte order or
// on alignment. Each byte is widened to 32 unsigned bits before its shift, because a plain byte
// becomes a signed int and a shift by 24 could reach the sign bit. The caller must make sure that
// at + 3 is inside the vector. The bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
// The bytes are promoted to int before the shift, so the high byte is not lost. There is no range
// check: at + 1 must exist.
std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// The index counts single samples, not frames, after the 44-byte header. Index 3 reads bytes 50
// and 51, the right sample of the second frame. The cast brings the sign back: 0xE000 becomes
// -8192.
std::int16_t Sample(const std::vector<std::uint8_t>& wav, std::size_t index) {
    return static_cast<std::int16_t>(Le16(wav, 44 + 2 * index));
}
// Compares raw memory, because encoded audio may hold zero bytes that would stop a string search.
// Writing the limit as i + n <= size, and not as size - n, keeps the unsigned arithmetic from
// wrapping when the buffer is shorter than the text; the loop then does not run and the answer is
// false.
bool Contains(const std::vector<std::uint8_t>& b, const char* text) {
    const std::size_t n = std::strlen(text);
    for (std::size_t i = 0; i + n <= b.size(); ++i) {
        if (std::memcmp(b.data() + i, text, n) == 0) return true;
    }
    return false;
}

// --- the score reader
// -------------------------------------------------------------------------

constexpr const char* kSmallScore = R"(# a comment line
tempo 120          # quarter notes a minute
meter 3/4
reverb decay=1.5 damp=0.2 level=-16
echo beats=0.5 feedback=0.4

instrument lead square attack=0.01 volume=0.3 pan=-0.5
    vibrato=10,5 octave=1
instrument drums kit volume=0.8 tune=-2 decay=0.7

pattern tune 1/8
  C4 - E4 . F#4+A4! - | Bb3? . . . G4 - |
pattern beat 1/4
  kh . s |

track lead tune tune+2*2
track drums beat*4 rest*2
)";

TEST(ScoreReader, ReadsAValidScore) {
    const Score s = ParseScore(kSmallScore, "small.txt");
    EXPECT_EQ(s.tempo, 120.0);
    EXPECT_EQ(s.meterBeats, 3);
    EXPECT_EQ(s.meterUnit, 4);
    EXPECT_EQ(s.reverb.decay, 1.5);
    EXPECT_EQ(s.reverbLevel, -16.0);
    EXPECT_EQ(s.echoBeats, 0.5);
    EXPECT_EQ(s.echoFeedback, 0.4);

    ASSERT_EQ(s.instruments.size(), 2u);
    const sfx::Instrument& lead = s.instruments[0];
    EXPECT_EQ(lead.voice.wave, sfx::Wave::Square);
    EXPECT_EQ(lead.voice.pan, -0.5);
    EXPECT_EQ(lead.voice.vibratoCents, 10.0); // keys go on over the next line
    EXPECT_EQ(lead.voice.vibratoRate, 5.0);
    EXPECT_EQ(lead.octave, 1);
    EXPECT_TRUE(s.instruments[1].kit);
    EXPECT_EQ(s.instruments[1].drums.tune, -2.0);
    EXPECT_EQ(s.instruments[1].drums.decay, 0.7); // a kit reads "decay" as its ring, not an envelope

    ASSERT_EQ(s.patterns.size(), 2u);
    const sfx::Pattern& tune = s.patterns[0];
    EXPECT_EQ(tune.stepTicks, sfx::kTicksPerQuarter / 2);
    EXPECT_EQ(tune.steps, 12);
    ASSERT_EQ(tune.hits.size(), 5u);
    EXPECT_EQ(tune.hits[0].notes, std::vector<int>{60}); // C4, held for two steps
    EXPECT_EQ(tune.hits[0].length, 2);
    EXPECT_EQ(tune.hits[1].step, 2);
    EXPECT_EQ(tune.hits[1].length, 1);                         // the rest ends it
    EXPECT_EQ(tune.hits[2].notes, (std::vector<int>{66, 69})); // "#" inside a word is a sharp
    EXPECT_EQ(tune.hits[2].velocity, 1.0);
    EXPECT_EQ(tune.hits[2].length, 2);
    EXPECT_EQ(tune.hits[3].notes, std::vector<int>{58});
    EXPECT_LT(tune.hits[3].velocity, 0.75);
    EXPECT_EQ(tune.hits[3].length, 1);
    EXPECT_EQ(s.patterns[1].hits[0].drums, "kh");

    ASSERT_EQ(s.tracks.size(), 2u);
    ASSERT_EQ(s.tracks[0].parts.size(), 2u);
    EXPECT_EQ(s.tracks[0].parts[1].transpose, 2);
    EXPECT_EQ(s.tracks[0].parts[1].repeat, 2);
    EXPECT_EQ(s.tracks[1].parts[1].pattern, -1); // rest
    // Six bars of 3/4 at 120 a minute: 18 quarters, 9 seconds.
    EXPECT_EQ(s.ticks, 18L * sfx::kTicksPerQuarter);
    EXPECT_DOUBLE_EQ(s.Seconds(), 9.0);
}

// One row of the error table. The line counts from 1, and 0 means an error of the score as a
// whole, reported without a line number. The message is a fragment that must occur in the error
// text. The name becomes part of the test's name, so it must be unique and made of letters and
// digits.
struct BadScore {
    const char* name;
    std::string text;
    int line;
    const char* message;
};

std::string WithHeader(const std::string& body) {
    return "tempo 100\ninstrument lead saw\ninstrument drums kit\n" + body; // body starts on line 4
}

class ScoreReaderErrors : public ::testing::TestWithParam<BadScore> {};

TEST_P(ScoreReaderErrors, NamesTheLine) {
    const BadScore& c = GetParam();
    try {
        ParseScore(c.text, "bad.txt");
        // Reached only when the parser accepts the text. It records the failure and leaves the
        // test without throwing, so the handler below does not see it.
        FAIL() << "no error for " << c.name;
    } catch (const ScoreError& e) {
        EXPECT_EQ(e.Line(), c.line) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        // An error with a line must start like "bad.txt:6: ", one without a line like "bad.txt: ".
        const std::string prefix = c.line > 0 ? "bad.txt:" + std::to_string(c.line) + ": " : "bad.txt: ";
        // A reverse search from position 0 can match only at the very start, so this asks whether
        // the text begins with the prefix.
        EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreReaderErrors,
    ::testing::Values(
        BadScore{"NoTempo", "instrument a sine\npattern p 1/1\n C4 |\ntrack a p\n", 0, "no tempo"},
        BadScore{"TextBeforeKeyword", "\n  C4 D4\ntempo 90\n", 2, "expected a keyword"},
        BadScore{"BadNote", WithHeader("pattern p 1/4\n C4 D4\n H4 E4 |\ntrack lead p\n"), 6,
                 "'H4' is not a note"},
        BadScore{"LowercaseNoteIsNoDrum", WithHeader("pattern p 1/4\n c4 . . . |\n"), 5, "unknown drum '4'"},
        BadScore{"ShortBar", WithHeader("pattern p 1/8\n C4 - - - |\n D4 - - - - - - - |\n"), 5,
                 "this bar has 4 steps"},
        BadScore{"HoldAfterRest", WithHeader("pattern p 1/4\n C4 . - . |\n"), 5, "'-' holds nothing"},
        BadScore{"NotWholeBars", WithHeader("pattern p 1/4\n C4 D4 E4 F4\n G4\n"), 6, "must fill whole bars"},
        BadScore{"StepDoesNotFitMeter", "tempo 90\nmeter 3/4\npattern p 1/2\n C4 - - |\n", 3,
                 "do not fill a bar of 3/4"},
        BadScore{"UnknownWave", "tempo 90\ninstrument a violin\n", 2, "unknown wave 'violin'"},
        BadScore{"UnknownKey", WithHeader("instrument b sine\n  attack=0.1 colour=2\n"), 5,
                 "unknown key 'colour'"},
        BadScore{"KitWithEnvelope", WithHeader("instrument k kit volume=0.5 attack=0.1\n"), 4,
                 "a kit takes only"},
        BadScore{"UnknownFilter", WithHeader("instrument b saw filter=notch\n"), 4,
                 "filter is low, band or high"},
        BadScore{"OutOfRange", WithHeader("instrument b sine sustain=1.5\n"), 4, "sustain must be 0 to 1"},
        BadScore{"NotANumber", "tempo fast\n", 1, "'fast' is not a number"},
        BadScore{"TempoTwice", "tempo 90\n\ntempo 100\n", 3, "given twice"},
        BadScore{"UnknownInstrument", WithHeader("pattern p 1/1\n C4 |\ntrack flute p\n"), 6,
                 "unknown instrument 'flute'"},
        BadScore{"UnknownPattern", WithHeader("pattern p 1/1\n C4 |\ntrack lead p q\n"), 6,
                 "unknown pattern 'q'"},
        BadScore{"NotesOnAKit", WithHeader("pattern p 1/1\n C4 |\ntrack drums p\n"), 6, "is a drum kit"},
        BadScore{"DrumsOnAnInstrument", WithHeader("pattern p 1/1\n k |\ntrack lead p\n"), 6, "is not a kit"},
        BadScore{"NoteOutOfRange", WithHeader("pattern p 1/1\n C8 |\ntrack lead p+5\n"), 6, "outside C0..C8"},
        BadScore{"TracksOfDifferentLength",
                 WithHeader("pattern p 1/1\n C4 |\ntrack lead p*4\n\ntrack drums rest*3\n"), 8,
                 "lasts 3 bars, but the track on line 6 lasts 4"},
        BadScore{"NoTrack", WithHeader("pattern p 1/1\n C4 |\n"), 0, "no track"},
        BadScore{"ReverbAsLoudAsTheMix", "tempo 90\nreverb level=-6\n", 2, "reverb level must be -40 to -10"},
        BadScore{"SectionsOfUnequalTracks",
                 WithHeader("pattern p 1/1\n C4 |\nsection A\ntrack lead p\nsection B\ntrack lead p*2\n"
                            "track drums rest\n"),
                 10, "every track must last the whole section"},
        BadScore{"TrackBeforeTheFirstSection",
                 WithHeader("pattern p 1/1\n C4 |\ntrack lead p\nsection B\ntrack lead p\n"), 7,
                 "belong to none"},
        BadScore{"UnknownSectionInTheForm",
                 WithHeader("pattern p 1/1\n C4 |\nsection A\ntrack lead p\nform A C A\n"), 8,
                 "unknown section 'C'"},
        BadScore{"LeadIsAKit", WithHeader("pattern p 1/1\n C4 |\ntrack lead p\nlead drums\n"), 7,
                 "'drums' is a drum kit"},
        BadScore{"UnknownVowel", WithHeader("instrument v voice vowel=y\n"), 4, "vowel is a, e, i, o or u"}),
    [](const ::testing::TestParamInfo<BadScore>& p) { return std::string(p.param.name); });

// --- the synthesiser
// --------------------------------------------------------------------------

TEST(SynthMath, MatchesTheLibraryClosely) {
    // The arguments include negative values, zero and 100 radians, almost 16 full turns, so
    // reducing the angle to one period is tested too.
    for (double x : {-20.0, -3.5, -0.1, 0.0, 0.3, 1.0, 2.5, 7.0, 100.0}) {
        EXPECT_NEAR(sfx::Sin(x), std::sin(x), 1e-10) << x;
        // The tolerance grows with the result: exp(10) is about 22026, where neighbouring doubles
        // are already further apart than 1e-13.
        EXPECT_NEAR(sfx::Exp(x / 10.0), std::exp(x / 10.0), 1e-13 * std::exp(x / 10.0)) << x;
    }
    for (double x : {1e-6, 0.1, 0.5, 1.0, 2.0, 3.0, 1000.0})
        EXPECT_NEAR(sfx::Ln(x), std::log(x), 1e-13) << x;
    // Note 69 is the A at 440 Hz. Note 60 lies nine semitones lower: 440 * 2^(-9/12) =
    // 261.6255653.
    EXPECT_NEAR(sfx::MidiToHz(69), 440.0, 1e-9);
    EXPECT_NEAR(sfx::MidiToHz(60), 261.6255653, 1e-6);
}

TEST(Synth, EveryEffectIsCleanAndRepeatable) {
    for (int n = 0; n < kLiczbaDzwiekow; ++n) {
        const sfx::Stereo a = sfx::MakeEffect(n);
        ASSERT_GT(a.Frames(), 1000u) << n;
        EXPECT_LT(a.Frames(), static_cast<std::size_t>(3 * sfx::kRate)) << n;
        EXPECT_LE(sfx::TruePeakDb(a), sfx::kEffectTruePeak + 0.05)
            << n;                            // headroom kept between the samples too
        EXPECT_EQ(a.left.back(), 0.0f) << n; // ends in silence: no click
        EXPECT_EQ(a.right.back(), 0.0f) << n;
        const std::vector<std::uint8_t> first = sfx::EncodeWav(a);
        EXPECT_EQ(first, sfx::EncodeWav(sfx::MakeEffect(n))) << n;
    }
    EXPECT_THROW(sfx::MakeEffect(17), std::out_of_range);
}

// The effects of a kind sit together: a slash as loud as a dodge, coins as loud as a level.
TEST(Synth, EffectsOfAKindAreEquallyLoud) {
    for (int n = 0; n < kLiczbaDzwiekow; ++n) {
        const sfx::EffectKind kind = sfx::KindOf(n);
        EXPECT_NEAR(sfx::IntegratedLoudness(sfx::MakeEffect(n)), sfx::KindLoudness(kind), 1.5)
            << kPlikiDzwiekow[static_cast<std::size_t>(n)] << " (" << sfx::KindName(kind) << ")";
    }
    EXPECT_EQ(sfx::KindOf(kDzwiekCiach), sfx::EffectKind::Combat);
    EXPECT_EQ(sfx::KindOf(kDzwiekMonety), sfx::EffectKind::Reward);
    EXPECT_EQ(sfx::KindOf(kDzwiekCpyk), sfx::EffectKind::Interface);
}

sfx::Stereo SineTone(double hz, double amplitude, double seconds) {
    sfx::Stereo s(static_cast<std::size_t>(seconds * sfx::kRate));
    for (std::size_t i = 0; i < s.Frames(); ++i) {
        s.left[i] = static_cast<float>(amplitude *
                                       sfx::Sin(2.0 * sfx::kPi * hz * static_cast<double>(i) / sfx::kRate));
        s.right[i] = s.left[i];
    }
    return s;
}

// The energy of the change from sample to sample against the energy itself: higher for a brighter
// sound.
double Brightness(const sfx::Stereo& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    double change = 0.0, level = 0.0;
    for (std::size_t i = from + 1; i < std::min(to, s.Frames()); ++i) {
        change += std::pow(s.left[i] - s.left[i - 1], 2.0);
        level += std::pow(s.left[i], 2.0);
    }
    return change / level;
}

TEST(Synth, VowelsAndBreathShapeTheTone) {
    auto note = [](sfx::Wave wave, char vowel, double breath) {
        sfx::Voice v;
        v.wave = wave;
        v.freq = 220.0;
        v.hold = 0.5;
        v.vowel = vowel;
        v.breath = breath;
        v.env = {0.01, 0.1, 1.0, 0.05};
        sfx::Stereo s;
        sfx::RenderVoice(v, s, 0);
        return s;
    };
    struct Pair {
        const char* name;
        sfx::Stereo darker, brighter;
    };
    const Pair pairs[] = {
        {"an u is darker than an a", note(sfx::Wave::Voice, 'u', 0.1), note(sfx::Wave::Voice, 'a', 0.1)},
        {"an o is darker than an a", note(sfx::Wave::Voice, 'o', 0.1), note(sfx::Wave::Voice, 'a', 0.1)},
        {"a flute without air is darker", note(sfx::Wave::Flute, 'a', 0.0), note(sfx::Wave::Flute, 'a', 0.6)},
        {"a flute is a little brighter than a sine", note(sfx::Wave::Sine, 'a', 0.0),
         note(sfx::Wave::Flute, 'a', 0.0)},
    };
    for (const Pair& p : pairs)
        EXPECT_LT(Brightness(p.darker), Brightness(p.brighter)) << p.name;
}

TEST(Synth, TheHallAnswersLateAndThroughABand) {
    sfx::ReverbParams p;
    p.predelay = 0.03;
    sfx::Stereo impulse(static_cast<std::size_t>(sfx::kRate));
    impulse.left[0] = 1.0f;
    const sfx::Stereo ir = sfx::Reverb(impulse, p);
    std::size_t first = 0;
    while (first < ir.Frames() && ir.left[first] == 0.0f && ir.right[first] == 0.0f)
        ++first;
    EXPECT_GE(first, static_cast<std::size_t>(0.03 * sfx::kRate)); // the pre-delay, then the first reflection
    EXPECT_LT(first, static_cast<std::size_t>(0.03 * sfx::kRate) + 1700);
    // A deep hum and a high hiss come back much weaker than the middle of the band.
    auto returned = [&](double hz) {
        const sfx::Stereo tone = SineTone(hz, 0.5, 2.0);
        const sfx::Stereo wet = sfx::Reverb(tone, p);
        double e = 0.0;
        for (float x : wet.left)
            e += static_cast<double>(x) * x;
        return e;
    };
    EXPECT_LT(returned(40.0), 0.1 * returned(1000.0)); // energies: 10 dB under
    EXPECT_LT(returned(16000.0), 0.1 * returned(1000.0));
}

// --- the meter
// --------------------------------------------------------------------------------

TEST(Meter, ReadsKnownSignals) {
    // A full-scale 1 kHz sine in both channels reads -0.0 LUFS (by the definition's offset,
    // to within the weighting's small deviation at 44.1 kHz); -20 dB reads 20 LU less.
    EXPECT_NEAR(sfx::IntegratedLoudness(SineTone(1000, 1.0, 3)), 0.0, 0.2);
    EXPECT_NEAR(sfx::IntegratedLoudness(SineTone(1000, 0.1, 3)), -20.0, 0.2);
    // The weighting: the lowest bass counts for less, the presence region for more.
    EXPECT_LT(sfx::IntegratedLoudness(SineTone(30, 0.1, 3)), -21.0);
    EXPECT_GT(sfx::IntegratedLoudness(SineTone(4000, 0.1, 3)), -18.0);
    // Gating: silence before and after a tone is left out (the plain average of 2 s of tone in
    // 6 s would read -24.8); only the blocks that straddle its edges pull it down a little.
    sfx::Stereo gap(static_cast<std::size_t>(6 * sfx::kRate));
    gap.Mix(SineTone(1000, 0.1, 2), static_cast<std::size_t>(2 * sfx::kRate));
    EXPECT_NEAR(sfx::IntegratedLoudness(gap), -20.5, 0.3);
    EXPECT_EQ(sfx::IntegratedLoudness(sfx::Stereo(1000)), -120.0);
    // A sine at a quarter of the rate, sampled off its peaks, peaks 3 dB over its samples.
    sfx::Stereo quarter(4000);
    for (std::size_t i = 0; i < quarter.Frames(); ++i) {
        quarter.left[i] =
            static_cast<float>(0.5 * sfx::Sin(sfx::kPi / 2.0 * static_cast<double>(i) + sfx::kPi / 4.0));
        quarter.right[i] = quarter.left[i];
    }
    EXPECT_NEAR(sfx::GainToDb(sfx::Peak(quarter)), -9.03, 0.05);
    EXPECT_NEAR(sfx::TruePeakDb(quarter), -6.02, 0.3);
}

TEST(Meter, ReverbDecayFollowsItsSetting) {
    for (double decay : {0.8, 1.6, 3.0}) {
        sfx::ReverbParams p;
        p.decay = decay;
        p.damp = 0.0;
        EXPECT_NEAR(sfx::ReverbDecaySeconds(p), decay, 0.25 * decay) << decay;
    }
}

TEST(Meter, LookAheadLimiterHoldsTheCeilingSmoothly) {
    struct Case {
        const char* name;
        bool loop;
        std::size_t spike; // frame of a loud spike in a quiet tone
    };
    for (const Case& c : {Case{"middle", false, 20000}, Case{"start of a loop", true, 10},
                          Case{"end of a loop", true, 43990}}) {
        sfx::Stereo s = SineTone(440, 0.2, 1.0);
        s.left[c.spike] = 1.0f;
        s.right[c.spike] = -1.0f;
        sfx::LookAheadLimit(s, -6.0, 0.005, 0.05, c.loop);
        EXPECT_LE(sfx::Peak(s), sfx::DbToGain(-6.0) + 1e-6) << c.name;
        // The gain moves without a jump: no step between samples is much larger than the tone's own.
        double largest = 0.0;
        for (std::size_t i = 1; i < s.Frames(); ++i) {
            if (i != c.spike && i != c.spike + 1)
                largest = std::max(largest, std::fabs(static_cast<double>(s.left[i] - s.left[i - 1])));
        }
        EXPECT_LT(largest, 0.2 * 2.0 * sfx::kPi * 440.0 / sfx::kRate * 1.05) << c.name;
        // Far from the spike the tone is untouched.
        const std::size_t far = (c.spike + s.Frames() / 2) % s.Frames();
        EXPECT_NEAR(s.left[far], SineTone(440, 0.2, 1.0).left[far], 1e-5) << c.name;
    }
}

// A score whose only note sounds at the very end: its release must come round
// to the start.
constexpr const char* kLateNote = R"(tempo 120
instrument pad sine attack=0.001 release=1 reverb=0
pattern p 1/4
  . . . . | . . . A4 |
track pad p
)";

// The song has eight quarter steps of half a second. The only note starts at 3.5 s and is let go
// at 4 s, exactly where the loop ends, so its one-second release has to be added to the first
// second of the output.
TEST(SongRender, LastsExactlyOneLoopAndWrapsItsTail) {
    const Score score = ParseScore(kLateNote, "late.txt");
    const sfx::Stereo song = sfx::RenderSong(score, false);
    ASSERT_EQ(song.Frames(),
              static_cast<std::size_t>(4 * sfx::kRate)); // two bars at 120 = 4 s
    // Sums absolute values, since the positive and negative halves of a wave would cancel out.
    // Over 2000 samples, about 45 ms, a sum of 1.0 needs a mean level of just 0.0005.
    double startEnergy = 0.0;
    for (std::size_t i = 0; i < 2000; ++i)
        startEnergy += std::fabs(song.left[i]);
    EXPECT_GT(startEnergy, 1.0) << "the release past the end must sound at the start";
    double middleEnergy = 0.0;
    for (std::size_t i = sfx::kRate * 2; i < sfx::kRate * 2 + 2000; ++i)
        middleEnergy += std::fabs(song.left[i]);
    // Exactly zero can be asked for, because two seconds in the wrapped release is over, the note
    // has not begun and the score turns reverb off.
    EXPECT_EQ(middleEnergy, 0.0);
    // The loop is continuous: the step across the seam is no larger than a step
    // inside the note.
    const double seam = std::fabs(song.left.front() - song.left.back());
    // A 440 Hz sine of amplitude 0.5 moves by at most about 0.031 from one sample to the next at
    // 44100 Hz, so 0.05 leaves room for the wave but not for a jump.
    EXPECT_LT(seam, 0.05);
}

TEST(SongRender, SetsLevelsAndIsRepeatable) {
    const Score score = ParseScore(kSmallScore, "small.txt");
    sfx::SongFigures figures;
    const sfx::Stereo a = sfx::RenderSong(score, true, &figures);
    EXPECT_NEAR(sfx::IntegratedLoudness(a), sfx::kSongLoudness, 0.2);
    EXPECT_LE(sfx::TruePeakDb(a), sfx::kSongRenderPeak + 0.05);
    double mean = 0.0;
    for (float x : a.left)
        mean += x;
    EXPECT_NEAR(mean / static_cast<double>(a.Frames()), 0.0, 1e-6);
    EXPECT_EQ(sfx::ToPcm16(a), sfx::ToPcm16(sfx::RenderSong(score)));
    // The hall's return sits where the score puts it against the dry mix.
    EXPECT_NEAR(figures.reverbDb, -16.0, 0.1);
    EXPECT_EQ(figures.sections, 1);
}

// Two sections: A has a note in its first beat, B is silent but for a note in its last beat.
constexpr const char* kSections = R"(tempo 120
humanise time=0 level=0
instrument pad sine attack=0.001 release=0.05 reverb=0
pattern hit 1/4
  A4 . . . |
pattern late 1/4
  . . . . | . . . A4 |
section A
track pad hit
section B
track pad late
form A B A
)";

TEST(SongRender, PlaysTheSectionsInTheirForm) {
    const Score score = ParseScore(kSections, "sections.txt");
    ASSERT_EQ(score.sections.size(), 2u);
    EXPECT_EQ(score.form, (std::vector<int>{0, 1, 0}));
    EXPECT_DOUBLE_EQ(score.Seconds(), 8.0); // 1 + 2 + 1 bars of 2 s
    const sfx::Stereo song = sfx::RenderSong(score, false);
    ASSERT_EQ(song.Frames(), static_cast<std::size_t>(8 * sfx::kRate));
    auto energy = [&](double from, double to) {
        double e = 0.0;
        for (auto i = static_cast<std::size_t>(from * sfx::kRate);
             i < static_cast<std::size_t>(to * sfx::kRate); ++i)
            e += std::fabs(song.left[i]);
        return e;
    };
    EXPECT_GT(energy(0.0, 0.3), 1.0); // A
    EXPECT_EQ(energy(1.0, 5.0), 0.0); // B's silent bar and a half
    EXPECT_GT(energy(5.5, 5.8), 1.0); // B's last beat
    EXPECT_GT(energy(6.0, 6.3), 1.0); // A again
}

// How the notes are played: accents open the tone, repeated notes are not copies of each other,
// a glide carries the pitch from one note into the next.
constexpr const char* kPlaying = R"(tempo 60
humanise time=0 level=0
instrument reed saw cutoff=700 tone=2 attack=0.005 decay=0.1 sustain=0.8 release=0.05 reverb=0
instrument slide sine glide=0.12 attack=0.005 sustain=1 release=0.05 reverb=0 gate=1
pattern dynamics 1/4
  C4? C4 C4! . |
pattern legato 1/4
  . C4 C5 . |
track reed dynamics
track slide legato
)";

TEST(SongRender, PlaysAccentsRepeatsAndGlides) {
    const std::string text = kPlaying;
    auto render = [](const std::string& score, const char* only) {
        Score s = ParseScore(score, "playing.txt");
        std::vector<sfx::Track> kept;
        for (const sfx::Track& t : s.tracks) {
            if (s.instruments[static_cast<std::size_t>(t.instrument)].name == only) kept.push_back(t);
        }
        s.tracks = kept;
        return sfx::RenderSong(s, false);
    };
    auto window = [](double at) {
        return std::pair{static_cast<std::size_t>(at * sfx::kRate),
                         static_cast<std::size_t>((at + 0.5) * sfx::kRate)};
    };
    auto brightness = [&](const sfx::Stereo& s, double at) {
        const auto [from, to] = window(at);
        return Brightness(s, from, to);
    };
    const sfx::Stereo reed = render(text, "reed");
    EXPECT_LT(brightness(reed, 0.0), brightness(reed, 1.0)); // soft, then ordinary, then accented
    EXPECT_LT(brightness(reed, 1.0), brightness(reed, 2.0));

    // With the player's unevenness the same note twice is not the same twice.
    auto peakOf = [&](const sfx::Stereo& s, double at) {
        const auto [from, to] = window(at);
        float p = 0.0f;
        for (std::size_t i = from; i < to; ++i)
            p = std::max(p, std::fabs(s.left[i]));
        return p;
    };
    auto swapped = [](std::string score, const std::string& from, const std::string& to) {
        return score.replace(score.find(from), from.size(), to);
    };
    const std::string even = swapped(text, "C4? C4 C4! .", "C4 C4 C4 C4");
    const std::string uneven = swapped(even, "humanise time=0 level=0", "humanise time=0.004 level=0.05");
    const sfx::Stereo same = render(even, "reed");
    const sfx::Stereo varied = render(uneven, "reed");
    EXPECT_NEAR(peakOf(same, 1.0), peakOf(same, 2.0), 1e-6);
    EXPECT_GT(std::fabs(peakOf(varied, 1.0) - peakOf(varied, 2.0)), 1e-3);
    EXPECT_EQ(sfx::ToPcm16(varied), sfx::ToPcm16(render(uneven, "reed"))); // the same every build

    // The glide: the second note starts near the first's pitch, an octave under its own.
    const sfx::Stereo slide = render(text, "slide");
    auto crossingsPerSecond = [&](double at, double seconds) {
        int n = 0;
        const auto from = static_cast<std::size_t>(at * sfx::kRate);
        const auto to = static_cast<std::size_t>((at + seconds) * sfx::kRate);
        for (std::size_t i = from + 1; i < to; ++i)
            n += (slide.left[i - 1] < 0.0f) != (slide.left[i] < 0.0f);
        return n / seconds / 2.0;
    };
    EXPECT_NEAR(crossingsPerSecond(1.5, 0.4), 261.6, 10.0);
    EXPECT_LT(crossingsPerSecond(2.0, 0.03), 0.75 * 523.3);
    EXPECT_NEAR(crossingsPerSecond(2.5, 0.4), 523.3, 10.0);
}

// A kit's drums are its own: damped, they ring shorter; brightened, their noise sits higher.
TEST(SongRender, KitsRingAndShineAsTheyAreMade) {
    auto strike = [](char drum, double decay, double bright) {
        sfx::Stereo s;
        sfx::AddDrum(drum, 1.0, sfx::KitSound{0.0, decay, bright}, 7, s, 0);
        return s;
    };
    auto energy = [](const sfx::Stereo& s, std::size_t from) {
        double e = 0.0;
        for (std::size_t i = from; i < s.Frames(); ++i)
            e += static_cast<double>(s.left[i]) * s.left[i];
        return e;
    };
    const auto late = static_cast<std::size_t>(0.25 * sfx::kRate);
    EXPECT_LT(energy(strike('o', 0.5, 1.0), late), 0.1 * energy(strike('o', 2.0, 1.0), late));
    EXPECT_LT(Brightness(strike('s', 1.0, 0.5)), Brightness(strike('s', 1.0, 2.0)));
}

// --- the files
// --------------------------------------------------------------------------------

TEST(WavFile, HeaderAndSamples) {
    // Three frames of two 16-bit samples make the 12 data bytes. The values 1.5 and -1.5 lie
    // outside the -1 to 1 range on purpose, to test the limiting.
    sfx::Stereo s(3);
    s.left = {0.5f, 1.5f, -1.5f};
    s.right = {-0.25f, 0.0f, 1.0f};
    const std::vector<std::uint8_t> wav = sfx::EncodeWav(s);
    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size leaves out the first eight bytes, the tag and the size field itself: 56 - 8 =
    // 48.
    EXPECT_EQ(Le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le32(wav, 16), 16u);     // format chunk size
    EXPECT_EQ(Le16(wav, 20), 1u);      // PCM
    EXPECT_EQ(Le16(wav, 22), 2u);      // stereo
    EXPECT_EQ(Le32(wav, 24), 44100u);  // rate
    // 44100 frames a second times 4 bytes a frame.
    EXPECT_EQ(Le32(wav, 28), 176400u); // bytes a second
    EXPECT_EQ(Le16(wav, 32), 4u);      // bytes a frame
    EXPECT_EQ(Le16(wav, 34), 16u);     // bits
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(Le32(wav, 40), 12u);
    // The full scale is 32767 on both sides: 0.5 gives 16383.5, rounded to 16384, and -0.25 gives
    // -8191.75, rounded to -8192. For the same reason -1.5 ends at -32767 and not at -32768.
    EXPECT_EQ(Sample(wav, 0), 16384); // interleaved: left, right, left ...
    EXPECT_EQ(Sample(wav, 1), -8192);
    EXPECT_EQ(Sample(wav, 2), 32767); // limited, never wrapped
    EXPECT_EQ(Sample(wav, 3), 0);
    EXPECT_EQ(Sample(wav, 4), -32767);
    EXPECT_EQ(Sample(wav, 5), 32767);
}

TEST(Mp3File, IsProducedWithoutTagsAndRepeatably) {
    sfx::Stereo tone(static_cast<std::size_t>(sfx::kRate));
    for (std::size_t i = 0; i < tone.Frames(); ++i) {
        tone.left[i] =
            static_cast<float>(0.5 * sfx::Sin(2.0 * sfx::kPi * 440.0 * static_cast<double>(i) / sfx::kRate));
        tone.right[i] = tone.left[i];
    }
    const std::vector<std::uint8_t> mp3 = sfx::EncodeMp3(tone, kSongKbps);
    // One second at 128 kbit/s is 16 000 bytes, give or take a frame and the
    // information frame.
    EXPECT_GT(mp3.size(), 15000u);
    EXPECT_LT(mp3.size(), 20000u);
    ASSERT_GE(mp3.size(), 2u);
    EXPECT_EQ(mp3[0], 0xFF); // an MPEG frame first, no ID3 tag in front
    // A frame starts with eleven set bits: the whole first byte and the top three bits of the
    // second, which the mask keeps. The lower five bits describe the format and may vary.
    EXPECT_EQ(mp3[1] & 0xE0, 0xE0);
    // The information frame of a constant-rate stream comes first; no ID3 tag at
    // either end.
    EXPECT_TRUE(Contains(std::vector<std::uint8_t>(mp3.begin(), mp3.begin() + 200), "Info"));
    EXPECT_NE(std::memcmp(mp3.data(), "ID3", 3), 0);
    // An ID3v1 tag, if there were one, would fill the last 128 bytes and start with "TAG".
    EXPECT_NE(std::memcmp(mp3.data() + mp3.size() - 128, "TAG", 3), 0);
    EXPECT_EQ(mp3, sfx::EncodeMp3(tone, kSongKbps));
}

std::string ReadScoreText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ScorePath(std::string_view song) {
    return std::string(MORVANE_CONTENT) + "/music/" + ScoreFileName(song);
}

// Every score of the game reads, lasts as long as a song should, has more than one section and
// its own lead: no two songs are carried by the same instrument.
TEST(GameScores, AllReadAndFitTheirLength) {
    std::vector<std::pair<std::string, sfx::Voice>> leads;
    for (const char* plik : kPlikiMuzyk) {
        const std::string_view name = SongName(plik);
        const std::string path = ScorePath(name);
        if (ScoreFileName(name) != std::string(name) + ".txt") continue; // scored by another song
        try {
            const Score s = ParseScore(ReadScoreText(path), path);
            EXPECT_GE(s.Seconds(), 90.0) << name;
            EXPECT_LE(s.Seconds(), 180.0) << name;
            std::vector<int> sections = s.form;
            std::sort(sections.begin(), sections.end());
            EXPECT_GE(std::unique(sections.begin(), sections.end()) - sections.begin(), 2) << name;
            ASSERT_GE(s.lead, 0) << name << " names no lead";
            const sfx::Voice& lead = s.instruments[static_cast<std::size_t>(s.lead)].voice;
            for (const auto& [other, voice] : leads)
                EXPECT_FALSE(voice == lead) << name << " and " << other << " share their lead";
            leads.emplace_back(std::string(name), lead);
        } catch (const ScoreError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_EQ(leads.size(), kPlikiMuzyk.size() - 2);
}

// What the forge writes for each song, as a player hears it. One song a test, so that they run
// side by side.
class GameSong : public ::testing::TestWithParam<const char*> {};

TEST_P(GameSong, KeepsItsLevelsAndItsMix) {
    const std::string_view name = SongName(GetParam());
    const Score score = ParseScore(ReadScoreText(ScorePath(name)), ScorePath(name));
    const ForgedSong song = ForgeSong(score);
    EXPECT_NEAR(song.loudness, sfx::kSongLoudness, 0.5);
    EXPECT_LE(song.truePeak, sfx::kSongTruePeak);
    EXPECT_LE(song.figures.reverbDb, -10.0);
    EXPECT_LE(song.figures.seamStep, 4.0 * song.figures.medianStep) << "the loop clicks where it joins";
    if (name.rfind("Walka", 0) == 0) {
        EXPECT_LE(song.figures.decay, 2.0) << "a fight's hall rings too long";
    }
    // Any effect over this song at full volume, at the song's loudest moment and at a few others:
    // after the game's output limiter nothing passes full scale.
    std::size_t loudest = 0;
    for (std::size_t i = 0; i < song.heard.Frames(); ++i) {
        if (std::fabs(song.heard.left[i]) > std::fabs(song.heard.left[loudest])) loudest = i;
    }
    for (int n = 0; n < kLiczbaDzwiekow; ++n) {
        const sfx::Stereo effect = sfx::MakeEffect(n);
        for (std::size_t at :
             {loudest > 2000 ? loudest - 2000 : 0, song.heard.Frames() / 3, song.heard.Frames() / 2}) {
            std::vector<float> mix;
            for (std::size_t i = 0; i < effect.Frames() && at + i < song.heard.Frames(); ++i) {
                mix.push_back(song.heard.left[at + i] + effect.left[i]);
                mix.push_back(song.heard.right[at + i] + effect.right[i]);
            }
            PeakLimiter limiter;
            limiter.ProcessStereo(mix.data(), mix.size() / 2);
            float peak = 0.0f;
            for (float x : mix)
                peak = std::max(peak, std::fabs(x));
            EXPECT_LE(peak, 1.0f) << kPlikiDzwiekow[static_cast<std::size_t>(n)] << " at " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Songs, GameSong, ::testing::ValuesIn(kPlikiMuzyk),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return std::string(SongName(p.param));
                         });

} // namespace
