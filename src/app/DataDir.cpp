#include <filesystem>
#include <system_error>

#include "app/Commands.h"

namespace hd {

// --data DIR when given; else the data installed beside the executable
// (<prefix>/bin/hundred-days reads <prefix>/share/hundred-days); else the source tree's.
std::string DataDir(const Args& args) {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data")
            return args[i + 1];
    }
#ifdef __EMSCRIPTEN__
    return "/data";  // the page's preloaded package
#endif
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto installed = exe.parent_path().parent_path() / "share" / "hundred-days";
        if (std::filesystem::is_directory(installed / "Master", ec))
            return installed.string();
    }
#ifdef HD_SOURCE_DATA_DIR
    return HD_SOURCE_DATA_DIR;
#else
    return "data";
#endif
}

}  // namespace hd
