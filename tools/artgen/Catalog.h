#pragma once
// Everything the generator makes, in a fixed order: the pictures with their sidecars
// and the few data files that belong to them (the hall layout).
#include <string>
#include <vector>

#include "Picture.h"

namespace hd::art {

struct DataFile {
    std::string Path;  // below data/, with its extension
    std::string Text;
};

std::vector<Picture> AllPictures();
std::vector<DataFile> AllDataFiles();

// Every picture whose path starts with prefix, drawn at 2× on a neutral ground.
Canvas ContactSheet(const std::vector<Picture>& pictures, const std::string& prefix, int scale = 2);

}  // namespace hd::art
