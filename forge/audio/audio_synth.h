#pragma once
// The forge's small synthesiser: oscillators, envelopes, filters, pitch sweeps, panning, echo and
// reverb, enough for the game's effects and songs. Everything is computed from the recipe alone:
// the only "random" source is a noise generator with a fixed seed, and the few transcendental
// functions are our own series (only +, -, *, / and exact library calls), so that the same recipe
// gives the same samples bit for bit wherever the forge is built.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "forge/kit/random.h"

namespace sfx {

inline constexpr int kRate = 44100; // samples a second, both for the effects and the songs
inline constexpr double kPi = 3.14159265358979323846;

// --- bit-exact math ------------------------------------------------------------------------------
double Sin(double x);
double Cos(double x);
double Exp(double x);
double Ln(double x);              // x > 0
double Pow2(double x);            // 2^x
double MidiToHz(double midiNote); // 69 = A4 = 440 Hz
double DbToGain(double db);       // 10^(db / 20)
double GainToDb(double gain);     // 20 log10(gain); gain > 0

// White noise in -1..1 from the forge's seeded generator; the same seed gives the same noise.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : random_(seed) {}
    float Next() { return static_cast<float>(random_.Signed()); }

  private:
    kit::Random random_;
};

// Two channels of samples in -1..1 (any value while mixing; levels are set at the end).
struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    Stereo() = default;
    explicit Stereo(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t Frames() const { return left.size(); }
    void Grow(std::size_t frames) {
        if (frames > left.size()) {
            left.resize(frames, 0.0f);
            right.resize(frames, 0.0f);
        }
    }
    // Adds other * gain from frame `at` on, growing as needed.
    void Mix(const Stereo& other, std::size_t at, float gain = 1.0f);
};

// A state-variable filter (trapezoidal form): one input, low-, band- and high-pass outputs.
class Svf {
  public:
    struct Out {
        float low, band, high;
    };
    void Set(double cutoffHz, double q);
    Out Step(float x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        const double high = x - k_ * v1 - v2;
        return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(high)};
    }

  private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1.4142, ic1_ = 0, ic2_ = 0;
};

enum class Wave { Sine, Square, Pulse, Saw, Triangle, Noise, Pluck, Fm, Flute, Voice };
enum class FilterMode { Low, Band, High };

struct Adsr {
    double attack = 0.005; // seconds from silence to the top
    double decay = 0.1;    // seconds from the top to (nearly) the sustain level
    double sustain = 0.8;  // level while the key is held, 0..1
    double release = 0.1;  // seconds from key-up to silence
    bool operator==(const Adsr&) const = default;
};

// One sounding note, from its start to the end of its release.
struct Voice {
    Wave wave = Wave::Sine;
    double freq = 440.0;    // Hz at the start
    double freqEnd = 0.0;   // > 0: an exponential glide to this frequency ...
    double glideTime = 0.0; // ... over this many seconds (0: over the held time)
    double hold = 0.2;      // seconds the key is held; the release follows
    Adsr env;
    double gain = 0.5;
    double pan = 0.0; // -1 left .. 1 right
    FilterMode filter = FilterMode::Low;
    double cutoff = 0.0;    // Hz; 0 leaves the sound unfiltered
    double cutoffEnd = 0.0; // > 0: the cutoff glides to this over the whole sound
    double filterEnv = 0.0; // octaves above the cutoff at the start, falling away with the decay
    double resonance = 0.707;
    double highpass = 0.0; // Hz; a gentle extra high-pass, 0 for none
    int unison = 1;        // oscillators a note, spread in pitch and across the stereo field
    double detune = 0.0;   // cents between the outermost unison oscillators
    double spread = 0.6;   // stereo width of the unison, 0..1
    double vibratoCents = 0.0;
    double vibratoRate = 5.0;
    double vibratoDelay = 0.15;
    double width = 0.5;      // pulse width
    double fmRatio = 1.0;    // modulator frequency / carrier frequency
    double fmIndex = 0.0;    // modulation depth at the start ...
    double fmDecay = 0.3;    // ... falling by 1/e in this many seconds
    double brightness = 0.6; // pluck: how bright the string is struck, 0..1
    double breath = 0.15;    // flute, voice: the air in the tone, 0..1
    char vowel = 'a';        // voice: the vowel sung (a e i o u), its formants
    std::uint32_t seed = 1;
    bool operator==(const Voice&) const = default;
};

// Frames the voice lasts: held time plus release.
std::size_t VoiceFrames(const Voice& v);
// Adds the voice into out from frame `at` on.
void RenderVoice(const Voice& v, Stereo& out, std::size_t at);

// Left and right gains of a constant-power pan (-1 .. 1).
void PanGains(double pan, float& left, float& right);

// A plate-like reverb: the wet signal of `in` (no dry part), the same length as `in`. The hall hears
// the sound a little late (the pre-delay keeps the attack of a note clear of its own reverb) and
// answers through a band-pass (no boom, no hiss in the tail).
struct ReverbParams {
    double decay = 1.8;      // seconds the tail takes to fall by 60 dB
    double damp = 0.4;       // 0..1, darker tail when larger
    double width = 1.0;      // 0..1
    double predelay = 0.02;  // seconds
    double lowCut = 220.0;   // Hz, the return's high-pass
    double highCut = 7000.0; // Hz, the return's low-pass
};
Stereo Reverb(const Stereo& in, const ReverbParams& p);

// A stereo echo: the wet signal (no dry part), repeats `delay` seconds apart, alternating sides.
Stereo Echo(const Stereo& in, double delaySeconds, double feedback, double tone = 0.5);

double Peak(const Stereo& s);
void RemoveDc(Stereo& s);
void Scale(Stereo& s, double gain);
// Fades the first and the last `seconds` (a short linear ramp that keeps the ends click-free).
void FadeEnds(Stereo& s, double fadeIn, double fadeOut);
// Interleaved 16-bit samples, rounded and limited to the range.
std::vector<std::int16_t> ToPcm16(const Stereo& s);

} // namespace sfx
