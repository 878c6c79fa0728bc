#include "context/SaveFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "context/StoreError.h"

namespace hd {
namespace {

std::string reason(int err) {
    return std::strerror(err);
}

int64_t changedNs(const struct stat& st) {
    return static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

// How deep the arrays and objects of a JSON text nest, stopping early past limit: the
// parser and the writer recurse, and a file nested without end would overflow the stack.
int nestingDepth(std::string_view bytes, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Closes the descriptor and removes the temporary file unless the rename took it.
struct TempFile {
    int fd = -1;
    std::string path;
    bool renamed = false;
    ~TempFile() {
        if (fd >= 0)
            ::close(fd);
        if (!renamed && !path.empty())
            ::unlink(path.c_str());
    }
};

}  // namespace

void WriteAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "write");
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

nlohmann::json ParseSaveBytes(const std::string& where, std::string_view bytes,
                              const SaveLimits& limits) {
    auto damaged = [&](const std::string& why) {
        return StoreError(where + ": damaged save file (" + why + ")",
                          std::filesystem::path(where).filename().string());
    };
    if (bytes.size() > limits.MaxBytes) {
        throw damaged("larger than " + std::to_string(limits.MaxBytes) + " bytes");
    }
    if (nestingDepth(bytes, limits.MaxDepth) > limits.MaxDepth) {
        throw damaged("nested deeper than " + std::to_string(limits.MaxDepth) + " levels");
    }
    nlohmann::json all;
    try {
        all = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& e) {
        // Syntax, a number past a double (1e400), bad UTF-8: all the same to the player.
        throw damaged(e.what());
    }
    if (!all.is_object())
        throw damaged("not an object");
    return all;
}

SaveFile::SaveFile(std::filesystem::path folder, std::string name, WriteBytes writer,
                   SaveLimits limits)
    : folder(std::move(folder)), name(std::move(name)), writer(std::move(writer)), limits(limits) {
    if (!this->writer)
        this->writer = WriteAllBytes;
    if (this->folder.empty())
        this->folder = ".";  // a bare file name: the working folder
}

bool SaveFile::Exists(std::string_view key) const {
    return readAll().contains(key);
}

nlohmann::json SaveFile::Load(std::string_view key) const {
    auto all = readAll();
    auto it = all.find(key);
    if (it == all.end()) {
        throw StoreError(Path().string() + ": no record \"" + std::string(key) + "\"");
    }
    return std::move(*it);
}

void SaveFile::Save(std::string_view key, nlohmann::json record) {
    auto all = current();
    all[std::string(key)] = std::move(record);
    writeAll(std::move(all));
}

void SaveFile::SaveEach(nlohmann::json records) {
    auto all = current();
    for (auto& item : records.items())
        all[item.key()] = std::move(item.value());
    writeAll(std::move(all));
}

void SaveFile::Delete(std::string_view key) {
    auto all = current();
    if (all.erase(std::string(key)) == 0)
        return;
    writeAll(std::move(all));
}

namespace {
// Renames from to to unless to exists (errno EEXIST then), in one step where the system
// offers it. The browser's file system has no such call; its page runs one thread, so
// a look before the rename is as good there.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#else
    std::error_code ec;
    if (std::filesystem::exists(to, ec)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
#endif
}
}  // namespace

std::string SaveFile::KeepAside(std::string_view stamp) {
    seen.reset();
    const auto path = Path();
    const std::filesystem::path file(name);
    const std::string base = file.stem().string() + ".damaged-" + std::string(stamp);
    for (int n = 1;; ++n) {
        const std::string aside =
            base + (n > 1 ? "-" + std::to_string(n) : "") + file.extension().string();
        const auto to = folder / aside;
        if (renameNoReplace(path, to) == 0) {
            syncFolder();
            return aside;
        }
        if (errno != EEXIST || n >= 1000) {
            throw StoreError(path.string() + ": cannot keep it aside as " + aside + ": " +
                             reason(errno));
        }
    }
}

nlohmann::json SaveFile::readAll() const {
    const auto path = Path();
    seen.reset();
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return nlohmann::json::object();
    if (ec)
        throw StoreError(path.string() + ": " + ec.message());
    if (!std::filesystem::is_regular_file(status)) {
        throw StoreError(path.string() + ": not a regular file", name);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw StoreError(path.string() + ": cannot open: " + reason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw StoreError(path.string() + ": cannot read: " + reason(errno));
    // Never more than the limit and one byte into memory, however large the file is.
    std::string bytes;
    bytes.resize(std::min(static_cast<size_t>(st.st_size), limits.MaxBytes) + 1);
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw StoreError(path.string() + ": cannot read: " + reason(errno));
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    Seen now{st.st_dev, st.st_ino, st.st_size, changedNs(st),
             ParseSaveBytes(path.string(), bytes, limits)};
    seen = now;
    return std::move(now.All);
}

nlohmann::json SaveFile::current() const {
    struct stat st {};
    if (seen && ::stat(Path().c_str(), &st) == 0 && st.st_dev == seen->Device &&
        st.st_ino == seen->Inode && st.st_size == seen->Size && changedNs(st) == seen->Changed) {
        return seen->All;
    }
    return readAll();
}

void SaveFile::sweepTemporaries() const {
    if (swept)
        return;
    swept = true;
    // Only old ones: a fresh temporary may belong to another process saving right now.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
    const std::string prefix = "." + name + ".";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = e.path().filename().string();
        if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        std::error_code fileEc;
        if (e.is_regular_file(fileEc) && e.last_write_time(fileEc) < old && !fileEc) {
            std::filesystem::remove(e.path(), fileEc);
        }
    }
}

void SaveFile::syncFolder() const {
    auto fail = [&](const std::string& what, int err) {
        throw StoreError(Path().string() + ": cannot save: " + what + ": " + reason(err));
    };
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0)
        fail("open the save folder", errno);
    // Some file systems cannot sync a folder (EINVAL); the rename itself has happened.
    if (::fsync(dir) != 0 && errno != EINVAL) {
        int err = errno;
        ::close(dir);
        fail("fsync the save folder", err);
    }
    ::close(dir);
}

// Temporary file in the same folder, synced, renamed over the old one, folder synced:
// at every moment the file holds either the old or the new contents.
namespace {
std::function<void()>& afterWrite() {
    static std::function<void()> action;
    return action;
}
}  // namespace

void SaveFile::SetAfterWrite(std::function<void()> action) {
    afterWrite() = std::move(action);
}

void SaveFile::writeAll(nlohmann::json all) {
    const auto path = Path();
    seen.reset();
    auto fail = [&](const std::string& what, int err) {
        throw StoreError(path.string() + ": cannot save: " + what + ": " + reason(err));
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw StoreError(path.string() + ": cannot create the save folder: " + ec.message());

    sweepTemporaries();
    TempFile tmp;
    tmp.path = (folder / ("." + name + ".XXXXXX")).string();
    tmp.fd = ::mkstemp(tmp.path.data());
    if (tmp.fd < 0) {
        int err = errno;
        tmp.path.clear();
        fail("cannot create a temporary file", err);
    }
    try {
        writer(tmp.fd, all.dump(1, '\t') + "\n");
    } catch (const std::system_error& e) {
        fail("write", e.code().value());
    }
    if (::fsync(tmp.fd) != 0)
        fail("fsync", errno);
    if (::close(tmp.fd) != 0) {
        tmp.fd = -1;
        fail("close", errno);
    }
    tmp.fd = -1;
    if (::rename(tmp.path.c_str(), path.c_str()) != 0)
        fail("rename", errno);
    tmp.renamed = true;
    syncFolder();
    // Stamped after the rename, which changes the ctime; the contents are the ones just
    // written.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        seen = Seen{st.st_dev, st.st_ino, st.st_size, changedNs(st), std::move(all)};
    if (afterWrite())
        afterWrite()();
}

}  // namespace hd
