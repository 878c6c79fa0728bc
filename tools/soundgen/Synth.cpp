/*
 * Adds notes and drum hits, sample by sample, into a Buffer. AddNote advances a phase by the
 * pitch, reads a waveform at that phase and scales it by the envelope; AddDrum shapes a sine,
 * noise or both with a falling curve. Both place their samples through Buffer::Add, which sums
 * them with what is already there and decides what happens past the end. Noise comes from a
 * generator seeded per call, so equal arguments add equal sound.
 */
#include "Synth.h"

#include <cmath>
#include <stdexcept>

namespace hd::sound {
namespace {

constexpr double twoPi = 6.283185307179586;

// 16-bit Galois LFSR, the classic chip-sound noise; deterministic from its seed.
struct Noise {
    uint32_t state;
    // Only the low 16 bits of the seed count, and setting bit 0 keeps the state from being zero,
    // where the register would stay stuck. Seeds 2 and 3 therefore give the same noise.
    explicit Noise(uint32_t seed) : state((seed & 0xFFFF) | 1) {}
    float Next() {
        uint32_t bit = state & 1;
        state >>= 1;
        if (bit)
            state ^= 0xB400;
        return (state & 1) ? 1.0f : -1.0f;
    }
};

// held and lastPhase belong to the caller and carry the noise from one sample to the next; the
// other waveforms leave them alone. Results lie in -1..1.
float waveAt(Waveform w, double phase, Noise& noise, float& held, double& lastPhase) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Waveform::square50:
            return p < 0.5 ? 1.0f : -1.0f;
        case Waveform::square25:
            return p < 0.25 ? 1.0f : -1.0f;
        case Waveform::square12:
            return p < 0.125 ? 1.0f : -1.0f;
        case Waveform::triangle:
            return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Waveform::saw:
            return static_cast<float>(2 * p - 1);
        case Waveform::sine:
            return static_cast<float>(std::sin(twoPi * p));
        case Waveform::noise:
            // A new noise value once per cycle, so pitch still colours the noise.
            if (p < lastPhase)
                held = noise.Next();
            lastPhase = p;
            return held;
    }
    return 0;
}

// A note that ends early is released from the level it had reached, not from Sustain. With the
// "lead" envelope and a length of 0.07 s, the level at the end is 1 - 0.4 * 0.5 = 0.8; 0.05 s
// later half the release is gone, which gives 0.4.
float envelopeAt(const Envelope& e, double t, double length) {
    auto level = [&](double u) -> double {
        if (u < e.Attack)
            return e.Attack > 0 ? u / e.Attack : 1.0;
        u -= e.Attack;
        if (u < e.Decay)
            return 1.0 - (1.0 - e.Sustain) * (u / e.Decay);
        return e.Sustain;
    };
    if (t < length)
        return static_cast<float>(level(t));
    double r = t - length;
    if (r >= e.Release)
        return 0;
    return static_cast<float>(level(length) * (1.0 - r / e.Release));
}

}  // namespace

void Buffer::Add(size_t index, float v) {
    if (Samples.empty())
        return;
    if (index >= Samples.size()) {
        if (!Wrap)
            return;
        // In a wrapped buffer of 1000 samples, index 1010 lands on 10. The empty check above keeps
        // this from dividing by zero.
        index %= Samples.size();
    }
    Samples[index] += v;
}

// Note 69 is 440 Hz and 12 notes make an octave: 57 gives 220 Hz, 81 gives 880 Hz.
double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Instrument InstrumentByName(const std::string& name) {
    Instrument i;
    if (name == "lead") {
        i.Wave = Waveform::square25;
        i.Envelope = {0.01f, 0.12f, 0.6f, 0.1f};
        i.VibratoDepth = 0.15f;
    } else if (name == "flute") {
        i.Wave = Waveform::triangle;
        i.Envelope = {0.04f, 0.1f, 0.8f, 0.15f};
        i.VibratoDepth = 0.2f;
        i.VibratoRate = 5.5f;
    } else if (name == "bell") {
        i.Wave = Waveform::sine;
        i.Envelope = {0.002f, 0.6f, 0.0f, 0.3f};
        i.Detune = 12.02f;
    } else if (name == "organ") {
        i.Wave = Waveform::square50;
        i.Envelope = {0.03f, 0.2f, 0.8f, 0.25f};
        i.Detune = 12.0f;
    } else if (name == "pluck") {
        i.Wave = Waveform::square12;
        i.Envelope = {0.002f, 0.18f, 0.15f, 0.06f};
    } else if (name == "pad") {
        i.Wave = Waveform::triangle;
        i.Envelope = {0.25f, 0.3f, 0.7f, 0.4f};
        i.Detune = 0.08f;
    } else if (name == "bass") {
        i.Wave = Waveform::triangle;
        i.Envelope = {0.005f, 0.1f, 0.8f, 0.05f};
    } else if (name == "brass") {
        i.Wave = Waveform::saw;
        i.Envelope = {0.03f, 0.15f, 0.7f, 0.1f};
        i.VibratoDepth = 0.1f;
    } else if (name == "square") {
        i.Wave = Waveform::square50;
        i.Envelope = {0.005f, 0.08f, 0.7f, 0.05f};
    } else {
        throw std::runtime_error("unknown instrument '" + name + "'");
    }
    return i;
}

void AddNote(Buffer& out, double start, double length, double hz, float volume,
             const Instrument& inst, uint32_t noiseSeed) {
    const double total = length + inst.Envelope.Release;
    const size_t first = static_cast<size_t>(std::llround(start * out.Rate));
    const size_t count = static_cast<size_t>(std::llround(total * out.Rate));
    Noise noise(noiseSeed);
    float held = 1;
    double lastPhase = 0, phase = 0, phase2 = 0;
    const double ratio2 = inst.Detune != 0 ? std::pow(2.0, inst.Detune / 12.0) : 0;
    for (size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / out.Rate;
        double f = hz;
        if (inst.VibratoDepth > 0 && t > inst.VibratoDelay) {
            f *= std::pow(2.0, inst.VibratoDepth / 12.0 *
                                   std::sin(twoPi * inst.VibratoRate * (t - inst.VibratoDelay)));
        }
        // Summing small steps instead of computing hz * t keeps the wave continuous while vibrato
        // changes f.
        phase += f / out.Rate;
        float v = waveAt(inst.Wave, phase, noise, held, lastPhase);
        if (ratio2 > 0) {
            phase2 += f * ratio2 / out.Rate;
            // The second voice of a noise instrument is a square wave, so it draws nothing from
            // the noise generator and dummy is never read.
            double dummy = 0;
            v = 0.6f * v +
                0.4f * waveAt(inst.Wave == Waveform::noise ? Waveform::square50 : inst.Wave, phase2,
                              noise, held, dummy);
        }
        out.Add(first + n, v * volume * envelopeAt(inst.Envelope, t, length));
    }
}

void AddDrum(Buffer& out, double start, char kind, float volume, uint32_t noiseSeed) {
    Noise noise(noiseSeed);
    const size_t first = static_cast<size_t>(std::llround(start * out.Rate));
    double length = kind == 'k' ? 0.25 : kind == 's' ? 0.18 : kind == 'x' ? 0.3 : 0.05;
    const size_t count = static_cast<size_t>(length * out.Rate);
    double phase = 0;
    float lp = 0;
    for (size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / out.Rate;
        // Runs from 1 towards 0 over the hit, so the tail fades out instead of being cut off; the
        // powers of it below make the fade steeper.
        const float fall = static_cast<float>(1.0 - t / length);
        float v = 0;
        // The pitch starts at 170 Hz and nears 50 Hz: after 0.1 s it is about 56 Hz.
        if (kind == 'k') {
            // A sine whose pitch drops fast: the thump of a kick.
            phase += (50.0 + 120.0 * std::exp(-t * 30.0)) / out.Rate;
            v = static_cast<float>(std::sin(twoPi * phase)) * fall * fall;
        } else if (kind == 's') {
            phase += 190.0 / out.Rate;
            v = (0.55f * noise.Next() + 0.45f * static_cast<float>(std::sin(twoPi * phase))) *
                fall * fall * fall;
        } else {
            // Hats: noise with the low end taken off.
            float x = noise.Next();
            // lp trails x as a one-pole low-pass, so subtracting it leaves the high part.
            lp += 0.35f * (x - lp);
            v = (x - lp) * fall * fall * 0.6f;
        }
        out.Add(first + n, v * volume);
    }
}

void SoftLimit(std::vector<float>& samples, float drive) {
    for (float& s : samples) {
        float x = s * drive;
        s = x / (1.0f + std::fabs(x) * 0.6f) * 1.0f;
    }
}

}  // namespace hd::sound
