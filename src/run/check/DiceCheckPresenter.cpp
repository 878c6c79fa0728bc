/*
 * Plays one dice check from the darkening veil to the final report. Check fills in the figures and
 * the dice row and starts a timed reveal, after which each tap in OnClick draws a die, adds it to
 * the sum and stops it in the row. The tap that stops the last die hands the relic effects to
 * close, which pops the relics, fades out, destroys the screen and only then calls back. The busy
 * flag is lifted only between the reveal and the last die.
 */
#include "run/check/DiceCheckPresenter.h"
#include "story/TextFormat.h"

#include <stdexcept>

#include "engine/app/App.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "run/SpecMarks.h"
#include "run/check/WeaponPresenter.h"
#include "story/MainTextMaster.h"

namespace hd {

void DiceCheckPresenter::Check(SpecType spec, int32_t goal, const std::vector<int32_t>& dice,
                               const std::vector<int32_t>& playerRelic, Roll rollDie,
                               Callback callback) {
    if (dice.empty())
        throw std::invalid_argument("a dice check needs at least one die");
    currentSpecType = spec;
    roll = std::move(rollDie);
    checkCallback = std::move(callback);
    PushBack();
    SetBusy(true);

    Background->Tint = Color::Black().WithAlpha(0);
    Header->Alpha = 0;
    Icon->Load("Card/" + std::string(Name(spec)));
    Title->Value = Format(setup.Text.DiceCheckTitle, {setup.Text.Spec[spec].Name});
    Score->Alpha = 0;
    GoalLabel->Value = setup.Text.DiceCheckGoal;
    GoalNum->Value = std::to_string(goal);
    RollLabel->Value = setup.Text.DiceCheckRoll;
    rollSum = 0;
    // Adds nothing, but writes the reset sum to its label.
    addRoll(0);

    std::vector<hd::Dice> weapon;
    for (int32_t id : dice)
        weapon.push_back(setup.Level.Candy.Table.at(static_cast<size_t>(id)));
    Weapon->SetupDice(std::move(weapon), setup.Level.FilterWeaponRelic(playerRelic));
    for (Image* die : Weapon->Dice)
        MarkSpec(die->GetNode(), setup.Text, spec);
    WeaponGroup->Alpha = 0;

    auto reveal = tweens().NewSequence();
    // The constants count from the opening, so each wait is a difference: veil until 0.5 s, header
    // at 1.0, score at 1.5 and dice at 2.5, which is 1.0 s after the score.
    reveal->Append(FadeTo(*Background, VeilAlpha, VeilSeconds))
        .AppendInterval(HeaderAt - VeilSeconds)
        .AppendCallback([this] { Header->Alpha = 1; })
        .AppendInterval(ScoreAt - HeaderAt)
        .AppendCallback([this] { Score->Alpha = 1; })
        .AppendInterval(DiceAt - ScoreAt)
        .AppendCallback([this] {
            WeaponGroup->Alpha = 1;
            Weapon->StartRoll();
            SetBusy(false);
        });
}

void DiceCheckPresenter::OnClick() {
    // The group's opacity doubles as the state: 0 means the dice are not yet revealed, so an early
    // tap draws nothing from the run.
    if (WeaponGroup->Alpha == 0 || Weapon->Done())
        return;
    // Drawn first, so a roll that throws leaves the sum and the row unchanged.
    RollDiceResult result = roll();
    addRoll(result.Roll);
    Weapon->Commit(result.Roll);
    if (!Weapon->Done())
        return;
    // The turn has taken the story's branch with the last die; only the show is left.
    close(result.RelicEffects.value_or(std::vector<RelicEffect>{}));
}

void DiceCheckPresenter::close(std::vector<RelicEffect> effects) {
    // The back entry stays until the screen goes, so the back key passes nothing on to
    // the story screen while the check fades out either.
    SetBusy(true);
    std::vector<int32_t> acted;
    for (const RelicEffect& e : effects)
        acted.push_back(e.Relic);
    auto gaugeRelics = setup.Level.FilterGaugeRelic(acted);

    auto closing = tweens().NewSequence();
    // Each relic's gain joins the sum at its pop, so 9 rolled and a +2 relic end at 11.
    closing->AppendInterval(BeforeRelics)
        .Append(Weapon->RelicAnimation(effects, [this](int32_t gain) { addRoll(gain); }))
        .AppendInterval(AfterRelics)
        .AppendCallback([this] {
            Header->Alpha = 0;
            Score->Alpha = 0;
            WeaponGroup->Alpha = 0;
        })
        .Append(FadeTo(*Background, 0, FadeSeconds));
    if (setup.Blur)
        closing->Join(FadeTo(*setup.Blur, 0, FadeSeconds));
    closing->AppendCallback([this, gaugeRelics] {
        // Destroying the screen kills this sequence: keep the report beyond it.
        const Callback report = checkCallback;
        std::vector<int32_t> relics = gaugeRelics;
        DestroySelf();
        if (report)
            report(std::move(relics));
    });
}

void DiceCheckPresenter::addRoll(int32_t gain) {
    rollSum += gain;
    RollNum->Value = std::to_string(rollSum);
}

void DiceCheckPresenter::OnSizeChanged() {
    // Null until the template has added its content node.
    if (ContentHeight)
        ContentHeight->MinHeight = app().LayoutSize().y;
}

}  // namespace hd
