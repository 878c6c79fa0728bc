#pragma once
// The run's stats panel inside the side drawer: the hero's level and skills, hearts, the
// energy gauge, money, the relics held and the four specs. It only reads the run: the
// story screen snaps it to the run's values, or has it open by itself, count every value
// up or down to the run's new state, hold a second and close again.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/node/Component.h"
#include "engine/resource/Sprite.h"
#include "model/Dice.h"
#include "model/Enums.h"

namespace hd {

class AudioSource;
class DrawerPresenter;
class DrawerSpecPresenter;
class GameContext;
class Image;
class Node;
class Sequence;
class Text;
class TextManager;
struct MainTextMaster;

// The detail items the panel's sections open, made by the screens that own those views.
// Each builds one item at the end of parent (a column) and returns its node, which the
// panel destroys when the section closes.
struct MainDrawerTemplates {
    using RelicItem = std::function<Node&(Node& parent, int32_t relicID, const TextManager&)>;
    using CandyItem =
        std::function<Node&(Node& parent, int32_t candyID, const TextManager&, const Dice& rolls)>;
    // Without one, a plain row: the picture and the name.
    RelicItem Relic;
    CandyItem Candy;
    // Heart pictures in the heart row; at least the most hearts a run can hold.
    int HeartSlots = 6;
};

class MainDrawerPresenter : public Component {
public:
    // Gauge fraction, money and spec-gauge fraction per second.
    static constexpr double energyGaugeSpeed = 0.5;
    static constexpr double moneySpeed = 2000.0;
    static constexpr double specGaugeSpeed = 2.0;
    static constexpr double HoldSeconds = 1;
    static constexpr double HeartSeconds = 0.5;
    static constexpr double HeartGainSeconds = 0.2;
    static constexpr float HeartDrop = 10;

    // Builds the panel into the drawer's Params and takes over its CloseCallback. The
    // context, texts and drawer must outlive the panel. Throws std::invalid_argument when
    // the templates have fewer heart pictures than a run can hold hearts.
    static MainDrawerPresenter& Create(DrawerPresenter& drawer, const GameContext& ctx,
                                       const TextManager& textMgr, const MainTextMaster& text,
                                       MainDrawerTemplates templates = {});

    Text* SkillRank = nullptr;
    Image* SkillArrow = nullptr;
    Node* ExpandSkill = nullptr;
    std::vector<Image*> Heart;
    Image* Energy = nullptr;
    Text* EnergyText = nullptr;
    Text* Money = nullptr;
    Node* RelicLayout = nullptr;
    Node* ExpandRelic = nullptr;
    Node* Relics = nullptr;
    Image* RelicArrow = nullptr;
    Sprite ArrowUp;
    Sprite ArrowDown;
    DrawerSpecPresenter* Visual = nullptr;
    DrawerSpecPresenter* Body = nullptr;
    DrawerSpecPresenter* Intel = nullptr;
    DrawerSpecPresenter* Luck = nullptr;
    // The energy gauge's loop and the money's coin.
    std::unique_ptr<AudioSource> EnergySE;
    std::unique_ptr<AudioSource> MoneySE;

    MainDrawerPresenter(DrawerPresenter& drawer, const GameContext& ctx, const TextManager& textMgr,
                        const MainTextMaster& text, MainDrawerTemplates templates);
    ~MainDrawerPresenter() override;

    // Shows the run's values at once.
    void SyncStoreValue();
    // Opens the drawer without a back entry, moves every value that differs to the run's,
    // holds a second and closes it; the player cannot touch it meanwhile. The sequence
    // plays from the next frame.
    std::shared_ptr<Sequence> AnimateToStoreValue();
    void AddRelic(int32_t relicID);
    void SetSpec(SpecType type);
    void OnSkillClick();
    void OnRelicsClick();

    DrawerSpecPresenter& Row(SpecType type) const;
    // The open section's items.
    const std::vector<Node*>& Expands() const { return expands; }

private:
    void build();
    void buildSkillRow(Node& params);
    void buildLifeRows(Node& params);
    void buildRelicRow(Node& params);
    void setSpec(DrawerSpecPresenter& row, int32_t exp);
    void toggle(Node& section, Image& arrow, const std::function<void(Node&)>& fill);
    void clearExpands();
    void onClose();
    int32_t heroRank() const;
    float energyFill() const;

    std::shared_ptr<Sequence> heartTween();
    std::shared_ptr<Sequence> energyTween();
    std::shared_ptr<Sequence> moneyTween();
    std::shared_ptr<Sequence> specTween(DrawerSpecPresenter& row);

    DrawerPresenter& drawer;
    const GameContext& ctx;
    const TextManager& textMgr;
    const MainTextMaster& text;
    MainDrawerTemplates templates;
    std::vector<Node*> expands;
    Node* currentExpand = nullptr;
    Image* currentArrow = nullptr;
};

}  // namespace hd
