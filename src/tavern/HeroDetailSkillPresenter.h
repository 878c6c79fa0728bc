#pragma once
// One hero skill as a row: its picture, name and description, and a lock over it while
// the hero's level has not reached it. A passive view: the hero detail, the stats panel
// and the hero-growth screen fill it themselves.
#include <memory>
#include <string>

#include "engine/node/Component.h"

namespace hd {

class AudioSource;
class Image;
class Node;
class Text;
class TextManager;

class HeroDetailSkillPresenter : public Component {
public:
    static constexpr float IconSize = 40;

    // Builds an empty row at the end of parent (a column) and returns it.
    static HeroDetailSkillPresenter& Create(Node& parent, const std::string& name = "Skill");

    Image* Icon = nullptr;
    Text* Name = nullptr;
    Text* Desc = nullptr;
    Node* LockLayout = nullptr;  // the lock over the row, hidden once unlocked
    Text* Lock = nullptr;        // the level that unlocks it
    // Played by the hero-growth screen when the row unlocks.
    std::unique_ptr<AudioSource> Unlock;

    // Shows skill index of hero (picture and words) for a hero at rank: unlocked once the
    // rank reaches index + 1, else the lock names that level ("MAX" on the last of rows).
    void Show(const TextManager& text, int heroID, int index, int rows, int rank);

    HeroDetailSkillPresenter();
    ~HeroDetailSkillPresenter() override;
};

}  // namespace hd
