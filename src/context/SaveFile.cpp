#include "context/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "context/StoreError.h"

namespace hd {
namespace {

std::string reason(int err) {
    return std::strerror(err);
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

SaveFile::SaveFile(std::filesystem::path folder, std::string name, WriteBytes writer)
    : folder(std::move(folder)), name(std::move(name)), writer(std::move(writer)) {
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
    auto all = readAll();
    all[std::string(key)] = std::move(record);
    writeAll(all);
}

void SaveFile::SaveEach(nlohmann::json records) {
    auto all = readAll();
    for (auto& item : records.items())
        all[item.key()] = std::move(item.value());
    writeAll(all);
}

void SaveFile::Delete(std::string_view key) {
    auto all = readAll();
    if (all.erase(std::string(key)) == 0)
        return;
    writeAll(all);
}

nlohmann::json SaveFile::readAll() const {
    const auto path = Path();
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return nlohmann::json::object();
    if (ec)
        throw StoreError(path.string() + ": " + ec.message());
    if (!std::filesystem::is_regular_file(status)) {
        throw StoreError(path.string() + ": not a regular file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw StoreError(path.string() + ": cannot open: " + reason(errno));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        throw StoreError(path.string() + ": cannot read");
    nlohmann::json all;
    try {
        all = nlohmann::json::parse(bytes.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw StoreError(path.string() + ": damaged save file (" + e.what() + ")");
    }
    if (!all.is_object())
        throw StoreError(path.string() + ": damaged save file (not an object)");
    return all;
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

// Temporary file in the same folder, synced, renamed over the old one, folder synced:
// at every moment the file holds either the old or the new contents.
void SaveFile::writeAll(const nlohmann::json& all) const {
    const auto path = Path();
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

}  // namespace hd
