// A few kill trials of the real game (bench/kill_trials.py, seeded so that a failure
// replays): killed at random moments of its play, every save file parses, the next start
// resumes what was saved, no saved profile change is lost and no run is paid twice. The
// bench runs ten thousand of them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace hd {
namespace {

TEST(KillTrials, AFewSeededKillsLoseNothingAndPayNothingTwice) {
    const std::string command = std::string("python3 ") + HD_SOURCE_DATA_DIR +
                                "/../bench/kill_trials.py --trials 6 --jobs 3 --seed 7"
                                " --binary " HD_BINARY_DIR
                                "/hundred-days --data " HD_SOURCE_DATA_DIR " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe) << command;
    std::string output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    const int status = pclose(pipe.release());
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("6 passed, 0 failed"), std::string::npos) << output;
}

}  // namespace
}  // namespace hd
