#pragma once
// What the story screen hands to the modal screens it opens over its blurred scene (the
// dice check, the picks and the shop): the rules' masters, the texts, and its Blur, which
// each modal fades out as it closes. The screens take plain data and callbacks and never
// reach the run themselves.
namespace hd {

class Image;
class Level;
class TextManager;
struct MainTextMaster;

struct StoryModalSetup {
    const hd::Level& Level;
    const MainTextMaster& Text;
    // Names and descriptions of candies and relics.
    const TextManager& Items;
    // The story screen's blurred still; may be null.
    Image* Blur = nullptr;
};

}  // namespace hd
