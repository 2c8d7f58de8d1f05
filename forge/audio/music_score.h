#pragma once
// The text scores of the songs (content/music/*.txt) and their reader.
//
// A score is a list of statements. A statement starts with a keyword at the start of a line and
// may go on over the following lines until the next keyword; a word starting with "#" starts a
// comment that runs to the end of the line.
//
//   tempo 96                          quarter notes a minute
//   meter 3/4                         beats in a bar / the note a beat is (default 4/4)
//   reverb decay=1.5 damp=0.3 width=1 the shared hall every instrument sends to: decay (seconds to
//          predelay=0.02 level=-14     fall 60 dB), predelay (s), lowcut and highcut (Hz, the
//                                     return's band), level (dB of the hall against the dry mix,
//                                     -40 to -10)
//   echo beats=0.75 feedback=0.35 tone=0.5    the shared echo (off when not given)
//   humanise time=0.003 level=0.04    the player's small unevenness: each note early or late by up
//                                     to `time` seconds and louder or softer by up to `level`
//                                     (the same every build; 0 for a machine's evenness)
//   instrument NAME WAVE key=value ...
//       WAVE: sine square pulse saw triangle noise pluck fm, flute (a blown pipe: breath and
//             chiff), voice (a sung vowel: formants), or kit (the drums)
//       keys: attack decay sustain release (seconds; sustain 0..1), volume, pan (-1..1),
//             cutoff resonance filterenv highpass filter=low|band|high, voices detune spread,
//             vibrato=cents,rate, width (pulse), ratio index fmdecay (fm), brightness (pluck),
//             breath (flute, voice: 0..1), vowel=a|e|i|o|u (voice), tone (octaves the cutoff
//             and the fm index open from a soft note to an accented one), glide (seconds a
//             note slides from the one before when they join: legato), octave, gate, reverb
//             echo (how much goes to the hall and the echo);
//             a kit takes volume pan reverb echo, and tune (semitones), decay and bright
//             (times the kit's own ring and brightness)
//   pattern NAME STEP                 STEP is the note one step lasts: 1/4, 1/8, 1/16, 1/12 ...
//       C4 - E4 . | G4+B4 - - -       a note (C4, F#3, Bb2), a chord (C4+E4+G4), "-" holds the
//                                     sound before it a step longer, "." is silence, "|" marks a
//                                     bar and must follow a whole bar; "!" after a step accents
//                                     it, "?" plays it softly. In drum patterns a step is a set of
//                                     drum letters: k kick, s snare, c clap, h hat, o open hat,
//                                     x crash, r ride, t low tom, m mid tom, b bongo, g conga,
//                                     z shaker, w wood block, p timpani; "kh" strikes two.
//   section NAME                      the tracks that follow play in this section (without any
//                                     section, all tracks make one)
//   track INSTRUMENT PART PART ...    the instrument plays the parts one after another:
//       melody  melody*2  melody+5  melody-2*3  rest*4
//       (repeat, transpose by semitones, "rest" is a bar of silence). Every track of a section
//       must last as long as the others; an instrument without a track in a section is silent.
//   form A B A C                      the order the sections play in (default: as written); the
//                                     whole form is the song, which then starts again
//   lead INSTRUMENT                   the instrument that carries the tune
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forge/audio/audio_synth.h"

namespace sfx {

inline constexpr int kTicksPerQuarter = 96;

// A mistake in a score: the message names the file and the line.
class ScoreError : public std::runtime_error {
  public:
    ScoreError(const std::string& source, int line, const std::string& message);
    int Line() const { return line_; }

  private:
    int line_;
};

// How a kit is made: each region's drums are its own, tuned, damped and bright as it wants them.
struct KitSound {
    double tune = 0.0;   // semitones the pitched drums are raised
    double decay = 1.0;  // every drum rings this many times as long
    double bright = 1.0; // the noise of the drums (snares, hats, the strike) this many times higher
};

struct Instrument {
    std::string name;
    int line = 0;
    bool kit = false;
    Voice voice;         // the sound; the frequency, held time and level are set per note
    double reverb = 0.2; // part sent to the hall
    double echo = 0.0;   // part sent to the echo
    double gate = 0.9;   // part of a written note the key is held
    int octave = 0;      // every note this many octaves higher
    KitSound drums;      // kit: how its drums are tuned, damped and bright
    double tone = 1.0;   // octaves the cutoff opens from a soft note to an accented one
    double glide = 0.0;  // seconds a joined note slides from the pitch before
};

// One step of a pattern that sounds.
struct Hit {
    int step = 0;           // from the start of the pattern
    int length = 1;         // steps, holds included
    std::vector<int> notes; // MIDI note numbers, for pitched patterns
    std::string drums;      // drum letters, for drum patterns
    double velocity = 0.75;
};

struct Pattern {
    std::string name;
    int line = 0;
    int stepTicks = 0; // ticks a step (kTicksPerQuarter to a quarter note)
    int steps = 0;
    bool hasNotes = false;
    bool hasDrums = false;
    std::vector<Hit> hits;
};

struct TrackPart {
    int pattern = -1; // index into Score::patterns; -1 is a bar of silence
    int transpose = 0;
    int repeat = 1;
};

struct Track {
    int instrument = 0;
    int section = 0;
    int line = 0;
    std::vector<TrackPart> parts;
    long ticks = 0;
};

struct Section {
    std::string name;
    int line = 0;
    long ticks = 0;
};

struct Score {
    std::string source;
    double tempo = 120.0;
    int meterBeats = 4;
    int meterUnit = 4;
    ReverbParams reverb;
    double echoBeats = 0.0; // 0: no echo
    double echoFeedback = 0.35;
    double echoTone = 0.5;
    double reverbLevel = -14.0;  // dB of the hall's return against the dry mix
    double humaniseTime = 0.003; // seconds
    double humaniseLevel = 0.04; // part of the velocity
    int lead = -1;               // the instrument that carries the tune; -1 when not named
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<Track> tracks;
    std::vector<Section> sections;
    std::vector<int> form; // sections in the order they play
    long ticks = 0;        // the length of the song: its whole form

    long BarTicks() const { return static_cast<long>(meterBeats) * kTicksPerQuarter * 4 / meterUnit; }
    double TickSeconds() const { return 60.0 / tempo / kTicksPerQuarter; }
    double Seconds() const { return static_cast<double>(ticks) * TickSeconds(); }
};

// Reads a score. `source` names it in the messages. Throws ScoreError.
Score ParseScore(std::string_view text, const std::string& source);

} // namespace sfx
