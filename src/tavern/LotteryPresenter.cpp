/*
 * Runs the prize lottery over the tavern: a strip of prizes, the words of the focused one and a
 * button that spends a ticket. build creates it all hidden and fadeIn shows it once the blurred
 * backdrop is up. OnCommitClick starts a roll that flashes random slots; the tap that stops it, in
 * OnSwallowClick, draws the prize, saves the profile and reveals the slot. items, titles and descs
 * share one index, which lockItems and idx2candy refer to, so slots are appended and never
 * reordered. lockItems, the prizes still to be won, decides the draw, the shown chance and the
 * count.
 */
#include "tavern/LotteryPresenter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/app/App.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/ArrowKeys.h"
#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "run/PresenterExtension.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "tavern/LotteryItem.h"
#include "tavern/TavernPresenter.h"
#include "ui/BackState.h"
#include "ui/BasePresenter.h"
#include "ui/ContrastMarks.h"
#include "ui/DialogPresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kStripHeight = 104;
constexpr float kStripY = 84;
constexpr float kBoxWidth = 320;
constexpr float kBoxHeight = 196;
constexpr float kBoxY = -86;
constexpr float kFace = 24;
constexpr float kFaceGap = 6;
constexpr float kCommitY = 72;
constexpr float kCommitWidth = 220;
constexpr float kCommitHeight = 52;
constexpr float kStatusWidth = 170;
constexpr Color kLockedTint{0.42f, 0.42f, 0.42f, 1};
constexpr Color kBandTint{1, 0.973f, 0.925f, 0.88f};

// The chance as a person reads it: 100, 50, 33.33, 12.5.
std::string percent(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string s = buffer;
    // Two decimals are always printed, so the loop ends at the point at the latest and cannot eat
    // the zeros of 100: "100.00" becomes "100." and then "100", while "12.50" becomes "12.5".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// A caption on the left and its figure on the right of one line of the top corner.
Text& addStatus(Node& ctrls, const std::string& name, const std::string& caption, float y,
                const SafeAreaInsets& safe) {
    Node& line = ctrls.Add(name);
    line.SetAnchors({1, 1}, {1, 1});
    line.Pivot = {1, 1};
    line.AnchoredPosition = {-16 - static_cast<float>(safe.Right), y - safe.Top};
    line.SizeDelta = {kStatusWidth, 24};
    Text& label = skin::AddLabel(line, "Caption", 13, skin::Paper, Align::middleLeft);
    label.Value = caption;
    label.Wrap = false;
    label.GetNode().Stretch();
    Text& value = skin::AddLabel(line, "Value", skin::TitleSize, skin::Paper, Align::middleRight);
    value.Wrap = false;
    value.GetNode().Stretch();
    return value;
}

// Stretches over the full width and hangs from the top edge; the caller sets the height through
// SizeDelta.y.
Node& addBar(Node& root, const std::string& name) {
    Node& band = root.Add(name);
    band.SetAnchors({0, 1}, {1, 1});
    band.Pivot = {0.5f, 1};
    band.AddComponent<Image>(Color{0.23f, 0.16f, 0.13f, 0.72f}).CatchClicks = false;
    return band;
}

}  // namespace

LotteryPresenter::LotteryPresenter(TavernPresenter& tavern, const TextManager& text)
    : tavern(tavern), text(text) {}

LotteryPresenter& LotteryPresenter::Open(Node& overlay, Callback closeCallback) {
    TavernPresenter* tavern = TavernPresenter::Find(overlay);
    if (!tavern)
        throw std::logic_error("the lottery opens in the tavern only, not under " + overlay.Path());
    Node& root = overlay.Add("Lottery");
    root.Stretch();
    auto& screen =
        root.AddComponent<LotteryPresenter>(*tavern, PresenterExtension::textMgr(overlay));
    // An empty callback is not stored over CloseCallback, because OnBackClick calls that member
    // without testing it.
    if (closeCallback)
        screen.CloseCallback = std::move(closeCallback);
    screen.build();
    return screen;
}

void LotteryPresenter::build() {
    Node& root = node();
    const SafeAreaInsets safe = BasePresenter::SafeArea();

    // Transparent until the still is taken; it takes the taps meant for the hall from
    // the start.
    Node& blur = root.Add("Blur");
    blur.Stretch();
    Blur = &blur.AddComponent<Image>(Color{1, 1, 1, 0});

    // The item's words and dice.
    Image& box = skin::AddBox(root, "Popup", "UI/dialog");
    Popup = &box.GetNode();
    Popup->Place({0.5f, 0.5f}, {0, kBoxY}, {kBoxWidth, kBoxHeight});
    ItemTitle =
        &skin::AddLabel(*Popup, "ItemTitle", skin::TitleSize, skin::Ink, Align::middleCenter);
    ItemTitle->Wrap = false;
    Node& title = ItemTitle->GetNode();
    title.SetAnchors({0, 1}, {1, 1});
    title.Pivot = {0.5f, 1};
    title.AnchoredPosition = {0, -16};
    title.SizeDelta = {-32, 28};
    ItemDesc = &skin::AddLabel(*Popup, "ItemDesc", skin::BodySize, skin::SoftInk, Align::upperLeft);
    // The text begins 52 below the top, under the title that ends at 16 + 28 = 44, and stops 70
    // above the bottom, which leaves that part to the dice and the chance.
    ItemDesc->GetNode().Stretch({20, 20, 52, 70});

    DiceLayout = &Popup->Add("DiceLayout");
    // Six faces of 24 and five gaps of 6 make 174 units; the faces below are set 30 apart, at
    // offsets 12, 42 and so on up to 162.
    DiceLayout->Place({0.5f, 0}, {0, 44 + kFace / 2}, {6 * kFace + 5 * kFaceGap, kFace});
    for (int k = 0; k < 6; ++k) {
        Node& face = DiceLayout->Add("Face" + std::to_string(k));
        face.Place({0, 0.5f}, {kFace / 2 + k * (kFace + kFaceGap), 0}, {kFace, kFace});
        Dice.push_back(&face.AddComponent<Image>());
        Dice.back()->CatchClicks = false;
    }
    Rate = &skin::AddLabel(*Popup, "Rate", skin::BodySize, skin::Accent, Align::middleCenter);
    Rate->Wrap = false;
    Rate->GetNode().Place({0.5f, 0}, {0, 26}, {kBoxWidth - 32, 22});

    // The strip: a band across the screen, the focused slot's frame at its centre.
    Lottery = &root.Add("Strip");
    Lottery->SetAnchors({0, 0.5f}, {1, 0.5f});
    Lottery->AnchoredPosition = {0, kStripY};
    Lottery->SizeDelta = {0, kStripHeight};
    Lottery->AddComponent<Image>(kBandTint).CatchClicks = false;
    Image& focus = skin::AddBox(*Lottery, "Focus", "UI/panel");
    focus.Tint = skin::Quiet;
    focus.GetNode().Place({0.5f, 0.5f}, {0, 0}, {LotteryItem::Width + 8, kStripHeight - 8});
    Node& view = Lottery->Add("Items");
    view.Stretch();
    Items = &view.AddComponent<ScrollView>();
    Items->Horizontal = true;
    Items->Vertical = false;
    // Left and right walk the strip an item at a time, as a drag would; up and down still
    // move between the buttons.
    auto& keys = view.AddComponent<ArrowKeys>();
    keys.OnArrow = [this](Vec2 way) {
        // An empty strip must be left out here: the clamp below would get an upper bound of -1
        // under its lower bound of 0, which std::clamp does not allow.
        if (way.x == 0 || rolling || items.empty())
            return false;
        // At either end the clamp keeps the focus where it is, and the key still counts as
        // handled.
        jump(std::clamp(focused + static_cast<int>(way.x), 0, static_cast<int>(items.size()) - 1));
        return true;
    };
    Node& content = view.Add("Content");
    content.SetAnchors({0, 0}, {0, 1});
    content.Pivot = {0, 0.5f};
    content.SizeDelta = {0, 0};
    auto& row = content.AddComponent<HorizontalLayout>();
    row.ControlChildWidth = row.ControlChildHeight = true;
    row.ForceExpandHeight = true;
    auto& fit = content.AddComponent<ContentFit>();
    fit.Horizontal = ContentFit::Mode::preferredSize;
    fit.Vertical = ContentFit::Mode::unconstrained;
    Items->Content = &content;
    Items->OnValueChanged.Add([this](Vec2 pos) { OnItemsScroll(pos); });

    Node& swallow = root.Add("Swallow");
    swallow.Stretch();
    Swallow = &swallow.AddComponent<Button>([this] { OnSwallowClick(); });
    Swallow->KeyboardClick = true;  // Enter and Space stop the roll as a tap does
    swallow.SetActive(false);

    // The back button, the counts and the commit button; the back button stays usable
    // over a roll (leaving abandons it).
    Ctrls = &root.Add("Ctrls");
    Ctrls->Stretch();
    addBar(*Ctrls, "Bar").SizeDelta = {0, 64 + static_cast<float>(safe.Top)};
    BackButton = &skin::AddButton(*Ctrls, "Back", skin::ButtonKind::secondary);
    BackButton->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    Node& back = BackButton->GetNode();
    back.SetAnchors({0, 1}, {0, 1});
    back.Pivot = {0, 1};
    back.AnchoredPosition = {12 + static_cast<float>(safe.Left),
                             -10 - static_cast<float>(safe.Top)};
    back.SizeDelta = {96, skin::ButtonHeight};
    back.Find("Label")->Get<Text>()->Value = "もどる";
    BackButton->OnClick.Add([this] { OnBackClick(); });
    Gem = &addStatus(*Ctrls, "Tickets", "福引き券", -8, safe);
    Unlock = &addStatus(*Ctrls, "Collection", "集めた品", -34, safe);

    CommitButton = &skin::AddButton(*Ctrls, "Commit", skin::ButtonKind::primary);
    CommitButton->GetNode().Place({0.5f, 0}, {0, kCommitY + static_cast<float>(safe.Bottom)},
                                  {kCommitWidth, kCommitHeight});
    Commit = CommitButton->GetNode().Find("Label")->Get<Text>();
    Commit->Size = skin::TitleSize;
    CommitButton->OnClick.Add([this] { OnCommitClick(); });
    Image& stop = skin::AddBox(*Ctrls, "Stop", "UI/dialog");
    stop.GetNode().Place({0.5f, 0}, {0, kCommitY + static_cast<float>(safe.Bottom)},
                         {kCommitWidth, kCommitHeight});
    StopMessage = &skin::AddLabel(stop.GetNode(), "StopMessage", skin::TitleSize, skin::Accent,
                                  Align::middleCenter);
    StopMessage->Wrap = false;
    StopMessage->GetNode().Stretch();
    stopBox = &stop.GetNode();
    stopBox->SetActive(false);

    // The badges and the slot factory are needed by addIcon, so they are set before the loop that
    // fills the strip; the dice are used by focus.
    RareSprite = res().LoadSheet("Sheet/rare")->Frames;
    DiceSprite = res().LoadSheet("Sheet/dice")->Frames;
    LotteryItemPrefab = LotteryItem::Create;
    RollSE = std::make_unique<AudioSource>(audio().Mixer());
    RollSE->SetClip(audio().Clip("Sound/lottery"));
    RollSE->SetLoop(true);
    FanfareSE = std::make_unique<AudioSource>(audio().Mixer());
    FanfareSE->SetClip(audio().Clip("Sound/fanfare"));

    // The strip, between two spacers that let its ends reach the centre.
    Node& head = content.Add("SpaceHead");
    spaceHead = &head.AddComponent<LayoutElement>();
    const Level& level = tavern.Level;
    const UserState& user = tavern.UserState;
    for (const Level::LotteryItem& entry : level.LotteryItems()) {
        const int32_t id = entry.ID;
        switch (entry.Type) {
            case LotteryItemType::hero:
                addIcon(ItemType::hero, id, res().LoadFrame("Hero/" + std::to_string(id), 1), 0,
                        user.Hero.Contains(id), text.Hero(id));
                break;
            case LotteryItemType::relic:
                addIcon(ItemType::relic, id, res().LoadFrame("Sheet/relic", id),
                        level.RelicRare.Table.at(static_cast<size_t>(id)), user.Relic.count(id) > 0,
                        text.Relic(id));
                break;
            case LotteryItemType::candy:
                // Keyed by the index the slot is about to get, so this has to run before addIcon
                // makes the list longer. focus uses the entry to show the dice, and only candies
                // have one.
                idx2candy[static_cast<int>(items.size())] =
                    level.Candy.Table.at(static_cast<size_t>(id));
                addIcon(ItemType::candy, id, res().LoadFrame("Sheet/candy", id), 0,
                        user.Candy.count(id) > 0, text.Candy(id));
                break;
        }
    }
    Node& tail = content.Add("SpaceTail");
    spaceTail = &tail.AddComponent<LayoutElement>();
    // Called by hand because both spacers exist from here on; bind follows, as it counts the
    // finished lists.
    OnSizeChanged();
    bind();

    const TavernTextMaster words = text.Tavern();
    Commit->Value = words.LotteryCommit;
    StopMessage->Value = words.LotteryStopMessage;
    rateText = words.LotteryRate;
    // Hidden before the routine starts, so that the controls are off when fadeIn takes the still
    // of the screen behind.
    showControls(false);
    PushBack();
    SetBusy(true);
    StartRoutine(fadeIn());
}

// Appends one slot and its texts. A rarity of 0 means no badge, which is what heroes and candies
// pass; other values must lie between 1 and the number of badges, or the call throws.
void LotteryPresenter::addIcon(ItemType type, int32_t id, const Sprite& picture, int32_t rarity,
                               bool owned, const ItemTextMaster& texts) {
    LotteryItem& item = LotteryItemPrefab(*Items->Content);
    item.Icon->Picture = picture;
    item.Rare->GetNode().SetActive(rarity != 0);
    if (rarity != 0) {
        if (rarity < 1 || static_cast<size_t>(rarity) > RareSprite.size())
            throw std::out_of_range("relic " + std::to_string(id) + " has rarity " +
                                    std::to_string(rarity) + ", which has no badge in Sheet/rare");
        item.Rare->Picture = RareSprite[static_cast<size_t>(rarity - 1)];
        contrast::MarkRarity(item.Rare->GetNode(), rarity);
    }
    item.Lock->GetNode().SetActive(!owned);
    if (!owned) {
        item.Icon->Tint = kLockedTint;
        // The size before the push below is this slot's own index, which the draw later uses to
        // find the slot.
        lockItems.push_back({type, id, static_cast<int32_t>(items.size())});
    }
    titles.push_back(texts.Name);
    descs.push_back(texts.Desc);
    items.push_back(&item);
}

// Makes each spacer half the layout width less half a slot. At a width of 360 that is 180 - 32 =
// 148, so slot 0 is centred with the strip at offset 0, and each further slot takes 64 more. On a
// narrow layout the width stops at 0.
void LotteryPresenter::OnSizeChanged() {
    // Before build has made the spacers there is nothing to size.
    if (!spaceHead)
        return;
    const float width = app().LayoutSize().x * 0.5f - LotteryItem::Width / 2;
    for (LayoutElement* space : {spaceHead, spaceTail})
        space->MinWidth = space->PreferredWidth = std::max(width, 0.0f);
}

// Refreshes the figures from the profile and lockItems, so both must be up to date before the
// call. With 40 slots and 3 still locked it shows "37/40".
void LotteryPresenter::bind() {
    const UserState& user = tavern.UserState;
    const size_t icons = items.size();
    Gem->Value = std::to_string(user.Ticket);
    Unlock->Value = std::to_string(icons - lockItems.size()) + "/" + std::to_string(icons);
    // Never made usable again while the screen is open.
    if (user.Ticket <= 0 || lockItems.empty())
        CommitButton->Interactable = false;
}

// Swallow is not part of the groups, so OnBackClick has to switch it off itself.
void LotteryPresenter::showControls(bool shown) {
    for (Node* group : {Ctrls, Popup, Lottery})
        group->SetActive(shown);
}

// The screen is busy for the whole routine: a frame's wait, the still, the fade, then a pause as
// long as the fade before the controls appear.
Routine LotteryPresenter::fadeIn() {
    co_await WaitFrame();
    Blur->Picture = app().CaptureBlur();
    co_await TweenPtr(FadeTo(*Blur, 1, FadeSeconds));
    co_await WaitSeconds(FadeSeconds);
    showControls(true);
    // Puts the first slot in the centre, and position 0 in the call below focuses it.
    Items->Content->AnchoredPosition = {0, 0};
    OnItemsScroll({0, 0});
    SetBusy(false);
}

// Turns the scroll position, 0 to 1 over the strip, into the nearest slot. With 41 slots a
// position of 0.26 gives 10.4, which rounds to slot 10.
void LotteryPresenter::OnItemsScroll(Vec2 pos) {
    const int icons = static_cast<int>(items.size());
    if (icons == 0)
        return;
    // The clamp covers a strip pulled past its ends, where the position can leave the range from 0
    // to 1.
    const int i =
        std::clamp(static_cast<int>(std::floor(pos.x * (icons - 1) + 0.5f)), 0, icons - 1);
    // Most scroll steps stay on one slot; skipping them saves setting the texts and the scale of
    // every icon again.
    if (i != focused)
        focus(i);
}

// Shows everything that belongs to slot i. It reads lockItems afresh, so a call after a win
// already sees the shorter list.
void LotteryPresenter::focus(int i) {
    focused = i;
    ItemTitle->Value = titles.at(static_cast<size_t>(i));
    ItemDesc->Value = descs.at(static_cast<size_t>(i));

    auto candy = idx2candy.find(i);
    DiceLayout->SetActive(candy != idx2candy.end());
    if (candy != idx2candy.end()) {
        const auto faces = candy->second.Rolls();
        // Die faces count from 1 and the frames from 0, so a 6 shows frame 5; at throws if the
        // sheet has no such frame.
        for (size_t k = 0; k < Dice.size(); ++k)
            Dice[k]->Picture = DiceSprite.at(static_cast<size_t>(faces[k] - 1));
    }

    // Locked means still to be won: a prize whose lock is bursting away no longer counts.
    const bool locked = std::any_of(lockItems.begin(), lockItems.end(),
                                    [i](const Item& item) { return item.Index == i; });
    Rate->GetNode().SetActive(locked);
    // Each locked prize has the same share, as in the draw in OnSwallowClick: 3 left give 33.33, 8
    // give 12.5. The list cannot be empty here, since this slot was found in it.
    if (locked)
        Rate->Value = Format(rateText, {percent(100.0 / static_cast<double>(lockItems.size()))});

    for (size_t k = 0; k < items.size(); ++k) {
        const float scale = static_cast<int>(k) == i ? FocusScale : RestScale;
        items[k]->Icon->GetNode().Scale = {scale, scale};
    }
}

// Centres slot i at once, without a glide. Movement is stopped first, or the rest of a fling would
// carry the strip on from the new place.
void LotteryPresenter::jump(int i) {
    Items->StopMovement();
    Items->Content->AnchoredPosition = {-LotteryItem::Width * static_cast<float>(i), 0};
    focus(i);
}

// Starts a roll; no ticket is spent and nothing is drawn yet. The button is usable only with a
// ticket and a locked prize at hand, which is what OnSwallowClick relies on when it draws.
void LotteryPresenter::OnCommitClick() {
    if (rolling || !CommitButton->Interactable)
        return;
    // Dragging is off during the roll, so that the player's finger does not compete with the
    // jumps.
    Items->Scrollable = false;
    Items->StopMovement();
    CommitButton->GetNode().SetActive(false);
    stopBox->SetActive(true);
    Swallow->GetNode().SetActive(true);
    // Set before the routine starts, because its loop tests the flag and would end at once.
    rolling = true;
    // The new number retires an older routine. If a roll is stopped and another started within one
    // flash, the first routine wakes to find rolling true again, but its generation 1 no longer
    // matches 2, so it ends instead of flashing alongside.
    StartRoutine(roll(++rollGeneration));
    RollSE->Play();
}

Routine LotteryPresenter::roll(int generation) {
    // The flashes draw from their own source: they have no bearing on the prize.
    const int icons = static_cast<int>(items.size());
    while (rolling && generation == rollGeneration) {
        jump(flashes.Range(0, icons));
        co_await WaitSeconds(FlashSeconds);
    }
}

void LotteryPresenter::OnSwallowClick() {
    if (!rolling)
        return;
    // Cleared first, so a second tap returns above and the flashing routine ends at its next
    // check.
    rolling = false;
    // Drawn from the locked prizes at the moment of the tap; the slot that happened to be flashing
    // plays no part.
    const auto k = static_cast<size_t>(Rng.Range(0, static_cast<int32_t>(lockItems.size())));
    // A copy, not a reference, because the entry is erased below while the prize is still needed.
    const Item prize = lockItems.at(k);

    // The prize goes into a copy first: only a profile that was saved is shown as won.
    UserState next = tavern.UserState;
    switch (prize.Type) {
        case ItemType::candy:
            next.Candy.insert(prize.ID);
            break;
        case ItemType::relic:
            next.Relic.insert(prize.ID);
            break;
        case ItemType::hero:
            next.Hero[prize.ID] = 0;
            break;
    }
    next.Ticket -= 1;
    try {
        Store::Save(next);
    } catch (const StoreError& e) {
        // The copy is dropped here, so the ticket, the locked list and the shown profile stay as
        // before the roll and the player can try again.
        endRoll();
        showSaveError(e.what());
        return;
    }
    tavern.UserState = std::move(next);
    // Must precede reveal and endRoll: focus and bind both count this list. From 3 locked of 40
    // the figure goes from "37/40" to "38/40".
    lockItems.erase(lockItems.begin() + static_cast<std::ptrdiff_t>(k));
    // Collected over all rolls of this visit and handed to the opener when the screen closes.
    if (prize.Type == ItemType::hero)
        unlockHeros.push_back(prize.ID);
    reveal(prize);
    endRoll();
    FanfareSE->Play();
}

void LotteryPresenter::reveal(const Item& prize) {
    jump(prize.Index);
    Rate->GetNode().SetActive(false);
    LotteryItem& item = *items.at(static_cast<size_t>(prize.Index));
    item.Icon->Tint = Color::White();
    Image& lock = *item.Lock;
    auto burst = tweens().NewSequence();
    burst->Append(ScaleTo(lock.GetNode(), RevealScale, RevealSeconds));
    // Join runs the fade beside the growth. The lock's node is switched off after both, so the
    // slot's Locked stays true until the burst is over.
    burst->Join(FadeTo(lock, 0, RevealSeconds));
    burst->AppendCallback([&lock] { lock.GetNode().SetActive(false); });
}

// Restores the controls after a win and after a failed save alike. It does not clear rolling,
// which the caller has done already. The commit button comes back visible even when bind leaves it
// disabled.
void LotteryPresenter::endRoll() {
    Items->Scrollable = true;
    CommitButton->GetNode().SetActive(true);
    stopBox->SetActive(false);
    Swallow->GetNode().SetActive(false);
    bind();
    RollSE->Stop();
}

void LotteryPresenter::showSaveError(const std::string& what) {
    // Over the lottery, inside it: the dialog goes when the screen goes.
    DialogPresenter& dialog = DialogPresenter::Create(node(), "SaveError");
    Node* shown = &dialog.GetNode();
    // While the dialog is open the back key presses its button instead of closing the lottery. The
    // token must be removed when the dialog closes, or the entry would call a destroyed dialog.
    const std::size_t token = BackState::Shared().Push([&dialog] { dialog.OnRightClick(); });
    dialog.RightBtn->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    dialog.Show("保存できませんでした", what + "\n福引き券は使われていません。", "OK",
                [shown, token] {
                    BackState::Shared().Remove(token);
                    shown->Destroy();
                });
}

// Closes once, however often it is called. The ticket is taken in OnSwallowClick alone, so
// clearing rolling is enough to abandon a roll.
void LotteryPresenter::OnBackClick() {
    if (!BeginClose())
        return;
    // A roll left before its tap spends nothing.
    rolling = false;
    RollSE->Stop();
    showControls(false);
    Swallow->GetNode().SetActive(false);
    audio().PlaySound(CloseSE);
    FadeTo(*Blur, 0, FadeSeconds)->OnComplete([this] {
        // Destroying the screen kills this tween: keep what the opener hears beyond it.
        const Callback report = CloseCallback;
        const std::vector<int32_t> heroes = unlockHeros;
        DestroySelf();
        // Called after the screen is gone, with the heroes won during the visit; the list is empty
        // when there were none.
        report(heroes);
    });
}

}  // namespace hd
