/*
 * Builds and fills the two kinds of row in the story log: a spoken or narrated line, and a dice
 * check. For both, Create lays out the nodes once and Bind puts the values in. The layout
 * components size the rows, so Bind sets no positions except inside a relic's cell, which has no
 * layout of its own.
 */
#include "run/log/LogItem.h"

#include <string>

#include "engine/widget/GridLayout.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "run/DieFace.h"
#include "run/drawer/DrawerLook.h"
#include "run/log/LogEntry.h"
#include "story/MainTextMaster.h"
#include "story/TextFormat.h"
#include "ui/Skin.h"

namespace hd {

namespace {

constexpr float kNameHeight = 20;
constexpr float kRelicCell = 64;

// Shared by rows and columns. The group sets its children's width and height, which is why sizes
// below are given through LayoutElement and not on the nodes.
template <class Layout>
Layout& addGroup(Node& node, float spacing, Insets padding) {
    auto& layout = node.AddComponent<Layout>();
    layout.Padding = padding;
    layout.Spacing = spacing;
    layout.ControlChildWidth = layout.ControlChildHeight = true;
    return layout;
}

Text& addText(Node& parent, const std::string& name, float size, Color tint) {
    Text& text = skin::AddLabel(parent, name, size, tint, Align::upperLeft);
    text.LineSpacing = 1.15f;
    return text;
}

GridLayout& addGrid(Node& parent, const std::string& name, Vec2 cell) {
    Node& node = parent.Add(name);
    auto& grid = node.AddComponent<GridLayout>();
    grid.CellSize = cell;
    grid.Spacing = {4, 4};
    return grid;
}

}  // namespace

LogItem& LogItem::Create(Node& parent) {
    Node& row = parent.Add("Item");
    auto& item = row.AddComponent<LogItem>();
    addGroup<HorizontalLayout>(row, 10, {}).ChildAlignment = Align::upperLeft;

    Node& icon = row.Add("Icon");
    auto& iconSize = icon.AddComponent<LayoutElement>();
    // A long line must not squeeze the portrait: the words take what is left.
    iconSize.MinWidth = iconSize.MinHeight = IconSize;
    iconSize.PreferredWidth = iconSize.PreferredHeight = IconSize;
    iconSize.FlexibleWidth = 0;
    item.Icon = &icon.AddComponent<Image>();
    item.Icon->PreserveAspect = true;
    item.Icon->CatchClicks = false;

    Node& words = row.Add("Words");
    auto& wordsSize = words.AddComponent<LayoutElement>();
    // With minimum and preferred width at zero, the length of the text has no say in the column's
    // width; it comes from the flexible share alone.
    wordsSize.MinWidth = wordsSize.PreferredWidth = 0;
    wordsSize.FlexibleWidth = 1;
    addGroup<VerticalLayout>(words, 2, {}).ForceExpandWidth = true;
    item.Name = &addText(words, "Name", 13, skin::Accent);
    item.Name->Wrap = false;
    // A fixed height keeps the name line the same whatever the name's text measures.
    item.Name->GetNode().AddComponent<LayoutElement>().PreferredHeight = kNameHeight;
    item.Message = &addText(words, "Message", skin::BodySize, skin::Ink);
    return item;
}

void LogItem::Bind(const Story::TextLine& line, const std::string& name) {
    // A negative hero ID marks narration, which has neither portrait nor name.
    const bool speaker = line.HeroID() >= 0;
    // Set both ways on each call, so a row that showed narration can show a speaker next. For
    // narration the old picture and name stay in place, merely inactive.
    Icon->GetNode().SetActive(speaker);
    Name->GetNode().SetActive(speaker);
    if (speaker) {
        Icon->Load("Hero/Icon/" + std::to_string(line.HeroID()));
        Name->Value = name;
    }
    Message->Value = line.Text();
    // Narration reads as the story's own voice, in the softer ink.
    Message->Tint = speaker ? skin::Ink : skin::SoftInk;
}

LogCheckItem& LogCheckItem::Create(Node& parent) {
    Node& row = parent.Add("Check");
    auto& item = row.AddComponent<LogCheckItem>();
    Image& box = row.AddComponent<Image>();
    box.Load("UI/panel");
    box.Tint = skin::Quiet;
    box.CatchClicks = false;
    addGroup<VerticalLayout>(row, 6, {12, 12, 10, 10}).ForceExpandWidth = true;

    item.Title = &addText(row, "Title", skin::BodySize, skin::Ink);
    item.Title->Wrap = false;
    // Dice cells are square, while relic cells are as high but 64 wide, to leave room for the gain
    // beside the picture.
    item.Dice = &addGrid(row, "Dice", {DieSize, DieSize}).GetNode();
    item.Relics = &addGrid(row, "Relics", {kRelicCell, DieSize}).GetNode();
    item.Result = &addText(row, "Result", skin::BodySize, skin::Ink);
    item.Result->Wrap = false;
    return item;
}

// Adds a node for each die and relic and removes none, so bind an item once: a second call would
// put its dice after the first ones.
void LogCheckItem::Bind(const LogCheck& check, const MainTextMaster& text) {
    const std::string& spec = text.Spec[check.Spec].Name;
    Title->Value = Format(text.DiceCheckTitle, {spec});
    Title->Tint = drawer::SpecColor(check.Spec);
    for (std::size_t i = 0; i < check.Rolls.size(); ++i) {
        Node& die = Dice->Add("Die" + std::to_string(i));
        Image& face = die.AddComponent<Image>();
        face.CatchClicks = false;
        ShowDieFace(face, check.Rolls[i]);
    }
    for (std::size_t i = 0; i < check.Effects.size(); ++i) {
        const RelicEffect& effect = check.Effects[i];
        Node& relic = Relics->Add("Relic" + std::to_string(i));
        Node& icon = relic.Add("Icon");
        // Anchored to the cell's left edge over its full height, with the pivot on that edge, so
        // the picture grows rightwards to DieSize wide and takes its height from the cell.
        icon.SetAnchors({0, 0}, {0, 1});
        icon.Pivot = {0, 0.5f};
        icon.SizeDelta = {DieSize, 0};
        icon.AddComponent<Image>().LoadFrame("Sheet/relic", effect.Relic).CatchClicks = false;
        Text& gain = skin::AddLabel(relic, "Gain", skin::BodySize, skin::Accent, Align::middleLeft);
        gain.Wrap = false;
        // A negative number brings its own minus sign, so only the others get a plus: 3 reads
        // "+3", 0 reads "+0" and -2 reads "-2".
        gain.Value = (effect.Effect < 0 ? "" : "+") + std::to_string(effect.Effect);
        // Starts 4 units right of the picture and fills the rest of the cell.
        gain.GetNode().Stretch({DieSize + 4, 0, 0, 0});
    }
    // Without relic effects the grid is switched off, so that an empty grid takes no place in the
    // column.
    Relics->SetActive(!check.Effects.empty());
    // The sum is worked out from the faces and effects: rolls 3 and 5 with an effect of -1 show 7.
    // The mark and the tint come from the recorded Success and are not worked out again from sum
    // and goal.
    Result->Value = text.DiceCheckRoll + " " + std::to_string(check.Sum()) + "  " +
                    text.DiceCheckGoal + " " + std::to_string(check.Goal) + "  " +
                    (check.Success ? "○" : "×");
    Result->Tint = check.Success ? skin::Accent : skin::SoftInk;
}

}  // namespace hd
