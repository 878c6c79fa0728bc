/*
 * Runs scripts through the story tracer and compares its printed text: the header, the played
 * lines with their script line numbers, and the outcome. Arguments go through ParseStoryTraceArgs
 * into options, and TraceStory writes to a string stream. Faults in the arguments throw
 * std::invalid_argument, faults in the script StoryError.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "story/StoryError.h"
#include "story/StoryTrace.h"

namespace hd {
namespace {

std::string trace(const std::string& script, const std::vector<std::string>& args) {
    // s.txt takes the place of the script's path argument. The script text itself is handed over
    // directly, and the name turns up in error messages as the story's name.
    std::vector<std::string> all = {"s.txt"};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream out;
    TraceStory(script, ParseStoryTraceArgs(all), out);
    return out.str();
}

TEST(StoryTrace, PrintsHeaderPlayedLinesAndOutcome) {
    const std::string script =
        "\n\n// 練習の日\nmeta 修行 gym daily\n0 < よーし！ !\nsave\nifDead "
        "{player}は力尽きた\n"
        "check body\nsuccess\n{target}が見ていた\ngauge body energy\nfail\n1 ( 大丈夫かな\nload\n";
    EXPECT_EQ(trace(script, {"--player", "ハル", "--target", "ミオ", "--checks", "f,success"}),
              "Title: 修行\n"
              "Background: gym\n"
              "Music: daily\n"
              "Curtain: false\n"
              "Actor: 0 1\n"
              "5: text hero=0 balloon=\"<\" emoticon=\"!\" \"よーし！\" (shown at start)\n"
              "8: check body -> fail\n"
              "13: text hero=1 balloon=\"(\" emoticon=\"\" \"(大丈夫かな)\"\n"
              "8: check body -> success\n"
              "10: text narration \"ミオが見ていた\"\n"
              "11: gauge lifes=energy specs=body\n"
              "DeadMessage: \"ハルは力尽きた\"\n"
              "CheckResult: done\n");
    // Missing answers fail; a retry that never succeeds is cut short.
    std::string endless = trace(script, {});
    EXPECT_NE(endless.find("stopped after 10000 lines"), std::string::npos);
    EXPECT_EQ(trace("music off\ncheck luck\nsuccess\nfail\nbg castle\ngoal 到達",
                    {"--order", "luck,body"}),
              "Title: (none)\nBackground: (none)\nMusic: (silent)\nCurtain: false\n"
              "Actor: (none)\n1: music off (first line: never played)\n"
              "2: check luck -> fail\n5: bg castle\n6: goal \"到達\"\nDeadMessage: "
              "\"\"\nCheckResult: done\n");
}

TEST(StoryTrace, PartsSpeakAsHeroZeroAndOneUnlessGivenOthers) {
    const std::string script = "{player} < 行こう\n{target} < うん ^";
    const std::string plain = trace(script, {});
    EXPECT_NE(plain.find("Actor: 0 1\n"), std::string::npos) << plain;
    const std::string given = trace(script, {"--player-id", "5", "--target-id", "3"});
    EXPECT_NE(given.find("2: text hero=3 balloon=\"<\" emoticon=\"^\" \"うん\""), std::string::npos)
        << given;
}

TEST(StoryTrace, FloorOptionPicksThePlaceWord) {
    MainTextMaster texts;
    texts.Floor = {"森", "洞窟"};
    auto traced = [&](std::vector<std::string> args) {
        StoryTraceOptions options = ParseStoryTraceArgs(args);
        // FloorWord writes the chosen word into the options, so it has to run after parsing and
        // before the trace. The option counts from 1: with two words, 2 is the last one and 3
        // throws.
        FloorWord(options, texts);
        std::ostringstream out;
        TraceStory("{floor}の朝\nmusic off", options, out);
        return out.str();
    };
    EXPECT_NE(traced({"s.txt"}).find("\"森の朝\""), std::string::npos);  // the first by default
    EXPECT_NE(traced({"s.txt", "--floor", "2"}).find("\"洞窟の朝\""), std::string::npos);
    EXPECT_THROW(traced({"s.txt", "--floor", "3"}), std::invalid_argument);
}

TEST(StoryTrace, ErrorsNameTheFileLine) {
    try {
        trace("\n\nfadeIn\ncheck power", {});
        ADD_FAILURE() << "no error";
    } catch (const StoryError& e) {
        EXPECT_STREQ(e.what(),
                     "story s.txt, line 4: check needs a spec (visual, body, intel or "
                     "luck), not 'power'");
    }
    // Each list has a single fault that the argument parser must refuse by itself, without a
    // script: no path, two paths, an option without its value, an unknown option, or a bad value
    // such as floor 0.
    const std::vector<std::string> bad[] = {
        {},
        {"a.txt", "b.txt"},
        {"a.txt", "--order", "visual,power"},
        {"a.txt", "--checks", "s,x"},
        {"a.txt", "--player"},
        {"a.txt", "--target-id", "-1"},
        {"a.txt", "--player-id", "2x"},
        {"a.txt", "--speed", "2"},
        {"a.txt", "--floor", "0"},
        {"a.txt", "--floor", "two"},
    };
    for (const auto& args : bad) {
        EXPECT_THROW(ParseStoryTraceArgs(args), std::invalid_argument) << args.size();
    }
}

}  // namespace
}  // namespace hd
