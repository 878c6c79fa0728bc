/*
 * Builds the tavern hall and runs it: the view scrolls, and the hero walks to the tile under its
 * centre. Build() creates the nodes and figures, Start() plays the entrance, and from then on
 * scrolls and taps set walkTo while movePlayer() goes there one tile at a time. talkTo is set
 * during a conversation, when scrolling no longer steers the hero and further talks are refused. A
 * talk has to end with FinishTalking(), or the hall stays in that state.
 */
#include "tavern/HallPresenter.h"

#include <cctype>
#include <cmath>

#include "engine/anim/Tweener.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/node/NodeTweens.h"
#include "engine/node/Stage.h"
#include "engine/platform/Platform.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "model/Util.h"
#include "run/PresenterExtension.h"
#include "run/title/PressStartPresenter.h"
#include "story/TextManager.h"
#include "tavern/DollPresenter.h"
#include "tavern/TavernPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/BasePresenter.h"
#include "ui/PopupPresenter.h"

namespace hd {
namespace {

Vec2 toVec2(Vec2Int v) {
    return {float(v.x), float(v.y)};
}

Vec2Int cellOf(Vec2 p) {
    return HallGrid::CellOf(p.x, p.y);
}

// A guest shows the standing frame of the way its chair faces.
int guestFrame(Vec2Int dir) {
    return DollPresenter::dirs().at(dir)[1];
}

// A figure stands on the tile centred on its position, its head a little above.
Node& figure(Node& parent, const std::string& name, Vec2 at) {
    Node& n = parent.Add(name);
    n.Place({0.5f, 0.5f}, at, {HallPresenter::FigureSize, HallPresenter::FigureSize});
    n.Pivot = {0.5f, 0.3f};
    return n;
}

// A clear box around a figure that takes its taps.
void tapBox(Node& figure, std::function<void()> onClick) {
    // HallKeys finds this box by the name Tap to press it from the keyboard, so the name and its
    // place under the figure matter. The figures' own pictures don't catch clicks, which leaves
    // them to the box.
    Node& box = figure.Add("Tap");
    box.Place({0.5f, 0.5f}, {0, 4}, {HallPresenter::TapSize, HallPresenter::TapSize});
    box.AddComponent<Image>(Color::Rgba8(0, 0, 0, 0));
    box.AddComponent<Button>(std::move(onClick));
}

}  // namespace

// The order matters. setMargins() reads the scroll view's Content and re-anchors the children it
// has at that moment, so the floor and the layers must exist first, and buildFigures() needs the
// layers in BgLayer. The curtain is added last so that it lies over the view.
HallPresenter& HallPresenter::Build(Node& layer, const TavernPresenter& tavern,
                                    const TextManager& text, HallLayout layout, uint64_t seed) {
    Node& root = layer.Add("HallView");
    root.Stretch();
    HallPresenter& hall = root.AddComponent<HallPresenter>(tavern, text, std::move(layout), seed);

    Node& view = root.Add("Tavern");
    view.Stretch();
    hall.Tavern = &view.AddComponent<ScrollView>();
    hall.Tavern->Horizontal = true;
    hall.Tavern->Vertical = true;
    Node& content = view.Add("Content");
    content.Place({0.5f, 0.5f}, {}, {});
    hall.Tavern->Content = &content;
    const HallLayout& h = hall.grid.Layout();
    Node& picture = content.Add("Floor");
    picture.Place({0.5f, 0.5f}, toVec2(h.PictureMin), toVec2(h.PictureSize));
    picture.Pivot = {0, 0};
    picture.AddComponent<Image>().Load(h.Picture).CatchClicks = false;
    for (int i = 0; i < h.LayerCount; ++i) {
        Node& l = content.Add("Layer" + std::to_string(i));
        // Layers have no size and share the content's origin, so a figure's position means the
        // same in each of them and placeInLayer() can move it across.
        l.Place({0.5f, 0.5f}, {}, {});
        hall.BgLayer.push_back(&l);
    }
    hall.setMargins();
    hall.buildFigures();

    Node& curtain = root.Add("Curtain");
    curtain.Stretch();
    hall.Curtain = &curtain.AddComponent<Image>(Color::Black());
    return hall;
}

HallPresenter::HallPresenter(const TavernPresenter& tavern, const TextManager& text,
                             HallLayout layout, uint64_t seed)
    : tavern(tavern), text(text), grid(std::move(layout)), rng(seed) {
    // The default only ends the talk, so a tapped hero doesn't leave the hall in conversation when
    // no other handler has been assigned.
    OpenHeroDetail = [this](int) { FinishTalking(); };
}

void HallPresenter::buildFigures() {
    const HallLayout& h = grid.Layout();
    const char* staffNames[] = {"Lib", "Sister", "Miko"};
    const Vec2Int staffAt[] = {h.Lib, h.Sister, h.Miko};
    for (int s = 0; s < 3; ++s) {
        Node& n = figure(*BgLayer[size_t(grid.LayerFor(float(staffAt[s].y)))], staffNames[s],
                         toVec2(staffAt[s]));
        std::string sheet = staffNames[s];
        for (char& c : sheet)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        n.AddComponent<Image>().Load("Staff/" + sheet + "_0").CatchClicks = false;
        tapBox(n, [this, s] { OnStaffClick(s); });
        StaffFigures[size_t(s)] = &n;
    }

    const UserState& user = tavern.UserState;
    // Heroes and guests draw from this one shuffled list through next, heroes first, so no chair
    // is used twice. When it runs out the remaining figures are not built; such a hero has no
    // entry in heros, and HeroFigure() returns null for it.
    const std::vector<HallChair> chairs = Util::Shuffle(rng, grid.Chairs()).ToList();
    size_t next = 0;
    for (int id = 0; id < tavern.Level.Hero.Num && next < chairs.size(); ++id) {
        // The current hero is the player's doll and takes no chair: with heroes 0 to 3 and current
        // hero 1, heroes 0, 2 and 3 get chairs 0, 1 and 2.
        if (id == user.CurrentHero)
            continue;
        const HallChair& chair = chairs[next++];
        Node& n = seat(chair, "Hero" + std::to_string(id));
        n.AddComponent<Image>().LoadFrame(DollPresenter::SheetPath(id), 1).CatchClicks = false;
        tapBox(n, [this, id] { OnHeroClick(id, false); });
        heros[id] = &n;
        // A hero the user doesn't have keeps its chair but stays hidden, and its tile is not
        // blocked until UnlockHero() shows it.
        if (user.Hero.Contains(id))
            grid.Block(cellOf(n.AnchoredPosition));
        else
            n.SetActive(false);
    }
    for (int i = 0; i < Guests && next < chairs.size(); ++i) {
        const HallChair& chair = chairs[next++];
        Node& n = seat(chair, "Mob" + std::to_string(i));
        n.AddComponent<Image>()
            .LoadFrame("Mob/" + std::to_string(i % 4), guestFrame(chair.Dir))
            .CatchClicks = false;
        grid.Block(cellOf(n.AnchoredPosition));
    }

    const float y = float(h.Player.y);
    Player = &BuildDoll(*BgLayer[size_t(grid.LayerFor(y))], FigureSize, "Player");
    Node& p = Player->GetNode();
    p.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    p.Pivot = {0.5f, 0.3f};
    p.AnchoredPosition = toVec2(h.Player);
    tapBox(p, [this] { OnPlayerClick(); });
    Player->HeroID(user.CurrentHero);
    walkTo = cellOf(p.AnchoredPosition + Vec2{0, 64});
}

Node& HallPresenter::seat(const HallChair& chair, const std::string& name) {
    return figure(*BgLayer[size_t(grid.LayerFor(float(chair.Position.y)))], name,
                  toVec2(chair.Position));
}

void HallPresenter::setMargins() {
    // Half a screen to the sides and a whole one above and below, so every tile of the
    // floor can come under the view's centre.
    const float scale = BasePresenter::ScaleFactor();
    int width = 360, height = 640;
    if (Platform::Exists()) {
        const PixelSize px = Platform::Current().Screen().ScreenSize();
        width = int(float(px.Width) / scale);
        height = int(float(px.Height) / scale);
    }
    const HallLayout& h = grid.Layout();
    const Vec2 margin{float(width / 2), float(height)};
    const Vec2 min = toVec2(h.PictureMin) - margin;
    const Vec2 size = toVec2(h.PictureSize) + margin * 2;
    Node& content = *Tavern->Content;
    content.SizeDelta = size;
    // The pivot marks where the layout's (0, 0) falls within the enlarged content. With a 360 by
    // 640 view and a picture of 300 by 500 starting at (-100, -200), margin is (180, 640), min is
    // (-280, -840) and size is (660, 1780), so the pivot is about (0.42, 0.47).
    content.Pivot = {-min.x / size.x, -min.y / size.y};
    // Everything inside is placed from the content's origin, which the pivot marks.
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
        content.Child(i).SetAnchors(content.Pivot, content.Pivot);
}

void HallPresenter::Start() {
    PresenterExtension::bgm(GetNode()).Play("Music/tavern");
    // The hero is already walking in when the first scroll is heard.
    Player->Walk(Vec2Int::Up());
    Tavern->Content->AnchoredPosition = toVec2(grid.Layout().ContentPosition);
    // A scroll during the entrance gives the hero a new walkTo but no step: the doll counts as
    // walking, so walkIfStanding() starts nothing against the tween below.
    Tavern->OnValueChanged.Add([this](Vec2) { OnTavernScroll(); });
    FadeTo(*Curtain, 0, CurtainSeconds)->OnComplete([this] {
        Curtain->GetNode().Destroy();
        Curtain = nullptr;
        OfferService();
    });
    Node& p = PlayerNode();
    // This tween bypasses movePlayer(), so the layer has to be set separately when it ends.
    MoveYTo(p, p.AnchoredPosition.y + 2 * HallLayout::TileSize, CurtainSeconds)->OnComplete([this] {
        placeInLayer(PlayerNode(), PlayerNode().AnchoredPosition.y);
        Player->StopWalk();
    });
}

void HallPresenter::OnSizeChanged() {
    setMargins();
}

Node& HallPresenter::PlayerNode() const {
    return Player->GetNode();
}

Node* HallPresenter::HeroFigure(int id) const {
    auto it = heros.find(id);
    return it == heros.end() ? nullptr : it->second;
}

Vec2Int HallPresenter::playerCell() const {
    return cellOf(PlayerNode().AnchoredPosition);
}

AppbarPresenter* HallPresenter::Appbar() const {
    Stage* stage = GetNode().GetStage();
    Node* bar = stage ? stage->Root().Find("Tavern/Bar/Appbar") : nullptr;
    return bar ? bar->Get<AppbarPresenter>() : nullptr;
}

Node& HallPresenter::Overlay() {
    Stage* stage = GetNode().GetStage();
    Node* overlay = stage ? stage->Root().Find("Tavern/Overlay") : nullptr;
    return overlay ? *overlay : GetNode();
}

void HallPresenter::OnTavernScroll() {
    if (AppbarPresenter* bar = Appbar())
        bar->CancelSnackbar();
    // During a talk the view is scrolled by code to frame a figure, and that must not send the
    // hero elsewhere.
    if (talkTo)
        return;
    // The content moves opposite to the view: with the content at (-64, -96), the point taken is
    // (80, 112), and its tile goes through WalkTarget() to become the goal.
    const Vec2 centre = Vec2{16, 16} - Tavern->Content->AnchoredPosition;
    walkTo = grid.WalkTarget(cellOf(centre), playerCell());
    walkIfStanding();
}

void HallPresenter::walkIfStanding() {
    // A walking hero needs no start, because movePlayer() reads walkTo again after the current
    // step. Starting it here as well would run two chains of moves at once.
    if (!Player->Walking())
        movePlayer();
}

void HallPresenter::movePlayer() {
    Node& p = PlayerNode();
    const Vec2Int a = playerCell();
    // Only the next tile is used, and the path is worked out anew after each step, so a changed
    // goal or a newly blocked tile counts from the next step on.
    const std::optional<Vec2Int> next = a == walkTo ? std::nullopt : grid.CalcPath(a, walkTo);
    if (!next) {
        // Arrived, or no way there: stand, facing whoever is being talked to.
        std::optional<Vec2Int> look;
        if (talkTo && a == walkTo) {
            const Vec2Int d = *talkTo - a;
            const float len = std::sqrt(float(d.x * d.x + d.y * d.y));
            // Reduces the offset to one step: two tiles up, (0, 2), has length 2 and gives (0, 1).
            look = Vec2Int{int(std::floor(float(d.x) / len)), int(std::floor(float(d.y) / len))};
        }
        Player->StopWalk(look);
        return;
    }
    const Vec2Int step = *next - a;
    Player->Walk(step);
    placeInLayer(p, float((a + step).y * HallLayout::TileSize));
    MoveTo(p, toVec2(HallGrid::PositionOf(a + step)), StepSeconds)->OnComplete([this] {
        movePlayer();
    });
}

void HallPresenter::placeInLayer(Node& figure, float y) {
    Node& layer = *BgLayer[size_t(grid.LayerFor(y))];
    if (figure.Parent() != &layer)
        figure.SetParent(layer);
    // In the back layer the walker goes behind whoever sits there.
    if (&layer == BgLayer.front())
        figure.SetSiblingIndex(0);
}

bool HallPresenter::IsPlayerInBackyard() const {
    return grid.InBackyard(PlayerNode().AnchoredPosition.y);
}

// talkTo and walkTo must be set before this call: a hero already at the goal stops at once, and
// movePlayer() needs talkTo to turn the figure.
void HallPresenter::beginTalk() {
    walkIfStanding();
    if (AppbarPresenter* bar = Appbar())
        bar->HideAppbar();
    if (PressStartPresenter* title = PressStartPresenter::Find(GetNode()))
        title->HidePressStart();
}

bool HallPresenter::StartTalk(Vec2 to) {
    if (Talking())
        return false;
    talkTo = cellOf(to);
    walkTo =
        grid.WalkTarget(HallGrid::StaffTalkTarget(*talkTo, IsPlayerInBackyard()), playerCell());
    beginTalk();
    return true;
}

void HallPresenter::FinishTalking() {
    // Scrolling steers the hero again from here; a walk already under way is not cut short.
    talkTo.reset();
    if (AppbarPresenter* bar = Appbar())
        bar->ShowAppbar();
    if (PressStartPresenter* title = PressStartPresenter::Find(GetNode()))
        title->ShowPressStart();
}

void HallPresenter::OnStaffClick(int staff) {
    OnStaffTalk(staff);
}

void HallPresenter::OnPlayerClick() {
    OnHeroClick(tavern.UserState.CurrentHero, true);
}

void HallPresenter::OnHeroClick(int heroID, bool player) {
    Node* who = player ? &PlayerNode() : HeroFigure(heroID);
    if (!who || Talking())
        return;
    const Vec2 p = who->AnchoredPosition;
    auto showDetail = [this, heroID, p] {
        // Scrolls until the figure lies 144 units below the view's centre, then opens the detail:
        // a figure at (64, 96) puts the content at (-64, -240).
        MoveTo(*Tavern->Content, {-p.x, -144 - p.y}, StepSeconds)->OnComplete([this, heroID] {
            OpenHeroDetail(heroID);
        });
    };
    if (player) {
        showDetail();
        walkTo = cellOf(p);
        // The tile below counts as the one talked to, so on arrival movePlayer() sees an offset of
        // (0, -1) and turns the hero to face down.
        talkTo = walkTo - Vec2Int{0, 1};
    } else {
        const auto& tweets = text.Tavern().HeroTweet;
        std::vector<std::string> lines;
        if (size_t(heroID) < tweets.size() && !tweets[size_t(heroID)].Tweet.empty()) {
            const auto& pool = tweets[size_t(heroID)].Tweet;
            lines.push_back(pool[size_t(rng.Range(0, int(pool.size())))]);
        }
        ShowPopup(p, "Hero/Icon/" + std::to_string(heroID), text.Hero(heroID).Name, lines, "", "",
                  [showDetail](bool) { showDetail(); });
        talkTo = cellOf(p);
        const Vec2 me = PlayerNode().AnchoredPosition;
        walkTo = grid.HeroTalkTarget({int(p.x), int(p.y)}, me.x, me.y);
    }
    walkTo = grid.WalkTarget(walkTo, playerCell());
    beginTalk();
}

void HallPresenter::ShowPopup(Vec2 at, const std::string& icon, const std::string& name,
                              std::vector<std::string> message, const std::string& left,
                              const std::string& right, std::function<void(bool)> callback) {
    // The popup is created only after the scroll ends, so the texts are captured by value; the
    // caller's strings may be gone by then.
    MoveTo(*Tavern->Content, {-at.x, -32 - at.y}, StepSeconds)
        ->OnComplete([this, icon, name, message, left, right, callback] {
            PopupPresenter& popup = PopupPresenter::Create(Overlay());
            popup.Setup(icon.empty() ? Sprite{} : res().LoadSprite(icon), name, message, callback);
            if (!right.empty())
                popup.SetButton(left, right);
        });
}

void HallPresenter::UnlockHero(int id) {
    Node* n = HeroFigure(id);
    if (!n)
        return;
    // The figure is shown and its tile blocked together, so that later paths lead around the hero.
    n->SetActive(true);
    grid.Block(cellOf(n->AnchoredPosition));
}

}  // namespace hd
