#pragma once
// The row of dice and relic icons inside the dice check. It spins the dice while the
// player rolls, stops them one by one on the faces the run rolled, and afterwards pops the
// relics that changed the roll, each with its sound and its "+N". It decides nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/node/Behaviour.h"
#include "engine/resource/Sprite.h"
#include "model/Dice.h"
#include "model/GameRecords.h"

namespace hd {

class AudioClip;
class AudioSource;
class Image;
class Level;
class Text;

class WeaponPresenter : public Behaviour {
public:
    static constexpr double SpinSeconds = 0.1;
    // How the dice still rolling show under reduced motion, where they do not spin.
    static constexpr float RollingAlpha = 0.45f;
    static constexpr double PopSeconds = 0.2;
    static constexpr float PopScale = 1.2f;
    static constexpr double LabelSeconds = 0.4;

    // The most dice one spec can hold in a run: the die a run starts with, one per spec
    // level above the first, and one per relic that adds a die to that spec.
    static int LargestWeapon(const Level& level);

    WeaponPresenter();
    ~WeaponPresenter() override;

    // The die slots, left to right (the template decides how many).
    std::vector<Image*> Dice;
    // Where the relic icons go, and how one is made: an image with a child text "power".
    Node* Relic = nullptr;
    std::function<Node&(Node& parent)> RelicPrefab;
    // The rising series of pop sounds.
    std::vector<std::shared_ptr<AudioClip>> Step;

    // Shows one slot per die (throws std::length_error past the slots) and the icons of
    // the relics that act on rolls, in the given order.
    void SetupDice(std::vector<hd::Dice> weapon, const std::vector<int32_t>& weaponRelics);
    void StartRoll();
    // The next die stops on this face.
    void Commit(int32_t face);
    bool Done() const { return cursor >= weapon.size(); }
    // The pops of the relics with an effect, in row order, each calling back with its
    // effect as the pop peaks; empty when no relic of the row acted.
    std::shared_ptr<Sequence> RelicAnimation(const std::vector<RelicEffect>& effects,
                                             std::function<void(int32_t)> callback);

    // What the row shows now, for the screen's tests.
    int32_t ShownFace(size_t slot) const { return faces.at(slot); }
    const std::vector<int32_t>& RelicIDs() const { return relicIDs; }
    Node& RelicIcon(size_t index) const { return *relics.at(index).node; }
    const AudioSource& RelicSound(size_t index) const { return *relics.at(index).sound; }
    const AudioSource& RollSound() const { return *rollSound; }

    void Awake() override;

private:
    struct Icon {
        Node* node = nullptr;
        Text* power = nullptr;
        std::unique_ptr<AudioSource> sound;
    };
    static Routine spin(WeaponPresenter* row);
    void show(size_t slot, int32_t face);
    std::shared_ptr<Sequence> pop(Icon& icon, int32_t effect,
                                  const std::function<void(int32_t)>& callback);

    std::vector<Sprite> diceSprite;
    std::vector<hd::Dice> weapon;
    std::vector<int32_t> faces;
    size_t cursor = 0;
    std::vector<int32_t> relicIDs;
    std::vector<Icon> relics;
    std::unique_ptr<AudioSource> rollSound;
    std::vector<std::unique_ptr<AudioSource>> stopSounds;
    std::mt19937 spinDraw{std::random_device{}()};
};

}  // namespace hd
