#pragma once
// A tune as data: a tempo and a few tracks written in a small music macro language
// (notes c d e f g a b with + or - and a length, r rests, o octave, < > octave steps,
// l default length, v volume 0-15, q gate 1-8, & ties ("c4&8" or "c4&c8"), [ ... ]n repeats
// (twice without n), drums k kick, s snare, h hat, x open hat).
// All tracks must be the same length, the length of one loop.
#include <string>
#include <vector>

#include "Synth.h"

namespace hd::sound {

constexpr int ticksPerWhole = 384;

struct TuneEvent {
    int Start = 0;    // ticks
    int Length = 0;   // ticks the note is held
    int Note = 0;     // midi note number, or the drum letter for drum tracks
    int Volume = 12;  // 0..15
};

struct TuneTrack {
    std::string Name;
    std::string Instrument;  // an instrument name, or "drums"
    float Volume = 0.3f;
    std::vector<TuneEvent> Events;
    int Length = 0;  // ticks
};

struct Tune {
    std::string Name;
    double Tempo = 100;  // quarter notes per minute
    std::vector<TuneTrack> Tracks;
    double LoopSeconds() const;
};

// Parses a tune file's text; errors name the file, the line and what is wrong.
Tune ParseTune(const std::string& name, const std::string& text);

// Renders one loop of the tune, mono, with the ringing end folded onto the start.
std::vector<float> RenderTune(const Tune& tune, int rate);

}  // namespace hd::sound
