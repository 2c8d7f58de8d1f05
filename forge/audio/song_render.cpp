/*
 * Turns a parsed score into one stereo loop. RenderSong walks the form section by section and
 * hands each matching track to SongMixer, which renders one hit at a time into a scratch buffer
 * and adds it to the dry mix and the hall and echo sends. Pitched notes start from the
 * instrument's own voice, while drum letters go through AddDrum, which builds each drum from a few
 * short voices. Once all hits are placed, the echo is made first, because part of it feeds the
 * hall, then the hall is balanced against the dry mix. Last, the tail is folded over the start and
 * the levels are set.
 */
#include "forge/audio/song_render.h"

#include <algorithm>
#include <cmath>

#include "forge/audio/audio_meter.h"

namespace sfx {

namespace {

// Rounds to the nearest frame. The time must not be negative, because the result is unsigned; Play
// holds its start times at 0 or later for this reason.
std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::floor(seconds * kRate + 0.5));
}

// The hold is set to the decay time, so the key stays down while the drum dies away. Shaped scales
// the two together to keep them equal.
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

Voice Hiss(double cutoff, FilterMode mode, double decay, double gain, double pan) {
    Voice v = Percussive(Wave::Noise, 0.0, decay, gain, pan);
    v.cutoff = cutoff;
    v.filter = mode;
    return v;
}

// A part of a drum made to the kit's measure.
Voice Shaped(Voice v, const KitSound& kit) {
    // Only the ring and the filters change here; the tuning is already in the pitches AddDrum
    // passes. A filter at 0 stays at 0. With bright at 3, a hat's 7500 Hz cutoff would reach 22500
    // and is held at 18000.
    v.env.decay *= kit.decay;
    v.hold *= kit.decay;
    if (v.cutoff > 0.0) v.cutoff = std::min(v.cutoff * kit.bright, 18000.0);
    if (v.highpass > 0.0) v.highpass = std::min(v.highpass * kit.bright, 12000.0);
    return v;
}

} // namespace

void AddDrum(char letter, double velocity, const KitSound& kit, std::uint32_t seed, Stereo& out,
             std::size_t at) {
    // Semitones to a frequency ratio: a tune of 12 gives 2, so the kick falls from 320 to 96 Hz
    // instead of 160 to 48. Only the sine and FM parts are multiplied by it; the noise parts
    // follow the kit's brightness instead.
    const double t = Pow2(kit.tune / 12.0);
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
    // The clap renders its own voices and returns, because they start at different times (0, 11,
    // 22 and 33 ms) while the shared loop at the end starts every part at the same frame.
    case 'c': { // clap: three quick slaps and a short tail
        for (int i = 0; i < 3; ++i) {
            Voice n = Hiss(1300, FilterMode::Band, 0.012, 0.55 * g, -0.1);
            n.resonance = 1.2;
            n.seed = seed + static_cast<std::uint32_t>(i);
            RenderVoice(Shaped(n, kit), out, at + Frames(0.011 * i));
        }
        Voice tail = Hiss(1300, FilterMode::Band, 0.16, 0.45 * g, -0.1);
        tail.resonance = 1.2;
        tail.seed = seed + 7;
        RenderVoice(Shaped(tail, kit), out, at + Frames(0.033));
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
        // A slower attack than the 1 ms of the other drums, so the noise swells in slightly.
        n.env.attack = 0.003;
        parts.push_back(n);
        Voice m = Percussive(Wave::Fm, 420 * t, 0.9, 0.08 * g, -0.3);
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
        // A quieter, shorter partial at one and a half times the main pitch, falling along with it
        // from 138 to 111 Hz when the kit is untuned.
        parts.push_back(Skin(92 * 1.5 * t, 74 * 1.5 * t, 0.25, 0.8, 0.2 * g, 0));
        parts.push_back(Hiss(350, FilterMode::Low, 0.12, 0.35 * g, 0));
        break;
    // An unknown letter adds nothing.
    default:
        return;
    }
    std::uint32_t n = 0;
    for (Voice& v : parts) {
        // Gives each part of one drum its own seed. The multiplication also keeps the parts of
        // drums with neighbouring seeds apart: seed 2 gives 62 and 63, seed 3 gives 93 and 94.
        v.seed = seed * 31u + n++;
        RenderVoice(Shaped(v, kit), out, at);
    }
}

namespace {

// A score's notes made into sound, one hit at a time, into the dry mix and the sends.
class SongMixer {
  public:
    // The three mixes have the same fixed length, which Place relies on. The feel generator starts
    // from a constant, so the same score gets the same unevenness at each render.
    SongMixer(const Score& score, std::size_t frames)
        : dry(frames), hall(frames), echo(frames), score_(score), feel_(0x5EEDu) {}

    // Plays the track from tick `at` of the song.
    void Play(const Track& track, long at) {
        const Instrument& in = score_.instruments[static_cast<std::size_t>(track.instrument)];
        // Pitch of the last single note, or 0 when there is none to slide from. Both values last
        // across the parts of a track but start afresh with each call, so a glide does not cross
        // from one section into the next.
        double lastHz = 0.0;
        long lastEnd = -1; // tick at which the last single note ended, for the glide
        for (const TrackPart& part : track.parts) {
            if (part.pattern < 0) {
                // A rest moves the time on by whole bars: one bar of 3/4 is 3 * 96 * 4 / 4 = 288
                // ticks.
                at += score_.BarTicks() * part.repeat;
                continue;
            }
            const Pattern& p = score_.patterns[static_cast<std::size_t>(part.pattern)];
            for (int r = 0; r < part.repeat; ++r) {
                for (std::size_t h = 0; h < p.hits.size(); ++h) {
                    const Hit& hit = p.hits[h];
                    const long tick = at + static_cast<long>(hit.step) * p.stepTicks;
                    const long end = tick + static_cast<long>(hit.length) * p.stepTicks;
                    // The player's hand: a little early or late, a little louder or softer.
                    const double early = feel_.Next() * score_.humaniseTime;
                    // Each hit draws twice from the one feel generator, first for time and then
                    // for level, and the notes of a chord share both. All tracks use the same
                    // sequence, so adding a hit changes the unevenness of those rendered after it.
                    const double velocity =
                        std::clamp(hit.velocity * (1.0 + feel_.Next() * score_.humaniseLevel), 0.05, 1.2);
                    // A hit at the very start cannot be moved before frame 0.
                    const double startSeconds = std::max(0.0, static_cast<double>(tick) * Tick() + early);
                    sound_.left.clear();
                    sound_.right.clear();
                    if (in.kit) {
                        Drums(in, hit, velocity);
                    } else {
                        // A note slides only if it is single, starts on the exact tick the last
                        // hit was written to end, and that hit was a single note too.
                        const bool joined =
                            in.glide > 0.0 && hit.notes.size() == 1 && lastEnd == tick && lastHz > 0.0;
                        // Looks no further than this pattern, so a pattern's last hit is held for
                        // its gated length.
                        const bool joinsNext = in.glide > 0.0 && h + 1 < p.hits.size() &&
                                               p.hits[h + 1].step == hit.step + hit.length;
                        for (int note : hit.notes) {
                            Voice v = Note(in, note + part.transpose, velocity);
                            // At tempo 120 a quarter note is 96 ticks, or 0.5 s: with a gate of
                            // 0.9 it is held 0.45 s, but the full 0.5 s when the next hit follows
                            // directly.
                            v.hold = static_cast<double>(end - tick) * Tick() * (joinsNext ? 1.0 : in.gate);
                            if (joined) {
                                // Legato: the note slides in from the one before instead of striking.
                                v.freqEnd = v.freq;
                                // Must come after freqEnd has taken the note's own pitch from
                                // freq.
                                v.freq = lastHz;
                                v.glideTime = in.glide;
                                v.env.attack = std::max(v.env.attack, 0.02);
                            }
                            RenderVoice(v, sound_, 0);
                        }
                        // Worked out again from the note, since v.freq may hold the start of a
                        // slide. The sum must match the one in Note, octave included.
                        lastHz = hit.notes.size() == 1
                                     ? MidiToHz(hit.notes[0] + part.transpose + 12 * in.octave)
                                     : 0.0;
                        lastEnd = end;
                    }
                    Place(in, Frames(startSeconds));
                }
                // Moves on by the pattern's full length, so silent steps at its end count.
                at += static_cast<long>(p.steps) * p.stepTicks;
            }
        }
    }

    Stereo dry;
    Stereo hall;
    Stereo echo;
    bool anyEcho = false;

  private:
    double Tick() const { return score_.TickSeconds(); }

    // The instrument's voice for one note: an accent opens the tone, a soft note closes it.
    Voice Note(const Instrument& in, int note, double velocity) {
        Voice v = in.voice;
        v.freq = MidiToHz(note + 12 * in.octave);
        v.gain = in.voice.gain * velocity;
        // A velocity of 0.75 leaves the tone as it is. At velocity 1.0 and tone 1 the factor is
        // 2^(0.25 / 0.55), about 1.37, so a 2000 Hz cutoff opens to about 2740 Hz. The FM index
        // below moves by half as many octaves.
        const double open = Pow2(in.tone * (velocity - 0.75) / 0.55);
        if (v.cutoff > 0.0) v.cutoff = std::min(v.cutoff * open, 18000.0);
        if (v.cutoffEnd > 0.0) v.cutoffEnd = std::min(v.cutoffEnd * open, 18000.0);
        v.fmIndex *= Pow2(0.5 * in.tone * (velocity - 0.75) / 0.55);
        v.brightness = std::clamp(v.brightness + 0.25 * in.tone * (velocity - 0.75), 0.0, 1.0);
        v.seed = ++seed_;
        return v;
    }

    void Drums(const Instrument& in, const Hit& hit, double velocity) {
        // AddDrum takes no volume, so the kit's volume is carried in the velocity.
        for (char d : hit.drums)
            AddDrum(d, velocity * in.voice.gain, in.drums, ++seed_, sound_, 0);
        // Shifts the whole kit, on top of the place each drum has in it.
        if (in.voice.pan != 0.0) {
            float gl = 1.0f;
            float gr = 1.0f;
            PanGains(in.voice.pan, gl, gr);
            for (std::size_t i = 0; i < sound_.Frames(); ++i) {
                sound_.left[i] *= gl;
                sound_.right[i] *= gr;
            }
        }
    }

    void Place(const Instrument& in, std::size_t start) {
        // Also keeps the subtractions below from wrapping around, as the frame counts are
        // unsigned.
        if (start >= dry.Frames()) return;
        // Whatever rings past the song's end and the tail is too quiet to matter.
        if (start + sound_.Frames() > dry.Frames()) {
            sound_.left.resize(dry.Frames() - start);
            sound_.right.resize(dry.Frames() - start);
        }
        dry.Mix(sound_, start);
        if (in.reverb > 0.0) hall.Mix(sound_, start, static_cast<float>(in.reverb));
        // The flag is set only when something was really sent, so RenderSong can skip the echo
        // otherwise.
        if (in.echo > 0.0 && score_.echoBeats > 0.0) {
            echo.Mix(sound_, start, static_cast<float>(in.echo));
            anyEcho = true;
        }
    }

    // Held by reference: the score must outlive the mixer.
    const Score& score_;
    Noise feel_;
    std::uint32_t seed_ = 1;
    Stereo sound_; // one hit at a time; its buffers are kept from one hit to the next
};

} // namespace

Stereo RenderSong(const Score& score, bool setLevels, SongFigures* figures) {
    const double tick = score.TickSeconds();
    // Converts a whole tick count at once, so rounding errors do not add up along the song.
    auto frameOf = [&](long ticks) { return Frames(static_cast<double>(ticks) * tick); };
    // Four bars of 4/4 at tempo 96 are 1536 ticks, or 10 s. The loop must be at least one frame
    // long, because the fold below takes positions modulo it.
    const std::size_t loop = frameOf(score.ticks);
    const std::size_t tail = Frames(6.0);
    SongMixer mixer(score, loop + tail);

    long at = 0;
    // A section that returns in the form is rendered again, and gets a new unevenness because the
    // feel generator runs on.
    for (int n : score.form) {
        for (const Track& track : score.tracks) {
            if (track.section == n) mixer.Play(track, at);
        }
        at += score.sections[static_cast<std::size_t>(n)].ticks;
    }

    Stereo& dry = mixer.dry;
    if (mixer.anyEcho) {
        // Beats are quarter notes here: 0.75 beats at tempo 96 is about 0.47 s.
        const Stereo repeats =
            Echo(mixer.echo, score.echoBeats * 60.0 / score.tempo, score.echoFeedback, score.echoTone);
        dry.Mix(repeats, 0);
        // Has to happen before the reverb is made, so that the repeats ring in the hall too.
        mixer.hall.Mix(repeats, 0, 0.3f);
    }
    // The hall's return is set against the dry mix it belongs to, so that it stays under it.
    Stereo wet = Reverb(mixer.hall, score.reverb);
    const double dryLoudness = IntegratedLoudness(dry);
    double wetLoudness = IntegratedLoudness(wet);
    // At -100 or below a mix counts as silent; there is then no balance to set and the return
    // stays unscaled.
    if (wetLoudness > -100.0 && dryLoudness > -100.0) {
        // With a level of -14, a dry mix at -20 and a return at -26, the gain is -14 - (-6) = -8
        // dB, which puts the return at -34, 14 under the dry mix.
        const double gainDb = score.reverbLevel - (wetLoudness - dryLoudness);
        Scale(wet, DbToGain(gainDb));
        wetLoudness += gainDb; // loudness follows a gain exactly
    }
    dry.Mix(wet, 0);
    if (figures) {
        figures->seconds = score.Seconds();
        // Sorted because unique drops only neighbouring duplicates: the form A B A C, as 0 1 0 2,
        // becomes 0 0 1 2 and counts 3 sections.
        std::vector<int> distinct = score.form;
        std::sort(distinct.begin(), distinct.end());
        figures->sections =
            static_cast<int>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
        figures->reverbDb = wetLoudness > -100.0 ? wetLoudness - dryLoudness : -120.0;
        figures->decay = ReverbDecaySeconds(score.reverb);
    }

    // Lay the tail over the start: the song then sounds as if it had been playing before.
    Stereo song(loop);
    // The modulo wraps as often as needed, so a loop shorter than the tail works as well: a 2 s
    // loop with its 6 s tail is laid over itself four times.
    for (std::size_t i = 0; i < dry.Frames(); ++i) {
        song.left[i % loop] += dry.left[i];
        song.right[i % loop] += dry.right[i];
    }
    // Done after the fold, since the tail adds to the loudness and peaks of the start.
    if (setLevels) {
        RemoveDc(song);
        SetLoudness(song, kSongLoudness, kSongRenderPeak, true);
    }
    // Measured on the finished loop, after any levelling. A loop of one frame has no steps, and
    // both figures keep the values they had.
    if (figures && loop > 1) {
        std::vector<float> steps(loop - 1);
        for (std::size_t i = 1; i < loop; ++i)
            steps[i - 1] = std::fabs(song.left[i] - song.left[i - 1]);
        // Puts the median in place without a full sort. It is taken from the left channel alone,
        // while the seam is the larger step of the two channels.
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2),
                         steps.end());
        figures->medianStep = steps[steps.size() / 2];
        figures->seamStep = std::max(std::fabs(song.left.front() - song.left.back()),
                                     std::fabs(song.right.front() - song.right.back()));
    }
    return song;
}

} // namespace sfx
