/*
 * Turns a parsed score into stereo samples and builds the drum sounds from short synthesised
 * voices. RenderSong walks each track, counting its position in ticks, renders one hit at a time
 * and mixes it into a dry buffer and, as the instrument's sends ask, into a hall and an echo
 * buffer. The echo is worked out before the hall, since its repeats also feed the hall. What lies
 * past the loop's end is then folded onto the start, and the levels are set last.
 */
#include "forge/audio/song_render.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::floor(seconds * kRate + 0.5));
}

// The sustain is zero and the hold equals the decay, so a strike has died away by the time its
// hold ends: `decay` alone sets how long it sounds.
Voice Percussive(Wave wave, double freq, double decay, double gain, double pan) {
    Voice v;
    v.wave = wave;
    v.freq = freq;
    v.env = {0.001, decay, 0.0, 0.05};
    v.hold = decay;
    v.gain = gain;
    v.pan = pan;
    return v;
}

// A tuned drum: a sine whose pitch falls quickly after the strike.
Voice Skin(double from, double to, double fall, double decay, double gain, double pan) {
    Voice v = Percussive(Wave::Sine, from, decay, gain, pan);
    v.freqEnd = to;
    v.glideTime = fall;
    return v;
}

// AddDrum scales no cutoff by the tuning, so tuning a kit moves the skins and the FM parts and
// leaves the noise as it is.
Voice Hiss(double cutoff, FilterMode mode, double decay, double gain, double pan) {
    Voice v = Percussive(Wave::Noise, 0.0, decay, gain, pan);
    v.cutoff = cutoff;
    v.filter = mode;
    return v;
}

} // namespace

void AddDrum(char letter, double velocity, double tune, std::uint32_t seed, Stereo& out, std::size_t at) {
    // Semitones to a frequency factor: a tune of 12 gives 2, so the kick starts at 320 Hz instead
    // of 160.
    const double t = Pow2(tune / 12.0);
    const double g = velocity;
    std::vector<Voice> parts;
    switch (letter) {
    case 'k': // kick
        parts.push_back(Skin(160 * t, 48 * t, 0.07, 0.4, 1.0 * g, 0));
        parts.push_back(Hiss(3000, FilterMode::Band, 0.012, 0.25 * g, 0));
        break;
    case 's': { // snare
        parts.push_back(Skin(220 * t, 170 * t, 0.04, 0.12, 0.45 * g, 0));
        Voice n = Hiss(4200, FilterMode::Low, 0.2, 0.5 * g, 0.05);
        n.highpass = 900;
        parts.push_back(n);
        break;
    }
    case 'c': { // clap: three quick slaps and a short tail
        // The slaps start at 0, 11 and 22 ms and the tail at 33 ms. The loop at the end of the
        // function starts its voices on one common frame, so the clap renders its own and returns.
        for (int i = 0; i < 3; ++i) {
            Voice n = Hiss(1300, FilterMode::Band, 0.012, 0.55 * g, -0.1);
            n.resonance = 1.2;
            n.seed = seed + static_cast<std::uint32_t>(i);
            RenderVoice(n, out, at + Frames(0.011 * i));
        }
        Voice tail = Hiss(1300, FilterMode::Band, 0.16, 0.45 * g, -0.1);
        tail.resonance = 1.2;
        tail.seed = seed + 7;
        RenderVoice(tail, out, at + Frames(0.033));
        return;
    }
    case 'h': // closed hat
        parts.push_back(Hiss(7500, FilterMode::High, 0.045, 0.3 * g, 0.3));
        break;
    case 'o': // open hat
        parts.push_back(Hiss(7000, FilterMode::High, 0.32, 0.25 * g, 0.3));
        break;
    case 'x': { // crash
        Voice n = Hiss(4500, FilterMode::High, 1.4, 0.35 * g, -0.3);
        n.env.attack = 0.003;
        parts.push_back(n);
        Voice m = Percussive(Wave::Fm, 420 * t, 0.9, 0.08 * g, -0.3);
        // A ratio that is not a whole number puts the FM sidebands off the harmonic series, which
        // is heard as metal rather than as a note.
        m.fmRatio = 1.483;
        m.fmIndex = 5;
        m.fmDecay = 1.0;
        m.highpass = 2000;
        parts.push_back(m);
        break;
    }
    case 'r': { // ride
        Voice m = Percussive(Wave::Fm, 610 * t, 0.7, 0.13 * g, 0.35);
        m.fmRatio = 2.41;
        m.fmIndex = 3;
        m.fmDecay = 0.5;
        m.highpass = 1500;
        parts.push_back(m);
        parts.push_back(Hiss(9000, FilterMode::High, 0.25, 0.1 * g, 0.35));
        break;
    }
    case 't': // low tom
        parts.push_back(Skin(130 * t, 88 * t, 0.12, 0.38, 0.75 * g, -0.25));
        parts.push_back(Hiss(900, FilterMode::Low, 0.05, 0.15 * g, -0.25));
        break;
    case 'm': // mid tom
        parts.push_back(Skin(190 * t, 135 * t, 0.1, 0.3, 0.7 * g, 0.25));
        parts.push_back(Hiss(1200, FilterMode::Low, 0.04, 0.13 * g, 0.25));
        break;
    case 'b': // bongo
        parts.push_back(Skin(460 * t, 380 * t, 0.025, 0.13, 0.5 * g, 0.4));
        break;
    case 'g': // conga
        parts.push_back(Skin(260 * t, 215 * t, 0.03, 0.24, 0.6 * g, -0.4));
        parts.push_back(Hiss(2500, FilterMode::Band, 0.015, 0.12 * g, -0.4));
        break;
    case 'z': { // shaker
        Voice n = Hiss(6500, FilterMode::Band, 0.06, 0.25 * g, 0.45);
        n.env.attack = 0.018;
        parts.push_back(n);
        break;
    }
    case 'w': { // wood block
        Voice m = Percussive(Wave::Fm, 880 * t, 0.06, 0.4 * g, -0.45);
        m.fmRatio = 1.5;
        m.fmIndex = 2.5;
        m.fmDecay = 0.02;
        parts.push_back(m);
        break;
    }
    case 'p': // timpani: a deep, ringing boom
        parts.push_back(Skin(92 * t, 74 * t, 0.25, 1.3, 0.9 * g, 0));
        parts.push_back(Skin(92 * 1.5 * t, 74 * 1.5 * t, 0.25, 0.8, 0.2 * g, 0));
        parts.push_back(Hiss(350, FilterMode::Low, 0.12, 0.35 * g, 0));
        break;
    default:
        return;
    }
    std::uint32_t n = 0;
    for (Voice& v : parts) {
        // Each part gets its own seed. With at most three parts the factor keeps neighbouring hits
        // apart: seed 4 gives 124 to 126, seed 5 starts at 155.
        v.seed = seed * 31u + n++;
        RenderVoice(v, out, at);
    }
}

Stereo RenderSong(const Score& score, bool setLevels) {
    const double tick = score.TickSeconds();
    // Converts positions counted from the song's start, so rounding errors do not add up from hit
    // to hit. At tempo 120 a tick is 60 / 120 / 96 s, so an eighth (48 ticks) is 0.25 s.
    auto frameOf = [&](long ticks) { return Frames(static_cast<double>(ticks) * tick); };
    // Must come to at least one frame, because the fold at the end takes indices modulo this
    // length.
    const std::size_t loop = frameOf(score.ticks);
    const std::size_t tail = Frames(6.0);
    Stereo dry(loop + tail);
    Stereo hall(loop + tail);
    Stereo echo(loop + tail);
    bool anyEcho = false;

    // One counter serves the whole song and starts from 1 on every call, so the same score uses
    // the same seeds each time.
    std::uint32_t seed = 1;
    Stereo sound; // one hit at a time; its buffers are kept from one hit to the next
    for (const Track& track : score.tracks) {
        const Instrument& in = score.instruments[static_cast<std::size_t>(track.instrument)];
        long at = 0;
        for (const TrackPart& part : track.parts) {
            if (part.pattern < 0) {
                at += score.BarTicks() * part.repeat;
                continue;
            }
            const Pattern& p = score.patterns[static_cast<std::size_t>(part.pattern)];
            for (int r = 0; r < part.repeat; ++r) {
                for (const Hit& hit : p.hits) {
                    const std::size_t start = frameOf(at + static_cast<long>(hit.step) * p.stepTicks);
                    sound.left.clear();
                    sound.right.clear();
                    if (in.kit) {
                        for (char d : hit.drums)
                            AddDrum(d, hit.velocity * in.voice.gain, in.tune, ++seed, sound, 0);
                        // Each drum already has its own place between left and right, so the kit's
                        // pan is laid over the finished hit as two gains.
                        if (in.voice.pan != 0.0) {
                            float gl = 1.0f;
                            float gr = 1.0f;
                            PanGains(in.voice.pan, gl, gr);
                            for (std::size_t i = 0; i < sound.Frames(); ++i) {
                                sound.left[i] *= gl;
                                sound.right[i] *= gr;
                            }
                        }
                    } else {
                        for (int note : hit.notes) {
                            Voice v = in.voice;
                            v.freq = MidiToHz(note + part.transpose + 12 * in.octave);
                            // Two steps of 48 ticks at tempo 120 are 0.5 s; a gate of 0.9 holds
                            // the key for 0.45 s of them.
                            v.hold = static_cast<double>(hit.length * p.stepTicks) * tick * in.gate;
                            v.gain = in.voice.gain * hit.velocity;
                            v.seed = ++seed;
                            RenderVoice(v, sound, 0);
                        }
                    }
                    // Whatever rings past the song's end and the tail is too quiet to matter.
                    if (start + sound.Frames() > dry.Frames()) {
                        // The subtraction is unsigned, so `start` must not lie past the buffer;
                        // this holds while score.ticks covers the length of each track.
                        sound.left.resize(dry.Frames() - start);
                        sound.right.resize(dry.Frames() - start);
                    }
                    dry.Mix(sound, start);
                    if (in.reverb > 0.0) hall.Mix(sound, start, static_cast<float>(in.reverb));
                    if (in.echo > 0.0 && score.echoBeats > 0.0) {
                        echo.Mix(sound, start, static_cast<float>(in.echo));
                        anyEcho = true;
                    }
                }
                // Moves on by the written length, not to the end of the last hit, so silence at
                // the end of a pattern counts.
                at += static_cast<long>(p.steps) * p.stepTicks;
            }
        }
    }

    if (anyEcho) {
        const Stereo repeats =
            Echo(echo, score.echoBeats * 60.0 / score.tempo, score.echoFeedback, score.echoTone);
        dry.Mix(repeats, 0);
        hall.Mix(repeats, 0, 0.3f);
    }
    dry.Mix(Reverb(hall, score.reverb), 0);

    // Lay the tail over the start: the song then sounds as if it had been playing before.
    Stereo song(loop);
    for (std::size_t i = 0; i < dry.Frames(); ++i) {
        // With a 10 s loop, the 6 s tail is added to seconds 0 to 6. A loop shorter than the tail
        // is wrapped round more than once.
        song.left[i % loop] += dry.left[i];
        song.right[i % loop] += dry.right[i];
    }
    if (setLevels) {
        RemoveDc(song);
        // The loudest hits are rounded off a little, so that the body of the song can be louder.
        Normalise(song, 0.0, 0.0);
        // Normalising first brings the peak to a known level, so how much gets rounded off does
        // not depend on how loud the mix was.
        SoftLimit(song, 0.55);
        // Limiting a lopsided wave shifts its mean, so DC is removed again, and before the last
        // levelling because the shift also moves the peak.
        RemoveDc(song);
        Normalise(song, -2.0, -15.0);
    }
    return song;
}

} // namespace sfx
