#include "forge/audio/sound_effects.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "forge/audio/audio_meter.h"
#include "forge/audio/song_render.h"

namespace sfx {

namespace {

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::floor(seconds * kRate + 0.5));
}

// Helpers that spell out the recipes below.
Voice Tone(Wave wave, double freq, double hold, Adsr env, double gain, double pan = 0.0) {
    Voice v;
    v.wave = wave;
    v.freq = freq;
    v.hold = hold;
    v.env = env;
    v.gain = gain;
    v.pan = pan;
    return v;
}

// Changes only the pitch movement and keeps the rest of the voice, so it can wrap Tone or Hit and
// be wrapped by Filtered in turn.
Voice Glide(Voice v, double to, double seconds) {
    v.freqEnd = to;
    v.glideTime = seconds;
    return v;
}

Voice Filtered(Voice v, FilterMode mode, double cutoff, double cutoffEnd = 0.0, double resonance = 0.707) {
    v.filter = mode;
    v.cutoff = cutoff;
    v.cutoffEnd = cutoffEnd;
    v.resonance = resonance;
    return v;
}

// The ratio sets the character: a whole number such as 2.0 keeps the partials harmonic and glassy,
// while 2.76 or 1.41 spreads them into the clang of metal. An index of 0 leaves a plain sine.
Voice Bell(double freq, double ratio, double index, double fmDecay, double decay, double gain,
           double pan = 0.0) {
    Voice v = Tone(Wave::Fm, freq, decay, {0.001, decay, 0.0, 0.1}, gain, pan);
    v.fmRatio = ratio;
    v.fmIndex = index;
    v.fmDecay = fmDecay;
    return v;
}

// A struck sound: no sustain, and a hold as long as the decay, so it fades out by itself.
Voice Hit(Wave wave, double freq, double decay, double gain, double pan = 0.0) {
    return Tone(wave, freq, decay, {0.001, decay, 0.0, 0.05}, gain, pan);
}

// An effect being put together: the dry sound, what goes to the hall and what goes to the echo.
class Fx {
  public:
    // The length is final: what would sound later is cut off, so `seconds` has to leave room for
    // releases, echoes and the hall.
    explicit Fx(double seconds) : dry_(Frames(seconds)), hall_(Frames(seconds)), echo_(Frames(seconds)) {}

    // Any seed set by the recipe is overwritten with the next number. The same voice added twice,
    // like the creak in Door, therefore gets two different seeds, and each effect uses the same
    // seeds on every run.
    void Add(Voice v, double at, double reverb = 0.0, double echo = 0.0) {
        v.seed = ++seed_;
        Stereo s;
        RenderVoice(v, s, 0);
        Place(s, at, reverb, echo);
    }

    void Drum(char letter, double velocity, double at, double reverb = 0.0) {
        Stereo s;
        AddDrum(letter, velocity, KitSound{}, ++seed_, s, 0);
        Place(s, at, reverb, 0.0);
    }

    Stereo Finish(EffectKind kind, double decay = 1.2, double echoSeconds = 0.0, double echoFeedback = 0.0) {
        if (echoSeconds > 0.0) {
            const Stereo repeats = Echo(echo_, echoSeconds, echoFeedback, 0.4);
            dry_.Mix(repeats, 0);
            hall_.Mix(repeats, 0, 0.3f);
        }
        if (Peak(hall_) > 0.0) {
            ReverbParams hall;
            hall.decay = decay;
            hall.damp = 0.5;
            hall.predelay = 0.012;
            dry_.Mix(Reverb(hall_, hall), 0);
        }
        // A gentle high-pass keeps the effect free of DC and inaudible rumble.
        for (std::vector<float>* ch : {&dry_.left, &dry_.right}) {
            Svf f;
            f.Set(25.0, 0.6);
            for (float& x : *ch)
                x = f.Step(x).high;
        }
        FadeEnds(dry_, 0.001, 0.04);
        SetLoudness(dry_, KindLoudness(kind), kEffectTruePeak, false);
        return std::move(dry_);
    }

  private:
    void Place(Stereo& s, double at, double reverb, double echo) {
        const std::size_t start = Frames(at);
        // Also keeps the unsigned subtraction below from wrapping. `s` is shortened in place,
        // which is fine for the temporary buffers that Add and Drum pass in.
        if (start >= dry_.Frames()) return;
        if (start + s.Frames() > dry_.Frames()) {
            s.left.resize(dry_.Frames() - start);
            s.right.resize(dry_.Frames() - start);
        }
        dry_.Mix(s, start);
        if (reverb > 0.0) hall_.Mix(s, start, static_cast<float>(reverb));
        if (echo > 0.0) echo_.Mix(s, start, static_cast<float>(echo));
    }

    Stereo dry_;
    Stereo hall_;
    Stereo echo_;
    std::uint32_t seed_ = 100;
};

// Struck metal: the modes of a plate are not harmonics of one note, so the ring is a clang rather
// than a tone. Each mode is a pair of slightly mistuned partials (they beat, as real metal does),
// the higher ones quieter and shorter; the first milliseconds carry all of them at once.
void MetalRing(Fx& fx, double base, double level, double length, double reverb, double at) {
    static constexpr std::array<double, 8> kModes = {1.0, 1.59, 2.14, 2.30, 2.65, 2.92, 3.50, 4.15};
    static constexpr std::array<double, 8> kGains = {1.0, 0.8, 0.7, 0.55, 0.5, 0.4, 0.3, 0.25};
    for (std::size_t m = 0; m < kModes.size(); ++m) {
        const double f = base * kModes[m];
        const double decay = length / (1.0 + 0.45 * static_cast<double>(m));
        const double g = level * kGains[m] * 0.25;
        const double pan = (m % 2 == 0 ? -0.2 : 0.2);
        fx.Add(Hit(Wave::Sine, f, decay, g, pan), at, reverb);
        fx.Add(Hit(Wave::Sine, f * 1.0045, decay * 0.8, g * 0.6, -pan), at, reverb);
    }
}

// 0: a short, dry click of a button.
Stereo Click() {
    Fx fx(0.08);
    fx.Add(Glide(Tone(Wave::Sine, 2400, 0.02, {0.0005, 0.025, 0.0, 0.01}, 0.6), 1300, 0.012), 0);
    fx.Add(Filtered(Hit(Wave::Noise, 0, 0.006, 0.3), FilterMode::High, 3000), 0);
    return fx.Finish(EffectKind::Interface);
}

// 1: something flies past, or the hero is carried away: a rising whoosh with a glittering tail.
Stereo Whoosh() {
    Fx fx(1.2);
    const Adsr swell{0.25, 0.5, 0.3, 0.3};
    fx.Add(Filtered(Tone(Wave::Noise, 0, 0.55, swell, 0.9, -0.5), FilterMode::Band, 350, 5000, 2.5), 0, 0.2);
    fx.Add(Filtered(Tone(Wave::Noise, 0, 0.55, swell, 0.8, 0.5), FilterMode::Band, 500, 4000, 2.5), 0.06,
           0.2);
    Voice sparkle = Glide(Tone(Wave::Sine, 300, 0.6, {0.1, 0.3, 0.5, 0.3}, 0.18), 1500, 0.7);
    sparkle.vibratoCents = 40;
    sparkle.vibratoRate = 9;
    sparkle.vibratoDelay = 0;
    sparkle.unison = 3;
    sparkle.detune = 20;
    fx.Add(sparkle, 0.05, 0.4);
    return fx.Finish(EffectKind::Combat, 1.5);
}

// 2: a blade bites: the edge's bright scrape, the steel's short inharmonic ring and a body blow.
Stereo SwordHit() {
    Fx fx(0.7);
    // The attack: a crack of the whole band, then the edge scraping down.
    fx.Add(Filtered(Hit(Wave::Noise, 0, 0.012, 0.9), FilterMode::High, 1800), 0);
    fx.Add(Filtered(Tone(Wave::Noise, 0, 0.07, {0.002, 0.07, 0.0, 0.03}, 0.7, -0.1), FilterMode::Band, 6500,
                    1800, 1.6),
           0.002);
    MetalRing(fx, 640, 0.55, 0.16, 0.1, 0.004);
    // The blow lands: a low thump and the dull slap of what it cut.
    fx.Add(Glide(Hit(Wave::Sine, 150, 0.11, 0.75), 55, 0.06), 0.003);
    fx.Add(Filtered(Hit(Wave::Noise, 0, 0.06, 0.55), FilterMode::Low, 1100), 0.004);
    return fx.Finish(EffectKind::Combat);
}

// 3: a dodge: a quick swish that crosses from left to right.
Stereo Dodge() {
    Fx fx(0.4);
    const Adsr swish{0.08, 0.12, 0.0, 0.05};
    fx.Add(Filtered(Tone(Wave::Noise, 0, 0.2, swish, 1.0, -0.6), FilterMode::Band, 700, 3500, 1.8), 0);
    fx.Add(Filtered(Tone(Wave::Noise, 0, 0.2, swish, 0.8, 0.6), FilterMode::Band, 900, 3000, 1.8), 0.05);
    return fx.Finish(EffectKind::Combat);
}

// 4: a blow caught on a shield: a bright clack of the face, the rim's clangorous ring and the
// shield's wooden body giving under the blow.
Stereo ShieldBlock() {
    Fx fx(0.6);
    fx.Add(Filtered(Hit(Wave::Noise, 0, 0.018, 0.85), FilterMode::High, 2600), 0);
    fx.Add(Filtered(Hit(Wave::Noise, 0, 0.05, 0.5, 0.1), FilterMode::Band, 1400, 0.0, 1.4), 0.001);
    MetalRing(fx, 410, 0.5, 0.32, 0.15, 0.002);
    fx.Add(Glide(Hit(Wave::Sine, 190, 0.16, 0.8), 85, 0.07), 0.002);
    fx.Add(Filtered(Hit(Wave::Noise, 0, 0.08, 0.45), FilterMode::Low, 700), 0.002);
    return fx.Finish(EffectKind::Combat);
}

// 5: a choice is made: two bright, glassy notes.
Stereo SelectChime() {
    Fx fx(0.75);
    fx.Add(Bell(1318.5, 2.0, 1.2, 0.1, 0.35, 0.5, -0.2), 0, 0.3);
    fx.Add(Bell(1975.5, 2.0, 1.2, 0.1, 0.4, 0.4, 0.2), 0.07, 0.3);
    return fx.Finish(EffectKind::Interface);
}

// 6: a spell takes hold: a rising major arpeggio with a shimmer.
Stereo MagicSuccess() {
    Fx fx(1.6);
    const double notes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) {
        Voice v = Tone(Wave::Sine, MidiToHz(notes[i]), 0.4, {0.003, 0.5, 0.0, 0.3}, 0.35, -0.5 + 0.2 * i);
        v.unison = 2;
        v.detune = 8;
        fx.Add(v, 0.055 * i, 0.5);
    }
    fx.Add(Filtered(Tone(Wave::Noise, 0, 0.7, {0.3, 0.6, 0.0, 0.3}, 0.12), FilterMode::High, 6000), 0.05,
           0.5);
    return fx.Finish(EffectKind::Reward, 1.9);
}

// 7: a spell fizzles: two sour notes sagging downwards, darkening, and a sputter.
Stereo MagicFailure() {
    Fx fx(1.05);
    Voice a = Glide(Tone(Wave::Square, 392, 0.55, {0.01, 0.3, 0.6, 0.2}, 0.35), 196, 0.5);
    a.unison = 2;
    a.detune = 30;
    fx.Add(Filtered(a, FilterMode::Low, 2500, 500), 0, 0.2);
    Voice b = Glide(Tone(Wave::Square, 370, 0.55, {0.01, 0.3, 0.6, 0.2}, 0.25), 185, 0.5);
    fx.Add(Filtered(b, FilterMode::Low, 2000, 400), 0, 0.2);
    fx.Add(Filtered(Hit(Wave::Noise, 0, 0.2, 0.2), FilterMode::Low, 800), 0.45);
    return fx.Finish(EffectKind::Combat);
}

// 8: the hero takes guard: a rushing swell, a low chord and a small ring of steel.
Stereo Defend() {
    Fx fx(1.1);
    fx.Add(Filtered(Tone(Wave::Noise, 0, 0.3, {0.15, 0.3, 0.0, 0.2}, 0.6), FilterMode::Low, 300, 2500), 0);
    Voice body = Filtered(Tone(Wave::Saw, 110, 0.35, {0.05, 0.4, 0.3, 0.3}, 0.3), FilterMode::Low, 600);
    body.filterEnv = 2;
    body.unison = 3;
    body.detune = 14;
    fx.Add(body, 0.02, 0.3);
    fx.Add(Bell(659.3, 3.5, 2, 0.1, 0.5, 0.25, 0.2), 0.12, 0.3);
    return fx.Finish(EffectKind::Combat);
}

// 9: a level gained: a short brass fanfare over timpani.
Stereo LevelUp() {
    Fx fx(2.3);
    auto brass = [](double midi, double hold, double gain) {
        Voice v = Filtered(Tone(Wave::Saw, MidiToHz(midi), hold, {0.02, 0.2, 0.7, 0.25}, gain),
                           FilterMode::Low, 1200, 0.0, 0.9);
        v.filterEnv = 1.5;
        v.unison = 3;
        v.detune = 12;
        v.vibratoCents = 12;
        v.vibratoRate = 5.5;
        v.vibratoDelay = 0.2;
        return v;
    };
    fx.Drum('p', 0.8, 0.0, 0.3);
    fx.Add(brass(67, 0.1, 0.35), 0.0, 0.35);
    fx.Add(brass(72, 0.1, 0.35), 0.13, 0.35);
    fx.Add(brass(76, 0.1, 0.35), 0.26, 0.35);
    fx.Drum('p', 1.0, 0.39, 0.3);
    fx.Add(brass(79, 0.8, 0.38), 0.39, 0.35);
    fx.Add(brass(76, 0.8, 0.25), 0.39, 0.35);
    fx.Add(brass(72, 0.8, 0.25), 0.39, 0.35);
    fx.Add(Bell(MidiToHz(96), 3.5, 1.5, 0.2, 0.8, 0.1, 0.3), 0.45, 0.5);
    return fx.Finish(EffectKind::Reward, 1.9);
}

// 10: a door: the creak of the hinges and the thud of the wood.
Stereo Door() {
    Fx fx(1.4);
    Voice creak = Glide(Tone(Wave::Saw, 65, 0.55, {0.05, 0.5, 0.8, 0.08}, 0.6, -0.2), 95, 0.55);
    creak.vibratoCents = 80;
    creak.vibratoRate = 11;
    creak.vibratoDelay = 0;
    fx.Add(Filtered(creak, FilterMode::Band, 1100, 0.0, 5.0), 0);
    fx.Add(Filtered(creak, FilterMode::Band, 2300, 0.0, 5.0), 0.01);
    fx.Add(Glide(Hit(Wave::Sine, 110, 0.3, 0.9), 45, 0.08), 0.62, 0.2);
    fx.Add(Filtered(Hit(Wave::Noise, 0, 0.12, 0.5), FilterMode::Low, 500), 0.62, 0.2);
    fx.Add(Bell(180, 1.6, 2, 0.05, 0.15, 0.2), 0.62, 0.2);
    return fx.Finish(EffectKind::World);
}

// 11: coins poured out: a handful of small clinks, each a little quieter.
Stereo Coins() {
    Fx fx(0.9);
    Noise scatter(11);
    double at = 0.0;
    for (int i = 0; i < 9; ++i) {
        const double freq = 3800.0 + 1000.0 * scatter.Next();
        const double decay = 0.24 + 0.06 * scatter.Next();
        const double pan = 0.4 * scatter.Next();
        const double gain = 0.35 * (1.0 - 0.07 * i);
        fx.Add(Bell(freq, 2.76, 0.8, 0.05, decay, gain, pan), at, 0.15);
        fx.Add(Bell(freq * 1.5, 1.0, 0.0, 0.05, decay * 0.6, gain * 0.4, pan), at, 0.15);
        at += 0.045 + 0.02 * (scatter.Next() + 1.0) / 2.0;
    }
    return fx.Finish(EffectKind::Reward);
}

// 12: the smith's hammer on the anvil: the bar's clangorous partials, then a smaller bounce.
Stereo Anvil() {
    Fx fx(1.7);
    auto strike = [&fx](double at, double level, double length) {
        const double ratios[] = {1.0, 2.76, 5.40, 8.93};
        const double decays[] = {1.2, 0.9, 0.6, 0.4};
        const double gains[] = {0.5, 0.35, 0.2, 0.1};
        for (int i = 0; i < 4; ++i) {
            fx.Add(Hit(Wave::Sine, 820 * ratios[i], decays[i] * length, gains[i] * level, 0.1), at, 0.2);
        }
        fx.Add(Filtered(Hit(Wave::Noise, 0, 0.02, 0.6 * level), FilterMode::High, 3000), at);
        fx.Add(Glide(Hit(Wave::Sine, 150, 0.06, 0.4 * level), 80, 0.04), at);
    };
    strike(0.0, 1.0, 1.0);
    strike(0.18, 0.35, 0.5);
    return fx.Finish(EffectKind::World);
}

// 13: rest: a soft falling lullaby over a warm chord.
Stereo Sleep() {
    Fx fx(2.8);
    const double notes[] = {79, 76, 72};
    for (int i = 0; i < 3; ++i) {
        Voice v = Tone(Wave::Fm, MidiToHz(notes[i]), 0.3, {0.01, 0.8, 0.2, 0.6}, 0.3, -0.2 + 0.2 * i);
        v.fmRatio = 1.0;
        v.fmIndex = 0.8;
        v.fmDecay = 0.4;
        fx.Add(v, 0.35 * i, 0.6);
    }
    for (double midi : {60.0, 67.0}) {
        Voice pad =
            Filtered(Tone(Wave::Saw, MidiToHz(midi), 1.2, {0.4, 0.5, 0.7, 0.8}, 0.08), FilterMode::Low, 700);
        pad.unison = 3;
        pad.detune = 10;
        fx.Add(pad, 0.0, 0.5);
    }
    return fx.Finish(EffectKind::World, 2.5);
}

// 14: not allowed: two short low buzzes.
Stereo ErrorBuzz() {
    Fx fx(0.4);
    for (double at : {0.0, 0.16}) {
        const Adsr buzz{0.005, 0.05, 0.9, 0.02};
        fx.Add(Filtered(Tone(Wave::Square, 140, 0.11, buzz, 0.4), FilterMode::Low, 1800), at);
        fx.Add(Filtered(Tone(Wave::Square, 147, 0.11, buzz, 0.3), FilterMode::Low, 1800), at);
    }
    return fx.Finish(EffectKind::Interface);
}

// 15: a quest hint: three rising bell notes that echo away.
Stereo QuestHint() {
    Fx fx(1.6);
    const double notes[] = {74, 81, 86};
    for (int i = 0; i < 3; ++i) {
        fx.Add(Bell(MidiToHz(notes[i]), 3.5, 1.2, 0.2, 0.8, 0.35, -0.3 + 0.3 * i), 0.11 * i, 0.35, 0.4);
    }
    return fx.Finish(EffectKind::Reward, 1.5, 0.18, 0.35);
}

// 16: a potion: bubbles rising, then a warm healing chord.
Stereo Potion() {
    Fx fx(1.4);
    Noise scatter(16);
    double at = 0.0;
    for (int i = 0; i < 7; ++i) {
        const double freq = 450.0 + 150.0 * scatter.Next();
        Voice bubble = Glide(Hit(Wave::Sine, freq, 0.06, 0.4, 0.3 * scatter.Next()), freq * 1.8, 0.05);
        fx.Add(bubble, at, 0.1);
        at += 0.04 + 0.015 * (scatter.Next() + 1.0) / 2.0;
    }
    for (double midi : {81.0, 85.0, 88.0}) {
        Voice v = Glide(Tone(Wave::Sine, MidiToHz(midi) * 0.9, 0.4, {0.15, 0.5, 0.3, 0.4}, 0.2),
                        MidiToHz(midi), 0.2);
        v.unison = 2;
        v.detune = 10;
        fx.Add(v, 0.3, 0.5);
    }
    return fx.Finish(EffectKind::Reward, 1.5);
}

} // namespace

EffectKind KindOf(int n) {
    switch (n) {
    case kDzwiekLeci:
    case kDzwiekCiach:
    case kDzwiekUnik:
    case kDzwiekBlok:
    case kDzwiekNieEfekt:
    case kDzwiekObrona:
        return EffectKind::Combat;
    case kDzwiekEfekt:
    case kDzwiekLvUp:
    case kDzwiekMonety:
    case kDzwiekQHint:
    case kDzwiekZEfekt:
        return EffectKind::Reward;
    case kDzwiekDrzwi:
    case kDzwiekKowal:
    case kDzwiekSen:
        return EffectKind::World;
    default:
        return EffectKind::Interface;
    }
}

const char* KindName(EffectKind kind) {
    switch (kind) {
    case EffectKind::Combat:
        return "combat";
    case EffectKind::Reward:
        return "reward";
    case EffectKind::World:
        return "world";
    case EffectKind::Interface:
        break;
    }
    return "interface";
}

double KindLoudness(EffectKind kind) {
    switch (kind) {
    case EffectKind::Combat:
        return -16.0;
    case EffectKind::Reward:
        return -17.0;
    case EffectKind::World:
        return -18.0;
    case EffectKind::Interface:
        break;
    }
    return -21.0;
}

// The numbers are what callers know the effects by, so a new effect takes the next free one and
// existing ones keep theirs. A number outside 0 to 16 throws std::out_of_range rather than giving
// silence.
Stereo MakeEffect(int n) {
    switch (n) {
    case 0:
        return Click();
    case 1:
        return Whoosh();
    case 2:
        return SwordHit();
    case 3:
        return Dodge();
    case 4:
        return ShieldBlock();
    case 5:
        return SelectChime();
    case 6:
        return MagicSuccess();
    case 7:
        return MagicFailure();
    case 8:
        return Defend();
    case 9:
        return LevelUp();
    case 10:
        return Door();
    case 11:
        return Coins();
    case 12:
        return Anvil();
    case 13:
        return Sleep();
    case 14:
        return ErrorBuzz();
    case 15:
        return QuestHint();
    case 16:
        return Potion();
    default:
        throw std::out_of_range("no sound effect " + std::to_string(n));
    }
}

} // namespace sfx
