/*
 * Builds the page once from the hero's texts, the level rules and the stored experience, grows it
 * in and registers its back entry. Two ways lead out: a close shrinks the frame, destroys the
 * screen and calls the callback, while a switch saves a changed copy of the user state and reloads
 * the tavern scene behind a black curtain. Busy and BeginClose, both from the base screen, keep
 * taps from starting a second action, so a dialog answer that leaves the page open has to clear
 * the busy flag. Dialogs and results are parented beside the page rather than inside it.
 */
#include "tavern/HeroDetailPresenter.h"

#include <string>

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/app/App.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Level.h"
#include "model/RankRate.h"
#include "run/PresenterExtension.h"
#include "run/result/ResultHeroPresenter.h"
#include "run/result/ResultPresenter.h"
#include "scenes/GameScenes.h"
#include "story/TextManager.h"
#include "tavern/HeroDetailSkillPresenter.h"
#include "tavern/TavernPresenter.h"
#include "ui/AccessLook.h"
#include "ui/BackState.h"
#include "ui/ContrastMarks.h"
#include "ui/DialogPresenter.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kPad = 16;
constexpr float kIcon = 64;
constexpr float kGaugeHeight = 12;
constexpr float kFooterHeight = 76;
constexpr Vec2 kSwitchSize{200, 48};
// The results leave the music silent; the tavern's tune comes back over this fade.
constexpr double kMusicBack = 1;

// A dialog over parent with one answer, or two when cancel is given; each answer removes
// the dialog and its back entry before it runs.
void ask(
    Node& parent, const std::string& title, const std::string& message, const std::string& ok,
    std::function<void()> onOk, const std::string& cancel = "",
    std::function<void()> onCancel = [] {}) {
    DialogPresenter& box = DialogPresenter::Create(parent, "HeroDetailDialog");
    Node* node = &box.GetNode();
    // Back gives the cancel answer when there is one and otherwise presses the right button, the
    // only one in use. The choice is stored as a flag because cancel is a reference that may be
    // gone by the time the key is pressed.
    const std::size_t token = BackState::Shared().Push(
        [&box, two = !cancel.empty()] { two ? box.OnLeftClick() : box.OnRightClick(); });
    (cancel.empty() ? box.RightBtn : box.LeftBtn)
        ->GetNode()
        .AddComponent<KeyHint>(KeyHint::Key::back);
    // Wraps an answer so that it owns all it needs, since ask has long returned when a button is
    // tapped. The back entry goes before the node, so no later press reaches a removed box, and
    // the answer itself runs last.
    auto answer = [node, token](const std::function<void()>& then) {
        return [node, token, then] {
            BackState::Shared().Remove(token);
            node->Destroy();
            then();
        };
    };
    box.Show(title, message, ok, answer(onOk));
    if (!cancel.empty())
        box.Left(cancel, answer(onCancel));
}
}  // namespace

// build reads the tavern, the texts and HeroID, so they are filled in before it is called. The
// tavern and the texts are kept as plain pointers and must outlive the page.
HeroDetailPresenter& HeroDetailPresenter::Open(Node& parent, TavernPresenter& tavern,
                                               const TextManager& text, int heroID,
                                               std::function<void()> closeCallback) {
    Node& root = parent.Add("HeroDetail");
    root.Stretch();
    auto& self = root.AddComponent<HeroDetailPresenter>();
    self.tavern = &tavern;
    self.text = &text;
    self.HeroID = heroID;
    self.CloseCallback = std::move(closeCallback);
    self.build();

    self.Frame->Scale = {0, 0};
    modal::ScaleTo(*self.Frame, 1, FrameSeconds)->OnComplete([&self] {
        // Any scrolling still under way is stopped first, as it could carry the list off again
        // after the reset to the top.
        self.List->StopMovement();
        self.List->Content->AnchoredPosition = {0, 0};
    });
    self.PushBack();
    return self;
}

void HeroDetailPresenter::build() {
    Node& root = node();
    skin::AddScrim(root).GetNode().AddComponent<Button>([this] { OnSwallowClick(); });

    Image& box = skin::AddBox(root, "Frame", "UI/dialog");
    box.CatchClicks = true;  // a tap on the page is no tap on the dim around it
    Frame = &box.GetNode();
    Frame->Stretch({16, 16, 56, 40});

    Node& view = Frame->Add("List");
    view.Stretch({0, 0, 8, kFooterHeight});
    Node& column = skin::AddScrollColumn(view, "Content", {kPad, kPad, 8, 8}, 10);
    List = view.Get<ScrollView>();

    Node& head = column.Add("Head");
    head.AddComponent<LayoutElement>().PreferredHeight = kIcon;
    Node& icon = head.Add("Icon");
    icon.Place({0, 1}, {0, 0}, {kIcon, kIcon});
    icon.Pivot = {0, 1};
    Icon = &icon.AddComponent<Image>();
    Icon->Load("Hero/Icon/" + std::to_string(HeroID));
    Icon->PreserveAspect = true;
    Icon->CatchClicks = false;
    // The anchors span the head's full width, and the negative size takes off the icon and a gap:
    // 64 + 12 = 76, so a label starts 76 from the left and ends flush with the head's right edge.
    auto beside = [](Text& label, float y, float height) {
        Node& n = label.GetNode();
        n.SetAnchors({0, 1}, {1, 1});
        n.Pivot = {0, 1};
        n.SizeDelta = {-(kIcon + 12), height};
        n.AnchoredPosition = {kIcon + 12, y};
        label.Wrap = false;
    };
    Name = &skin::AddLabel(head, "Name", skin::TitleSize, skin::Ink, Align::middleLeft);
    beside(*Name, 0, 28);
    Name->Value = text->Hero(HeroID).Name;
    Rank = &skin::AddLabel(head, "Rank", skin::BodySize, skin::SoftInk, Align::middleLeft);
    beside(*Rank, -28, 22);

    Node& track = head.Add("RankGauge");
    track.SetAnchors({0, 1}, {1, 1});
    track.Pivot = {0, 1};
    track.SizeDelta = {-(kIcon + 12), kGaugeHeight};
    // -(64 - 12) = -52 sets the gauge's lower edge level with the icon's and leaves 2 below the
    // rank label, which ends at 28 + 22 = 50.
    track.AnchoredPosition = {kIcon + 12, -(kIcon - kGaugeHeight)};
    track.AddComponent<Image>().Load("UI/gauge_track").CatchClicks = false;
    Node& fill = track.Add("Fill");
    fill.Stretch();
    RankGauge = &fill.AddComponent<Image>();
    RankGauge->Load("UI/gauge");
    RankGauge->Tint = skin::Accent;
    RankGauge->Fill = Image::FillMethod::horizontal;
    RankGauge->CatchClicks = false;
    // The gauge's fill and track differ by colour alone: high contrast draws its edge.
    if (AccessLook::Current().HighContrast)
        contrast::AddOutline(track, 1);

    const Level& rules = tavern->Level;
    const int32_t* exp = tavern->UserState.Hero.Get(HeroID);
    // A hero without stored experience gives a null pointer and is shown as having 0.
    const RankRate rank(exp ? *exp : 0, rules.Hero.ExpTable);
    Rank->Value = "Lv." + ResultHeroPresenter::levelText(rank);
    // The top rank has no next level to fill towards, so its gauge is simply drawn full.
    RankGauge->FillAmount = rank.IsMax() ? 1 : rank.Rate();

    Profile = &skin::AddLabel(column, "Profile", skin::BodySize, skin::Ink, Align::upperLeft);
    Profile->Value = text->HeroProf(HeroID);

    // One row more than the table has entries: three entries give four rows, and the last, index
    // 3, opens at rank 4. The skill sheet holds four pictures a hero, so a longer table would run
    // into the next hero's pictures.
    const int rows = static_cast<int>(rules.Hero.ExpTable.size()) + 1;
    for (int i = 0; i < rows; ++i) {
        auto& row = HeroDetailSkillPresenter::Create(column, "Skill" + std::to_string(i));
        row.Show(*text, HeroID, i, rows, rank.Rank());
        Skill.push_back(&row);
    }

    // Built for the current hero too and only hidden below, so Footer and SwitchHero are set on
    // every page.
    Footer = &Frame->Add("Footer");
    Footer->SetAnchors({0, 0}, {1, 0});
    Footer->Pivot = {0.5f, 0};
    Footer->SizeDelta = {0, kFooterHeight};
    Button& button = skin::AddButton(*Footer, "SwitchHero", skin::ButtonKind::primary);
    button.GetNode().Place({0.5f, 0.5f}, {0, 0}, kSwitchSize);
    button.OnClick.Add([this] { OnSwitchHeroClick(); });
    SwitchHero = button.GetNode().Find("Label")->Get<Text>();
    SwitchHero->Value = text->Tavern().SwitchHero;
    if (HeroID == tavern->UserState.CurrentHero) {
        // Nothing to switch to: the list takes the footer's room.
        Footer->SetActive(false);
        view.Stretch({0, 0, 8, 8});
    }

    // Transparent and inactive until switchHero turns it on for the fade.
    Node& curtain = root.Add("Curtain");
    curtain.Stretch();
    Curtain = &curtain.AddComponent<Image>(Color::Black().WithAlpha(0));
    curtain.SetActive(false);
}

// The page's parent, so that what opens there is not destroyed along with the page. A page without
// a parent falls back to its own node.
Node& HeroDetailPresenter::overlay() const {
    Node* parent = node().Parent();
    return parent ? *parent : node();
}

void HeroDetailPresenter::OnSwallowClick() {
    if (!BeginClose())
        return;
    modal::ScaleTo(*Frame, 0, FrameSeconds)->OnComplete([this] {
        // Copied out first, because destroying the node can take this component and its
        // CloseCallback with it.
        const std::function<void()> callback = CloseCallback;
        node().Destroy();
        if (callback)
            callback();
    });
}

// The check for the current hero does not rely on the hidden footer, since this method is public
// and can be called without the button.
void HeroDetailPresenter::OnSwitchHeroClick() {
    if (Busy() || HeroID == tavern->UserState.CurrentHero)
        return;
    bool saved = false;
    try {
        saved = Store::SingleGameStateExists();
    } catch (const StoreError&) {
        // An unreadable run file cannot be settled; the switch goes ahead.
    }
    if (saved)
        askSettleFirst();
    else
        switchHero();
}

void HeroDetailPresenter::askSettleFirst() {
    const TavernTextMaster& words = text->Tavern();
    // Turns away further switch taps while the question is open. Cancel clears it again; OK goes
    // on into settleSavedRun.
    SetBusy(true);
    ask(
        overlay(), words.NewGameDialogTitle, words.NewGameDialogHeroSwitch, words.NewGameDialogOK,
        [this] { settleSavedRun(); }, words.NewGameDialogCancel, [this] { SetBusy(false); });
}

void HeroDetailPresenter::settleSavedRun() {
    // The hero stays as it is: with the run settled, the next try switches.
    Node& parent = overlay();
    // The parent is fetched before the page starts to close, and the results' callback below does
    // not capture this, as the page can be gone when it runs.
    OnSwallowClick();
    // The callback needs the results' node, which exists only once Open has returned. This shared
    // cell is filled in then; a callback that came earlier would find null and do nothing.
    auto shown = std::make_shared<Node*>(nullptr);
    ResultRequest request;
    request.Callback = [shown] {
        Node* results = *shown;
        if (!results)
            return;
        // Looked up through the results' node, so it has to happen before that node is destroyed.
        MusicPlayer& music = PresenterExtension::bgm(*results);
        results->Destroy();
        // A tween still running on the music would go on changing it, so it is ended before the
        // volume is set and the tune starts.
        App::Current().Tweens().KillTarget(&music);
        music.SetVolume(1);
        music.Play("Music/tavern", kMusicBack);
    };
    *shown = &ResultPresenter::Open(parent, std::move(request)).GetNode();
}

// Works on a copy: the tavern's own state is replaced only after the save has returned, so a
// failed save leaves the current hero unchanged in memory, as the error dialog says.
void HeroDetailPresenter::switchHero() {
    UserState next = tavern->UserState;
    next.CurrentHero = HeroID;
    try {
        Store::Save(next);
    } catch (const StoreError& e) {
        showSaveError(e.what());
        return;
    }
    tavern->UserState = next;
    // From here the tavern opens again; the detail's back entry swallows presses meanwhile.
    BeginClose();
    Curtain->GetNode().SetActive(true);
    // The scene is loaded only when the curtain is fully black, which hides the change.
    FadeTo(*Curtain, 1, CurtainSeconds)->OnComplete([this] { app().LoadScene(TavernSceneName); });
}

void HeroDetailPresenter::showSaveError(const std::string& what) {
    SetBusy(true);
    ask(overlay(), "保存できませんでした", what + "\nいまの主人公のままです。", "OK",
        [this] { SetBusy(false); });
}

}  // namespace hd
