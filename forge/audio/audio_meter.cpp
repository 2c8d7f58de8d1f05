#include "forge/audio/audio_meter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace sfx {

namespace {

constexpr double kSilenceDb = -120.0;

double PowerDb(double meanSquare) {
    return meanSquare > 0.0 ? GainToDb(meanSquare) / 2.0 : kSilenceDb;
}

double Tan(double x) {
    return Sin(x) / Cos(x);
}

// A second-order filter section (direct form I, in doubles).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two sections of the K-weighting at our rate: the head's high shelf (+4 dB above ~1.7 kHz)
// and a high-pass that leaves out what is felt rather than heard.
std::array<Biquad, 2> KWeighting() {
    std::array<Biquad, 2> f{};
    {
        const double f0 = 1681.974450955533;
        const double gainDb = 3.999843853973347;
        const double q = 0.7071752369554196;
        const double k = Tan(kPi * f0 / kRate);
        const double vh = DbToGain(gainDb);
        const double vb = Exp(Ln(vh) * 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        f[0].b0 = (vh + vb * k / q + k * k) / a0;
        f[0].b1 = 2.0 * (k * k - vh) / a0;
        f[0].b2 = (vh - vb * k / q + k * k) / a0;
        f[0].a1 = 2.0 * (k * k - 1.0) / a0;
        f[0].a2 = (1.0 - k / q + k * k) / a0;
    }
    {
        const double f0 = 38.13547087602444;
        const double q = 0.5003270373238773;
        const double k = Tan(kPi * f0 / kRate);
        const double a0 = 1.0 + k / q + k * k;
        f[1].b0 = 1.0;
        f[1].b1 = -2.0;
        f[1].b2 = 1.0;
        f[1].a1 = 2.0 * (k * k - 1.0) / a0;
        f[1].a2 = (1.0 - k / q + k * k) / a0;
    }
    return f;
}

// The K-weighted power of both channels, summed, frame by frame.
std::vector<double> WeightedPower(const Stereo& s) {
    std::vector<double> power(s.Frames(), 0.0);
    for (const std::vector<float>* ch : {&s.left, &s.right}) {
        std::array<Biquad, 2> k = KWeighting();
        for (std::size_t i = 0; i < ch->size(); ++i) {
            const double y = k[1].Step(k[0].Step((*ch)[i]));
            power[i] += y * y;
        }
    }
    return power;
}

// The 4x interpolation filter: a windowed sinc of 48 taps, 12 for each of the four phases.
constexpr int kOver = 4;
constexpr int kTapsPerPhase = 12;

std::array<std::array<double, kTapsPerPhase>, kOver> Interpolator() {
    constexpr int taps = kOver * kTapsPerPhase;
    std::array<std::array<double, kTapsPerPhase>, kOver> phases{};
    for (int p = 0; p < kOver; ++p) {
        double sum = 0.0;
        for (int j = 0; j < kTapsPerPhase; ++j) {
            const int n = j * kOver + p;
            const double t = (n - (taps - 1) / 2.0) / kOver;
            const double sinc = std::fabs(t) < 1e-12 ? 1.0 : Sin(kPi * t) / (kPi * t);
            const double w =
                0.42 - 0.5 * Cos(2.0 * kPi * (n + 0.5) / taps) + 0.08 * Cos(4.0 * kPi * (n + 0.5) / taps);
            phases[static_cast<std::size_t>(p)][static_cast<std::size_t>(j)] = sinc * w;
            sum += sinc * w;
        }
        for (double& h : phases[static_cast<std::size_t>(p)])
            h /= sum;
    }
    return phases;
}

} // namespace

double IntegratedLoudness(const Stereo& s) {
    const std::vector<double> power = WeightedPower(s);
    const std::size_t n = power.size();
    if (n == 0) return kSilenceDb;
    const std::size_t block = static_cast<std::size_t>(0.4 * kRate);
    const std::size_t hop = block / 4;
    std::vector<double> blocks;
    if (n < block) {
        double sum = 0.0;
        for (double p : power)
            sum += p;
        blocks.push_back(sum / static_cast<double>(n));
    } else {
        std::vector<double> prefix(n + 1, 0.0);
        for (std::size_t i = 0; i < n; ++i)
            prefix[i + 1] = prefix[i] + power[i];
        for (std::size_t at = 0; at + block <= n; at += hop)
            blocks.push_back((prefix[at + block] - prefix[at]) / static_cast<double>(block));
    }
    // -0.691 dB: the weighting's gain at 1 kHz, so that a 1 kHz tone reads its own level.
    auto lufs = [](double meanSquare) {
        return meanSquare > 0.0 ? -0.691 + PowerDb(meanSquare) : kSilenceDb;
    };
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        std::size_t count = 0;
        for (double b : blocks) {
            if (lufs(b) > gate) {
                sum += b;
                ++count;
            }
        }
        return count == 0 ? 0.0 : sum / static_cast<double>(count);
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0.0) return kSilenceDb;
    return lufs(gatedMean(lufs(absolute) - 10.0));
}

double TruePeakDb(const Stereo& s) {
    static const auto phases = Interpolator();
    constexpr std::size_t taps = kTapsPerPhase;
    double peak = 0.0;
    std::vector<double> x;
    for (const std::vector<float>* ch : {&s.left, &s.right}) {
        // The samples with silence in front, so that every output sees a full set of taps.
        x.assign(taps - 1, 0.0);
        x.insert(x.end(), ch->begin(), ch->end());
        for (std::size_t k = taps - 1; k < x.size(); ++k) {
            peak = std::max(peak, std::fabs(x[k]));
            for (const auto& h : phases) {
                double y = 0.0;
                for (std::size_t j = 0; j < taps; ++j)
                    y += h[j] * x[k - j];
                peak = std::max(peak, std::fabs(y));
            }
        }
    }
    return peak > 0.0 ? GainToDb(peak) : kSilenceDb;
}

double ReverbDecaySeconds(const ReverbParams& p) {
    Stereo impulse(static_cast<std::size_t>(10 * kRate));
    impulse.left[0] = 1.0f;
    impulse.right[0] = 1.0f;
    const Stereo ir = Reverb(impulse, p);
    std::vector<double> energy(ir.Frames() + 1, 0.0);
    for (std::size_t i = ir.Frames(); i-- > 0;) {
        energy[i] = energy[i + 1] + static_cast<double>(ir.left[i]) * ir.left[i] +
                    static_cast<double>(ir.right[i]) * ir.right[i];
    }
    if (energy[0] <= 0.0) return 0.0;
    auto timeAt = [&](double db) {
        const double threshold = energy[0] * DbToGain(2.0 * db); // energy falls 10 dB a decade
        for (std::size_t i = 0; i < energy.size(); ++i) {
            if (energy[i] <= threshold) return static_cast<double>(i) / kRate;
        }
        return static_cast<double>(energy.size()) / kRate;
    };
    return 3.0 * (timeAt(-25.0) - timeAt(-5.0));
}

void LookAheadLimit(Stereo& s, double ceilingDb, double lookAheadSeconds, double releaseSeconds, bool loop) {
    const std::size_t n = s.Frames();
    if (n == 0) return;
    const double ceiling = DbToGain(ceilingDb);
    const std::size_t look = std::max<std::size_t>(1, static_cast<std::size_t>(lookAheadSeconds * kRate));
    // The gain each frame needs by itself, for frames -look .. n+look (outside the sound: 1, or the
    // other end of the loop).
    auto needed = [&](std::ptrdiff_t j) {
        if (j < 0 || j >= static_cast<std::ptrdiff_t>(n)) {
            if (!loop) return 1.0;
            j = ((j % static_cast<std::ptrdiff_t>(n)) + static_cast<std::ptrdiff_t>(n)) %
                static_cast<std::ptrdiff_t>(n);
        }
        const auto i = static_cast<std::size_t>(j);
        const double peak = std::max(std::fabs(s.left[i]), std::fabs(s.right[i]));
        return peak > ceiling ? ceiling / peak : 1.0;
    };
    const std::size_t ext = n + 2 * look;
    std::vector<double> want(ext);
    for (std::size_t m = 0; m < ext; ++m)
        want[m] = needed(static_cast<std::ptrdiff_t>(m) - static_cast<std::ptrdiff_t>(look));
    // Lowest need over the next `look` frames (a sliding minimum) ...
    std::vector<double> low(n + look + 1, 1.0);
    std::deque<std::size_t> window;
    for (std::size_t m = 0; m < ext; ++m) {
        while (!window.empty() && want[window.back()] >= want[m])
            window.pop_back();
        window.push_back(m);
        if (m + 1 >= look) {
            const std::size_t start = m + 1 - look;
            while (window.front() < start)
                window.pop_front();
            if (start < low.size()) low[start] = want[window.front()];
        }
    }
    // ... averaged over the `look` frames before: every frame of the average window ends at or
    // after this frame, so the average never passes this frame's own need, and it moves smoothly.
    std::vector<double> gain(n);
    double sum = 0.0;
    for (std::size_t m = 1; m <= look; ++m)
        sum += low[m];
    for (std::size_t t = 0; t < n; ++t) {
        gain[t] = sum / static_cast<double>(look);
        sum += low[t + look + 1] - low[t + 1];
    }
    // The gain comes back up slowly after a peak (it may always fall at once: the average is smooth).
    const double rise = 1.0 - Exp(-1.0 / (std::max(releaseSeconds, 0.001) * kRate));
    double g = 1.0;
    for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
        for (std::size_t t = 0; t < n; ++t) {
            g = std::min(gain[t], g + (1.0 - g) * rise);
            if (pass == 1) gain[t] = g;
        }
    }
    for (std::size_t t = 0; t < n; ++t) {
        s.left[t] = static_cast<float>(s.left[t] * gain[t]);
        s.right[t] = static_cast<float>(s.right[t] * gain[t]);
    }
}

void SetLoudness(Stereo& s, double lufs, double truePeakDb, bool loop) {
    if (IntegratedLoudness(s) <= kSilenceDb) return;
    const Stereo original = s;
    double ceiling = truePeakDb - 0.3;
    for (int attempt = 0; attempt < 4; ++attempt) {
        s = original;
        for (int round = 0; round < 8; ++round) {
            Scale(s, DbToGain(lufs - IntegratedLoudness(s)));
            LookAheadLimit(s, ceiling, 0.005, 0.08, loop);
            if (std::fabs(IntegratedLoudness(s) - lufs) < 0.1) break;
        }
        const double over = TruePeakDb(s) - truePeakDb;
        if (over <= 0.0) return;
        ceiling -= over + 0.05;
    }
}

} // namespace sfx
