#pragma once
// The text scores of the songs (content/music/*.txt) and their reader.
//
// A score is a list of statements. A statement starts with a keyword at the start of a line and
// may go on over the following lines until the next keyword; a word starting with "#" starts a
// comment that runs to the end of the line.
//
//   tempo 96                          quarter notes a minute
//   meter 3/4                         beats in a bar / the note a beat is (default 4/4)
//   reverb room=0.8 damp=0.3 width=1  the shared hall every instrument sends to
//   echo beats=0.75 feedback=0.35 tone=0.5    the shared echo (off when not given)
//   instrument NAME WAVE key=value ...
//       WAVE: sine square pulse saw triangle noise pluck fm, or kit (the drums)
//       keys: attack decay sustain release (seconds; sustain 0..1), volume, pan (-1..1),
//             cutoff resonance filterenv highpass filter=low|band|high, voices detune spread,
//             vibrato=cents,rate, width (pulse), ratio index fmdecay (fm), brightness (pluck),
//             octave, gate, reverb echo (how much goes to the hall and the echo);
//             a kit takes volume pan reverb echo tune
//   pattern NAME STEP                 STEP is the note one step lasts: 1/4, 1/8, 1/16, 1/12 ...
//       C4 - E4 . | G4+B4 - - -       a note (C4, F#3, Bb2), a chord (C4+E4+G4), "-" holds the
//                                     sound before it a step longer, "." is silence, "|" marks a
//                                     bar and must follow a whole bar; "!" after a step accents
//                                     it, "?" plays it softly. In drum patterns a step is a set of
//                                     drum letters: k kick, s snare, c clap, h hat, o open hat,
//                                     x crash, r ride, t low tom, m mid tom, b bongo, g conga,
//                                     z shaker, w wood block, p timpani; "kh" strikes two.
//   track INSTRUMENT PART PART ...    the instrument plays the parts one after another:
//       melody  melody*2  melody+5  melody-2*3  rest*4
//       (repeat, transpose by semitones, "rest" is a bar of silence). Every track must last
//       as long as the others: that length is the song, which then starts again.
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

struct Instrument {
    std::string name;
    int line = 0;
    bool kit = false;
    Voice voice;         // the sound; the frequency, held time and level are set per note
    double reverb = 0.2; // part sent to the hall
    double echo = 0.0;   // part sent to the echo
    double gate = 0.9;   // part of a written note the key is held
    int octave = 0;      // every note this many octaves higher
    double tune = 0.0;   // kit: every drum this many semitones higher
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
    int line = 0;
    std::vector<TrackPart> parts;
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
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<Track> tracks;
    long ticks = 0; // the length of the song

    long BarTicks() const { return static_cast<long>(meterBeats) * kTicksPerQuarter * 4 / meterUnit; }
    double TickSeconds() const { return 60.0 / tempo / kTicksPerQuarter; }
    double Seconds() const { return static_cast<double>(ticks) * TickSeconds(); }
};

// Reads a score. `source` names it in the messages. Throws ScoreError.
Score ParseScore(std::string_view text, const std::string& source);

} // namespace sfx
