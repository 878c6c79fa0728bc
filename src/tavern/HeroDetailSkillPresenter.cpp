/*
 * Builds a skill row in two steps: Create lays out the parts and keeps pointers to those that
 * change, and Show writes the picture, the words and the lock into them. Show sets the lock on or
 * off on each call, so a row can be filled again when the rank has changed.
 */
#include "tavern/HeroDetailSkillPresenter.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kPad = 6;
}

// Constructor and destructor are defined here because the header only declares AudioSource, and
// the unique_ptr member needs the complete type to delete it.
HeroDetailSkillPresenter::HeroDetailSkillPresenter() = default;
HeroDetailSkillPresenter::~HeroDetailSkillPresenter() = default;

HeroDetailSkillPresenter& HeroDetailSkillPresenter::Create(Node& parent, const std::string& name) {
    Node& row = parent.Add(name);
    auto& skill = row.AddComponent<HeroDetailSkillPresenter>();
    row.AddComponent<Image>(skin::Quiet).CatchClicks = false;
    // The words decide the height; the picture keeps to the left.
    auto& column = row.AddComponent<VerticalLayout>();
    // The left padding, 6 + 40 + 8 = 54, keeps the words clear of the icon.
    column.Padding = {kPad + IconSize + 8, kPad, kPad, kPad};
    column.Spacing = 2;
    column.ControlChildWidth = column.ControlChildHeight = true;
    column.ForceExpandWidth = true;
    // At least the icon with its padding, 40 + 2 * 6 = 52, even when the words are short.
    row.AddComponent<LayoutElement>().MinHeight = IconSize + 2 * kPad;

    Node& icon = row.Add("Icon");
    // Takes the icon out of the column, which would otherwise position and size it like a line of
    // words. The lock below does the same so that it can cover the whole row.
    icon.AddComponent<LayoutElement>().IgnoreLayout = true;
    icon.Place({0, 1}, {kPad, -kPad}, {IconSize, IconSize});
    icon.Pivot = {0, 1};
    skill.Icon = &icon.AddComponent<Image>();
    skill.Icon->CatchClicks = false;
    skill.Name = &skin::AddLabel(row, "Name", skin::BodySize, skin::Ink, Align::upperLeft);
    skill.Desc = &skin::AddLabel(row, "Desc", 12, skin::SoftInk, Align::upperLeft);

    Node& lock = row.Add("LockLayout");
    lock.AddComponent<LayoutElement>().IgnoreLayout = true;
    lock.Stretch();
    // A veil that still lets the skill be read, and the level that opens it on a badge in
    // the corner, clear of the name and the description.
    lock.AddComponent<Image>(skin::Ink.WithAlpha(0.45f)).CatchClicks = false;
    Node& badge = lock.Add("Badge");
    badge.Place({1, 1}, {-kPad, -kPad}, {104, 22});
    badge.Pivot = {1, 1};
    badge.AddComponent<Image>(skin::Ink.WithAlpha(0.92f)).CatchClicks = false;
    skill.Lock = &skin::AddLabel(badge, "Lock", 12, skin::OnAccent, Align::middleCenter);
    skill.Lock->GetNode().Stretch();
    skill.LockLayout = &lock;

    skill.Unlock = std::make_unique<AudioSource>(AudioSystem::Current().Mixer());
    skill.Unlock->SetClip(AudioSystem::Current().Clip("Sound/unlock"));
    return skill;
}

void HeroDetailSkillPresenter::Show(const TextManager& text, int heroID, int index, int rows,
                                    int rank) {
    // Four pictures a hero on the sheet.
    Icon->LoadFrame("Sheet/skill", heroID * 4 + index);
    const ItemTextMaster skill = text.Skill(heroID, index);
    Name->Value = skill.Name;
    Desc->Value = skill.Desc;
    // Indexes count from 0 and ranks from 1: index 2 opens at rank 3.
    const bool unlocked = rank >= index + 1;
    LockLayout->SetActive(!unlocked);
    if (!unlocked) {
        // With four rows, index 2 names level 3 and index 3 reads MAX. An unlocked row keeps its
        // old lock text, which is hidden.
        Lock->Value = Format(text.Tavern().SkillUnlock,
                             {index == rows - 1 ? std::string("MAX") : std::to_string(index + 1)});
    }
}

}  // namespace hd
