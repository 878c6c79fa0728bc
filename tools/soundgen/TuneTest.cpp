// The tune language: lengths, repeats, ties and the errors a composer sees.
#include <gtest/gtest.h>

#include "Tune.h"

namespace hd::sound {
namespace {

TEST(Tune, LengthsDotsTiesAndRepeatsAddUp) {
    Tune t = ParseTune("t", "tempo 120\ntrack a lead 0.2\nl8 c4. d [e f]3 g&g4 r2\n");
    const auto& ev = t.Tracks[0].Events;
    // c4. = 144 ticks, d = 48, six eighths from the repeat, g tied to a quarter.
    ASSERT_EQ(ev.size(), 9u);
    EXPECT_EQ(ev[0].Start, 0);
    EXPECT_EQ(ev[1].Start, 144);
    EXPECT_EQ(ev[2].Start, 192);
    EXPECT_EQ(ev[8].Start, 192 + 6 * 48);
    EXPECT_EQ(ev[8].Length, 48 * 7 / 8 + 96);  // the tie adds its full length
    EXPECT_EQ(t.Tracks[0].Length, 144 + 48 + 288 + 144 + 192);
    EXPECT_DOUBLE_EQ(t.LoopSeconds(), t.Tracks[0].Length * 2.0 / ticksPerWhole);
}

TEST(Tune, OctavesAndAccidentals) {
    Tune t = ParseTune("t", "track a lead 0.2\no4 a c+ > c- < b-\n");
    const auto& ev = t.Tracks[0].Events;
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].Note, 69);  // a4 is 440 Hz
    EXPECT_EQ(ev[1].Note, 61);
    EXPECT_EQ(ev[2].Note, 71);
    EXPECT_EQ(ev[3].Note, 70);
}

TEST(Tune, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"track a lead 0.2\nc d\nx\n", "t.tune:3: unexpected 'x'"},
        {"track a lead 0.2\nc5\n", "does not fit the beat grid"},
        {"track a lead 0.2\n[c d\n", "not closed"},
        {"track a kazoo 0.2\nc\n", "unknown instrument 'kazoo'"},
        {"c d e\n", "t.tune:1: music before the first track line"},
        {"track a lead 0.2\nc2\ntrack b bass 0.2\nc4\n", "the same length"},
    };
    for (const auto& c : cases) {
        try {
            ParseTune("t", c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.text << " gave: " << e.what();
        }
    }
}

TEST(Tune, RingingNotesFoldBackOntoTheStart) {
    Tune t = ParseTune("t", "tempo 240\ntrack a pad 0.5\nl4 r r r c\n");
    auto s = RenderTune(t, 8000);
    // The pad's release sounds past the loop's end and must be heard at its start.
    ASSERT_EQ(s.size(), 8000u);
    float start = 0;
    for (size_t i = 0; i < 400; ++i)
        start = std::max(start, std::abs(s[i]));
    EXPECT_GT(start, 0.01f);
}

}  // namespace
}  // namespace hd::sound
