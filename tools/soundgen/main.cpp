// soundgen: writes data/Music/*.ogg from the tune files and data/Sound/*.wav from the
// effect recipes. Same sources, same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Effects.h"
#include "OggWriter.h"
#include "Tune.h"
#include "WavWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr int musicRate = 22050;
constexpr float musicQuality = 0.0f;

// Exit code 2 marks a bad command line; a run that throws exits with 1.
int usage() {
    std::fputs("usage: soundgen --tunes DIR --out DATA_DIR [--only NAME]\n", stderr);
    return 2;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Peak and loudness, so a tune too quiet or clipping shows at once.
std::string levels(const std::vector<float>& s) {
    double peak = 0, sum = 0;
    for (float v : s) {
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
        // Squares are summed in double because a float total would lose small ones over a minute's
        // 1.3 million samples.
        sum += static_cast<double>(v) * v;
    }
    // No samples would mean dividing zero by zero, so that case reports 0. Samples 0.5 and -0.5
    // give peak 0.50 and rms 0.500.
    double rms = s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    char buf[64];
    std::snprintf(buf, sizeof buf, "peak %.2f, rms %.3f", peak, rms);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path tunes, out;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A flag given last, without its value, fails the bounds test and ends in usage. The ++i
        // steps over the value so it is not read as a flag.
        if (a == "--tunes" && i + 1 < argc)
            tunes = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else
            return usage();
    }
    if (tunes.empty() || out.empty())
        return usage();
    try {
        fs::create_directories(out / "Music");
        fs::create_directories(out / "Sound");
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(tunes)) {
            if (e.path().extension() == ".tune")
                files.push_back(e.path());
        }
        // The directory iterator promises no order, so sorting keeps the order of work and
        // progress lines steady between runs.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            // The stem is the tune's name throughout: theme.tune is picked by --only theme and
            // becomes Music/theme.ogg.
            std::string name = f.stem().string();
            if (!only.empty() && only != name)
                continue;
            auto tune = hd::sound::ParseTune(name, readFile(f));
            auto samples = hd::sound::RenderTune(tune, musicRate);
            hd::sound::WriteOgg(out / "Music" / (name + ".ogg"), samples, musicRate, musicQuality,
                                name);
            std::fprintf(stderr, "Music/%s: %.1f s, %s\n", name.c_str(), tune.LoopSeconds(),
                         levels(samples).c_str());
        }
        // The --only name filters effects as well, so a tune and an effect that share a name are
        // both written.
        for (const auto& fx : hd::sound::MakeEffects()) {
            if (!only.empty() && only != fx.Name)
                continue;
            hd::sound::WriteWav(out / "Sound" / (fx.Name + ".wav"), fx.Samples,
                                hd::sound::EffectRate);
        }
    } catch (const std::exception& e) {
        // The first exception ends the whole run: a tune that fails to parse stops the later tunes
        // and every effect, while files already written stay.
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
