/*
 * Follows audio from score text to file bytes: the reader turns text into instruments, patterns
 * and tracks, the renderer turns those into stereo float samples, and the encoders turn samples
 * into WAV or MP3 bytes. Two small scores held as text feed the reader and the renderer, and a
 * table of faulty ones checks the error texts and line numbers. Several tests run the same step
 * twice and compare the results exactly, so a hidden state or a random source that changed between
 * calls would fail them. The last test reads the score files from the content directory, which
 * must therefore exist when the tests run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forge/audio/audio_encode.h"
#include "forge/audio/audio_forge.h"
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
reverb room=0.5 damp=0.2
echo beats=0.5 feedback=0.4

instrument lead square attack=0.01 volume=0.3 pan=-0.5
    vibrato=10,5 octave=1
instrument drums kit volume=0.8 tune=-2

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
    EXPECT_EQ(s.reverb.room, 0.5);
    EXPECT_EQ(s.echoBeats, 0.5);
    // 0.4 has no exact binary form, so this comparison holds only if the reader rounds the text to
    // the same double as the compiler does.
    EXPECT_EQ(s.echoFeedback, 0.4);

    // The sizes are asserted, not just expected, because the lines below index into the vectors
    // and must not run when elements are missing.
    ASSERT_EQ(s.instruments.size(), 2u);
    const sfx::Instrument& lead = s.instruments[0];
    EXPECT_EQ(lead.voice.wave, sfx::Wave::Square);
    EXPECT_EQ(lead.voice.pan, -0.5);
    EXPECT_EQ(lead.voice.vibratoCents, 10.0); // keys go on over the next line
    EXPECT_EQ(lead.voice.vibratoRate, 5.0);
    EXPECT_EQ(lead.octave, 1);
    EXPECT_TRUE(s.instruments[1].kit);
    EXPECT_EQ(s.instruments[1].tune, -2.0);

    ASSERT_EQ(s.patterns.size(), 2u);
    const sfx::Pattern& tune = s.patterns[0];
    // A 1/8 step is half a quarter note. The pattern has two bars of 3/4, each of six eighths,
    // hence the 12 steps.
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
    // Only an upper bound is set for the "?" mark, so its exact loudness may be tuned without
    // touching this test, while "!" is fixed at 1.0.
    EXPECT_LT(tune.hits[3].velocity, 0.75);
    EXPECT_EQ(tune.hits[3].length, 1);
    EXPECT_EQ(s.patterns[1].hits[0].drums, "kh");

    // Both tracks must last equally long. The pattern "tune" fills two bars and plays once, then
    // twice more two semitones up: six bars. The pattern "beat" fills one bar and plays four
    // times, followed by two bars of rest: six again.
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
        BadScore{"NoTrack", WithHeader("pattern p 1/1\n C4 |\n"), 0, "no track"}),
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
        // Asserted, because the calls to back() below need samples to exist.
        ASSERT_GT(a.Frames(), 1000u) << n;
        EXPECT_LT(a.Frames(), static_cast<std::size_t>(3 * sfx::kRate)) << n;
        // -1 dB is a gain of about 0.891 and -12 dB about 0.251; the peak of each effect must lie
        // between them.
        EXPECT_LE(sfx::Peak(a), sfx::DbToGain(-1.0)) << n;  // no clipping, headroom kept
        EXPECT_GT(sfx::Peak(a), sfx::DbToGain(-12.0)) << n; // and not inaudibly quiet
        EXPECT_EQ(a.left.back(), 0.0f) << n;                // ends in silence: no click
        EXPECT_EQ(a.right.back(), 0.0f) << n;
        const std::vector<std::uint8_t> first = sfx::EncodeWav(a);
        EXPECT_EQ(first, sfx::EncodeWav(sfx::MakeEffect(n))) << n;
    }
    // Number 17 must be refused, so the loop above can pass only while its highest number is 16 or
    // less. Adding an effect means raising this number as well.
    EXPECT_THROW(sfx::MakeEffect(17), std::out_of_range);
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
    const sfx::Stereo a = sfx::RenderSong(score);
    EXPECT_LE(sfx::Peak(a), sfx::DbToGain(-1.0));
    EXPECT_GT(sfx::Peak(a), sfx::DbToGain(-6.0));
    // Added up in double: over nine seconds, some 400,000 samples, the rounding of a float total
    // could exceed the tolerance of 1e-6.
    double mean = 0.0;
    for (float x : a.left)
        mean += x;
    // A mean near zero shows that the wave is centred, with no constant offset using up headroom.
    EXPECT_NEAR(mean / static_cast<double>(a.Frames()), 0.0, 1e-6);
    EXPECT_EQ(sfx::ToPcm16(a), sfx::ToPcm16(sfx::RenderSong(score)));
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

// Every score of the game reads and lasts as long as a song should.
TEST(GameScores, AllReadAndFitTheirLength) {
    for (const char* plik : kPlikiMuzyk) {
        const std::string_view name = SongName(plik);
        const std::string path = std::string(MORVANE_CONTENT) + "/music/" + ScoreFileName(name);
        std::ifstream in(path);
        // A missing file ends the whole test here, and the message shows the path that was tried.
        ASSERT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        // A score that does not parse is recorded as a failure and the loop goes on, so one run
        // lists the errors of all the songs. The path was handed to the parser, so the text names
        // the file.
        try {
            const Score s = ParseScore(text.str(), path);
            EXPECT_GE(s.Seconds(), 30.0) << name;
            EXPECT_LE(s.Seconds(), 60.0) << name;
        } catch (const ScoreError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

} // namespace
