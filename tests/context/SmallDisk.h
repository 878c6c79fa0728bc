#pragma once
// A tmpfs of 64 KiB mounted on a fresh folder for one test: a disk that fills up, and that
// can be made read-only (which a chmod cannot do to root). Unmounted at the end; a
// process that may not mount (not root, no namespace) makes Mounted() false.
#include <sys/mount.h>

#include <fstream>
#include <string>

#include "context/TempDir.h"

namespace hd::test {

class SmallDisk {
public:
    SmallDisk() { mounted = ::mount("tmpfs", dir.Path().c_str(), "tmpfs", 0, "size=64k") == 0; }
    ~SmallDisk() {
        if (mounted)
            ::umount2(dir.Path().c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted; }
    const std::filesystem::path& Path() const { return dir.Path(); }
    bool ReadOnly() {
        return ::mount("tmpfs", dir.Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") ==
               0;
    }
    // Fills what is left of the disk with one file.
    void Fill() {
        std::ofstream out(dir.Path() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size()))
            ;
    }

private:
    TempDir dir;
    bool mounted = false;
};

}  // namespace hd::test
