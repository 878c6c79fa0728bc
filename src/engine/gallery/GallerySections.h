#pragma once
// Extra sections of the engine gallery that other layers add (the ui layer's dialogs and
// popups), so the gallery can show them without knowing those layers. A section builds
// its demo inside the area it is given, a column that grows with its contents.
#include <functional>
#include <string>
#include <vector>

namespace hd {

class Node;

struct GallerySection {
    std::string Title;
    std::function<void(Node& area)> Build;
};

// The sections registered so far, in order.
std::vector<GallerySection>& GallerySections();
inline void AddGallerySection(std::string title, std::function<void(Node& area)> build) {
    GallerySections().push_back({std::move(title), std::move(build)});
}

}  // namespace hd
