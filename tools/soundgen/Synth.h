#pragma once
// The little synthesiser behind every tune and sound effect: a few waveforms, an ADSR
// envelope, vibrato, and three drums. Notes are added into a sample buffer; with wrap on,
// whatever rings past the end folds back to the start, so a tune loops without a seam.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hd::sound {

enum class Waveform { square50, square25, square12, triangle, saw, sine, noise };

struct Envelope {
    float Attack = 0.01f;   // seconds to full level
    float Decay = 0.1f;     // seconds to the sustain level
    float Sustain = 0.7f;   // level held while the note is down, 0..1
    float Release = 0.08f;  // seconds to silence after the note ends
};

struct Instrument {
    Waveform Wave = Waveform::square50;
    hd::sound::Envelope Envelope;
    float VibratoDepth = 0;  // semitones
    float VibratoRate = 5;   // Hz
    float VibratoDelay = 0.2f;
    float Detune = 0;  // a second voice this many semitones off, 0 = none
};

// The instrument of a name used in tune files ("lead", "bass", ...); throws for unknown ones.
Instrument InstrumentByName(const std::string& name);

struct Buffer {
    int Rate = 32000;
    bool Wrap = false;
    std::vector<float> Samples;
    void Add(size_t index, float v);
};

double MidiToHz(double note);

// Adds one note: start and length in seconds, frequency in Hz, volume 0..1.
void AddNote(Buffer& out, double start, double length, double hz, float volume,
             const Instrument& inst, uint32_t noiseSeed = 1);

// Adds a drum hit: 'k' kick, 's' snare, 'h' closed hat, 'x' open hat.
void AddDrum(Buffer& out, double start, char kind, float volume, uint32_t noiseSeed);

// Keeps the mix within -1..1 with a soft knee instead of hard clipping.
void SoftLimit(std::vector<float>& samples, float drive = 1.0f);

}  // namespace hd::sound
