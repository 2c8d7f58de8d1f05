/*
 * Builds sounds out of oscillators, filters, envelopes, reverb and echo, and brings the result to
 * 16-bit samples. Its own sine, exponential and logarithm come first, since pitch, panning,
 * envelopes and filter settings are worked out with them. RenderVoice is the centre: it makes the
 * envelope, then a pitch curve and a waveform for each unison oscillator, filters the sum, and
 * adds it into the caller's stereo buffer under the envelope. Its working buffers are shared by
 * the voices rendered on one thread. Reverb and Echo return only the wet signal, as long as their
 * input, so a tail needs silence at the end of the input to ring into. The level functions work in
 * place on a finished buffer.
 */
#include "forge/audio/audio_synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sfx {

// --- bit-exact math ------------------------------------------------------------------------------

namespace {

constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLn10 = 2.30258509299404568402;
constexpr double kTwoPi = 2.0 * kPi;

// Floor by truncation (exact for the small magnitudes used here, and cheaper than the library's).
inline double Floor(double x) {
    // The cast rounds towards zero, which is already the floor for x >= 0. A negative fraction
    // lands one too high: -1.25 truncates to -1, which is greater than x, so 1 is taken off to
    // give -2. x has to fit a 64-bit integer.
    const auto t = static_cast<double>(static_cast<std::int64_t>(x));
    return t > x ? t - 1.0 : t;
}

// A phase that moved forward by less than one turn, back into 0..1.
inline double Wrap(double phase) {
    // One subtraction is enough only because PitchCurve keeps every step at or under 0.45 of a
    // turn; a larger step needs Floor, as the FM modulator does.
    return phase >= 1.0 ? phase - 1.0 : phase;
}

// Sine on -pi/2 .. pi/2 by its Taylor series to x^15 (good to about 1e-11).
double SinCore(double r) {
    constexpr double c[] = {1.0,          -1.0 / 6,        1.0 / 120,          -1.0 / 5040,
                            1.0 / 362880, -1.0 / 39916800, 1.0 / 6227020800.0, -1.0 / 1307674368000.0};
    // The series has only odd powers, so it is evaluated in r squared from the highest term down
    // and multiplied by r once at the end.
    const double r2 = r * r;
    double sum = c[7];
    for (int n = 6; n >= 0; --n)
        sum = sum * r2 + c[n];
    return r * sum;
}

// One period of the sine, for the oscillators: 4096 steps and linear interpolation between them
// (the error is below -90 dB, far below what 16 bits can show).
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// Filled on the first call and shared from then on. The extra entry at index 4096 closes the
// period, so that interpolating from step 4095 has a right-hand neighbour.
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) {
            t[static_cast<std::size_t>(i)] = static_cast<float>(Sin(kTwoPi * i / kTableSize));
        }
        return t;
    }();
    return table;
}

// Sine of a phase given in turns (any value; only the fraction counts).
inline double TableSin(const std::array<float, kTableSize + 1>& table, double turns) {
    const double frac = turns - Floor(turns);
    const double pos = frac * kTableSize;
    const int i = static_cast<int>(pos);
    const double f = pos - i;
    const double a = table[static_cast<std::size_t>(i)];
    const double b = table[static_cast<std::size_t>(i) + 1];
    return a + (b - a) * f;
}

// The step correction that takes the worst aliasing out of the saw and square waves.
inline double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

double Sin(double x) {
    if (!(std::fabs(x) < 1e15)) return 0.0; // no meaningful phase left (or not a number)
    // The nearest whole number of turns. For x = 3 pi / 2 the sum is 1.25, so k = 1 and r = -pi /
    // 2, which gives -1.
    const double k = Floor(x / kTwoPi + 0.5);
    double r = x - k * kTwoPi; // -pi .. pi
    // sin(pi - r) = sin(r), so the outer quarters fold back into the range where the short series
    // is accurate: 3 pi / 4 becomes pi / 4.
    if (r > kPi / 2) {
        r = kPi - r;
    } else if (r < -kPi / 2) {
        r = -kPi - r;
    }
    return SinCore(r);
}

double Cos(double x) {
    return Sin(x + kPi / 2);
}

// Splits x into k ln 2 + r, so that e^x = 2^k e^r and the series only has to cover a small r. For
// x = 1, k = 1 and r = 0.307, giving 2 * 1.359 = 2.718.
double Exp(double x) {
    if (x < -700.0) return 0.0;
    // Keeps the result finite, at about 1e304, where a larger x would soon overflow a double.
    if (x > 700.0) x = 700.0;
    const double k = Floor(x / kLn2 + 0.5);
    const double r = x - k * kLn2; // |r| <= ln 2 / 2
    // Taylor series to r^13 in Horner form (the error is below 1e-16).
    constexpr double c[] = {1.0,
                            1.0,
                            1.0 / 2,
                            1.0 / 6,
                            1.0 / 24,
                            1.0 / 120,
                            1.0 / 720,
                            1.0 / 5040,
                            1.0 / 40320,
                            1.0 / 362880,
                            1.0 / 3628800,
                            1.0 / 39916800,
                            1.0 / 479001600,
                            1.0 / 6227020800.0};
    double sum = c[13];
    for (int n = 12; n >= 0; --n)
        sum = sum * r + c[n];
    return std::ldexp(sum, static_cast<int>(k));
}

double Ln(double x) {
    // Zero and negative input give a finite floor instead of minus infinity, so GainToDb(0) is
    // about -6471 dB and can still be compared and calculated with.
    if (x <= 0.0) return -745.0;
    int e = 0;
    double m = std::frexp(x, &e); // 0.5 .. 1
    // Moves m into 0.707 .. 1.414, centred on 1, where the series below converges fastest. For x =
    // 8, frexp gives 0.5 and e = 4; this makes it 1 and 3, s is 0 and the result is exactly 3 *
    // kLn2.
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --e;
    }
    // ln m = 2 atanh s with |s| < 0.172: the odd series to s^25.
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    constexpr double c[] = {1.0,      1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11, 1.0 / 13,
                            1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21, 1.0 / 23, 1.0 / 25};
    double sum = c[12];
    for (int n = 11; n >= 0; --n)
        sum = sum * s2 + c[n];
    return e * kLn2 + 2.0 * s * sum;
}

double Pow2(double x) {
    return Exp(x * kLn2);
}
double MidiToHz(double midiNote) {
    // Twelve notes to the octave around note 69 at 440 Hz: note 81 gives 880 Hz.
    return 440.0 * Pow2((midiNote - 69.0) / 12.0);
}
double DbToGain(double db) {
    return Exp(db * kLn10 / 20.0);
}
double GainToDb(double gain) {
    return 20.0 * Ln(gain) / kLn10;
}

// --- buffers, filters -----------------------------------------------------------------------------

void Stereo::Mix(const Stereo& other, std::size_t at, float gain) {
    // Room has to be made first, as the loop writes up to frame at + other.Frames() - 1.
    Grow(at + other.Frames());
    for (std::size_t i = 0; i < other.Frames(); ++i) {
        left[at + i] += other.left[i] * gain;
        right[at + i] += other.right[i] * gain;
    }
}

// Writes the coefficients only, not the filter's running state, so the cutoff can be moved in the
// middle of a sound; RenderVoice does so every 16 frames.
void Svf::Set(double cutoffHz, double q) {
    // The upper limit keeps w at or below 0.45 pi. At pi / 2 the cosine below reaches zero and the
    // tangent g has no finite value.
    const double fc = std::clamp(cutoffHz, 10.0, kRate * 0.45);
    const double w = kPi * fc / kRate;
    const double g = Sin(w) / Cos(w);
    k_ = 1.0 / std::max(q, 0.3);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void PanGains(double pan, float& left, float& right) {
    // Maps -1 .. 1 to 0 .. pi / 2. In the middle both gains are 0.7071 * 1.4142 = 1; fully to one
    // side they are 1.414 and 0, so the sum of their squares stays 2.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    // Constant power, scaled so that the middle passes at unity on both sides.
    left = static_cast<float>(Cos(angle) * 1.41421356237309504880);
    right = static_cast<float>(Sin(angle) * 1.41421356237309504880);
}

// --- voices ---------------------------------------------------------------------------------------

namespace {

std::size_t SecondsToFrames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::floor(seconds * kRate + 0.5));
}

// The level of the ADSR envelope at every frame of the voice.
void Envelope(const Adsr& e, std::size_t holdFrames, std::size_t total, std::vector<float>& env) {
    env.resize(total);
    const std::size_t attackFrames = std::max<std::size_t>(1, SecondsToFrames(e.attack));
    // After `decay` seconds e^-5 is left, under 1% of the way to the sustain level; after
    // `release` seconds e^-7 is left, about -61 dB. The 1 ms minimum avoids a division by zero.
    const double decayK = Exp(-5.0 / (std::max(e.decay, 0.001) * kRate));
    const double releaseK = Exp(-7.0 / (std::max(e.release, 0.001) * kRate));
    const double sustain = std::clamp(e.sustain, 0.0, 1.0);
    double level = 0.0;
    double decaying = 1.0; // the decay part, from 1 towards the sustain level
    for (std::size_t i = 0; i < total; ++i) {
        if (i < holdFrames) {
            if (i < attackFrames) {
                const double a = static_cast<double>(i + 1) / static_cast<double>(attackFrames);
                // With an attack of 100 frames, frame 49 has a = 0.5 and a level of 0.25 * 2 =
                // 0.5. The curve is flat at both ends, so it meets the decay, which starts from 1,
                // without a step.
                level = a * a * (3.0 - 2.0 * a); // smooth start and top, no corner to click
            } else {
                decaying = sustain + (decaying - sustain) * decayK;
                level = decaying;
            }
        } else {
            // The release falls from whatever level was reached, so a note let go during its
            // attack goes on from there and does not jump to the sustain level.
            level *= releaseK;
        }
        env[i] = static_cast<float>(level);
    }
    // The last few milliseconds fall to exactly zero.
    const std::size_t tail = std::min<std::size_t>(total, 64);
    for (std::size_t i = 0; i < tail; ++i) {
        env[total - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
    }
}

// The phase step (frequency / rate) of one oscillator at every frame: the glide and the vibrato.
void PitchCurve(const Voice& v, double detuneCents, std::size_t holdFrames, std::size_t total,
                std::vector<double>& step) {
    step.resize(total);
    double freq = v.freq * Pow2(detuneCents / 1200.0);
    std::size_t glideFrames = 0;
    double glideK = 1.0;
    if (v.freqEnd > 0.0) {
        // Without a glide time the pitch arrives at the end of the hold. The minimum of one frame
        // keeps the division below valid when the hold is zero.
        glideFrames = v.glideTime > 0.0 ? SecondsToFrames(v.glideTime) : holdFrames;
        glideFrames = std::max<std::size_t>(glideFrames, 1);
        // A constant factor per frame covers equal musical intervals in equal times: from 440 to
        // 880 Hz in 100 frames each frame multiplies by 2^(1/100). Detuning is already in `freq`,
        // so it stays the same interval throughout the glide.
        glideK = Exp(Ln(v.freqEnd / v.freq) / static_cast<double>(glideFrames));
    }
    const auto& table = SineTable();
    const std::size_t vibStart = SecondsToFrames(v.vibratoDelay);
    const double vibRamp = 0.25 * kRate;
    double wobble = 1.0; // the vibrato's factor, renewed every 32 frames (smooth enough at a few Hz)
    for (std::size_t i = 0; i < total; ++i) {
        if (v.vibratoCents > 0.0 && i % 32 == 0) {
            wobble = 1.0;
            if (i > vibStart) {
                // The vibrato fades in over a quarter of a second once its delay has passed, so it
                // does not set in at full depth.
                const double ramp = std::min(1.0, static_cast<double>(i - vibStart) / vibRamp);
                const double swing = TableSin(table, v.vibratoRate * static_cast<double>(i) / kRate);
                wobble = Pow2(v.vibratoCents * ramp * swing / 1200.0);
            }
        }
        // These limits are relied on elsewhere: a step of at most 0.45 lets Wrap subtract just
        // once and keeps the two zones of PolyBlep apart, and a step above zero gives Pluck a
        // finite period.
        step[i] = std::clamp(freq * wobble, 1.0, kRate * 0.45) / kRate;
        if (i < glideFrames) freq *= glideK;
    }
}

// The buffers a voice is made in, kept from one voice to the next.
struct Scratch {
    std::vector<float> env;
    std::vector<float> channel[2];
    std::vector<float> one;
    std::vector<double> step;
};

Scratch& TheScratch() {
    // One set of buffers per thread, so threads can render at the same time without sharing them.
    // A later voice on the same thread overwrites the contents, so nothing may hold on to them
    // after RenderVoice returns.
    thread_local Scratch scratch;
    return scratch;
}

// One oscillator of the voice, unfiltered and without its envelope, added into `out` (mono).
void Oscillate(const Voice& v, const std::vector<double>& step, double startPhase, std::uint32_t seed,
               std::vector<float>& out) {
    const auto& table = SineTable();
    const std::size_t total = out.size();
    double phase = startPhase;
    switch (v.wave) {
    case Wave::Sine:
        for (std::size_t i = 0; i < total; ++i) {
            out[i] += static_cast<float>(TableSin(table, phase));
            phase += step[i];
            phase = Wrap(phase);
        }
        break;
    case Wave::Saw:
        for (std::size_t i = 0; i < total; ++i) {
            const double dt = step[i];
            out[i] += static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, dt));
            phase += dt;
            phase = Wrap(phase);
        }
        break;
    case Wave::Square:
    case Wave::Pulse: {
        const double w = v.wave == Wave::Square ? 0.5 : std::clamp(v.width, 0.05, 0.95);
        for (std::size_t i = 0; i < total; ++i) {
            const double dt = step[i];
            double s = phase < w ? 1.0 : -1.0;
            s += PolyBlep(phase, dt);
            // The phase measured from the falling edge at w: with w = 0.25, phase 0.3 gives 1.05
            // and wraps to 0.05. The rising edge adds its correction and the falling edge
            // subtracts it, so both jumps pass through 0.
            double p2 = phase + 1.0 - w;
            p2 = Wrap(p2);
            s -= PolyBlep(p2, dt);
            out[i] += static_cast<float>(s * 0.8);
            phase += dt;
            phase = Wrap(phase);
        }
        break;
    }
    case Wave::Triangle:
        for (std::size_t i = 0; i < total; ++i) {
            // Runs from +1 at phase 0 to -1 at phase 0.5 and back. The wave has corners but no
            // jumps, so it goes without PolyBlep.
            out[i] += static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
            phase += step[i];
            phase = Wrap(phase);
        }
        break;
    case Wave::Noise: {
        Noise noise(seed);
        for (std::size_t i = 0; i < total; ++i)
            out[i] += noise.Next();
        break;
    }
    case Wave::Fm: {
        double mod = 0.0;
        double index = v.fmIndex;
        const double indexK = Exp(-1.0 / (std::max(v.fmDecay, 0.001) * kRate));
        for (std::size_t i = 0; i < total; ++i) {
            // The index is in radians and the table takes turns, hence the division: an index of 2
            // swings the phase by up to 0.318 turns either way. phase + m may leave 0 .. 1, which
            // TableSin allows.
            const double m = TableSin(table, mod) * index / kTwoPi;
            out[i] += static_cast<float>(TableSin(table, phase + m));
            phase += step[i];
            phase = Wrap(phase);
            mod += step[i] * v.fmRatio;
            mod -= Floor(mod); // the modulator may turn more than once a sample
            index *= indexK;
        }
        break;
    }
    case Wave::Flute: {
        // A blown pipe: a nearly pure tone with a little of its octave and twelfth, and the air
        // that drives it, a band of noise around the pitch that is loudest in the first moment
        // (the chiff) and stays under the tone.
        Noise noise(seed);
        Svf air;
        // Tuned once from the voice's base frequency, so a glide or vibrato moves the tone but not
        // the band of breath noise.
        air.Set(std::min(v.freq * 2.0, kRate * 0.4), 1.2);
        const double breath = std::clamp(v.breath, 0.0, 1.0);
        const double chiffK = Exp(-1.0 / (0.035 * kRate));
        double chiff = 3.0;
        for (std::size_t i = 0; i < total; ++i) {
            // Whole multiples of the phase keep the overtones continuous when the phase wraps; a
            // fractional multiple would jump there.
            const double tone = TableSin(table, phase) + 0.09 * TableSin(table, 2.0 * phase) +
                                0.035 * TableSin(table, 3.0 * phase);
            const double a = air.Step(noise.Next()).band;
            // The breath starts at 1 + 3 = 4 times its steady level and has dropped to about 2.1
            // times after 35 ms.
            out[i] += static_cast<float>(tone + breath * (1.0 + chiff) * a * 1.6);
            chiff *= chiffK;
            phase += step[i];
            phase = Wrap(phase);
        }
        break;
    }
    case Wave::Voice: {
        // A sung tone: the glottis's bright buzz with a little breath; the vowel's formants are
        // cut from it afterwards (FormantFilter).
        Noise noise(seed);
        const double breath = std::clamp(v.breath, 0.0, 1.0);
        for (std::size_t i = 0; i < total; ++i) {
            const double dt = step[i];
            const double buzz = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
            out[i] += static_cast<float>(buzz + breath * noise.Next());
            phase += dt;
            phase = Wrap(phase);
        }
        break;
    }
    case Wave::Pluck: {
        // A plucked string: a burst of noise circulating in a delay line one period long, softened
        // a little on every pass. The fractional part of the period is an all-pass delay.
        const double period = 1.0 / step[0];
        // The two-sample average in the loop delays by half a frame, which is taken off here to
        // keep the pitch true.
        const double d = period - 0.5;
        // For a period of 100.3, d is 99.8, n is 99, frac is 0.8 and c is 0.111; 99 + 0.8 + 0.5
        // makes 100.3 again. Taking 0.1 off before the floor keeps frac at 0.1 or more, which
        // holds c away from 1, where the all-pass would ring for long.
        const std::size_t n = std::max<std::size_t>(2, static_cast<std::size_t>(std::floor(d - 0.1)));
        const double frac = d - static_cast<double>(n);
        const double c = (1.0 - frac) / (1.0 + frac);
        // The gain per pass that reaches -60 dB after env.decay seconds, before the losses of the
        // averaging. With a 10 ms period and a decay of 1 s there are 100 passes of 0.933 each.
        // The decay is read from `v`, as RenderVoice shortens only its own copy.
        const double loss = Exp(Ln(0.001) * period / (kRate * std::max(v.env.decay, 0.05)));
        std::vector<double> line(n);
        Noise noise(seed);
        Svf tone;
        tone.Set(200.0 + 9000.0 * std::clamp(v.brightness, 0.0, 1.0) * std::clamp(v.brightness, 0.0, 1.0),
                 0.6);
        double mean = 0.0;
        // Two periods of noise go through the filter and only the second is kept, so the string
        // does not hold the filter's start from silence.
        for (std::size_t i = 0; i < n * 2; ++i) {
            const float x = tone.Step(noise.Next()).low;
            if (i >= n) line[i - n] = x;
        }
        for (double x : line)
            mean += x;
        mean /= static_cast<double>(n);
        for (double& x : line)
            x -= mean; // no DC trapped in the string
        double prev = 0.0;
        double apX = 0.0;
        double apY = 0.0;
        std::size_t pos = 0;
        for (std::size_t i = 0; i < total; ++i) {
            const double s = line[pos];
            out[i] += static_cast<float>(s * 1.5);
            const double avg = 0.5 * (s + prev);
            prev = s;
            const double ap = c * avg + apX - c * apY;
            apX = avg;
            apY = ap;
            line[pos] = loss * ap;
            if (++pos == n) pos = 0;
        }
        break;
    }
    }
}

// The three formants of a sung vowel (a tenor's): the resonances of the throat and the mouth that
// tell an "a" from an "u", each with its own width and strength.
void FormantFilter(char vowel, std::vector<float>& x) {
    struct Formants {
        char vowel;
        std::array<double, 3> hz, width, db;
    };
    static constexpr std::array<Formants, 5> kVowels = {{
        {'a', {650, 1080, 2650}, {80, 90, 120}, {0, -6, -7}},
        {'e', {400, 1700, 2600}, {70, 80, 100}, {0, -14, -12}},
        {'i', {290, 1870, 2800}, {40, 90, 100}, {0, -15, -18}},
        {'o', {400, 800, 2600}, {40, 80, 100}, {0, -10, -12}},
        {'u', {350, 600, 2700}, {40, 60, 100}, {0, -20, -17}},
    }};
    const auto* f = std::find_if(kVowels.begin(), kVowels.end(),
                                 [vowel](const Formants& fo) { return fo.vowel == vowel; });
    // A letter not in the table is sung as an "a".
    if (f == kVowels.end()) f = kVowels.begin();
    std::array<Svf, 3> band;
    std::array<double, 3> gain{};
    for (std::size_t k = 0; k < 3; ++k) {
        // Centre over width: the first formant of "a" has q = 650 / 80 = 8.125. Dividing the gain
        // by q stops the narrow formants from coming out louder just for being narrow.
        const double q = f->hz[k] / f->width[k];
        band[k].Set(f->hz[k], q);
        gain[k] = DbToGain(f->db[k]) / q * 2.5; // the band-pass peaks at q: back to the formant's own level
    }
    for (float& s : x) {
        double y = 0.0;
        for (std::size_t k = 0; k < 3; ++k)
            y += band[k].Step(s).band * gain[k];
        s = static_cast<float>(y);
    }
}

} // namespace

// The extra frame makes the count at least 1 even with no hold and no release, so there is always
// a first pitch step for Pluck to read.
std::size_t VoiceFrames(const Voice& v) {
    return SecondsToFrames(v.hold) + SecondsToFrames(v.env.release) + 1;
}

// Adds the voice into `out` from frame `at`, so voices can overlap. The envelope is applied after
// all the filters: they run at full level, and their ringing cannot outlast the fade to zero at
// the end.
void RenderVoice(const Voice& v, Stereo& out, std::size_t at) {
    const std::size_t holdFrames = SecondsToFrames(v.hold);
    const std::size_t total = VoiceFrames(v);
    Adsr adsr = v.env;
    if (v.wave == Wave::Pluck) {
        adsr.decay = 0.001; // the string decays by itself; the envelope only gates it
        adsr.sustain = 1.0;
    }
    Scratch& scratch = TheScratch();
    Envelope(adsr, holdFrames, total, scratch.env);
    const std::vector<float>& env = scratch.env;

    const int unison = std::clamp(v.unison, 1, 8);
    const bool stereo = unison > 1;
    std::vector<float>* ch = scratch.channel;
    ch[0].assign(total, 0.0f);
    // A mono voice leaves the second channel empty; the final loop then reads channel 0 for both
    // sides.
    ch[1].assign(stereo ? total : 0, 0.0f);
    std::vector<float>& one = scratch.one;
    for (int u = 0; u < unison; ++u) {
        // Spreads the oscillators evenly: three of them get -1, 0 and 1, and with a detune of 20
        // cents play at -10, 0 and +10. A single one is kept apart because unison - 1 would be
        // zero.
        const double pos = unison == 1 ? 0.0 : static_cast<double>(u) / (unison - 1) * 2.0 - 1.0; // -1..1
        PitchCurve(v, v.detune * 0.5 * pos, holdFrames, total, scratch.step);
        // Unsigned arithmetic wraps by definition, so this gives the same seed on every run. `u`
        // sets the noise of the unison oscillators apart; identical noise would only add up to a
        // louder copy.
        const std::uint32_t seed = v.seed * 2654435761u + static_cast<std::uint32_t>(u) * 40503u + 1u;
        // Start phases of 0, 0.37, 0.74, 0.11 and so on keep the oscillators from starting in step
        // and adding up to one large peak.
        const double phase = 0.37 * u - std::floor(0.37 * u);
        if (!stereo) {
            Oscillate(v, scratch.step, phase, seed, ch[0]);
            continue;
        }
        one.assign(total, 0.0f);
        Oscillate(v, scratch.step, phase, seed, one);
        float gl = 1.0f;
        float gr = 1.0f;
        PanGains(pos * std::clamp(v.spread, 0.0, 1.0), gl, gr);
        // Detuned oscillators add up in power rather than in amplitude, so four of them are scaled
        // by 0.5, not 0.25, to stay about as loud as one.
        const float norm = static_cast<float>(1.0 / std::sqrt(static_cast<double>(unison)));
        for (std::size_t i = 0; i < total; ++i) {
            ch[0][i] += one[i] * gl * norm;
            ch[1][i] += one[i] * gr * norm;
        }
    }

    const int channels = stereo ? 2 : 1;
    if (v.wave == Wave::Voice) {
        for (int c = 0; c < channels; ++c)
            FormantFilter(v.vowel, ch[c]);
    }
    if (v.cutoff > 0.0) {
        // The sweep runs geometrically over the whole voice, release included, so equal times
        // cover equal intervals.
        const double sweepK =
            v.cutoffEnd > 0.0 ? Ln(v.cutoffEnd / v.cutoff) / static_cast<double>(total) : 0.0;
        const double envK = 5.0 / (std::max(v.env.decay, 0.001) * kRate);
        for (int c = 0; c < channels; ++c) {
            Svf f;
            std::vector<float>& x = ch[c];
            for (std::size_t i = 0; i < total; ++i) {
                // Set is costly and a sweep is slow, so the cutoff is renewed only every 16
                // frames. `filterEnv` counts octaves: a cutoff of 1000 Hz with 2 opens at 4000 Hz
                // and falls back at the rate of the decay.
                if (i % 16 == 0) {
                    double hz = v.cutoff * Exp(sweepK * static_cast<double>(i));
                    if (v.filterEnv != 0.0) hz *= Pow2(v.filterEnv * Exp(-envK * static_cast<double>(i)));
                    f.Set(hz, v.resonance);
                }
                const Svf::Out o = f.Step(x[i]);
                x[i] = v.filter == FilterMode::Low ? o.low : v.filter == FilterMode::Band ? o.band : o.high;
            }
        }
    }
    if (v.highpass > 0.0) {
        for (int c = 0; c < channels; ++c) {
            Svf f;
            f.Set(v.highpass, 0.6);
            for (float& x : ch[c])
                x = f.Step(x).high;
        }
    }

    float gl = 1.0f;
    float gr = 1.0f;
    PanGains(v.pan, gl, gr);
    const float gain = static_cast<float>(v.gain);
    out.Grow(at + total);
    const std::vector<float>& l = ch[0];
    const std::vector<float>& r = stereo ? ch[1] : ch[0];
    for (std::size_t i = 0; i < total; ++i) {
        const float e = env[i] * gain;
        out.left[at + i] += l[i] * e * gl;
        out.right[at + i] += r[i] * e * gr;
    }
}

// --- reverb and echo ------------------------------------------------------------------------------

namespace {

class Comb {
  public:
    explicit Comb(std::size_t size) : buf_(size, 0.0f) {}
    float Step(float in, float feedback, float damp) {
        const float out = buf_[pos_];
        // A one-pole low-pass inside the loop: each pass loses more treble than bass. Its gain at
        // 0 Hz is 1, so the lowest frequencies decay by `feedback` alone.
        store_ = out * (1.0f - damp) + store_ * damp;
        // A fading tail would otherwise sink into denormal numbers, which many processors handle
        // far more slowly.
        if (std::fabs(store_) < 1e-20f) store_ = 0.0f;
        buf_[pos_] = in + store_ * feedback;
        if (++pos_ == buf_.size()) pos_ = 0;
        return out;
    }

  private:
    std::vector<float> buf_;
    std::size_t pos_ = 0;
    float store_ = 0.0f;
};

class Allpass {
  public:
    explicit Allpass(std::size_t size) : buf_(size, 0.0f) {}
    float Step(float in) {
        float b = buf_[pos_];
        if (std::fabs(b) < 1e-20f) b = 0.0f;
        // A single 1 comes out as -1 at once, as 1 after one buffer length, then as 0.5, 0.25 and
        // so on, which turns each echo of the combs into a series of denser ones.
        buf_[pos_] = in + b * 0.5f;
        if (++pos_ == buf_.size()) pos_ = 0;
        return b - in;
    }

  private:
    std::vector<float> buf_;
    std::size_t pos_ = 0;
};

} // namespace

// Eight combs side by side build the decaying echoes, four all-passes in a row thicken them, and
// the two cuts shape the tone. The line lengths are in frames, and the right side's are 23 longer,
// so that the two sides differ although both get the same mono input.
Stereo Reverb(const Stereo& in, const ReverbParams& p) {
    static constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<std::size_t, 4> kAllpasses = {556, 441, 341, 225};
    constexpr std::size_t kSpread = 23;
    constexpr double kLn1000 = 6.90775527898213705205;
    const double decay = std::clamp(p.decay, 0.1, 20.0);
    // Each comb loses 60 dB in `decay` seconds: its feedback is 10^(-3 length / (decay rate)).
    auto feedbackOf = [decay](std::size_t length) {
        // A longer line goes round fewer times in the same decay, so it has to lose more on each
        // pass; one shared feedback would let the lines die away at different speeds.
        return static_cast<float>(Exp(-kLn1000 * static_cast<double>(length) / (decay * kRate)));
    };
    const float damp = static_cast<float>(0.4 * std::clamp(p.damp, 0.0, 1.0));
    const double width = std::clamp(p.width, 0.0, 1.0);
    // A width of 1 gives 1 and 0, each side keeping its own tail; a width of 0 gives 0.5 and 0.5,
    // the same sum on both sides.
    const float wet1 = static_cast<float>(width / 2.0 + 0.5);
    const float wet2 = static_cast<float>((1.0 - width) / 2.0);
    const std::size_t predelay = SecondsToFrames(std::clamp(p.predelay, 0.0, 0.25));

    std::vector<Comb> combL;
    std::vector<Comb> combR;
    std::vector<float> feedbackL;
    std::vector<float> feedbackR;
    std::vector<Allpass> apL;
    std::vector<Allpass> apR;
    for (std::size_t n : kCombs) {
        combL.emplace_back(n);
        combR.emplace_back(n + kSpread);
        feedbackL.push_back(feedbackOf(n));
        feedbackR.push_back(feedbackOf(n + kSpread));
    }
    for (std::size_t n : kAllpasses) {
        apL.emplace_back(n);
        apR.emplace_back(n + kSpread);
    }
    Svf lowCutL;
    Svf lowCutR;
    Svf highCutL;
    Svf highCutR;
    for (Svf* f : {&lowCutL, &lowCutR})
        f->Set(std::max(p.lowCut, 10.0), 0.707);
    for (Svf* f : {&highCutL, &highCutR})
        f->Set(std::max(p.highCut, 100.0), 0.707);
    Stereo out(in.Frames());
    for (std::size_t i = 0; i < in.Frames(); ++i) {
        const float x = i >= predelay ? (in.left[i - predelay] + in.right[i - predelay]) * 0.015f : 0.0f;
        float l = 0.0f;
        float r = 0.0f;
        for (std::size_t c = 0; c < kCombs.size(); ++c) {
            l += combL[c].Step(x, feedbackL[c], damp);
            r += combR[c].Step(x, feedbackR[c], damp);
        }
        for (std::size_t a = 0; a < kAllpasses.size(); ++a) {
            l = apL[a].Step(l);
            r = apR[a].Step(r);
        }
        l = highCutL.Step(lowCutL.Step(l).high).low;
        r = highCutR.Step(lowCutR.Step(r).high).low;
        out.left[i] = (l * wet1 + r * wet2) * 3.0f;
        out.right[i] = (r * wet1 + l * wet2) * 3.0f;
    }
    return out;
}

// A ping-pong delay: the mono sum enters the left line, the left feeds the right and the right
// feeds the left. A 1 on both inputs, with feedback 0.5 and tone 0, returns as 1 on the left after
// d frames, 0.5 on the right after 2d and 0.25 on the left after 3d.
Stereo Echo(const Stereo& in, double delaySeconds, double feedback, double tone) {
    const std::size_t d = std::max<std::size_t>(1, SecondsToFrames(delaySeconds));
    // Staying below 1 makes the repeats die away.
    const float fb = static_cast<float>(std::clamp(feedback, 0.0, 0.95));
    const float soft = static_cast<float>(std::clamp(tone, 0.0, 0.95));
    std::vector<float> lineL(d, 0.0f);
    std::vector<float> lineR(d, 0.0f);
    float lowL = 0.0f;
    float lowR = 0.0f;
    std::size_t pos = 0;
    Stereo out(in.Frames());
    for (std::size_t i = 0; i < in.Frames(); ++i) {
        const float dl = lineL[pos];
        const float dr = lineR[pos];
        // Each repeat is a little darker than the one before and crosses to the other side.
        lowL = dl * (1.0f - soft) + lowL * soft;
        lowR = dr * (1.0f - soft) + lowR * soft;
        if (std::fabs(lowL) < 1e-20f) lowL = 0.0f;
        if (std::fabs(lowR) < 1e-20f) lowR = 0.0f;
        lineL[pos] = (in.left[i] + in.right[i]) * 0.5f + lowR * fb;
        lineR[pos] = lowL * fb;
        if (++pos == d) pos = 0;
        out.left[i] = dl;
        out.right[i] = dr;
    }
    return out;
}

// --- levels ---------------------------------------------------------------------------------------

double Peak(const Stereo& s) {
    // Starting from zero makes an empty sound report a peak of 0.
    float peak = 0.0f;
    for (std::size_t i = 0; i < s.Frames(); ++i) {
        peak = std::max(peak, std::max(std::fabs(s.left[i]), std::fabs(s.right[i])));
    }
    return peak;
}

void RemoveDc(Stereo& s) {
    if (s.Frames() == 0) return;
    // Summed in double, because a long float sum would lose the small samples. Each side has its
    // own mean. Removing the offset after FadeEnds would lift the faded ends off zero again, so it
    // belongs before the fades.
    double l = 0.0;
    double r = 0.0;
    for (std::size_t i = 0; i < s.Frames(); ++i) {
        l += s.left[i];
        r += s.right[i];
    }
    const auto ml = static_cast<float>(l / static_cast<double>(s.Frames()));
    const auto mr = static_cast<float>(r / static_cast<double>(s.Frames()));
    for (std::size_t i = 0; i < s.Frames(); ++i) {
        s.left[i] -= ml;
        s.right[i] -= mr;
    }
}

void Scale(Stereo& s, double gain) {
    const auto g = static_cast<float>(gain);
    for (float& x : s.left)
        x *= g;
    for (float& x : s.right)
        x *= g;
}

void FadeEnds(Stereo& s, double fadeIn, double fadeOut) {
    const std::size_t n = s.Frames();
    // Limited to the length of the sound; where the two fades overlap, their gains multiply. The
    // first and last frames become exactly 0, and a fade of zero length skips its loop, so nothing
    // is divided by zero.
    const std::size_t in = std::min(n, SecondsToFrames(fadeIn));
    const std::size_t out = std::min(n, SecondsToFrames(fadeOut));
    for (std::size_t i = 0; i < in; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(in);
        s.left[i] *= g;
        s.right[i] *= g;
    }
    for (std::size_t i = 0; i < out; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(out);
        s.left[n - 1 - i] *= g;
        s.right[n - 1 - i] *= g;
    }
}

std::vector<std::int16_t> ToPcm16(const Stereo& s) {
    std::vector<std::int16_t> pcm(s.Frames() * 2);
    auto convert = [](float x) {
        // Rounds to the nearest step after limiting: 1.0 gives 32767, 0.5 gives 16384 and -1.0
        // gives -32767, so the scale is symmetric and -32768 does not occur.
        const double v = std::floor(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0 + 0.5);
        return static_cast<std::int16_t>(v);
    };
    for (std::size_t i = 0; i < s.Frames(); ++i) {
        pcm[2 * i] = convert(s.left[i]);
        pcm[2 * i + 1] = convert(s.right[i]);
    }
    return pcm;
}

} // namespace sfx
