/*
 * Reads the text of a tune into tracks of timed events and renders those into one looping buffer
 * of samples. ParseTune first sorts the lines into tempo, track headers and music, then runs
 * parseSequence over the music collected for each track, so a track may spread over many lines.
 * Time is counted in whole ticks, which lets track lengths be compared exactly, and becomes
 * seconds only in LoopSeconds and RenderTune.
 */
#include "Tune.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace hd::sound {
namespace {

// A read position in the music of one track. src and lineOf must stay the same length, so that an
// error at pos can name the line it came from; past the end, the last line is named.
struct Cursor {
    const std::string& name;
    std::string src;
    std::vector<int> lineOf;  // source line of every character of src
    size_t pos = 0;

    [[noreturn]] void fail(const std::string& why) const {
        int line = pos < lineOf.size() ? lineOf[pos] : (lineOf.empty() ? 0 : lineOf.back());
        throw std::runtime_error(name + ".tune:" + std::to_string(line) + ": " + why);
    }
    bool done() const { return pos >= src.size(); }
    char peek() const { return done() ? '\0' : src[pos]; }
    int number(int fallback) {
        if (!std::isdigit(static_cast<unsigned char>(peek())))
            return fallback;
        int v = 0;
        while (std::isdigit(static_cast<unsigned char>(peek())))
            v = v * 10 + (src[pos++] - '0');
        return v;
    }
};

struct TrackState {
    int octave = 4, length = ticksPerWhole / 8, volume = 12, gate = 7, time = 0;
};

// A number is a fraction of a whole note and must divide ticksPerWhole; without one, fallback
// stands and dots still apply to it. Each dot adds half of the previous addition: "4." is a
// quarter plus an eighth, and "4.." adds a sixteenth more.
int lengthTicks(Cursor& c, int fallback) {
    int ticks = fallback;
    if (std::isdigit(static_cast<unsigned char>(c.peek()))) {
        int n = c.number(0);
        if (n <= 0 || ticksPerWhole % n != 0)
            c.fail("length " + std::to_string(n) + " does not fit the beat grid");
        ticks = ticksPerWhole / n;
    }
    int add = ticks;
    while (c.peek() == '.') {
        ++c.pos;
        if (add % 2)
            c.fail("too many dots");
        add /= 2;
        ticks += add;
    }
    return ticks;
}

// Reads up to the end of src or the ] that closes the current repeat, adding events to t at
// s.time. Changes to s stay in force for the next pass of a repeat and after it: "[c>]2" plays c
// twice, an octave apart, and leaves the octave two higher.
void parseSequence(Cursor& c, TrackState& s, TuneTrack& t, bool drums, int depth) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    while (!c.done()) {
        char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(c.peek())));
        if (std::isspace(static_cast<unsigned char>(ch)) || ch == '|') {
            ++c.pos;
        } else if (ch == '[') {
            ++c.pos;
            size_t begin = c.pos;
            // The count stands after the ], so a first pass on copies only looks for it, and its
            // events and state are thrown away. The body is then read again from begin, once per
            // repetition.
            TrackState probe = s;
            TuneTrack scratch;
            parseSequence(c, probe, scratch, drums, depth + 1);  // find the end and the count
            if (c.peek() != ']')
                c.fail("a repeat is not closed with ]");
            ++c.pos;
            int times = c.number(2);
            size_t after = c.pos;
            for (int i = 0; i < times; ++i) {
                c.pos = begin;
                parseSequence(c, s, t, drums, depth + 1);
                ++c.pos;
            }
            // The last pass ended just after the ], in front of the count, which must not be read
            // again as music.
            c.pos = after;
        } else if (ch == ']') {
            if (depth == 0)
                c.fail("] without [");
            // pos stays on the ], for the caller to check and step over.
            return;
        } else if (ch == 'o') {
            ++c.pos;
            s.octave = c.number(4);
        } else if (ch == '<') {
            ++c.pos;
            --s.octave;
        } else if (ch == '>') {
            ++c.pos;
            ++s.octave;
        } else if (ch == 'l') {
            ++c.pos;
            s.length = lengthTicks(c, s.length);
        } else if (ch == 'v') {
            ++c.pos;
            s.volume = c.number(12);
            if (s.volume > 15)
                c.fail("volume above 15");
        } else if (ch == 'q') {
            ++c.pos;
            s.gate = c.number(7);
            if (s.gate < 1 || s.gate > 8)
                c.fail("gate outside 1..8");
        } else if (ch == 'r') {
            ++c.pos;
            s.time += lengthTicks(c, s.length);
        } else if (ch == '&') {
            // Tie: the previous note goes on for the next length.
            ++c.pos;
            if (t.Events.empty())
                c.fail("& with no note before it");
            if (std::isalpha(
                    static_cast<unsigned char>(c.peek()))) {  // "c4&c8": the same note again
                ++c.pos;
                while (c.peek() == '+' || c.peek() == '#' || c.peek() == '-')
                    ++c.pos;
            }
            int extra = lengthTicks(c, s.length);
            t.Events.back().Length += extra;
            s.time += extra;
        } else if (!drums && ch >= 'a' && ch <= 'g') {
            ++c.pos;
            // Octaves start at c, so a and b lie above g: "o4 c" is 5 * 12 + 0 = 60, and "o4 a" is
            // 69, the 440 Hz note.
            int note = (s.octave + 1) * 12 + semis[ch - 'a'];
            while (c.peek() == '+' || c.peek() == '#' || c.peek() == '-') {
                note += c.peek() == '-' ? -1 : 1;
                ++c.pos;
            }
            int len = lengthTicks(c, s.length);
            // The gate shortens the sound, not the time taken: at q7 a note of 48 ticks sounds for
            // 42, and the next one starts 48 ticks later.
            t.Events.push_back({s.time, len * s.gate / 8, note, s.volume});
            s.time += len;
        } else if (drums && (ch == 'k' || ch == 's' || ch == 'h' || ch == 'x')) {
            ++c.pos;
            int len = lengthTicks(c, s.length);
            // The letter of the drum takes the place of the pitch, and RenderTune casts it back
            // for AddDrum. The gate isn't applied.
            t.Events.push_back({s.time, len, ch, s.volume});
            s.time += len;
        } else {
            c.fail(std::string("unexpected '") + c.peek() + "'");
        }
    }
}

}  // namespace

double Tune::LoopSeconds() const {
    // The first track stands for all, as ParseTune refuses unequal lengths. A whole note is four
    // beats, or 240 / Tempo seconds: 2 s at tempo 120.
    int ticks = Tracks.empty() ? 0 : Tracks.front().Length;
    return ticks * (240.0 / Tempo) / ticksPerWhole;
}

Tune ParseTune(const std::string& name, const std::string& text) {
    Tune tune;
    tune.Name = name;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    struct Pending {
        TuneTrack track;
        std::string src;
        std::vector<int> lines;
    };
    std::vector<Pending> pending;
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(name + ".tune:" + std::to_string(lineNo) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string head;
        if (!(words >> head))
            continue;
        if (head == "tempo") {
            if (!(words >> tune.Tempo) || tune.Tempo <= 0)
                fail("tempo needs a positive number");
        } else if (head == "track") {
            Pending p;
            if (!(words >> p.track.Name >> p.track.Instrument >> p.track.Volume)) {
                fail("track needs a name, an instrument and a volume");
            }
            // Called for its throw alone, so an unknown instrument is refused while parsing and
            // not first at rendering.
            if (p.track.Instrument != "drums")
                InstrumentByName(p.track.Instrument);
            pending.push_back(std::move(p));
        } else {
            if (pending.empty())
                fail("music before the first track line");
            for (char ch : line) {
                pending.back().src.push_back(ch);
                pending.back().lines.push_back(lineNo);
            }
            // Stands for the line break, so digits that end one line don't join digits that open
            // the next.
            pending.back().src.push_back(' ');
            pending.back().lines.push_back(lineNo);
        }
    }
    if (pending.empty())
        fail("a tune needs at least one track");
    for (auto& p : pending) {
        Cursor c{name, p.src, p.lines};
        TrackState s;
        parseSequence(c, s, p.track, p.track.Instrument == "drums", 0);
        p.track.Length = s.time;
        tune.Tracks.push_back(std::move(p.track));
    }
    for (const auto& t : tune.Tracks) {
        if (t.Length != tune.Tracks.front().Length) {
            throw std::runtime_error(name + ".tune: track '" + t.Name + "' lasts " +
                                     std::to_string(t.Length) + " ticks, track '" +
                                     tune.Tracks.front().Name + "' " +
                                     std::to_string(tune.Tracks.front().Length) +
                                     ": a loop needs every track the same length");
        }
    }
    return tune;
}

std::vector<float> RenderTune(const Tune& tune, int rate) {
    Buffer out;
    out.Rate = rate;
    out.Wrap = true;
    out.Samples.assign(static_cast<size_t>(tune.LoopSeconds() * rate), 0.0f);
    const double secondsPerTick = (240.0 / tune.Tempo) / ticksPerWhole;
    uint32_t seed = 1;
    for (const auto& track : tune.Tracks) {
        const bool drums = track.Instrument == "drums";
        Instrument inst = drums ? Instrument{} : InstrumentByName(track.Instrument);
        for (const auto& e : track.Events) {
            float vol = track.Volume * static_cast<float>(e.Volume) / 15.0f;
            // One generator runs through all tracks, so a tune renders the same each time, but
            // inserting an event changes the noise of those after it. The shift by 8 drops the low
            // bits, the least random ones in this kind of generator.
            seed = seed * 1103515245u + 12345u;
            if (drums) {
                AddDrum(out, e.Start * secondsPerTick, static_cast<char>(e.Note), vol, seed >> 8);
            } else {
                AddNote(out, e.Start * secondsPerTick, e.Length * secondsPerTick, MidiToHz(e.Note),
                        vol, inst, seed >> 8);
            }
        }
    }
    // Runs on the finished sum, because the curve isn't linear and limiting notes one by one would
    // give a different mix.
    SoftLimit(out.Samples);
    return out.Samples;
}

}  // namespace hd::sound
