/*
 * Turns a tap on a staff figure, or on the snackbar's action, into one conversation with the hall.
 * A click handler notes which side the hero stands on, claims the conversation through
 * startTalk(), sets the pose and opens a popup. The popup's callback either ends the talk or opens
 * an overlay screen, whose own callback carries on from there. Every path that gets past
 * startTalk() has to end in hall.FinishTalking(), at once or after the screen and any follow-up
 * popup. The user's state is read afresh at each step, since a screen may have changed it.
 */
#include "tavern/StaffPresenter.h"

#include <cmath>
#include <utility>

#include "context/Store.h"
#include "engine/anim/Tweener.h"
#include "engine/node/NodeTweens.h"
#include "engine/platform/Platform.h"
#include "engine/widget/Image.h"
#include "engine/widget/ScrollView.h"
#include "model/Level.h"
#include "run/story/EmoticonPresenter.h"
#include "story/TextFormat.h"
#include "story/TextManager.h"
#include "tavern/AdPresenter.h"
#include "tavern/HallPresenter.h"
#include "tavern/LibPresenter.h"
#include "tavern/LotteryPresenter.h"
#include "tavern/TavernPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/BasePresenter.h"
#include "ui/DialogPresenter.h"

namespace hd {
namespace {

// "lib" loads "Staff/lib_0" and "Staff/lib_1"; that order is the side index pose() takes.
std::array<Sprite, 2> poses(Resources& res, const std::string& sheet) {
    return {res.LoadSprite("Staff/" + sheet + "_0"), res.LoadSprite("Staff/" + sheet + "_1")};
}

// "{name}" in the keeper's pages is her own name with the rate.
std::vector<std::string> named(std::vector<std::string> pages, const std::string& name) {
    // The pages came in by value, so the substitution leaves the caller's text master untouched.
    for (std::string& page : pages)
        page = FormatNamed(page, {{"name", name}});
    return pages;
}

// The balloon over a staff member's head, leaning right so it leaves the face clear.
EmoticonPresenter& balloon(Node& figure) {
    EmoticonPresenter& emo = BuildEmoticon(figure);
    // A few turns to catch the eye, then it holds still and the tavern can sleep.
    emo.Loops = 3;
    emo.GetNode().Place({0.5f, 1}, {8, 10}, {24, 24});
    return emo;
}

}  // namespace

// The hall's StaffFigures must be filled before this runs, because the balloons are built on the
// sister's and miko's figures straight away. The callbacks given to the hall keep a reference to
// the new component, which lives on the hall's own node.
StaffPresenter& StaffPresenter::Build(HallPresenter& hall, TavernPresenter& tavern,
                                      const TextManager& text) {
    StaffPresenter& staff = hall.GetNode().AddComponent<StaffPresenter>(hall, tavern, text);
    staff.Lib = hall.StaffFigures[HallPresenter::lib];
    staff.Sister = hall.StaffFigures[HallPresenter::sister];
    staff.Miko = hall.StaffFigures[HallPresenter::miko];
    staff.SisterEmo = &balloon(*staff.Sister);
    staff.MikoEmo = &balloon(*staff.Miko);
    Resources& res = staff.res();
    staff.LibSprite = poses(res, "lib");
    staff.SisterSprite = poses(res, "sister");
    staff.MikoSprite = poses(res, "miko");
    staff.LibPrefab = [](Node& overlay, std::function<void()> closed) {
        LibPresenter::Open(overlay, std::move(closed));
    };
    staff.AdPrefab = [](Node& overlay, std::function<void(bool)> done) {
        AdPresenter::Open(overlay, std::move(done));
    };
    staff.LotteryPrefab = [](Node& overlay, std::function<void(std::vector<int>)> closed) {
        LotteryPresenter::Open(overlay, std::move(closed));
    };
    // Whoever is neither lib nor sister is handled as the miko.
    hall.OnStaffTalk = [&staff](int who) {
        if (who == HallPresenter::lib)
            staff.OnLibClick();
        else if (who == HallPresenter::sister)
            staff.OnSisterClick();
        else
            staff.OnMikoClick();
    };
    hall.OfferService = [&staff] { staff.OfferService(); };
    return staff;
}

StaffPresenter::StaffPresenter(HallPresenter& hall, TavernPresenter& tavern,
                               const TextManager& text)
    : hall(hall), tavern(tavern), text(text) {}

// The two checks are independent, so both balloons can show at once, whereas OfferService() picks
// one. This is the one place they are raised; a tap hides them.
void StaffPresenter::Start() {
    const Level& level = tavern.Level;
    if (level.CandoTicket(tavern.UserState))
        MikoEmo->Parse(EmoticonPresenter::talkKey, "!");
    if (level.CandoAd(tavern.UserState, AdRestSec))
        SisterEmo->Parse(EmoticonPresenter::talkKey, "!");
}

void StaffPresenter::OfferService() {
    AppbarPresenter* bar = hall.Appbar();
    if (!bar)
        return;
    const TavernTextMaster t = text.Tavern();
    // The ticket wins when both are ready. The action runs the same handler as a tap on the
    // figure, so it too gives way to a conversation already open.
    if (tavern.Level.CandoTicket(tavern.UserState))
        bar->ShowSnackbar(t.LotteryCandoSnackbarMesssage, t.LotteryCandoSnackbarAction,
                          [this] { OnMikoClick(); });
    else if (tavern.Level.CandoAd(tavern.UserState, AdRestSec))
        bar->ShowSnackbar(t.SisterCandoSnackbarMesssage, t.SisterCandoSnackbarAction,
                          [this] { OnSisterClick(); });
}

bool StaffPresenter::startTalk(Node& figure) {
    return hall.StartTalk(figure.AnchoredPosition);
}

// side must be 0 or 1, as it indexes the pair unchecked. A figure without an Image keeps its look.
void StaffPresenter::pose(Node& figure, const std::array<Sprite, 2>& sprites, int side) {
    if (Image* image = figure.Get<Image>())
        image->Picture = sprites[size_t(side)];
}

void StaffPresenter::popup(Node& figure, const std::string& name, std::vector<std::string> pages,
                           const std::string& left, const std::string& right,
                           std::function<void(bool)> callback) {
    hall.ShowPopup(figure.AnchoredPosition, "", name, std::move(pages), left, right,
                   std::move(callback));
}

// For lines that lead nowhere: whatever the answer, closing the popup ends the conversation.
void StaffPresenter::say(Node& figure, const std::string& name, std::vector<std::string> pages) {
    popup(figure, name, std::move(pages), "", "", [this](bool) { hall.FinishTalking(); });
}

void StaffPresenter::backyardLine(Node& figure, const std::array<Sprite, 2>& sprites, int& counter,
                                  const std::vector<std::string>& lines, const std::string& name) {
    pose(figure, sprites, 1);
    const int n = int(lines.size());
    say(figure, name, {n == 0 ? "" : lines[size_t(counter % n)]});
    counter = n == 0 ? 0 : (counter + 1) % n;
}

std::string StaffPresenter::libName(int rate) const {
    return Format(text.Tavern().LibName, std::vector<std::string>{std::to_string(rate)});
}

void StaffPresenter::OnLibClick() {
    // The side is the one the hero stands on now, before it walks.
    const bool backyard = hall.IsPlayerInBackyard();
    // Leaving here, before any pose or counter changes, means a refused tap uses up no backyard
    // line.
    if (!startTalk(*Lib))
        return;
    const int rate = tavern.Level.LibRate(tavern.UserState);
    const std::string name = libName(rate);
    if (backyard) {
        // The backyard steps at 50 and 100, the hall below at 30, 60 and 100: a rate of 55 gives
        // LibSecond here but LibMessageSecond there.
        const BackyardTextMaster lines = text.Backyard();
        backyardLine(*Lib, LibSprite, libBackyardCounter,
                     rate >= 100  ? lines.Lib100
                     : rate >= 50 ? lines.LibSecond
                                  : lines.Lib,
                     name);
        return;
    }
    pose(*Lib, LibSprite, 0);
    const TavernTextMaster t = text.Tavern();
    const std::vector<std::string>& pages = rate >= 100  ? t.LibMessageFinal
                                            : rate >= 60 ? t.LibMessageThird
                                            : rate >= 30 ? t.LibMessageSecond
                                                         : t.LibMessage;
    popup(*Lib, name, named(pages, name), "", "", [this](bool) { openLibrary(); });
}

void StaffPresenter::openLibrary() {
    // The keeper stays in view near the bottom edge, above the record book.
    const int pixels = Platform::Exists() ? Platform::Current().Screen().ScreenSize().Height : 640;
    // With 640 pixels, a scale factor of 2 and no safe area, lift is 320 / 2 - 96 = 64. A keeper
    // at (100, 50) then sends the content to (-100, -114).
    const float lift = float(pixels / 2) / BasePresenter::ScaleFactor() +
                       float(BasePresenter::SafeArea().Bottom) - 96;
    const Vec2 at = Lib->AnchoredPosition;
    // The library opens from OnComplete, so the move has finished before the overlay appears.
    MoveTo(*hall.Tavern->Content, {-at.x, -at.y - lift}, HallPresenter::StepSeconds)
        ->OnComplete([this] { LibPrefab(hall.Overlay(), [this] { onLibClose(); }); });
}

// The rate is read again because it may differ from the one before the library opened. At 9 the
// talk ends here; at 10, if not yet asked, it stays open for the review popup and
// onReviewRequest() ends it.
void StaffPresenter::onLibClose() {
    const int rate = tavern.Level.LibRate(tavern.UserState);
    if (Store::Review() || rate < ReviewRate) {
        hall.FinishTalking();
        return;
    }
    // Asked once per installation, whatever the answer.
    Store::ReviewDone();
    const TavernTextMaster t = text.Tavern();
    popup(*Lib, libName(rate), t.LibMessageReview, t.LibReviewLeft, t.LibReviewRight,
          [this](bool ok) { onReviewRequest(ok); });
}

void StaffPresenter::onReviewRequest(bool ok) {
    // The talk ends for either answer, and also when there is no platform to open the store page.
    hall.FinishTalking();
    if (ok && Platform::Exists()) {
        Platform& device = Platform::Current();
        device.Urls().Open(StorePage + device.System().ApplicationId());
    }
}

void StaffPresenter::OnSisterClick() {
    const bool backyard = hall.IsPlayerInBackyard();
    if (!startTalk(*Sister))
        return;
    // Hidden after startTalk() succeeds, so a refused tap leaves the balloon up; a backyard chat
    // hides it too.
    SisterEmo->Hide();
    const TavernTextMaster t = text.Tavern();
    if (backyard) {
        backyardLine(*Sister, SisterSprite, sisterBackyardCounter, text.Backyard().Sister,
                     t.SisterName);
        return;
    }
    pose(*Sister, SisterSprite, 0);
    // Checked at the tap itself, since the balloon and the snackbar reflect an earlier moment.
    if (!tavern.Level.CandoAd(tavern.UserState, AdRestSec)) {
        say(*Sister, t.SisterName, t.SisterRestMessage);
        return;
    }
    popup(*Sister, t.SisterName, t.SisterConfirmMessage, t.SisterConfirmLeft, t.SisterConfirmRight,
          [this](bool ok) {
              // On a yes the conversation stays open behind the video, and adCallback() takes it
              // over.
              if (ok)
                  AdPrefab(hall.Overlay(), [this](bool success) { adCallback(success); });
              else
                  hall.FinishTalking();
          });
}

// Only speaks the outcome; it changes no user state itself.
void StaffPresenter::adCallback(bool success) {
    const TavernTextMaster t = text.Tavern();
    if (!success) {
        say(*Sister, t.SisterName, t.SisterFailMessage);
        return;
    }
    // The title and message are copied into the callback because t is gone by the time the player
    // answers.
    popup(*Sister, t.SisterName, t.SisterSuccessMessage, t.SisterSuccessLeft, t.SisterSuccessRight,
          [this, title = t.SisterName, message = t.SisterNotificationMessage](bool ok) {
              hall.FinishTalking();
              if (ok)
                  StartRoutine(remind(title, message));
          });
}

// The strings are taken by value: the routine can wait for seconds, long after the callback that
// started it has returned, and references would dangle.
Routine StaffPresenter::remind(std::string title, std::string message) {
    // A scheduler set in Notifications takes precedence over the device's; with neither, no
    // reminder is made.
    NotificationScheduler* scheduler = Notifications;
    if (!scheduler && Platform::Exists())
        scheduler = &Platform::Current().Notifications();
    if (!scheduler)
        co_return;
    scheduler->Initialize();
    // Asked again each second until the player allows notices or leaves the tavern.
    while (!scheduler->Permitted())
        co_await WaitSeconds(1);
    // Clearing first keeps repeated requests from piling up reminders. The delay counts from here,
    // so permission given 20 seconds after the yes puts the notice 3620 seconds after it.
    scheduler->CancelAll();
    scheduler->Schedule(double(AdRestSec), title, message);
}

void StaffPresenter::OnMikoClick() {
    const bool backyard = hall.IsPlayerInBackyard();
    if (!startTalk(*Miko))
        return;
    MikoEmo->Hide();
    const TavernTextMaster t = text.Tavern();
    if (backyard) {
        backyardLine(*Miko, MikoSprite, mikoBackyardCounter, text.Backyard().Miko, t.LotteryName);
        return;
    }
    pose(*Miko, MikoSprite, 0);
    // The counter opens whether or not a ticket can be spent; it says so itself.
    popup(*Miko, t.LotteryName, t.LotteryMessage, "", "", [this](bool) {
        // The conversation stays open while the lottery is up; lotteryClose() ends it.
        LotteryPrefab(hall.Overlay(), [this](std::vector<int> heroes) { lotteryClose(heroes); });
    });
}

void StaffPresenter::lotteryClose(const std::vector<int>& heroes) {
    // Comes before the empty check so that a visit without a new hero also ends the talk.
    hall.FinishTalking();
    if (heroes.empty())
        return;
    std::string names;
    // Each hero is unlocked in the hall before the dialog opens. The names are joined with bare
    // commas: heroes A and B give "A,B".
    for (int id : heroes) {
        hall.UnlockHero(id);
        names += (names.empty() ? "" : ",") + text.Hero(id).Name;
    }
    const TavernTextMaster t = text.Tavern();
    DialogPresenter& dialog = DialogPresenter::Create(hall.Overlay(), "HeroUnlock");
    // The pointer is captured by value, as the local reference is gone when OK is pressed.
    Node* node = &dialog.GetNode();
    // Only an answer closes it: it is not on the back stack.
    dialog.Show(t.DialogHeroUnlockTitle,
                Format(t.DialogHeroUnlockDesc, std::vector<std::string>{names}),
                t.DialogHeroUnlockOK, [node] { node->Destroy(); });
}

}  // namespace hd
