#pragma once
// The dice check, opened by the story screen over its blurred scene: which spec is
// tested, the goal, the running sum and the player's dice for that spec. Each tap rolls
// one die through the roll it was given; after the last die the relics that acted pop
// their bonuses, the screen fades out with the story's Blur, destroys itself and reports
// the relics that moved the gauges. A started check always runs to its end.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/Enums.h"
#include "model/GameRecords.h"
#include "run/pick/StoryModal.h"
#include "ui/Screen.h"

namespace hd {

class GroupOpacity;
class Image;
class LayoutElement;
class Text;
class WeaponPresenter;

class DiceCheckPresenter : public Screen {
public:
    using Roll = std::function<RollDiceResult()>;
    using Callback = std::function<void(std::vector<int32_t> gaugeRelics)>;

    // The template's die slots: two rows of six, more than a run's largest weapon.
    static constexpr int DieSlots = 12;
    static constexpr float VeilAlpha = 0.25f;
    static constexpr double VeilSeconds = 0.5;
    static constexpr double HeaderAt = 1.0;  // from the opening
    static constexpr double ScoreAt = 1.5;
    static constexpr double DiceAt = 2.5;
    static constexpr double BeforeRelics = 0.5;
    static constexpr double AfterRelics = 1.0;
    static constexpr double FadeSeconds = 1.0;

    explicit DiceCheckPresenter(StoryModalSetup setup) : setup(setup) {}

    // The template's parts.
    Image* Background = nullptr;
    LayoutElement* ContentHeight = nullptr;
    GroupOpacity* Header = nullptr;
    Image* Icon = nullptr;
    Text* Title = nullptr;
    GroupOpacity* Score = nullptr;
    Text* GoalLabel = nullptr;
    Text* GoalNum = nullptr;
    Text* RollLabel = nullptr;
    Text* RollNum = nullptr;
    GroupOpacity* WeaponGroup = nullptr;
    WeaponPresenter* Weapon = nullptr;

    // Starts the check of spec against goal with the dice (candy IDs, left to right) and
    // the player's relics; roll gives each die's face, and the relic effects on the last.
    // callback gets the relics of those effects that act on the gauges.
    void Check(SpecType spec, int32_t goal, const std::vector<int32_t>& dice,
               const std::vector<int32_t>& playerRelic, Roll roll, Callback callback);
    // A tap anywhere: rolls the next die once the dice show, until the last.
    void OnClick();
    int32_t RollSum() const { return rollSum; }

    void OnSizeChanged() override;

protected:
    // The back key neither cancels nor passes a check on.
    void OnBack() override {}

private:
    void addRoll(int32_t roll);
    void close(std::vector<RelicEffect> effects);

    StoryModalSetup setup;
    SpecType currentSpecType = SpecType::visual;
    Roll roll;
    Callback checkCallback;
    int32_t rollSum = 0;
};

// Builds the dice check's template over parent. Throws std::invalid_argument naming the
// template when it has fewer die slots than a run's largest weapon, or fewer than 11.
DiceCheckPresenter& BuildDiceCheck(Node& parent, const StoryModalSetup& setup,
                                   int dieSlots = DiceCheckPresenter::DieSlots);

}  // namespace hd
