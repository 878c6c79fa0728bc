// The dice check's template for a 360 × 640 portrait screen: the card and title at the
// top, the goal and the sum in large figures, then the dice in two rows of six at 1.5×
// with the relic icons that act on rolls under them.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/app/App.h"
#include "engine/widget/Button.h"
#include "engine/widget/GridLayout.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "run/check/DiceCheckPresenter.h"
#include "run/check/WeaponPresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {

constexpr float kDie = 48;  // a 32-pixel die at 1.5×
constexpr float kDieGap = 8;
constexpr int kDiceColumns = 6;
constexpr float kRelic = 36;
constexpr float kRelicGap = 6;
constexpr int kRelicColumns = 8;
constexpr float kNumberSize = 44;

// A group box of the check: a node with its opacity and a paper box filling it.
Node& addBlock(Node& content, const std::string& name, float centreY, Vec2 size,
               GroupOpacity*& group) {
    // The opacity goes back through group, so the presenter can show or hide the box and its
    // contents together.
    Node& block = content.Add(name);
    block.Place({0.5f, 0.5f}, {0, centreY}, size);
    group = &block.AddComponent<GroupOpacity>();
    skin::AddBox(block, "Box", "UI/panel").GetNode().Stretch();
    return block;
}

Text& addText(Node& parent, const std::string& name, Vec2 at, Vec2 size, float textSize,
              Color tint) {
    Text& text = skin::AddLabel(parent, name, textSize, tint, Align::middleCenter);
    text.Wrap = false;
    text.GetNode().Place({0.5f, 0.5f}, at, size);
    return text;
}

Node& relicIcon(Node& parent) {
    Node& icon = parent.Add("Relic");
    icon.SizeDelta = {kRelic, kRelic};
    icon.AddComponent<Image>().CatchClicks = false;
    // SetupDice looks this child up by the name power and hides it until the relic pops, so the
    // name must stay.
    Text& power = skin::AddLabel(icon, "power", 16, skin::Accent, Align::middleCenter);
    power.Wrap = false;
    // Tall enough for the letters at the largest text scale.
    power.GetNode().Place({0.5f, 0.5f}, {0, 0}, {48, 24});
    return icon;
}

// Only the column count is fixed, so further cells open new rows: with 6 columns, the seventh die
// starts the second row.
GridLayout& addGrid(Node& parent, const std::string& name, float cell, float gap, int columns) {
    Node& node = parent.Add(name);
    auto& grid = node.AddComponent<GridLayout>();
    grid.CellSize = {cell, cell};
    grid.Spacing = {gap, gap};
    grid.ConstraintKind = GridLayout::Constraint::fixedColumnCount;
    grid.ConstraintCount = columns;
    grid.ChildAlignment = Align::upperCenter;
    return grid;
}

}  // namespace

DiceCheckPresenter& BuildDiceCheck(Node& parent, const StoryModalSetup& setup, int dieSlots) {
    // At least 11 slots are asked for even when the rules need fewer: a largest weapon of 9 dice
    // still needs 11, while one of 13 needs 13 and the default of 12 throws. The test comes before
    // the first node is added, so a refusal leaves parent unchanged.
    const int needed = std::max(11, WeaponPresenter::LargestWeapon(setup.Level));
    if (dieSlots < needed) {
        throw std::invalid_argument("DiceCheck template: " + std::to_string(dieSlots) +
                                    " die slots, but a weapon can reach " + std::to_string(needed) +
                                    " dice");
    }
    Node& root = parent.Add("DiceCheck");
    root.Stretch();
    // The part pointers start out null and are filled in below, so Check can be called only once
    // this function has returned.
    auto& check = root.AddComponent<DiceCheckPresenter>(setup);
    // A tap anywhere rolls; Space and Enter too, while the check is the front screen.
    Button& tap = root.AddComponent<Button>([&check] { check.OnClick(); });
    tap.KeyboardClick = true;
    tap.PressedTint = Color::White();

    Node& veil = root.Add("Background");
    veil.Stretch();
    check.Background = &veil.AddComponent<Image>(Color::Black().WithAlpha(0));
    // An image that caught clicks here would keep taps from the button on the root; the icon and
    // the dice let them through likewise.
    check.Background->CatchClicks = false;

    Node& content = root.Add("Content");
    content.Place({0.5f, 0.5f}, {0, 0}, {App::LayoutWidth, App::LayoutHeight});
    check.ContentHeight = &content.AddComponent<LayoutElement>();

    // Heights count from the middle, upwards: the header covers 136 to 256, the score 0 to 112 and
    // the weapon box -252 to -20, all within the 320 units either side.
    Node& header = addBlock(content, "Header", 196, {320, 120}, check.Header);
    Node& icon = header.Add("Icon");
    icon.Place({0.5f, 0.5f}, {0, 22}, {56, 56});
    check.Icon = &icon.AddComponent<Image>();
    check.Icon->PreserveAspect = true;
    check.Icon->CatchClicks = false;
    check.Title = &addText(header, "Title", {0, -36}, {300, 30}, skin::TitleSize, skin::Ink);

    Node& score = addBlock(content, "Score", 56, {320, 112}, check.Score);
    score.AddComponent<KeyHint>(KeyHint::Key::main);  // the roll answers Enter
    check.GoalLabel =
        &addText(score, "GoalLabel", {-80, 32}, {140, 24}, skin::BodySize, skin::SoftInk);
    check.GoalNum = &addText(score, "GoalNum", {-80, -14}, {140, 56}, kNumberSize, skin::Ink);
    check.RollLabel =
        &addText(score, "RollLabel", {80, 32}, {140, 24}, skin::BodySize, skin::SoftInk);
    check.RollNum = &addText(score, "RollNum", {80, -14}, {140, 56}, kNumberSize, skin::Accent);

    Node& weaponBlock = addBlock(content, "Weapon", -136, {344, 232}, check.WeaponGroup);
    Node& row = weaponBlock.Add("Row");
    row.Stretch({12, 12, 12, 12});
    check.Weapon = &row.AddComponent<WeaponPresenter>();
    GridLayout& dice = addGrid(row, "Dice", kDie, kDieGap, kDiceColumns);
    // Hung from the top edge at the row's full width; the height of two rows is 2 x 48 + 8 = 104.
    dice.GetNode().SetAnchors({0, 1}, {1, 1});
    dice.GetNode().Pivot = {0.5f, 1};
    dice.GetNode().SizeDelta = {0, 2 * kDie + kDieGap};
    // The order of adding is the slot order that SetupDice and Commit count in; SetupDice switches
    // off the slots past the weapon's dice.
    for (int i = 0; i < dieSlots; ++i) {
        Node& die = dice.GetNode().Add("Die" + std::to_string(i));
        auto& image = die.AddComponent<Image>();
        image.CatchClicks = false;
        check.Weapon->Dice.push_back(&image);
    }
    GridLayout& relics = addGrid(row, "Relics", kRelic, kRelicGap, kRelicColumns);
    relics.GetNode().SetAnchors({0, 0}, {1, 0});
    relics.GetNode().Pivot = {0.5f, 0};
    // Grown from the bottom edge: 2 x 36 + 6 + 4 = 82 units. With the dice's 104 that leaves 22 of
    // the row's 208 (232 less 12 at top and bottom).
    relics.GetNode().SizeDelta = {0, 2 * kRelic + kRelicGap + 4};
    check.Weapon->Relic = &relics.GetNode();
    check.Weapon->RelicPrefab = relicIcon;
    // Added from step_0 to step_7, since RelicAnimation picks the clips by index and stays on the
    // last one.
    for (int i = 0; i < 8; ++i)
        check.Weapon->Step.push_back(
            App::Current().Audio().Clip("Sound/step_" + std::to_string(i)));
    return check;
}

}  // namespace hd
