// Every committed loop joins its end to its start without a click: the step across the
// seam is no bigger than the steps of the music on either side of it.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Tune.h"

namespace hd::sound {
namespace {

namespace fs = std::filesystem;

struct Decoded {
    std::vector<float> Samples;
    int Rate = 0;
};

Decoded decode(const fs::path& file) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        ADD_FAILURE() << file << ": not an Ogg Vorbis file";
        return d;
    }
    d.Rate = static_cast<int>(ov_info(&vf, -1)->rate);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0)
            break;
        d.Samples.insert(d.Samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    return d;
}

// What is wrong with the seam of a loop, or "" when its end runs into its start. A click
// is a jump where the music on each side moves smoothly, so the seam's step is held
// against the largest step in a window around it, and its bend against theirs.
std::string seamFault(const std::vector<float>& s) {
    constexpr size_t window = 48;
    if (s.size() <= 2 * window)
        return "shorter than the window around its seam";
    std::vector<float> w(s.end() - window, s.end());
    w.insert(w.end(), s.begin(), s.begin() + window);
    float around = 0;
    for (size_t i = 1; i < w.size(); ++i) {
        if (i != window)
            around = std::max(around, std::fabs(w[i] - w[i - 1]));
    }
    const float step = std::fabs(w[window] - w[window - 1]);
    const float bend = std::fabs((w[window + 1] - w[window]) - (w[window - 1] - w[window - 2]));
    if (step > 2 * around + 0.004f)
        return "clicks where it starts again (step " + std::to_string(step) + ", around it " +
               std::to_string(around) + ")";
    if (bend > 4 * around + 0.004f)
        return "bends at its seam (" + std::to_string(bend) + ")";
    return "";
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> tuneFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(HD_TUNES_DIR)) {
        if (e.path().extension() == ".tune")
            files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Seam, EveryCommittedLoopJoinsItsStart) {
    const auto files = tuneFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        const std::string name = f.stem().string();
        const Tune tune = ParseTune(name, readFile(f));
        const Decoded d = decode(fs::path(HD_MUSIC_DIR) / (name + ".ogg"));
        ASSERT_GT(d.Rate, 0) << name;
        // The decoder gives back exactly the loop: no padding to hear as a gap.
        EXPECT_EQ(d.Samples.size(), static_cast<size_t>(tune.LoopSeconds() * d.Rate)) << name;
        EXPECT_EQ(seamFault(RenderTune(tune, d.Rate)), "") << name << " as rendered";
        EXPECT_EQ(seamFault(d.Samples), "") << name << ".ogg";
    }
}

TEST(Seam, EveryLoopIsLong) {
    // Heard day after day, or through a long scene, no tune may come round too often.
    for (const auto& f : tuneFiles()) {
        const std::string name = f.stem().string();
        const double seconds = ParseTune(name, readFile(f)).LoopSeconds();
        EXPECT_GE(seconds, 64.0) << name;
        EXPECT_LE(seconds, 96.0) << name;
    }
}

TEST(Seam, AJumpAtTheSeamIsCaught) {
    // A loop cut where a tone is at its height: the check must see the click.
    std::vector<float> s(8000);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f + 1.0f);
    EXPECT_NE(seamFault(s), "");
    // The same tone cut after whole periods joins up.
    s.resize(static_cast<size_t>(2 * 3.14159265 / 0.05 * 20));
    EXPECT_EQ(seamFault(s), "");
}

}  // namespace
}  // namespace hd::sound
