/*
 * Shows the collection in a box with four tabs over a dim veil. Open fetches what the screen reads
 * from the tavern, builds the fixed nodes once and selects the first tab; after that OnTabClick
 * destroys the old tab's nodes and a fill method makes the new ones. The list of items ties the
 * methods together: a place in it equals an ID, and both focus and clearFocus index it by that ID.
 * A tap on an owned grid item runs focus, which splits the items over two grids so that the
 * description panel fits between them. OnScrimClick shrinks the box, destroys the screen and then
 * calls the opener back.
 */
#include "tavern/LibPresenter.h"

#include <stdexcept>

#include "engine/app/App.h"
#include "engine/widget/Button.h"
#include "engine/widget/GridLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "model/Level.h"
#include "run/PresenterExtension.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "tavern/TavernPresenter.h"
#include "ui/AccessLook.h"
#include "ui/BackState.h"
#include "ui/ContrastMarks.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

namespace {

constexpr float kWidth = 324;
constexpr float kHeight = 540;
constexpr float kMargin = 12;
constexpr float kTitleHeight = 36;
constexpr float kTabHeight = 44;
// 14 + 36 + 4 + 44 + 8 = 106 units from the top of the box. addTab repeats the first three terms
// for its own position, so a change to the title's place has to be made in both.
constexpr float kBodyTop = 14 + kTitleHeight + 4 + kTabHeight + 8;
// Four 64-unit items with their gaps fit a 360-unit screen with the box's margins.
constexpr int kColumns = 4;
constexpr float kCell = 64;
constexpr float kGap = 8;
constexpr float kIcon = 32;
// Half of what the columns leave over: 324 - 24 - 4 * 64 - 3 * 8 = 20, so 10 on each side. focus
// uses the same value to find a column's centre.
constexpr float kGridPad = (kWidth - 2 * kMargin - kColumns * kCell - (kColumns - 1) * kGap) / 2;
constexpr float kRowHeight = 48;
const char* const kTabNames[LibPresenter::TabCount] = {"ヒーロー", "レリック", "キャンディ",
                                                       "ミッション"};

std::string count(size_t n) {
    return std::to_string(n);
}

// Both grids come from here with the same cells, gaps and padding, so an item keeps its column
// when focus moves it from one grid to the other.
GridLayout& addGrid(Node& content, const std::string& name) {
    auto& grid = content.Add(name).AddComponent<GridLayout>();
    grid.CellSize = {kCell, kCell};
    grid.Spacing = {kGap, kGap};
    grid.ConstraintKind = GridLayout::Constraint::fixedColumnCount;
    grid.ConstraintCount = kColumns;
    // Left-aligned with a fixed margin: a short last row keeps to the columns above.
    grid.Padding = {kGridPad, kGridPad, 0, 0};
    return grid;
}

// A small triangle of stacked bars, pointing up, its tip at the node's top centre.
Node& addArrow(Node& parent) {
    // The pivot on the lower edge and the anchor on the parent's top edge make the arrow stand
    // above the panel. Its four bars are 4, 8, 12 and 16 wide and 2 high, 8 together, which is
    // kGap. IgnoreLayout keeps the panel's column from stacking it with the texts; focus sets its
    // x.
    Node& arrow = parent.Add("Arrow");
    arrow.AddComponent<LayoutElement>().IgnoreLayout = true;
    arrow.SetAnchors({0, 1}, {0, 1});
    arrow.Pivot = {0.5f, 0};
    arrow.SizeDelta = {16, kGap};
    for (int i = 0; i < 4; ++i) {
        Node& bar = arrow.Add("Bar" + std::to_string(i));
        bar.Place({0.5f, 1}, {0, -2.0f * i}, {4.0f * (i + 1), 2});
        bar.Pivot = {0.5f, 1};
        bar.AddComponent<Image>(skin::SoftInk).CatchClicks = false;
    }
    return arrow;
}

Node& addTab(Node& frame, int idx, LibPresenter& screen) {
    // Each tab gets (324 - 24) / 4 = 75 units and gives up 2 at either side: tab 1 starts at 12 +
    // 75 + 2 = 89 and is 71 wide.
    const float width = (kWidth - 2 * kMargin) / LibPresenter::TabCount;
    Node& tab = frame.Add("Tab" + std::to_string(idx));
    // Place puts the pivot at the anchor: these are the tab's top-left corner.
    tab.Place({0, 1}, {kMargin + width * static_cast<float>(idx) + 2, -(14 + kTitleHeight + 4)},
              {width - 4, kTabHeight});
    tab.AddComponent<Image>(skin::Quiet);
    Button& button = tab.AddComponent<Button>([&screen, idx] { screen.OnTabClick(idx); });
    // The open tab takes no taps but must not look greyed.
    button.DisabledTint = Color::White();
    Text& label = skin::AddLabel(tab, "Label", 13, skin::Ink, Align::middleCenter);
    label.Value = kTabNames[idx];
    label.Wrap = false;
    label.GetNode().Stretch({2, 2, 0, 4});
    // OnTabClick looks this child up by its name and uses the result unchecked, so the name must
    // stay the same in both places.
    Node& indicator = tab.Add("indicator");
    indicator.SetAnchors({0, 0}, {1, 0});
    indicator.Pivot = {0.5f, 0};
    indicator.SizeDelta = {0, 4};
    indicator.AddComponent<Image>(skin::Accent).CatchClicks = false;
    indicator.SetActive(false);
    return tab;
}

}  // namespace

// Throws before anything is added when the overlay is not in the tavern, so a failed call leaves
// no half-built screen behind. The screen keeps pointers into the tavern, its level and its texts,
// which have to outlive it.
LibPresenter& LibPresenter::Open(Node& overlay, std::function<void()> closeCallback) {
    TavernPresenter* tavern = PresenterExtension::tavernPstr(overlay);
    if (!tavern)
        throw std::logic_error("the library opens in the tavern only");
    Node& root = overlay.Add("Library");
    root.Stretch();
    auto& screen = root.AddComponent<LibPresenter>();
    screen.tavern = tavern;
    screen.text = &PresenterExtension::textMgr(overlay);
    const Level& level = PresenterExtension::level(overlay);
    screen.RelicRare = &level.RelicRare;
    screen.Mission = &level.Mission;
    screen.Rare = App::Current().Res().LoadSheet("Sheet/rare")->Frames;
    screen.BackStack = &BackState::Shared();
    screen.CloseCallback = std::move(closeCallback);
    // The nodes must exist before the first OnTabClick, which uses the tabs, both grids and the
    // title, and the fields set above must be filled because the fill methods read them.
    screen.build();

    // Busy lasts from here until the box has grown from nothing to full size; the tab is filled
    // meanwhile, so the box grows with its content in it.
    screen.SetBusy(true);
    screen.Frame->Scale = {0, 0};
    modal::ScaleTo(*screen.Frame, 1, OpenSeconds)->OnComplete([&screen] {
        screen.SetBusy(false);
        screen.scrollToTop();
    });
    screen.OnTabClick(hero);
    screen.PushBack(*screen.BackStack);
    return screen;
}

void LibPresenter::build() {
    Node& root = GetNode();
    skin::AddScrim(root).GetNode().AddComponent<Button>([this] { OnScrimClick(); });

    Image& box = skin::AddBox(root, "Frame", "UI/dialog");
    // Taps on the box stay on it: only the veil around it closes the screen.
    box.CatchClicks = true;
    Frame = &box.GetNode();
    Frame->Place({0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});

    Title = &skin::AddLabel(*Frame, "Title", skin::TitleSize, skin::Ink, Align::middleCenter);
    Title->Wrap = false;
    Title->GetNode().SetAnchors({0, 1}, {1, 1});
    Title->GetNode().Pivot = {0.5f, 1};
    Title->GetNode().AnchoredPosition = {0, -14};
    Title->GetNode().SizeDelta = {-2 * kMargin, kTitleHeight};
    for (int i = 0; i < TabCount; ++i)
        Tab[static_cast<size_t>(i)] = &addTab(*Frame, i, *this);

    // The order of the three children of content is what makes the panel appear under the tapped
    // row: GridTop, then GridFocus, then GridBot. Mission rows are added later and so follow all
    // three.
    Node& body = Frame->Add("Body");
    body.Stretch({kMargin, kMargin, kBodyTop, kMargin + 4});
    Node& content = skin::AddScrollColumn(body, "Content", {0, 0, 0, kGap}, kGap);
    Body = body.Get<ScrollView>();
    GridTop = &addGrid(content, "GridTop");

    GridFocus = &content.Add("GridFocus");
    Image& panel = GridFocus->AddComponent<Image>();
    panel.Load("UI/panel");
    panel.Tint = skin::Quiet;
    panel.CatchClicks = false;
    auto& column = GridFocus->AddComponent<VerticalLayout>();
    column.Padding = {14, 14, 10, 12};
    column.Spacing = 4;
    column.ControlChildWidth = column.ControlChildHeight = true;
    GridFocusArrow = &addArrow(*GridFocus);
    GridFocusTitle =
        &skin::AddLabel(*GridFocus, "Title", skin::ButtonSize, skin::Ink, Align::middleLeft);
    GridFocusTitle->Wrap = false;
    GridFocusTitle->GetNode().AddComponent<LayoutElement>().PreferredHeight = 22;
    GridFocusDesc = &skin::AddLabel(*GridFocus, "Desc", 13, skin::SoftInk, Align::upperLeft);
    GridFocus->SetActive(false);

    GridBot = &addGrid(content, "GridBot");
}

// An index outside the four tabs is ignored. Choosing the open tab again by code rebuilds it,
// since its button is the sole thing that blocks a repeat.
void LibPresenter::OnTabClick(int idx) {
    if (idx < 0 || idx >= TabCount)
        return;
    // Must come before the items go: clearFocus reaches the focused item through the list, and a
    // focus index kept from the old tab would point at a wrong or absent item in the new one.
    clearFocus();
    for (int i = 0; i < TabCount; ++i) {
        Node& tab = *Tab[static_cast<size_t>(i)];
        tab.Find("indicator")->SetActive(i == idx);
        tab.Get<Button>()->Interactable = i != idx;
    }
    for (Node* item : items)
        item->Destroy();
    // The list holds plain pointers, so it is emptied with the nodes; the fill methods then append
    // from index 0 again, which keeps place and ID equal.
    items.clear();
    currentTab = idx;
    // The mission rows hang straight in the scroll content; the empty grids step aside.
    GridTop->GetNode().SetActive(idx != mission);
    GridBot->GetNode().SetActive(idx != mission);
    switch (idx) {
        case hero:
            fillHeroes();
            break;
        case relic:
            fillRelics();
            break;
        case candy:
            fillCandies();
            break;
        // The range check at the top leaves mission as the one index that can arrive here.
        default:
            fillMissions();
            break;
    }
    scrollToTop();
}

void LibPresenter::fillHeroes() {
    const UserState& user = tavern->UserState;
    const int num = tavern->Level.Hero.Num;
    Title->Value = Format(text->Tavern().LibTitleHero, {count(user.Hero.size()), count(num)});
    for (int id = 0; id < num; ++id) {
        // The tap handler takes the ID by value because the loop variable is gone by then, and it
        // reads the name and description when the tap comes, not while the grid is filled.
        Node& item = addGridItem(id, user.Hero.Contains(id), [this, id] {
            focus(id, text->Hero(id).Name, text->HeroProf(id));
        });
        item.Find("icon")->Get<Image>()->LoadFrame("Hero/" + std::to_string(id), 1);
    }
}

void LibPresenter::fillRelics() {
    const UserState& user = tavern->UserState;
    const int num = tavern->Level.Relic.Num;
    Title->Value = Format(text->Tavern().LibTitleRelic, {count(user.Relic.size()), count(num)});
    for (int id = 0; id < num; ++id) {
        Node& item = addGridItem(id, user.Relic.contains(id), [this, id] {
            const ItemTextMaster relic = text->Relic(id);
            focus(id, relic.Name, relic.Desc);
        });
        item.Find("icon")->Get<Image>()->LoadFrame("Sheet/relic", id);
        const int32_t rare = RelicRare->Table.at(static_cast<size_t>(id));
        // Checked before the unchecked index below. Rarities count from 1 and the badges from 0,
        // so rarity 3 shows Rare[2], and a rarity of 0 is refused here. A table shorter than the
        // number of relics already throws in at.
        if (rare < 1 || static_cast<size_t>(rare) > Rare.size()) {
            throw std::out_of_range("relic " + std::to_string(id) + " has rarity " +
                                    std::to_string(rare) + ", which has no badge in Sheet/rare");
        }
        Node& badge = *item.Find("rare");
        badge.Get<Image>()->Picture = Rare[static_cast<size_t>(rare - 1)];
        contrast::MarkRarity(badge, rare);
        badge.SetActive(true);
        // The badge takes the bottom of the cell; the picture sits above it.
        item.Find("icon")->AnchoredPosition = {0, 7};
    }
}

void LibPresenter::fillCandies() {
    const UserState& user = tavern->UserState;
    const int num = tavern->Level.Candy.Num;
    Title->Value = Format(text->Tavern().LibTitleCandy, {count(user.Candy.size()), count(num)});
    for (int id = 0; id < num; ++id) {
        Node& item = addGridItem(id, user.Candy.contains(id), [this, id] {
            const ItemTextMaster candy = text->Candy(id);
            focus(id, candy.Name, candy.Desc);
        });
        item.Find("icon")->Get<Image>()->LoadFrame("Sheet/candy", id);
    }
}

// Fills one row per mission instead of grid items. The rows go into the same list, so the next tab
// change destroys them like any item, but they have no button and never reach focus.
void LibPresenter::fillMissions() {
    const UserState& user = tavern->UserState;
    const std::vector<std::string> names = text->Result().Mission;
    Title->Value =
        Format(text->Tavern().LibTitleMission, {count(user.Mission.size()), count(Mission->Num)});
    Node& content = *Body->Content;
    for (int id = 0; id < Mission->Num; ++id) {
        const bool done = user.Mission.contains(id);
        Node& row = content.Add("Row" + std::to_string(id));
        // The name decides the height, so a long one grows the row under large letters.
        skin::AddWordColumn(row, {40, 64, 4, 4}, kRowHeight);
        Image& back = row.AddComponent<Image>();
        back.Load("UI/panel");
        back.Tint = done ? skin::Paper : skin::Quiet;
        back.CatchClicks = false;

        // The lock and the points are taken out of the row's layout, so neither affects the row's
        // height; the row's left inset of 40 keeps the name clear of the lock.
        Node& lock = row.Add("lock");
        lock.AddComponent<LayoutElement>().IgnoreLayout = true;
        lock.Place({0, 0.5f}, {10, 0}, {24, 24});
        lock.AddComponent<Image>().Load("UI/lock").CatchClicks = false;
        lock.SetActive(!done);

        Text& name =
            skin::AddLabel(row, "name", 13, done ? skin::Ink : skin::SoftInk, Align::middleLeft);
        name.Value = names.at(static_cast<size_t>(id));
        Text& point = skin::AddLabel(row, "point", 14, skin::Accent, Align::middleRight);
        point.Value = Format("{0}pt", {count(Mission->Score.at(static_cast<size_t>(id)))});
        point.Wrap = false;
        point.GetNode().AddComponent<LayoutElement>().IgnoreLayout = true;
        point.GetNode().SetAnchors({1, 0}, {1, 1});
        point.GetNode().Pivot = {1, 0.5f};
        point.GetNode().AnchoredPosition = {-12, 0};
        point.GetNode().SizeDelta = {56, 0};
        items.push_back(&row);
    }
}

// Callers must add IDs in rising order from 0 without gaps, because focus takes the ID as an index
// into items. New items start in GridTop, and the caller gives the returned item its picture.
Node& LibPresenter::addGridItem(int id, bool owned, std::function<void()> onTap) {
    Node& item = GridTop->GetNode().Add("Item" + std::to_string(id));
    item.AddComponent<Image>().Load("UI/panel");
    Button& button = item.AddComponent<Button>(std::move(onTap));
    button.Interactable = owned;

    Node& icon = item.Add("icon");
    icon.Place({0.5f, 0.5f}, {0, 0}, {kIcon, kIcon});
    Image& picture = icon.AddComponent<Image>();
    picture.CatchClicks = false;
    // What is not collected yet shows as a shadow.
    if (!owned)
        picture.Tint = Color::Black().WithAlpha(0.45f);

    // The badge covers heights 3 to 19 of the cell, while a centred icon of 32 starts at 16.
    // fillRelics therefore lifts the icon by 7, to start at 23; on other tabs the badge stays
    // hidden.
    Node& rare = item.Add("rare");
    rare.Place({0.5f, 0}, {0, 3}, {48, 16});
    rare.Pivot = {0.5f, 0};
    rare.AddComponent<Image>().CatchClicks = false;
    rare.SetActive(false);

    Node& lock = item.Add("lock");
    lock.Place({1, 1}, {-13, -13}, {20, 20});
    lock.AddComponent<Image>().Load("UI/lock").CatchClicks = false;
    lock.SetActive(!owned);
    if (AccessLook::Current().HighContrast)
        contrast::AddOutline(item, 1);
    items.push_back(&item);
    return item;
}

// Opens the panel for an item, moves it to another one, or closes it when the same item is tapped
// again.
void LibPresenter::focus(int idx, const std::string& title, const std::string& desc) {
    // Remembered first because clearFocus resets the index, and the test for a second tap needs
    // the old value.
    const int old = focusIdx;
    clearFocus();
    if (idx == old)
        return;
    focusIdx = idx;
    const int row = idx / kColumns;
    Node& top = GridTop->GetNode();
    Node& bot = GridBot->GetNode();
    for (size_t i = 0; i < items.size(); ++i) {
        Node& item = *items[i];
        // With item 5 tapped, row is 1, so items 0 to 7 go to the top grid and the rest to the
        // bottom one. All of them are moved each time, since an earlier focus may have split them
        // at another row.
        item.SetParent(static_cast<int>(i) / kColumns > row ? bot : top);
        // In ID order within each grid.
        item.SetAsLastSibling();
    }
    items[static_cast<size_t>(idx)]->Find("icon")->Scale = {2, 2};
    GridFocus->SetActive(true);
    // The centre of the tapped column: for item 5, column 1, that is 10 + 72 + 32 = 114.
    GridFocusArrow->AnchoredPosition.x =
        kGridPad + static_cast<float>(idx % kColumns) * (kCell + kGap) + kCell / 2;
    GridFocusTitle->Value = title;
    GridFocusDesc->Value = desc;
}

// Leaves the items split over the two grids; the next focus or tab change deals with them. Does no
// harm when nothing is focused.
void LibPresenter::clearFocus() {
    if (focusIdx != -1)
        items[static_cast<size_t>(focusIdx)]->Find("icon")->Scale = {1, 1};
    focusIdx = -1;
    GridFocus->SetActive(false);
}

// Movement is stopped as well, or a fling still running would carry the new content away from the
// top.
void LibPresenter::scrollToTop() {
    Body->Content->AnchoredPosition = {0, 0};
    Body->StopMovement();
}

void LibPresenter::OnScrimClick() {
    if (!BeginClose())
        return;
    modal::ScaleTo(*Frame, 0, OpenSeconds)->OnComplete([this] {
        // Moved into a local before Destroy, since the screen's members must not be touched after
        // its node is destroyed. An empty callback is skipped.
        auto done = std::move(CloseCallback);
        GetNode().Destroy();
        if (done)
            done();
    });
}

}  // namespace hd
