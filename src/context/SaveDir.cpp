#include "context/SaveDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "context/StoreError.h"

namespace hd {
namespace {

std::optional<std::filesystem::path> env(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0')
        return std::nullopt;
    return std::filesystem::path(v);
}

std::filesystem::path home() {
    if (auto h = env("HOME"))
        return *h;
    // Without HOME (a service, a bare container) the password database still knows it.
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return pw->pw_dir;
    }
    throw StoreError("no save folder: set HOME or HUNDRED_DAYS_SAVE_DIR");
}

}  // namespace

std::filesystem::path ResolveSaveDir(const std::optional<std::filesystem::path>& fromCommandLine) {
    if (fromCommandLine && !fromCommandLine->empty())
        return *fromCommandLine;
    if (auto dir = env("HUNDRED_DAYS_SAVE_DIR"))
        return *dir;
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules ask.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && xdg->is_absolute())
        return *xdg / "hundred-days";
    return home() / ".local" / "share" / "hundred-days";
}

}  // namespace hd
