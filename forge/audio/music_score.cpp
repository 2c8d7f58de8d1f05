/*
 * Turns the text of a score into a Score, or throws a ScoreError that names the source and, where
 * one applies, the line. Parser first cuts the text into statements, a keyword with its words,
 * then walks that list four times, so that a statement can use things written further down.
 * Settings come first, then instruments and patterns, then sections and tracks, then the form and
 * the lead. The passes fill one shared Score, in which tracks refer to instruments, patterns and
 * sections by index. A last step compares the track lengths and adds up the length of the piece.
 */
#include "forge/audio/music_score.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <optional>

namespace sfx {

// A line of 0 or less means the error belongs to no single line, and the number is left out:
// "song:12: message" against "song: message".
ScoreError::ScoreError(const std::string& source, int line, const std::string& message)
    : std::runtime_error(line > 0 ? source + ":" + std::to_string(line) + ": " + message
                                  : source + ": " + message),
      line_(line) {}

namespace {

// The letters a drum hit may be made of. PatternStatement spells them out again in its error
// message, so change both together.
constexpr std::string_view kDrumLetters = "kschoxrtmbgzwp";
// Both limits are MIDI numbers as NoteNumber counts them: C0 is 0 + 12 * (0 + 1) = 12 and C8 is 12
// * 9 = 108. They apply to the note as played, after transposition and octave, so a pattern by
// itself may hold notes outside them.
constexpr int kLowestNote = 12;   // C0
constexpr int kHighestNote = 108; // C8

// One word of the score. It keeps its own line because a statement can run over several lines, and
// an error should point at the line of the wrong word.
struct Token {
    std::string text;
    int line = 0;
};

// `line` is the line of the keyword; the keyword itself is not among `args`.
struct Statement {
    std::string keyword;
    int line = 0;
    std::vector<Token> args;
};

// Split asks this only about the first word of a line, so "lead" is fine as an instrument name
// after "instrument", but a continuation line cannot begin with it. The whole word is compared: a
// continuation line may well start with "echo=0.3".
bool IsKeyword(std::string_view word) {
    static constexpr std::array<std::string_view, 11> kKeywords = {
        "tempo",   "meter",   "reverb", "echo", "humanise", "instrument",
        "pattern", "section", "track",  "form", "lead"};
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

// Names hold no '*', '+' or '-', which is what lets TrackStatement cut the repeat and the
// transposition off a word such as "riff+12*4". The casts are needed because isalpha and isalnum
// are undefined for negative char values.
bool IsName(std::string_view s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string Quote(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// to_chars gives the shortest text that reads back as the same value (0.75, not 0.750000),
// whatever the locale. It writes no terminating zero, so the string is built from the end pointer;
// 32 characters hold the longest such double.
std::string FormatNumber(double v) {
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), r.ptr);
}

// Good for one run: Run moves the score out at the end, and the seen flags are not reset.
class Parser {
  public:
    // The source name goes in before anything is read, because Fail takes it from score_.
    Parser(std::string_view text, std::string source) : text_(text) { score_.source = std::move(source); }

    Score Run() {
        Split();
        // The meter must be known before any pattern is read, since PatternStatement measures its
        // steps against the length of a bar.
        for (const Statement& s : statements_) {
            if (s.keyword == "tempo" || s.keyword == "meter" || s.keyword == "reverb" ||
                s.keyword == "echo" || s.keyword == "humanise")
                Global(s);
        }
        if (!tempoSeen_) Fail(0, "the score has no tempo (for instance \"tempo 120\")");
        // Instruments and patterns do not look each other up, so one pass does for both, in
        // whatever order they are written.
        for (const Statement& s : statements_) {
            if (s.keyword == "instrument") InstrumentStatement(s);
            if (s.keyword == "pattern") PatternStatement(s);
        }
        // Sections and tracks must share a pass in text order: a track belongs to the section most
        // recently opened, which section_ carries from one statement to the next.
        for (const Statement& s : statements_) {
            if (s.keyword == "section") SectionStatement(s);
            if (s.keyword == "track") TrackStatement(s);
        }
        // By now the sections and instruments are complete, so form and lead may stand at the top
        // of the score.
        for (const Statement& s : statements_) {
            if (s.keyword == "form") FormStatement(s);
            if (s.keyword == "lead") LeadStatement(s);
        }
        Finish();
        return std::move(score_);
    }

  private:
    // Throws and never returns, so callers go straight on to use what they have just checked, such
    // as a pointer that was tested for null.
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw ScoreError(score_.source, line, message);
    }

    // Lines into statements: a keyword opens one, other lines go on with the one before.
    void Split() {
        int line = 0;
        std::size_t pos = 0;
        // With "<=" an empty text still goes round once. On the last row `end` is the size of the
        // text, so pos becomes size + 1 and the loop stops; a final newline only adds an empty
        // row.
        while (pos <= text_.size()) {
            std::size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view row = text_.substr(pos, end - pos);
            pos = end + 1;
            ++line;
            // A comment starts with "#" at the start of a word (inside a word it is a sharp: F#4).
            for (std::size_t h = 0; h < row.size(); ++h) {
                // "C4 # verse" is cut after C4, while in "F#4" the character before the sign is no
                // space and the note stays whole.
                if (row[h] == '#' && (h == 0 || std::isspace(static_cast<unsigned char>(row[h - 1])))) {
                    row = row.substr(0, h);
                    break;
                }
            }
            std::vector<Token> words;
            std::size_t i = 0;
            while (i < row.size()) {
                // isspace also swallows the '\r' of files with Windows line ends, which would
                // otherwise stick to the last word.
                while (i < row.size() && std::isspace(static_cast<unsigned char>(row[i])))
                    ++i;
                std::size_t j = i;
                while (j < row.size() && !std::isspace(static_cast<unsigned char>(row[j])))
                    ++j;
                // i equals j only when spaces ran to the end of the row; without the test an empty
                // word would be added, and PatternStatement relies on words having at least one
                // character.
                if (j > i) words.push_back({std::string(row.substr(i, j - i)), line});
                i = j;
            }
            // Blank and comment lines do not close a statement: the next line without a keyword
            // still continues it.
            if (words.empty()) continue;
            if (IsKeyword(words[0].text)) {
                statements_.push_back({words[0].text, line, {words.begin() + 1, words.end()}});
            } else if (statements_.empty()) {
                Fail(
                    line,
                    "expected a keyword (tempo, meter, reverb, echo, humanise, instrument, pattern, section, "
                    "track, form, lead), found " +
                        Quote(words[0].text));
            } else {
                // The added words keep the line they were read on, not that of the keyword.
                auto& args = statements_.back().args;
                args.insert(args.end(), words.begin(), words.end());
            }
        }
    }

    // Reads a number that must take up the whole word and lie in lo..hi, both ends included.
    // `what` opens the error message.
    double Number(const Token& t, double lo, double hi, const std::string& what) const {
        double v = 0.0;
        const char* first = t.text.data();
        const char* last = first + t.text.size();
        const auto r = std::from_chars(first, last, v);
        // Comparing with `last` refuses trailing text such as "12x". An empty word, as left by
        // "meter 4/", fails as well, and from_chars accepts no leading '+'.
        if (r.ec != std::errc() || r.ptr != last)
            Fail(t.line, what + ": " + Quote(t.text) + " is not a number");
        if (!(v >= lo && v <= hi)) { // also refuses "nan"
            Fail(t.line,
                 what + " must be " + FormatNumber(lo) + " to " + FormatNumber(hi) + " (is " + t.text + ")");
        }
        return v;
    }

    // Goes through Number, so "4.0" passes as 4 and "4.5" is refused. The range check has to come
    // before the cast, since converting a double that does not fit an int is undefined.
    int Integer(const Token& t, int lo, int hi, const std::string& what) const {
        const double v = Number(t, lo, hi, what);
        if (v != static_cast<int>(v)) Fail(t.line, what + " must be a whole number (is " + t.text + ")");
        return static_cast<int>(v);
    }

    // "key=value" pairs, each handed to `set`.
    void Pairs(const Statement& s, std::size_t from,
               const std::function<void(const std::string&, const std::vector<Token>&, const Token&)>& set) {
        for (std::size_t i = from; i < s.args.size(); ++i) {
            const Token& t = s.args[i];
            const std::size_t eq = t.text.find('=');
            // Refuses a word without '=', one with no key ("=3") and one with no value ("decay=").
            // The split is at the first '='.
            if (eq == std::string::npos || eq == 0 || eq + 1 == t.text.size()) {
                Fail(t.line, s.keyword + ": expected key=value, found " + Quote(t.text));
            }
            const std::string key = t.text.substr(0, eq);
            std::vector<Token> values;
            std::size_t p = eq + 1;
            // "vibrato=12,5" gives the values "12" and "5". A trailing comma gives a last, empty
            // value, so "pan=1," counts as two and fails on the number of values. The list
            // therefore holds at least one value when `set` is called.
            while (true) {
                const std::size_t comma = t.text.find(',', p);
                values.push_back(
                    {t.text.substr(p, comma == std::string::npos ? std::string::npos : comma - p), t.line});
                if (comma == std::string::npos) break;
                p = comma + 1;
            }
            set(key, values, t);
        }
    }

    // Call this before indexing the values: Pairs promises one value, not two. `t` is the whole
    // key=value word, quoted in the message.
    static void ExpectValues(const Parser& self, const std::string& key, const std::vector<Token>& values,
                             std::size_t n, const Token& t) {
        if (values.size() != n) {
            self.Fail(t.line, key + " takes " + std::to_string(n) +
                                  (n == 1 ? " value" : " values separated by commas") + ", found " +
                                  Quote(t.text));
        }
    }

    void Global(const Statement& s) {
        // Marks a setting as seen and refuses it the second time, so that one line cannot silently
        // override another.
        auto once = [&](bool& seen) {
            if (seen) Fail(s.line, s.keyword + " is given twice");
            seen = true;
        };
        if (s.keyword == "tempo") {
            once(tempoSeen_);
            if (s.args.size() != 1) Fail(s.line, "tempo takes one number, quarter notes a minute");
            score_.tempo = Number(s.args[0], 30, 300, "tempo");
        } else if (s.keyword == "meter") {
            once(meterSeen_);
            if (s.args.size() != 1) Fail(s.line, "meter takes one value such as 4/4 or 6/8");
            const Token& t = s.args[0];
            const std::size_t slash = t.text.find('/');
            if (slash == std::string::npos)
                Fail(t.line, "meter: expected beats/unit such as 3/4, found " + Quote(t.text));
            // For "6/8" the slash is at 1, giving 6 beats of unit 8. The two halves become tokens
            // of the same line so that Integer can report errors as usual.
            score_.meterBeats = Integer({t.text.substr(0, slash), t.line}, 1, 16, "meter beats");
            score_.meterUnit = Integer({t.text.substr(slash + 1), t.line}, 1, 16, "meter unit");
            // The range check above lets through values such as 3 or 1; only these four units are
            // accepted.
            if (score_.meterUnit != 2 && score_.meterUnit != 4 && score_.meterUnit != 8 &&
                score_.meterUnit != 16) {
                Fail(t.line,
                     "meter unit must be 2, 4, 8 or 16 (is " + std::to_string(score_.meterUnit) + ")");
            }
        } else if (s.keyword == "reverb") {
            once(reverbSeen_);
            // Keys that are not named keep the values they have in score_, and a bare "reverb" is
            // accepted, as Pairs then has nothing to hand over. A key given twice takes its last
            // value.
            Pairs(s, 0, [&](const std::string& key, const std::vector<Token>& v, const Token& t) {
                ExpectValues(*this, key, v, 1, t);
                struct ReverbKey {
                    std::string_view name;
                    double lo, hi;
                    double* target;
                };
                // Each row ties a key to its range and to the field of score_ it fills, so a new
                // key needs a row, the array size and the error text below.
                const std::array<ReverbKey, 7> keys = {{
                    {"decay", 0.1, 10, &score_.reverb.decay},
                    {"damp", 0, 1, &score_.reverb.damp},
                    {"width", 0, 1, &score_.reverb.width},
                    {"predelay", 0, 0.25, &score_.reverb.predelay},
                    {"lowcut", 20, 2000, &score_.reverb.lowCut},
                    {"highcut", 1000, 20000, &score_.reverb.highCut},
                    // The hall's loudness against the dry mix, in dB: never more than 10 dB under it,
                    // or the music drowns.
                    {"level", -40, -10, &score_.reverbLevel},
                }};
                const auto k =
                    std::find_if(keys.begin(), keys.end(), [&](const ReverbKey& r) { return r.name == key; });
                if (k == keys.end()) {
                    Fail(t.line, "reverb: unknown key " + Quote(key) +
                                     " (decay, damp, width, predelay, lowcut, highcut, level)");
                }
                *k->target = Number(v[0], k->lo, k->hi, "reverb " + key);
            });
        } else if (s.keyword == "humanise") {
            once(humaniseSeen_);
            Pairs(s, 0, [&](const std::string& key, const std::vector<Token>& v, const Token& t) {
                ExpectValues(*this, key, v, 1, t);
                if (key == "time") {
                    score_.humaniseTime = Number(v[0], 0, 0.03, "humanise time");
                } else if (key == "level") {
                    score_.humaniseLevel = Number(v[0], 0, 0.3, "humanise level");
                } else {
                    Fail(t.line, "humanise: unknown key " + Quote(key) + " (time, level)");
                }
            });
        } else {
            // Run hands over only five keywords, so what is left here is echo. A new setting needs
            // its own branch above, or it would be read as an echo.
            once(echoSeen_);
            // Set before the pairs are read, so that an echo without "beats" gets 0.75 and an
            // explicit value still replaces it.
            score_.echoBeats = 0.75;
            Pairs(s, 0, [&](const std::string& key, const std::vector<Token>& v, const Token& t) {
                ExpectValues(*this, key, v, 1, t);
                if (key == "beats") {
                    score_.echoBeats = Number(v[0], 0.0625, 4, "echo beats");
                } else if (key == "feedback") {
                    score_.echoFeedback = Number(v[0], 0, 0.9, "echo feedback");
                } else if (key == "tone") {
                    score_.echoTone = Number(v[0], 0, 0.95, "echo tone");
                } else {
                    Fail(t.line, "echo: unknown key " + Quote(key) + " (beats, feedback, tone)");
                }
            });
        }
    }

    void CheckNewName(const Token& t, const std::string& what) const {
        if (!IsName(t.text)) Fail(t.line, what + " name " + Quote(t.text) + " must be letters, digits and _");
    }

    // Builds the instrument in a local and adds it to the score only once its keys have been
    // accepted. The form is a name, a wave or "kit", then key=value pairs.
    void InstrumentStatement(const Statement& s) {
        if (s.args.size() < 2)
            Fail(s.line, "instrument takes a name and a wave (instrument lead square ...)");
        CheckNewName(s.args[0], "instrument");
        if (FindInstrument(s.args[0].text))
            Fail(s.line, "instrument " + Quote(s.args[0].text) + " is defined twice");
        // The tables below hold pointers into this object, so it must stay where it is until the
        // pairs have been read; it is moved into the score last.
        Instrument in;
        in.name = s.args[0].text;
        in.line = s.line;
        const std::string& wave = s.args[1].text;
        static const std::array<std::pair<std::string_view, Wave>, 10> kWaves = {
            {{"sine", Wave::Sine},
             {"square", Wave::Square},
             {"pulse", Wave::Pulse},
             {"saw", Wave::Saw},
             {"triangle", Wave::Triangle},
             {"noise", Wave::Noise},
             {"pluck", Wave::Pluck},
             {"fm", Wave::Fm},
             {"flute", Wave::Flute},
             {"voice", Wave::Voice}}};
        // A kit has no oscillator wave: the flag alone sets it apart, and later decides which keys
        // and which patterns it may take.
        if (wave == "kit") {
            in.kit = true;
        } else {
            const auto it =
                std::find_if(kWaves.begin(), kWaves.end(), [&](const auto& w) { return w.first == wave; });
            if (it == kWaves.end()) {
                Fail(s.args[1].line,
                     "instrument " + Quote(in.name) + ": unknown wave " + Quote(wave) +
                         " (sine, square, pulse, saw, triangle, noise, pluck, fm, flute, voice, kit)");
            }
            in.voice.wave = it->second;
        }
        const std::string what = "instrument " + Quote(in.name) + ": ";
        Voice& voice = in.voice;
        // `target` points into the instrument being built, and `forKits` marks the keys that a
        // drum kit accepts too.
        struct NumberKey {
            std::string_view name;
            double lo, hi;
            double* target;
            bool forKits;
        };
        // The limits are inclusive. "cutoff" begins at 20, so an unfiltered sound, which the voice
        // marks with 0, is had by leaving the key out.
        const std::array<NumberKey, 24> numbers = {{
            {"attack", 0, 10, &voice.env.attack, false},
            {"decay", 0, 20, &voice.env.decay, false},
            {"sustain", 0, 1, &voice.env.sustain, false},
            {"release", 0, 10, &voice.env.release, false},
            {"volume", 0, 4, &voice.gain, true},
            {"pan", -1, 1, &voice.pan, true},
            {"cutoff", 20, 20000, &voice.cutoff, false},
            {"resonance", 0.3, 20, &voice.resonance, false},
            {"filterenv", -8, 8, &voice.filterEnv, false},
            {"highpass", 0, 10000, &voice.highpass, false},
            {"detune", 0, 100, &voice.detune, false},
            {"spread", 0, 1, &voice.spread, false},
            {"width", 0.05, 0.95, &voice.width, false},
            {"ratio", 0.01, 20, &voice.fmRatio, false},
            {"index", 0, 50, &voice.fmIndex, false},
            {"fmdecay", 0.001, 20, &voice.fmDecay, false},
            {"brightness", 0, 1, &voice.brightness, false},
            {"gate", 0.05, 1, &in.gate, false},
            {"reverb", 0, 1, &in.reverb, true},
            {"echo", 0, 1, &in.echo, true},
            {"tune", -24, 24, &in.drums.tune, true},
            {"breath", 0, 1, &voice.breath, false},
            {"glide", 0, 1, &in.glide, false},
            {"tone", 0, 4, &in.tone, false},
        }};
        // Keys a kit reads differently from an instrument.
        const std::array<NumberKey, 2> kitNumbers = {{
            {"decay", 0.3, 3, &in.drums.decay, true},
            {"bright", 0.3, 3, &in.drums.bright, true},
        }};
        Pairs(s, 2, [&](const std::string& key, const std::vector<Token>& v, const Token& t) {
            // Kits look in their own table first because "decay" stands in both: for a kit it goes
            // to drums.decay, 0.3 to 3, and must return here, as the general row is closed to kits
            // and would fail below.
            if (in.kit) {
                const auto k = std::find_if(kitNumbers.begin(), kitNumbers.end(),
                                            [&](const NumberKey& n) { return n.name == key; });
                if (k != kitNumbers.end()) {
                    ExpectValues(*this, key, v, 1, t);
                    *k->target = Number(v[0], k->lo, k->hi, what + key);
                    return;
                }
            }
            const auto number = std::find_if(numbers.begin(), numbers.end(),
                                             [&](const NumberKey& k) { return k.name == key; });
            // Unknown keys are sorted out before the kit test, so a misspelt key on a kit is
            // called unknown rather than unsuitable.
            const bool known = number != numbers.end() || key == "voices" || key == "octave" ||
                               key == "filter" || key == "vibrato" || key == "vowel";
            if (!known) Fail(t.line, what + "unknown key " + Quote(key));
            // The keys outside the table (voices, octave, filter, vibrato, vowel) are refused for
            // kits as well. The test against end() comes first because `number` may not be
            // dereferenced there.
            if (in.kit && (number == numbers.end() || !number->forKits)) {
                Fail(t.line, what +
                                 "a kit takes only volume, pan, reverb, echo, tune, decay and bright, not " +
                                 Quote(key));
            }
            // The one key with two values, depth and rate, so it is dealt with before the check
            // for a single value.
            if (key == "vibrato") {
                ExpectValues(*this, key, v, 2, t);
                voice.vibratoCents = Number(v[0], 0, 200, what + "vibrato depth (cents)");
                voice.vibratoRate = Number(v[1], 0.1, 20, what + "vibrato rate (Hz)");
                return;
            }
            ExpectValues(*this, key, v, 1, t);
            if (number != numbers.end()) {
                *number->target = Number(v[0], number->lo, number->hi, what + key);
            } else if (key == "voices") {
                voice.unison = Integer(v[0], 1, 8, what + key);
            } else if (key == "octave") {
                in.octave = Integer(v[0], -4, 4, what + key);
            } else if (key == "vowel") {
                // The length is tested too, because find only looks at the first character and
                // "ah" would otherwise pass as "a".
                if (v[0].text.size() != 1 ||
                    std::string_view("aeiou").find(v[0].text[0]) == std::string_view::npos)
                    Fail(t.line, what + "vowel is a, e, i, o or u, not " + Quote(v[0].text));
                voice.vowel = v[0].text[0];
            } else if (v[0].text == "low" || v[0].text == "band" || v[0].text == "high") {
                // Only "filter" can get this far, as `known` has weeded out other keys. A key
                // added to `known` needs its own branch above this one, or its value would be
                // taken for a filter mode.
                voice.filter = v[0].text == "low"    ? FilterMode::Low
                               : v[0].text == "band" ? FilterMode::Band
                                                     : FilterMode::High;
            } else {
                Fail(t.line, what + "filter is low, band or high, not " + Quote(v[0].text));
            }
        });
        // Several voices without detune would all sit on the same pitch, so they are spread over
        // 12 cents. The test looks at the value alone: a written "detune=0" becomes 12 as well.
        if (in.kit == false && in.voice.unison > 1 && in.voice.detune == 0.0) in.voice.detune = 12.0;
        score_.instruments.push_back(std::move(in));
    }

    // MIDI number of a note such as C4, F#3, Bb-1; nullopt when the text is no note.
    static std::optional<int> NoteNumber(std::string_view s) {
        // Semitones above C. Octave numbers change at C, so A and B lie at the top of their
        // octave, 9 and 11.
        static constexpr std::array<int, 7> kSemitones = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
        if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return std::nullopt;
        int n = kSemitones[static_cast<std::size_t>(s[0] - 'A')];
        std::size_t i = 1;
        // The size check above guarantees s[1]; after an accidental `i` may already be at the end,
        // hence the bounds test before the minus sign.
        if (s[i] == '#') {
            ++n;
            ++i;
        } else if (s[i] == 'b') {
            --n;
            ++i;
        }
        bool negative = false;
        if (i < s.size() && s[i] == '-') {
            negative = true;
            ++i;
        }
        // Exactly one digit must be left, so "C10", "C#" and "C4x" are no notes. The length is
        // compared first, which keeps s[i] within the text.
        if (i + 1 != s.size() || s[i] < '0' || s[i] > '9') return std::nullopt;
        const int octave = (negative ? -1 : 1) * (s[i] - '0');
        // F#3 is 5 + 1 + 12 * 4 = 54 and A4 is 9 + 12 * 5 = 69. An accidental may cross the
        // octave: Cb4 is 59, the same as B3.
        return n + 12 * (octave + 1);
    }

    // Reads the steps one word at a time: a note, chord or drum hit, "-" to hold it, "." for
    // silence and "|" to check a bar. Each of these but "|" advances the pattern by one step.
    void PatternStatement(const Statement& s) {
        if (s.args.size() < 2) Fail(s.line, "pattern takes a name and a step such as 1/8, then its notes");
        CheckNewName(s.args[0], "pattern");
        Pattern p;
        p.name = s.args[0].text;
        p.line = s.line;
        // TrackStatement tests for "rest" before it looks for a pattern, so a pattern of this name
        // could never be played.
        if (p.name == "rest") Fail(s.line, "'rest' is the bar of silence; give the pattern another name");
        if (FindPattern(p.name) >= 0) Fail(s.line, "pattern " + Quote(p.name) + " is defined twice");
        const std::string what = "pattern " + Quote(p.name) + ": ";

        const Token& step = s.args[1];
        if (step.text.size() < 3 || step.text.compare(0, 2, "1/") != 0) {
            Fail(step.line,
                 what + "expected the step as 1/N (1/4, 1/8, 1/16, 1/12 ...), found " + Quote(step.text));
        }
        const int division = Integer({step.text.substr(2), step.line}, 1, 32, what + "step");
        // A step must be a whole number of ticks, or hits would drift off the beat by rounding. 4
        // * kTicksPerQuarter is a whole note.
        if ((4 * kTicksPerQuarter) % division != 0) {
            Fail(step.line, what + "a step of 1/" + std::to_string(division) +
                                " is not supported (1/1 to 1/32, "
                                "1/3, 1/6, 1/12, 1/24)");
        }
        p.stepTicks = 4 * kTicksPerQuarter / division;
        // A 1/1 step in a bar of 3/4 fails here, for instance. Passing this also means that a bar
        // holds at least one step, so the remainder by barSteps further down never divides by
        // zero.
        if (score_.BarTicks() % p.stepTicks != 0) {
            Fail(step.line, what + "steps of " + step.text + " do not fill a bar of " + MeterText());
        }
        // In 4/4 with steps of 1/8 this is 8.
        const int barSteps = static_cast<int>(score_.BarTicks() / p.stepTicks);

        int steps = 0;
        // The value of `steps` at the last bar line, so steps - barStart is the length of the bar
        // being read.
        int barStart = 0;
        int sounding = -1; // the hit a hold extends
        for (std::size_t i = 2; i < s.args.size(); ++i) {
            const Token& t = s.args[i];
            if (t.text == "|") {
                // A bar line before the first step is only decoration. Later ones must close a
                // full bar, so two in a row fail with 0 steps.
                if (steps == 0) continue;
                if (steps - barStart != barSteps) {
                    Fail(t.line, what + "this bar has " + std::to_string(steps - barStart) +
                                     " steps; a bar of " + MeterText() + " in steps of " + step.text +
                                     " has " + std::to_string(barSteps));
                }
                barStart = steps;
                continue;
            }
            if (t.text == "-") {
                // `sounding` is -1 at the start and after a ".". A bar line leaves it alone, so a
                // note can be held into the next bar.
                if (sounding < 0) Fail(t.line, what + "'-' holds nothing: there is no note before it");
                ++p.hits[static_cast<std::size_t>(sounding)].length;
                ++steps;
                continue;
            }
            // Silence ends the note: a "-" after it has nothing to extend.
            if (t.text == ".") {
                sounding = -1;
                ++steps;
                continue;
            }
            Hit hit;
            hit.step = steps;
            // A view into the token, so that the mark can be cut off while messages still quote
            // the word as written. Only one mark is removed: "C4!!" leaves "C4!", which is no
            // note.
            std::string_view body = t.text;
            if (body.back() == '!') {
                hit.velocity = 1.0;
                body.remove_suffix(1);
            } else if (body.back() == '?') {
                hit.velocity = 0.45;
                body.remove_suffix(1);
            }
            if (body.empty()) Fail(t.line, what + Quote(t.text) + " has no note before its mark");
            // The case of the first letter decides: "b" is a drum, "Bb2" a note. Letters in one
            // word sound together, so "ks" is a single hit of two drums.
            if (std::islower(static_cast<unsigned char>(body[0]))) {
                for (char c : body) {
                    if (kDrumLetters.find(c) == std::string_view::npos) {
                        Fail(t.line, what + "unknown drum " + Quote(std::string(1, c)) + " in " +
                                         Quote(t.text) + " (drums are k s c h o x r t m b g z w p)");
                    }
                }
                hit.drums = std::string(body);
                p.hasDrums = true;
            } else {
                std::size_t from = 0;
                // "<=" lets a trailing plus be noticed: "C4+" ends with an empty name, which
                // NoteNumber refuses. For "C4+E4", `from` goes 0, 3, 6 and the loop stops past the
                // length of 5.
                while (from <= body.size()) {
                    std::size_t plus = body.find('+', from);
                    if (plus == std::string_view::npos) plus = body.size();
                    const std::optional<int> note = NoteNumber(body.substr(from, plus - from));
                    if (!note) {
                        Fail(t.line, what + Quote(t.text) +
                                         " is not a note, a chord, drums, '-', '.' or '|' "
                                         "(notes are written C4, F#3, Bb2; chords C4+E4+G4)");
                    }
                    hit.notes.push_back(*note);
                    from = plus + 1;
                }
                p.hasNotes = true;
            }
            p.hits.push_back(std::move(hit));
            // An index rather than a pointer, as adding further hits may move the vector's
            // contents.
            sounding = static_cast<int>(p.hits.size()) - 1;
            ++steps;
        }
        if (steps == 0) Fail(s.line, what + "it has no steps");
        // Bar lines are optional, so this check on the total catches patterns without them, and a
        // last bar that was left open.
        if (steps % barSteps != 0) {
            Fail(s.args.back().line, what + "it has " + std::to_string(steps) +
                                         " steps; it must fill whole bars of " + std::to_string(barSteps) +
                                         " steps (" + MeterText() + " in steps of " + step.text + ")");
        }
        // A track is played either by a kit or by a pitched instrument, and TrackStatement tells
        // the two sorts of pattern apart by these flags.
        if (p.hasNotes && p.hasDrums)
            Fail(s.line, what + "it mixes notes and drums; give each its own pattern");
        p.steps = steps;
        score_.patterns.push_back(std::move(p));
    }

    // Resolves names to indices and adds up the length of the track. The parts play one after the
    // other, each written as name, optional transposition, optional repeat.
    void TrackStatement(const Statement& s) {
        if (s.args.size() < 2) Fail(s.line, "track takes an instrument and the parts it plays");
        const Instrument* in = FindInstrument(s.args[0].text);
        if (!in) Fail(s.args[0].line, "track: unknown instrument " + Quote(s.args[0].text));
        // A score without sections needs no special case later on: its first track opens a section
        // called "A" and the other tracks join it.
        if (section_ < 0) {
            score_.sections.push_back({"A", s.line, 0});
            section_ = 0;
            implicitSection_ = true;
        }
        Track track;
        // The pointer comes from this same vector, so the difference is the index. The track keeps
        // the index, which does not depend on where the vector's memory lies.
        track.instrument = static_cast<int>(in - score_.instruments.data());
        track.line = s.line;
        track.section = section_;
        const std::string what = "track " + Quote(in->name) + ": ";
        for (std::size_t i = 1; i < s.args.size(); ++i) {
            const Token& t = s.args[i];
            std::string_view text = t.text;
            TrackPart part;
            // The repeat is cut off first, so it must come last: "riff+12*4" is riff, 12 semitones
            // up, 4 times. In "riff*4+12" the repeat would be "4+12", which is no number.
            if (const std::size_t star = text.find('*'); star != std::string_view::npos) {
                part.repeat = Integer({std::string(text.substr(star + 1)), t.line}, 1, 64,
                                      what + "repeat of " + Quote(t.text));
                text = text.substr(0, star);
            }
            if (const std::size_t sign = text.find_first_of("+-"); sign != std::string_view::npos) {
                std::string amount(text.substr(sign + 1));
                // The amount is read without its sign and limited to 0..48, so "riff--3" is
                // refused instead of turning into an upward shift.
                part.transpose = Integer({amount, t.line}, 0, 48, what + "transposition of " + Quote(t.text));
                if (text[sign] == '-') part.transpose = -part.transpose;
                text = text.substr(0, sign);
            }
            long partTicks = 0;
            if (text == "rest") {
                if (part.transpose != 0) Fail(t.line, what + "a rest cannot be transposed");
                // A rest is one bar long whatever the patterns around it use; "rest*4" gives four
                // bars.
                partTicks = score_.BarTicks();
            } else {
                part.pattern = FindPattern(text);
                if (part.pattern < 0) Fail(t.line, what + "unknown pattern " + Quote(text));
                const Pattern& p = score_.patterns[static_cast<std::size_t>(part.pattern)];
                // Drums on a pitched instrument and notes on a kit are both refused, as neither
                // could read the other's hits.
                if (in->kit && p.hasNotes)
                    Fail(t.line, what + "pattern " + Quote(p.name) + " has notes, but " + Quote(in->name) +
                                     " is a drum kit");
                if (!in->kit && p.hasDrums)
                    Fail(t.line, what + "pattern " + Quote(p.name) + " has drums, but " + Quote(in->name) +
                                     " is not a kit");
                if (in->kit && part.transpose != 0)
                    Fail(t.line, what + "drums cannot be transposed (use tune=)");
                // Checks the pitches as they will be played: C4 (60) transposed by +12 on an
                // instrument with octave=1 becomes 84. Kits have no notes here, so the loop has
                // nothing to do for them.
                for (const Hit& h : p.hits) {
                    for (int n : h.notes) {
                        const int played = n + part.transpose + 12 * in->octave;
                        if (played < kLowestNote || played > kHighestNote) {
                            Fail(t.line, what + Quote(t.text) + " plays a note outside C0..C8");
                        }
                    }
                }
                // Widened to long before multiplying, so the product is not formed in int.
                partTicks = static_cast<long>(p.steps) * p.stepTicks;
            }
            track.ticks += partTicks * part.repeat;
            track.parts.push_back(part);
        }
        score_.tracks.push_back(std::move(track));
    }

    void SectionStatement(const Statement& s) {
        if (s.args.size() != 1) Fail(s.line, "section takes one name; the tracks that follow play in it");
        CheckNewName(s.args[0], "section");
        // Once a track has opened the implicit section, named sections are refused; otherwise
        // those early tracks would silently become a section of their own.
        if (implicitSection_) Fail(s.line, "section: the tracks before the first section belong to none");
        if (FindSection(s.args[0].text) >= 0)
            Fail(s.line, "section " + Quote(s.args[0].text) + " is defined twice");
        // The length stays 0 until Finish takes it from the tracks.
        score_.sections.push_back({s.args[0].text, s.line, 0});
        section_ = static_cast<int>(score_.sections.size()) - 1;
    }

    // Stores section indices in playing order; a section may occur several times.
    void FormStatement(const Statement& s) {
        if (formSeen_) Fail(s.line, "form is given twice");
        formSeen_ = true;
        if (s.args.empty()) Fail(s.line, "form takes the sections in the order they play (form A B A)");
        for (const Token& t : s.args) {
            const int n = FindSection(t.text);
            if (n < 0) Fail(t.line, "form: unknown section " + Quote(t.text));
            score_.form.push_back(n);
        }
    }

    // Notes which instrument carries the tune. The statement is optional; without it score_.lead
    // keeps its initial value.
    void LeadStatement(const Statement& s) {
        if (leadSeen_) Fail(s.line, "lead is given twice");
        leadSeen_ = true;
        if (s.args.size() != 1) Fail(s.line, "lead takes the name of the instrument that carries the tune");
        const Instrument* in = FindInstrument(s.args[0].text);
        if (!in) Fail(s.args[0].line, "lead: unknown instrument " + Quote(s.args[0].text));
        if (in->kit) Fail(s.args[0].line, "lead: " + Quote(in->name) + " is a drum kit");
        score_.lead = static_cast<int>(in - score_.instruments.data());
    }

    // Checks what can only be judged with everything read, then fills in the lengths. Tracks must
    // be complete, since section lengths come from them and the total comes from the sections.
    void Finish() {
        if (score_.tracks.empty()) Fail(0, "the score has no track");
        for (std::size_t n = 0; n < score_.sections.size(); ++n) {
            Section& section = score_.sections[n];
            const Track* first = nullptr;
            for (const Track& t : score_.tracks) {
                if (t.section != static_cast<int>(n)) continue;
                // The first track of a section sets its length, and the others must match it to
                // the tick. Nothing is padded: a shorter part has to be filled up with rests.
                if (!first) first = &t;
                if (t.ticks != first->ticks) {
                    Fail(t.line, "track " +
                                     Quote(score_.instruments[static_cast<std::size_t>(t.instrument)].name) +
                                     " lasts " + Bars(t.ticks) + " bars, but the track on line " +
                                     std::to_string(first->line) + " lasts " + Bars(first->ticks) +
                                     "; every track must last the whole section");
                }
            }
            // Must come before the next line, which reads through `first`.
            if (!first) Fail(section.line, "section " + Quote(section.name) + " has no track");
            section.ticks = first->ticks;
        }
        // Without a form statement the sections play once each, in the order they were written.
        if (score_.form.empty()) {
            for (std::size_t n = 0; n < score_.sections.size(); ++n)
                score_.form.push_back(static_cast<int>(n));
        }
        score_.ticks = 0;
        // Sums over the form, not over the sections, so repeats count: A of 4 bars and B of 8
        // played as A B A make 16 bars.
        for (int n : score_.form)
            score_.ticks += score_.sections[static_cast<std::size_t>(n)].ticks;
    }

    // Returns the index, or -1 when there is no such section; SectionStatement also uses it to
    // refuse duplicates, which keeps names unique.
    int FindSection(std::string_view name) const {
        for (std::size_t i = 0; i < score_.sections.size(); ++i) {
            if (score_.sections[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Lengths for error messages, in bars and possibly fractional, such as 1.5.
    std::string Bars(long ticks) const {
        return FormatNumber(static_cast<double>(ticks) / static_cast<double>(score_.BarTicks()));
    }
    std::string MeterText() const {
        return std::to_string(score_.meterBeats) + "/" + std::to_string(score_.meterUnit);
    }

    // The pointer holds only until another instrument is added. Tracks and lead ask for it after
    // the instrument pass, when the vector no longer grows.
    const Instrument* FindInstrument(std::string_view name) const {
        for (const Instrument& in : score_.instruments) {
            if (in.name == name) return &in;
        }
        return nullptr;
    }

    int FindPattern(std::string_view name) const {
        for (std::size_t i = 0; i < score_.patterns.size(); ++i) {
            if (score_.patterns[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Not a copy: the caller's text has to live until Split is done. Tokens own their strings and
    // do not depend on it.
    std::string_view text_;
    Score score_;
    std::vector<Statement> statements_;
    bool tempoSeen_ = false;
    bool meterSeen_ = false;
    bool reverbSeen_ = false;
    bool echoSeen_ = false;
    bool humaniseSeen_ = false;
    bool formSeen_ = false;
    bool leadSeen_ = false;
    int section_ = -1;             // the section the tracks being read belong to
    bool implicitSection_ = false; // tracks came before any section: they make one by themselves
};

} // namespace

// Uses a fresh Parser for each call, so nothing carries over from one score to the next.
Score ParseScore(std::string_view text, const std::string& source) {
    return Parser(text, source).Run();
}

} // namespace sfx
