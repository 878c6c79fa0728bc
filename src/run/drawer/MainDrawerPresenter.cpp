/*
 * Fills the stats drawer with the hero's skill, hearts, energy, money, relics and specs, and keeps
 * these widgets in step with the player state in ctx. Create checks the heart slots, loads
 * pictures and sounds and calls build, which ends in SyncStoreValue. From then on the widgets
 * stand for the values last shown: AnimateToStoreValue compares them with the state and moves what
 * differs, while SyncStoreValue writes the state at once. The rows that open a section share
 * toggle, which keeps at most one section open.
 */
#include "run/drawer/MainDrawerPresenter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "context/GameContext.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweener.h"
#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/Button.h"
#include "engine/widget/GridLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "run/SpecMarks.h"
#include "run/drawer/DrawerLook.h"
#include "run/drawer/DrawerSpecPresenter.h"
#include "story/ComfortTextMaster.h"
#include "story/MainTextMaster.h"
#include "story/TextManager.h"
#include "tavern/HeroDetailSkillPresenter.h"
#include "ui/DrawerPresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {

constexpr float kRowHeight = 44;
constexpr float kHeart = 28;
constexpr float kRelicIcon = 24;
constexpr int kRelicColumns = 8;
constexpr Color kEnergyTint = Color::Rgba8(0xE0, 0xB8, 0x3A);
// The badges under high contrast: the heart's red and the gold of energy and coins,
// darkened so that their light letters read.
constexpr Color kHeartMark = Color::Rgba8(0xA8, 0x20, 0x30);
constexpr Color kGoldMark = Color::Rgba8(0x8A, 0x5A, 0x00);
// Also the order of the rows in the panel. A new spec needs an entry here, a member to hold its
// row in build and a case in Row.
constexpr SpecType kSpecs[] = {SpecType::visual, SpecType::body, SpecType::intel, SpecType::luck};

// The top level reads "Lv.MAX" in place of its number.
std::string rankText(const RankRate& rank) {
    return "Lv." + (rank.IsMax() ? std::string("MAX") : std::to_string(rank.Rank()));
}

// A row the player taps to open its section.
Node& addTapRow(Node& parent, const std::string& name, std::function<void()> onClick) {
    Node& row = drawer::AddLine(parent, name, kRowHeight);
    row.Get<LayoutGroup>()->Padding = {10, 10, 4, 4};
    row.AddComponent<Image>(skin::Quiet);
    row.AddComponent<Button>(std::move(onClick));
    return row;
}

Image& addPicture(Node& parent, const std::string& name, float size) {
    Node& node = parent.Add(name);
    auto& element = node.AddComponent<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = size;
    Image& image = node.AddComponent<Image>();
    image.PreserveAspect = true;
    // The picture does not take clicks, so a tap on it is left to the row around it.
    image.CatchClicks = false;
    return image;
}

Node& addColumn(Node& parent, const std::string& name) {
    Node& node = parent.Add(name);
    auto& list = node.AddComponent<VerticalLayout>();
    list.Spacing = 4;
    list.ControlChildWidth = list.ControlChildHeight = true;
    list.ForceExpandWidth = true;
    return node;
}

// The stand-in detail item until the screen that owns the real one supplies it.
Node& plainItem(Node& parent, const Sprite& picture, const ItemTextMaster& item,
                const std::string& desc) {
    auto& view = HeroDetailSkillPresenter::Create(parent, "Item");
    view.Icon->Picture = picture;
    view.Name->Value = item.Name;
    view.Desc->Value = desc;
    view.LockLayout->SetActive(false);
    return view.GetNode();
}

// Joins the rolls with single spaces and none at the ends: 1, 1 and 2 give "1 1 2", and no rolls
// give an empty string.
std::string faces(const Dice& dice) {
    std::string out;
    for (int32_t v : dice.Rolls())
        out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

// The most hearts a run can hold: the base and every heart relic at once.
int32_t largestHeart(const Level& level) {
    // Passes every relic id from 0 to Num - 1, as if the player owned them all, and leaves it to
    // MaxHeart to work out the total.
    std::vector<int32_t> all;
    for (int32_t id = 0; id < level.Relic.Num; ++id)
        all.push_back(id);
    return level.MaxHeart(all);
}

}  // namespace

MainDrawerPresenter::MainDrawerPresenter(DrawerPresenter& drawer, const GameContext& ctx,
                                         const TextManager& textMgr, const MainTextMaster& text,
                                         MainDrawerTemplates templates)
    : drawer(drawer), ctx(ctx), textMgr(textMgr), text(text), templates(std::move(templates)) {}

MainDrawerPresenter::~MainDrawerPresenter() = default;

MainDrawerPresenter& MainDrawerPresenter::Create(DrawerPresenter& drawer, const GameContext& ctx,
                                                 const TextManager& textMgr,
                                                 const MainTextMaster& text,
                                                 MainDrawerTemplates templates) {
    // Checked before anything is added to the drawer, so a call that throws leaves the drawer as
    // it was.
    const int32_t most = largestHeart(ctx.Level);
    if (templates.HeartSlots < most) {
        throw std::invalid_argument("stats panel: " + std::to_string(templates.HeartSlots) +
                                    " heart pictures, but a run can hold " + std::to_string(most) +
                                    " hearts (MasterDefault.MaxHeart with every heart relic of "
                                    "RelicMaster.LifeUp)");
    }
    Resources& res = App::Current().Res();
    auto& panel = drawer.GetNode().AddComponent<MainDrawerPresenter>(drawer, ctx, textMgr, text,
                                                                     std::move(templates));
    panel.ArrowUp = res.LoadSprite("UI/arrow_up");
    panel.ArrowDown = res.LoadSprite("UI/arrow_down");
    AudioSystem& audio = AudioSystem::Current();
    panel.EnergySE = std::make_unique<AudioSource>(audio.Mixer());
    panel.EnergySE->SetClip(audio.Clip("Sound/gauge"));
    panel.EnergySE->SetLoop(true);
    panel.MoneySE = std::make_unique<AudioSource>(audio.Mixer());
    panel.MoneySE->SetClip(audio.Clip("Sound/coin"));
    panel.build();
    // The callback refers to the panel itself, which is a component on this same drawer's node.
    drawer.CloseCallback = [&panel] { panel.onClose(); };
    return panel;
}

void MainDrawerPresenter::build() {
    const int32_t hero = ctx.User().CurrentHero;
    drawer.HeroIcon->Picture = App::Current().Res().LoadSprite("Hero/Icon/" + std::to_string(hero));
    drawer.HeroName->Value = textMgr.Hero(hero).Name;

    Node& params = *drawer.Params;
    buildSkillRow(params);
    buildLifeRows(params);
    buildRelicRow(params);
    const PlayerState& player = ctx.Player();
    for (int32_t id : player.Relic)
        AddRelic(id);
    // AddRelic switches the row on by itself, so this matters for a player without relics: the row
    // stays hidden until the first one is added.
    RelicLayout->SetActive(!player.Relic.empty());

    // There is one level more than the table has entries: 9 entries make 10 levels, and each row
    // then gets 10 dice.
    const int levels = static_cast<int>(ctx.Level.MasterDefault.ExpTable.size()) + 1;
    for (SpecType type : kSpecs) {
        auto& row = DrawerSpecPresenter::Create(params, type, levels);
        drawer::MarkGauge(*row.Gauge, SpecLetter(text, type), drawer::SpecColor(type));
        row.Exp = player.Spec[type];
        DrawerSpecPresenter* r = &row;
        row.Callback = [this, r] {
            toggle(*r->Expand, *r->Arrow, [this, r](Node& into) {
                // The player's candies are looked up at the tap and not when the panel is built,
                // so the section lists what is held at that moment.
                for (int32_t id : *ctx.Player().Weapon[r->Type]) {
                    const Dice& rolls = ctx.Level.Candy.Table.at(static_cast<size_t>(id));
                    if (templates.Candy) {
                        expands.push_back(&templates.Candy(into, id, textMgr, rolls));
                    } else {
                        expands.push_back(
                            &plainItem(into, App::Current().Res().LoadFrame("Sheet/candy", id),
                                       textMgr.Candy(id), faces(rolls)));
                    }
                }
            });
        };
        (type == SpecType::visual  ? Visual
         : type == SpecType::body  ? Body
         : type == SpecType::intel ? Intel
                                   : Luck) = &row;
    }
    // Has to follow the loop: it goes through Row, which dereferences the four row pointers set
    // there.
    SyncStoreValue();
}

void MainDrawerPresenter::buildSkillRow(Node& params) {
    const int32_t hero = ctx.User().CurrentHero;
    Node& row = addTapRow(params, "SkillRow", [this] { OnSkillClick(); });
    // Skill pictures lie four to a hero in the sheet: hero 2 starts at frame 8, and this row shows
    // that first one.
    addPicture(row, "Icon", 28).Picture = App::Current().Res().LoadFrame("Sheet/skill", hero * 4);
    SkillRank = &drawer::AddLineLabel(row, "SkillRank", skin::BodySize, Align::middleLeft);
    SkillRank->GetNode().AddComponent<LayoutElement>().FlexibleWidth = 1;
    SkillRank->Value = rankText(RankRate(ctx.User().Hero.Get(hero) ? *ctx.User().Hero.Get(hero) : 0,
                                         ctx.Level.Hero.ExpTable));
    SkillArrow = &drawer::AddArrow(row);
    ExpandSkill = &addColumn(params, "ExpandSkill");
}

void MainDrawerPresenter::buildLifeRows(Node& params) {
    const ComfortTextMaster marks = textMgr.Comfort();
    Node& hearts = drawer::AddLine(params, "Hearts", kRowHeight);
    hearts.Get<LayoutGroup>()->Padding = {10, 10, 0, 0};
    for (int i = 0; i < templates.HeartSlots; ++i) {
        // The slot keeps the place; the picture inside moves and fades on its own.
        Node& slot = hearts.Add("Slot" + std::to_string(i));
        auto& size = slot.AddComponent<LayoutElement>();
        size.PreferredWidth = size.PreferredHeight = kHeart;
        Node& heart = slot.Add("Heart");
        heart.Stretch();
        Image& image = heart.AddComponent<Image>();
        image.Load("UI/heart");
        image.CatchClicks = false;
        // The index in Heart is the place from the left; the loops that show, drop and regain
        // hearts all depend on this order.
        Heart.push_back(&image);
    }
    drawer::MarkRow(hearts, marks.MarkHeart, kHeartMark);

    Node& energy = drawer::AddLine(params, "Energy", 24);
    energy.Get<LayoutGroup>()->Padding = {10, 10, 0, 0};
    Energy = &drawer::AddGauge(energy, "Gauge", kEnergyTint);
    drawer::MarkGauge(*Energy, marks.MarkEnergy, kGoldMark);
    EnergyText = &drawer::AddLineLabel(energy, "EnergyText", skin::BodySize, Align::middleRight);
    // The number keeps a fixed width, so the gauge beside it does not change its length as digits
    // come and go.
    EnergyText->GetNode().AddComponent<LayoutElement>().PreferredWidth = 44;

    Node& money = drawer::AddLine(params, "MoneyRow", 28);
    money.Get<LayoutGroup>()->Padding = {10, 10, 0, 0};
    addPicture(money, "Icon", 24).Picture = App::Current().Res().LoadSprite("Card/gold");
    Money = &drawer::AddLineLabel(money, "Money", skin::TitleSize, Align::middleLeft);
    Money->GetNode().AddComponent<LayoutElement>().FlexibleWidth = 1;
    drawer::MarkRow(money, marks.MarkMoney, kGoldMark);
}

void MainDrawerPresenter::buildRelicRow(Node& params) {
    Node& row = addTapRow(params, "RelicLayout", [this] { OnRelicsClick(); });
    // Replaces the fixed height from AddLine with a minimum, so the row can grow with its icons.
    // The ninth relic starts a second line, and two lines need 24 + 4 + 24 = 52, more than the 44
    // of a plain row.
    row.Get<LayoutElement>()->PreferredHeight = -1;
    row.Get<LayoutElement>()->MinHeight = kRowHeight;
    Node& relics = row.Add("Relics");
    auto& grid = relics.AddComponent<GridLayout>();
    grid.CellSize = {kRelicIcon, kRelicIcon};
    grid.Spacing = {4, 4};
    grid.ConstraintKind = GridLayout::Constraint::fixedColumnCount;
    grid.ConstraintCount = kRelicColumns;
    RelicLayout = &row;
    Relics = &relics;
    RelicArrow = &drawer::AddArrow(row);
    ExpandRelic = &addColumn(params, "ExpandRelic");
}

// The visual row shares the return after the switch with any value outside the enum, so every path
// returns a row. The pointers are set in build and must not be asked for earlier.
DrawerSpecPresenter& MainDrawerPresenter::Row(SpecType type) const {
    switch (type) {
        case SpecType::body:
            return *Body;
        case SpecType::intel:
            return *Intel;
        case SpecType::luck:
            return *Luck;
        case SpecType::visual:
            break;
    }
    return *Visual;
}

// A hero without an entry counts as having 0 points.
int32_t MainDrawerPresenter::heroRank() const {
    const int32_t* exp = ctx.User().Hero.Get(ctx.User().CurrentHero);
    return RankRate(exp ? *exp : 0, ctx.Level.Hero.ExpTable).Rank();
}

// The share of the maximum, which depends on the relics held: 30 of 50 gives 0.6. A maximum of 0
// gives an empty gauge instead of a division by zero.
float MainDrawerPresenter::energyFill() const {
    const PlayerState& player = ctx.Player();
    const int32_t most = ctx.Level.MaxEnergy(player.Relic);
    return most > 0 ? static_cast<float>(player.Life.Energy) / static_cast<float>(most) : 0;
}

// Writes all that a row shows for the given points and records them in row.Exp, from which
// specTween later starts. The points are a parameter and not read from the state, so that
// specTween can also show the levels in between.
void MainDrawerPresenter::setSpec(DrawerSpecPresenter& row, int32_t exp) {
    const RankRate rank = ctx.Level.SpecRank(exp);
    const MainTextMasterSpecItem& item = text.Spec[row.Type];
    row.Name->Value = item.Name;
    row.Rank->Value = rankText(rank);
    // Ranks count from 1 and flavour lines from 0. A rank beyond the lines gives an empty text,
    // and so would a rank of 0, because -1 becomes a huge size_t.
    const auto line = static_cast<size_t>(rank.Rank() - 1);
    row.Flavor->Value = line < item.Flavor.size() ? item.Flavor[line] : "";
    // At rank 3 the dice 0, 1 and 2 are on and the others off.
    for (size_t i = 0; i < row.Dice.size(); ++i)
        row.Dice[i]->GetNode().SetActive(static_cast<int32_t>(i) < rank.Rank());
    // The top level has no next one to fill towards, so its gauge is simply full.
    row.Gauge->FillAmount = rank.IsMax() ? 1 : rank.Rate();
    row.Exp = exp;
}

void MainDrawerPresenter::SetSpec(SpecType type) {
    setSpec(Row(type), ctx.Player().Spec[type]);
}

void MainDrawerPresenter::SyncStoreValue() {
    const Life& life = ctx.Player().Life;
    for (size_t i = 0; i < Heart.size(); ++i) {
        // The alpha must be exactly 1 for a heart that is held, because heartTween counts the
        // shown hearts by that value.
        Heart[i]->Tint = Color::White().WithAlpha(static_cast<int32_t>(i) < life.Heart ? 1 : 0);
        // A heart lost in an animation is still moved by HeartDrop, so every heart is put back in
        // its slot.
        Heart[i]->GetNode().AnchoredPosition = {};
    }
    Energy->FillAmount = energyFill();
    EnergyText->Value = std::to_string(life.Energy);
    Money->Value = std::to_string(life.Money);
    for (SpecType type : kSpecs)
        SetSpec(type);
}

// Call it after the state has changed and while the widgets still show the old values. The targets
// are read during this call, not when the sequence plays, so a later change of the state needs
// another call.
std::shared_ptr<Sequence> MainDrawerPresenter::AnimateToStoreValue() {
    auto trunk = std::make_shared<Sequence>();
    // A part is null when its value has not changed. The others all start at time 0, so the trunk
    // lasts as long as the longest of them.
    for (auto part : {heartTween(), energyTween(), moneyTween(), specTween(*Visual),
                      specTween(*Body), specTween(*Intel), specTween(*Luck)}) {
        if (part)
            trunk->Insert(0, part);
    }
    // Puts one entry in the trunk even when no value has changed and it would otherwise be empty.
    trunk->AppendCallback([] {});

    Node* swallow = drawer.Swallow;
    DrawerPresenter* d = &drawer;
    auto seq = App::Current().Tweens().NewSequence();
    // The swallow node is on from before the drawer opens until the closing slide has had its
    // time.
    seq->AppendCallback([swallow] { swallow->SetActive(true); });
    seq->AppendCallback([d] { d->Open(false); });
    // A callback does not hold up the sequence, so this interval gives the slide its time before
    // the values start to move; the one after close does the same.
    seq->AppendInterval(DrawerPresenter::SlideSeconds);
    seq->Append(trunk);
    seq->AppendInterval(HoldSeconds);
    seq->AppendCallback([d] { d->close(); });
    seq->AppendInterval(DrawerPresenter::SlideSeconds);
    seq->AppendCallback([swallow] { swallow->SetActive(false); });
    return seq;
}

std::shared_ptr<Sequence> MainDrawerPresenter::heartTween() {
    // Works from the picture: the hearts now fully opaque are the number shown.
    const int32_t shown = static_cast<int32_t>(
        std::count_if(Heart.begin(), Heart.end(), [](Image* h) { return h->Tint.a == 1; }));
    // Keeps both loops below inside Heart, even if the state holds a negative number or more
    // hearts than there are slots.
    const int32_t heart =
        std::clamp(ctx.Player().Life.Heart, 0, static_cast<int32_t>(Heart.size()));
    if (shown == heart)
        return nullptr;
    auto seq = std::make_shared<Sequence>();
    // Lost: one after another from the highest down.
    for (int32_t i = shown - 1; i >= heart; --i) {
        // From 5 hearts to 3 this runs for i = 4 and then i = 3. Append waits for the heart
        // before, and Join lets the drop run along with the fade.
        Image& image = *Heart[static_cast<size_t>(i)];
        seq->Append(FadeTo(image, 0, HeartSeconds));
        seq->Join(MoveYTo(image.GetNode(), HeartDrop, HeartSeconds));
    }
    // Gained: one by one, a moment apart.
    for (int32_t i = shown; i < heart; ++i) {
        Image* image = Heart[static_cast<size_t>(i)];
        // From 2 hearts to 4 the third appears after one HeartGainSeconds and the fourth after
        // two. The position is reset too, since an earlier loss may have left the heart at
        // HeartDrop.
        seq->InsertCallback(HeartGainSeconds * (i - shown + 1), [image] {
            image->Tint = Color::White();
            image->GetNode().AnchoredPosition = {};
        });
    }
    return seq;
}

// Compares the gauge's fill and not the energy, so a new maximum also sets it moving. The time is
// the distance divided by the speed, which gives small and large changes the same pace.
std::shared_ptr<Sequence> MainDrawerPresenter::energyTween() {
    const float target = energyFill();
    const float current = Energy->FillAmount;
    if (current == target)
        return nullptr;
    const int32_t energy = ctx.Player().Life.Energy;
    Image* gauge = Energy;
    Text* number = EnergyText;
    AudioSource* sound = EnergySE.get();
    auto seq = std::make_shared<Sequence>();
    seq->AppendCallback([sound] { sound->Play(); });
    // Moving, the number is the gauge's percentage.
    seq->Append(App::Current().Tweens().To<float>(
        &gauge->GetNode(), [gauge] { return gauge->FillAmount; },
        [gauge, number](float fill) {
            gauge->FillAmount = fill;
            // Rounded down, so a fill of 0.756 reads 75.
            number->Value = std::to_string(static_cast<int32_t>(std::floor(fill * 100)));
        },
        target, std::abs(target - current) / energyGaugeSpeed));
    // At rest it is the energy itself again, not the percentage (which reads double with
    // a maximum of 50).
    seq->AppendCallback([sound, number, energy] {
        // The sound loops, so it would go on after the gauge has come to rest if it were not
        // stopped here.
        if (sound->IsPlaying())
            sound->Stop();
        number->Value = std::to_string(energy);
    });
    return seq;
}

std::shared_ptr<Sequence> MainDrawerPresenter::moneyTween() {
    const int32_t target = ctx.Player().Life.Money;
    int32_t current = 0;
    // The count starts from the number now on the label. Text that stoi cannot read, or a number
    // too large for it, makes it throw, and the count then starts from 0.
    try {
        current = std::stoi(Money->Value);
    } catch (const std::exception&) {
        current = 0;
    }
    if (current == target)
        return nullptr;
    Text* money = Money;
    AudioSource* sound = MoneySE.get();
    auto seq = std::make_shared<Sequence>();
    seq->AppendCallback([sound] { sound->Play(); });
    auto count = App::Current().Tweens().To<int>(
        &money->GetNode(), nullptr, [money](int v) { money->Value = std::to_string(v); }, target,
        std::abs(target - current) / moneySpeed);
    // The tween has no getter to read a start from, so the start is given here.
    count->From(current);
    seq->Append(count);
    return seq;
}

// Moves a row from the points it shows to those in the state, one level at a time. From rank 2 at
// 0.5 to rank 4 at 0.25 it fills the rest of the gauge, shows rank 3, fills a whole gauge, shows
// rank 4 and then goes to a quarter.
std::shared_ptr<Sequence> MainDrawerPresenter::specTween(DrawerSpecPresenter& row) {
    const int32_t v = ctx.Player().Spec[row.Type];
    if (v == row.Exp)
        return nullptr;
    const Level& level = ctx.Level;
    RankRate current = level.SpecRank(row.Exp);
    const RankRate target = level.SpecRank(v);
    DrawerSpecPresenter* r = &row;
    auto seq = std::make_shared<Sequence>();
    seq->AppendCallback([r] { r->GaugeSE->Play(); });
    while (current.Rank() < target.Rank()) {
        seq->Append(FillTo(*row.Gauge, 1, (1 - current.Rate()) / specGaugeSpeed));
        const int32_t next = level.RankExp(current.Rank() + 1);
        // Shows the new level with the points at which it starts, which also sets the gauge back
        // for the next fill, and then plays the level-up sound and signal.
        seq->AppendCallback([this, r, next] {
            setSpec(*r, next);
            r->PlayLevelUp();
        });
        // Only this local copy moves on while the sequence is being built; the row itself changes
        // when the callbacks play.
        current = level.SpecRank(next);
    }
    // At the top level there is nothing left to fill, since setSpec has already set the gauge
    // full. The abs keeps the time positive when the rate goes down.
    if (!target.IsMax())
        seq->Append(FillTo(*row.Gauge, target.Rate(),
                           std::abs(target.Rate() - current.Rate()) / specGaugeSpeed));
    seq->AppendCallback([r, v] {
        // A change within one level never passes through setSpec, so the points are recorded here;
        // the next call compares against them.
        r->Exp = v;
        if (r->GaugeSE->IsPlaying())
            r->GaugeSE->Stop();
    });
    return seq;
}

// Adds an icon without looking for one already there, so it is to be called once for each relic.
void MainDrawerPresenter::AddRelic(int32_t relicID) {
    RelicLayout->SetActive(true);
    Node& icon = Relics->Add("Relic" + std::to_string(relicID));
    Image& image = icon.AddComponent<Image>();
    image.LoadFrame("Sheet/relic", relicID);
    image.CatchClicks = false;
}

// Destroys the open items and turns the arrow down, but leaves currentExpand and currentArrow to
// the caller, because toggle still has to compare the first of them.
void MainDrawerPresenter::clearExpands() {
    for (Node* item : expands)
        item->Destroy();
    expands.clear();
    if (currentArrow)
        currentArrow->Picture = ArrowDown;
}

// Closes whatever is open, then opens the tapped section unless it was the open one. The fill
// function must put each node it makes into expands, or the node would stay behind when the
// section closes.
void MainDrawerPresenter::toggle(Node& section, Image& arrow,
                                 const std::function<void(Node&)>& fill) {
    clearExpands();
    if (currentExpand == &section) {
        currentExpand = nullptr;
        currentArrow = nullptr;
        return;
    }
    currentExpand = &section;
    currentArrow = &arrow;
    arrow.Picture = ArrowUp;
    fill(section);
}

void MainDrawerPresenter::OnSkillClick() {
    toggle(*ExpandSkill, *SkillArrow, [this](Node& into) {
        const int32_t hero = ctx.User().CurrentHero;
        Resources& res = App::Current().Res();
        // One item for each rank reached: hero 2 at rank 3 gets frames 8, 9 and 10. With four
        // frames to a hero, the rank is expected not to go above 4.
        for (int32_t k = 0; k < heroRank(); ++k) {
            auto& item = HeroDetailSkillPresenter::Create(into, "Skill" + std::to_string(k));
            item.Icon->Picture = res.LoadFrame("Sheet/skill", hero * 4 + k);
            const ItemTextMaster skill = textMgr.Skill(hero, k);
            item.Name->Value = skill.Name;
            item.Desc->Value = skill.Desc;
            // Only skills already reached are listed, so none of them shows its lock.
            item.LockLayout->SetActive(false);
            expands.push_back(&item.GetNode());
        }
    });
}

void MainDrawerPresenter::OnRelicsClick() {
    toggle(*ExpandRelic, *RelicArrow, [this](Node& into) {
        // Read at the tap, so relics gained since the panel was built are listed as well.
        for (int32_t id : ctx.Player().Relic) {
            if (templates.Relic) {
                expands.push_back(&templates.Relic(into, id, textMgr));
            } else {
                expands.push_back(&plainItem(into,
                                             App::Current().Res().LoadFrame("Sheet/relic", id),
                                             textMgr.Relic(id), textMgr.Relic(id).Desc));
            }
        }
    });
}

// Forgets the open section as well as clearing it. Otherwise the first tap on the same row after
// reopening the drawer would count as closing it, and nothing would open.
void MainDrawerPresenter::onClose() {
    clearExpands();
    currentExpand = nullptr;
    currentArrow = nullptr;
}

}  // namespace hd
