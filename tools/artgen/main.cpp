// artgen: draws every picture of the game into data/ (and the hall layout beside the
// hall picture). The same source always writes the same bytes.
//
//   artgen --out DIR                 write everything below DIR
//   artgen --contact FILE [--only P] write a 2× contact sheet of the pictures (paths
//                                    starting with P; --scale N for another zoom)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "Catalog.h"
#include "Png.h"

namespace {

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

int usage() {
    std::fputs("usage: artgen --out DIR | artgen --contact FILE.png [--only PREFIX]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, contact, only;
    int scale = 2;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc)
            return usage();
        if (a == "--out")
            out = argv[++i];
        else if (a == "--contact")
            contact = argv[++i];
        else if (a == "--only")
            only = argv[++i];
        else if (a == "--scale")
            scale = std::stoi(argv[++i]);
        else
            return usage();
    }
    if (out.empty() && contact.empty())
        return usage();
    try {
        auto pictures = hd::art::AllPictures();
        if (!out.empty()) {
            std::filesystem::path root(out);
            for (auto& p : pictures) {
                writeFile(root / (p.Path + ".png"), hd::art::EncodePng(p.Image));
                if (p.Sidecar)
                    writeFile(root / (p.Path + ".sheet.json"), *p.Sidecar);
            }
            for (auto& f : hd::art::AllDataFiles())
                writeFile(root / f.Path, f.Text);
        }
        if (!contact.empty())
            writeFile(contact, hd::art::EncodePng(hd::art::ContactSheet(pictures, only, scale)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
