#pragma once
// One row of the score screen's mission list: the mission's name (with "x3" once it is
// awarded again), its points, and a "NEW" badge for a mission fulfilled for the first
// time ever. It carries the two sounds the score screen plays as the row changes.
#include <memory>
#include <string>

#include "engine/node/Component.h"

namespace hd {

class AudioSource;
class Node;
class Text;

class ResultScoreItem : public Component {
public:
    static constexpr float Height = 48;

    // An empty row at the end of parent (the list's column), its badge showing.
    static ResultScoreItem& Create(Node& parent, const std::string& name);

    Node* New = nullptr;  // the badge
    Text* Name = nullptr;
    Text* Point = nullptr;
    std::unique_ptr<AudioSource> Show;    // the row appears or counts again
    std::unique_ptr<AudioSource> Unlock;  // a first-time mission appears

    // Makes the badge transparent (it keeps its place, so the names stay in line).
    void HideBadge();

    ResultScoreItem();
    ~ResultScoreItem() override;
};

}  // namespace hd
