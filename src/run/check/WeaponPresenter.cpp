/*
 * Shows the dice and relic icons of one check and animates what it is told. SetupDice must come
 * first and resets the row; StartRoll then starts a routine that flickers the dice, and each
 * Commit fixes one face and moves cursor on. That cursor is shared: the routine touches only the
 * slots from it onwards, so a stopped die keeps its face, and RelicAnimation uses it to choose its
 * first sound.
 */
#include "run/check/WeaponPresenter.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/node/NodeTweens.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "model/Level.h"
#include "run/DieFace.h"
#include "ui/AccessLook.h"

namespace hd {

int WeaponPresenter::LargestWeapon(const Level& level) {
    size_t extra = 0;
    for (SpecType spec : AllSpecs) {
        std::set<int32_t> relics;
        for (const auto& d : level.Relic.DiceUp) {
            if (d.Spec == spec)
                relics.insert(d.RelicID);
        }
        extra = std::max(extra, relics.size());
    }
    // The largest relic count is added, not the total, because a row holds one ability's dice.
    // With 5 entries in ExpTable and at most 3 such relics for one ability, 1 + 5 + 3 = 9.
    return static_cast<int>(1 + level.MasterDefault.ExpTable.size() + extra);
}

// Defined here because AudioSource is only declared in the header, and destroying its unique_ptr
// needs the full type.
WeaponPresenter::WeaponPresenter() = default;
WeaponPresenter::~WeaponPresenter() = default;

void WeaponPresenter::Awake() {
    AudioSystem& sound = audio();
    rollSound = std::make_unique<AudioSource>(sound.Mixer());
    rollSound->SetClip(sound.Clip("Sound/dice_roll"));
    rollSound->SetLoop(true);
}

void WeaponPresenter::SetupDice(std::vector<hd::Dice> dice,
                                const std::vector<int32_t>& weaponRelics) {
    // Tested before anything changes, so a weapon that is too large leaves the row as it was.
    if (dice.size() > Dice.size()) {
        throw std::length_error("the dice row has " + std::to_string(Dice.size()) +
                                " die slots for a weapon of " + std::to_string(dice.size()) +
                                " dice");
    }
    AudioSystem& sound = audio();
    if (diceSprite.empty())
        diceSprite = res().LoadSheet(DiceSheet)->Frames;
    while (stopSounds.size() < Dice.size()) {
        stopSounds.push_back(std::make_unique<AudioSource>(sound.Mixer()));
        stopSounds.back()->SetClip(sound.Clip("Sound/dice_stop"));
    }
    weapon = std::move(dice);
    cursor = 0;
    faces.assign(Dice.size(), 0);
    for (size_t i = 0; i < Dice.size(); ++i) {
        Dice[i]->GetNode().SetActive(i < weapon.size());
        if (i < weapon.size())
            show(i, weapon[i].One);
    }

    for (Icon& icon : relics)
        icon.node->Destroy();
    relicIDs.clear();
    relics.clear();
    for (int32_t id : weaponRelics) {
        Node& node = RelicPrefab(*Relic);
        node.Get<Image>()->LoadFrame("Sheet/relic", id);
        Text* power = node.Find("power")->Get<Text>();
        power->GetNode().SetActive(false);
        // Both lists grow together: RelicAnimation takes an ID and its icon by the same index.
        relicIDs.push_back(id);
        relics.push_back({&node, power, std::make_unique<AudioSource>(sound.Mixer())});
    }
}

void WeaponPresenter::StartRoll() {
    StartRoutine(spin(this));
    rollSound->Play();
}

Routine WeaponPresenter::spin(WeaponPresenter* row) {
    if (AccessLook::Current().ReducedMotion) {
        // No flicker of faces: the dice still to stop wait dimmed, and light up as they stop.
        for (size_t i = row->cursor; i < row->weapon.size(); ++i)
            row->Dice[i]->Tint.a = RollingAlpha;
        co_return;
    }
    // Picks one of six entries in Rolls, not a face value. The row's own generator serves the
    // flicker, so a seeded run draws the same numbers however long the dice spin.
    std::uniform_int_distribution<int> face(0, 5);
    while (!row->Done()) {
        for (size_t i = row->cursor; i < row->weapon.size(); ++i)
            row->show(i, row->weapon[i].Rolls()[static_cast<size_t>(face(row->spinDraw))]);
        co_await WaitSeconds(SpinSeconds);
    }
}

void WeaponPresenter::Commit(int32_t face) {
    if (Done())
        throw std::logic_error("every die of the row is already committed");
    show(cursor, face);
    Dice[cursor]->Tint.a = 1;
    stopSounds[cursor]->Play();
    ++cursor;
    rollSound->Stop();
}

void WeaponPresenter::show(size_t slot, int32_t face) {
    faces[slot] = face;
    const auto frame = static_cast<size_t>(DieFrame(face));
    // A frame outside the sheet, a negative one included since it turns into a huge size_t, shows
    // the placeholder.
    Dice[slot]->Picture = frame < diceSprite.size() ? diceSprite[frame] : res().Placeholder();
}

std::shared_ptr<Sequence> WeaponPresenter::RelicAnimation(const std::vector<RelicEffect>& effects,
                                                          std::function<void(int32_t)> callback) {
    // One entry per relic: the relic data gives no relic two effects on one roll.
    std::map<int32_t, int32_t> effectOf;
    for (const RelicEffect& e : effects)
        effectOf.emplace(e.Relic, e.Effect);

    auto main = tweens().NewSequence();
    size_t n = 0;
    for (size_t i = 0; i < relicIDs.size(); ++i) {
        const auto found = effectOf.find(relicIDs[i]);
        if (found == effectOf.end())
            continue;
        Icon& icon = relics[i];
        // The series goes on above the dice, which used the lower steps.
        const size_t clip = std::min(n + cursor, Step.size() - 1);
        AudioSource* source = icon.sound.get();
        // After 3 dice the pops take clips 3, 4 and so on, staying on the last. With no clips at
        // all, size minus one wraps round and clip is no valid index, so it is not used.
        std::shared_ptr<AudioClip> step = Step.empty() ? nullptr : Step[clip];
        main->AppendCallback([source, step] {
            source->SetClip(step);
            source->Play();
        });
        main->Append(pop(icon, found->second, callback));
        ++n;
    }
    return main;
}

std::shared_ptr<Sequence> WeaponPresenter::pop(Icon& icon, int32_t effect,
                                               const std::function<void(int32_t)>& callback) {
    Node& node = *icon.node;
    auto pop = tweens().NewSequence();
    // The callback is captured by copy, since the reference ends with this call while the sequence
    // plays later.
    pop->Append(ScaleTo(node, PopScale, PopSeconds))
        .AppendCallback([callback, effect] { callback(effect); })
        .Append(ScaleTo(node, 1, PopSeconds));

    Text* power = icon.power;
    Node& label = power->GetNode();
    power->Value = "+" + std::to_string(effect);
    label.AnchoredPosition = {0, 0};
    // Rises half the icon's height, 18 units for one of 36, in 0.4 s, as long as the two 0.2 s
    // halves of the pop.
    auto rise = tweens().NewSequence();
    rise->AppendCallback([&label] { label.SetActive(true); })
        .Append(MoveYTo(label, node.Size().y / 2, LabelSeconds))
        .AppendCallback([&label] { label.SetActive(false); });

    auto both = tweens().NewSequence();
    both->Append(pop).Join(rise);
    return both;
}

}  // namespace hd
