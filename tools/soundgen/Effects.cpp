#include "Effects.h"

#include <cmath>

#include "Synth.h"

namespace hd::sound {
namespace {

Buffer buffer(double seconds, bool wrap = false) {
    Buffer b;
    b.Rate = EffectRate;
    b.Wrap = wrap;
    b.Samples.assign(static_cast<size_t>(seconds * EffectRate), 0.0f);
    return b;
}

Instrument blip(Waveform w, float decay, float sustain = 0, float release = 0.03f) {
    Instrument i;
    i.Wave = w;
    i.Envelope = {0.002f, decay, sustain, release};
    return i;
}

// C major pentatonic steps, rising: the notes of a spec gauge filling up.
constexpr int stepNotes[] = {72, 74, 76, 79, 81, 84, 86, 88};

Effect make(const std::string& name, Buffer b, float drive = 1.0f) {
    SoftLimit(b.Samples, drive);
    return {name, std::move(b.Samples)};
}

}  // namespace

std::vector<Effect> MakeEffects() {
    std::vector<Effect> out;

    {  // Dice rattling in the cup: a loop of irregular clicks, seamless.
        Buffer b = buffer(0.8, true);
        const double times[] = {0.0, 0.07, 0.16, 0.21, 0.33, 0.41, 0.47, 0.58, 0.66, 0.74};
        uint32_t seed = 7;
        for (double t : times) {
            seed = seed * 1103515245u + 12345u;
            AddDrum(b, t, 'h', 0.55f, seed >> 8);
            AddNote(b, t, 0.015, 1800 + (seed >> 20) % 900, 0.18f, blip(Waveform::square12, 0.02f),
                    seed);
        }
        out.push_back(make("dice_roll", b));
    }
    {  // The die lands: a knock and a small bright ping.
        Buffer b = buffer(0.45);
        AddDrum(b, 0, 'k', 0.5f, 3);
        AddNote(b, 0.02, 0.12, MidiToHz(84), 0.25f, InstrumentByName("bell"));
        out.push_back(make("dice_stop", b));
    }
    for (int i = 0; i < 8; ++i) {  // Rising steps.
        Buffer b = buffer(0.3);
        AddNote(b, 0, 0.08, MidiToHz(stepNotes[i]), 0.3f, blip(Waveform::square25, 0.1f, 0.2f));
        out.push_back(make("step_" + std::to_string(i), b));
    }
    {  // A gauge moving: a short upward chirp.
        Buffer b = buffer(0.25);
        for (int i = 0; i < 5; ++i) {
            AddNote(b, i * 0.03, 0.03, MidiToHz(64 + i * 2), 0.2f, blip(Waveform::square25, 0.03f));
        }
        out.push_back(make("gauge", b));
    }
    {  // A gauge full: a bright major arpeggio.
        Buffer b = buffer(0.7);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            AddNote(b, i * 0.06, 0.25, MidiToHz(notes[i]), 0.22f, InstrumentByName("bell"));
        }
        out.push_back(make("gauge_full", b));
    }
    {  // Money counting: two quick high coins.
        Buffer b = buffer(0.35);
        AddNote(b, 0, 0.05, MidiToHz(88), 0.25f, blip(Waveform::square50, 0.05f));
        AddNote(b, 0.06, 0.18, MidiToHz(93), 0.25f, blip(Waveform::square50, 0.2f, 0.1f));
        out.push_back(make("coin", b));
    }
    {  // A mission shown: a soft two-note chime.
        Buffer b = buffer(0.8);
        AddNote(b, 0, 0.2, MidiToHz(79), 0.25f, InstrumentByName("bell"));
        AddNote(b, 0.12, 0.4, MidiToHz(84), 0.25f, InstrumentByName("bell"));
        out.push_back(make("mission", b));
    }
    {  // Something unlocked: a sparkle running up two octaves.
        Buffer b = buffer(1.2);
        const int notes[] = {72, 76, 79, 83, 84, 88, 91, 96};
        for (int i = 0; i < 8; ++i) {
            AddNote(b, i * 0.05, 0.3, MidiToHz(notes[i]), 0.18f, InstrumentByName("bell"));
        }
        AddNote(b, 0.4, 0.5, MidiToHz(60), 0.25f, InstrumentByName("pad"));
        out.push_back(make("unlock", b));
    }
    {  // Fanfare: a short brass call over a drum roll.
        Buffer b = buffer(2.4);
        const int notes[] = {67, 67, 67, 72, 76, 79};
        const double times[] = {0, 0.15, 0.3, 0.45, 0.9, 1.2};
        const double lens[] = {0.1, 0.1, 0.1, 0.4, 0.25, 0.9};
        for (int i = 0; i < 6; ++i) {
            AddNote(b, times[i], lens[i], MidiToHz(notes[i]), 0.25f, InstrumentByName("brass"));
            AddNote(b, times[i], lens[i], MidiToHz(notes[i] - 12), 0.15f,
                    InstrumentByName("square"));
        }
        for (int i = 0; i < 10; ++i)
            AddDrum(b, i * 0.045, 's', 0.2f, 11 + i);
        AddDrum(b, 1.2, 'k', 0.5f, 5);
        AddDrum(b, 1.2, 'x', 0.3f, 6);
        out.push_back(make("fanfare", b));
    }
    {  // The lottery drum spinning: a seamless ticking loop.
        Buffer b = buffer(0.6, true);
        for (int i = 0; i < 6; ++i) {
            AddNote(b, i * 0.1, 0.03, MidiToHz(i % 2 ? 81 : 76), 0.2f,
                    blip(Waveform::square25, 0.04f));
            AddDrum(b, i * 0.1, 'h', 0.25f, 21 + i);
        }
        out.push_back(make("lottery", b));
    }
    {  // Popup paging: a low and a high click.
        Buffer l = buffer(0.15), r = buffer(0.15);
        AddNote(l, 0, 0.04, MidiToHz(67), 0.3f, blip(Waveform::square25, 0.05f));
        AddNote(r, 0, 0.04, MidiToHz(74), 0.3f, blip(Waveform::square25, 0.05f));
        out.push_back(make("popup_left", l));
        out.push_back(make("popup_right", r));
    }
    {  // Closing: a falling pair.
        Buffer b = buffer(0.25);
        AddNote(b, 0, 0.05, MidiToHz(79), 0.25f, blip(Waveform::triangle, 0.06f));
        AddNote(b, 0.06, 0.08, MidiToHz(72), 0.25f, blip(Waveform::triangle, 0.08f));
        out.push_back(make("close", b));
    }
    {  // A check failed: two falling minor notes over a dull thud, a little sour.
        Buffer b = buffer(0.9);
        AddDrum(b, 0, 'k', 0.45f, 31);
        AddNote(b, 0, 0.18, MidiToHz(67), 0.24f, InstrumentByName("square"));
        AddNote(b, 0.2, 0.45, MidiToHz(63), 0.24f, InstrumentByName("square"));
        AddNote(b, 0.2, 0.45, MidiToHz(62), 0.12f, blip(Waveform::saw, 0.4f, 0.3f));
        out.push_back(make("check_fail", b));
    }
    {  // A heart lost: a heartbeat, then a low tone that sinks away.
        Buffer b = buffer(1.2);
        AddDrum(b, 0, 'k', 0.6f, 41);
        AddDrum(b, 0.16, 'k', 0.45f, 42);
        Instrument sink = blip(Waveform::triangle, 0.6f, 0.4f, 0.2f);
        sink.VibratoDepth = 0.3f;
        sink.VibratoDelay = 0.1f;
        AddNote(b, 0.35, 0.6, MidiToHz(57), 0.3f, sink);
        AddNote(b, 0.35, 0.6, MidiToHz(45), 0.2f, InstrumentByName("bass"));
        out.push_back(make("heart_lost", b));
    }
    {  // A button tap: one short soft tick.
        Buffer b = buffer(0.1);
        AddNote(b, 0, 0.025, MidiToHz(84), 0.25f, blip(Waveform::triangle, 0.03f));
        out.push_back(make("tap", b));
    }
    return out;
}

}  // namespace hd::sound
