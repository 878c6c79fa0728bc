#include "tavern/AdPresenter.h"

#include <stdexcept>

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/audio/VolumeTween.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/routine/Waits.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/Text.h"
#include "engine/widget/WidgetTweens.h"
#include "model/Util.h"
#include "run/PresenterExtension.h"
#include "tavern/TavernPresenter.h"
#include "ui/BackState.h"
#include "ui/BasePresenter.h"
#include "ui/DialogPresenter.h"
#include "ui/Skin.h"

namespace hd {

namespace {

constexpr float kCloseWidth = 200;
constexpr float kFooterGap = 32;

// "Loading" with one, two, three and then no full stops, a step every tick; after
// CloseAfterSeconds the words go and the close button shows, whatever the provider does.
Routine showLoading(Text* status, Node* footer, const RoutineRunner* clock) {
    const double start = clock->Now();
    int dots = 0;
    while (clock->Now() - start < AdPresenter::CloseAfterSeconds) {
        dots = (dots + 1) % 4;
        status->Value = "Loading" + std::string(static_cast<size_t>(dots), '.');
        co_await WaitSeconds(AdPresenter::WatchSeconds);
    }
    status->Value = "";
    footer->SetActive(true);
}

}  // namespace

AdPresenter& AdPresenter::Open(Node& overlay, DoneCallback callback) {
    return Open(overlay, std::move(callback), Platform::Current().Ads());
}

AdPresenter& AdPresenter::Open(Node& overlay, DoneCallback callback, RewardedVideo& ads) {
    TavernPresenter* tavern = PresenterExtension::tavernPstr(overlay);
    if (!tavern)
        throw std::logic_error("the rewarded video opens only in the tavern: " + overlay.Path());

    Node& root = overlay.Add("Ad");
    root.Stretch();
    auto& screen = root.AddComponent<AdPresenter>();
    screen.Callback = std::move(callback);
    screen.tavern = tavern;
    screen.BackStack = &BackState::Shared();

    Node& smoke = root.Add("Smoke");
    smoke.Stretch();
    // Swallows every tap meant for the hall while the video is up.
    screen.Smoke = &smoke.AddComponent<Image>(Color::Black());

    Node& status = root.Add("Status");
    // Left-aligned in a fixed box, so the word stays put while its dots come and go.
    status.Place({0.5f, 0.5f}, {18, 0}, {110, 32});
    screen.Status = &status.AddComponent<Text>("", skin::TitleSize);
    screen.Status->Alignment = Align::middleLeft;

    Node& footer = root.Add("Footer");
    const float bottom = static_cast<float>(BasePresenter::SafeArea().Bottom);
    footer.SetAnchors({0, 0}, {1, 0});
    footer.Pivot = {0.5f, 0};
    footer.AnchoredPosition = {0, bottom};
    footer.SizeDelta = {0, skin::ButtonHeight + 2 * kFooterGap};
    screen.Footer = &footer;
    screen.CloseButton = &skin::AddButton(footer, "Close", skin::ButtonKind::secondary);
    screen.CloseButton->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    screen.CloseButton->GetNode().Place({0.5f, 0.5f}, {0, 0}, {kCloseWidth, skin::ButtonHeight});
    screen.CloseButton->GetNode().Find("Label")->Get<Text>()->Value = "とじる";
    screen.CloseButton->OnClick.Add([&screen] { screen.OnCloseClick(); });
    // The screen's one button: Enter and Space press it once it shows.
    screen.CloseButton->KeyboardClick = true;

    screen.open(ads);
    return screen;
}

void AdPresenter::open(RewardedVideo& provider) {
    Smoke->Tint.a = 0;
    Footer->SetActive(false);

    ads = &provider;
    RewardedVideo* video = ads;
    auto shared = flags;
    RewardedVideoHandlers handlers;
    handlers.Prepared = [video, shared](const std::string&) {
        if (!shared->Released)
            video->Play();
    };
    handlers.PrepareFailed = [shared](const std::string&, int) { shared->CloseFlag = true; };
    handlers.Finished = [shared](const std::string&, const std::string&) {
        shared->FinishPlay = true;
    };
    handlers.Failed = [shared](const std::string&, const std::string&) {
        shared->CloseFlag = true;
    };
    handlers.Closed = [shared](const std::string&, const std::string&) {
        shared->CloseFlag = true;
    };
    provider.SetHandlers(std::move(handlers));

    FadeVolume(tweens(), PresenterExtension::bgm(node()), 0, FadeSeconds);
    FadeTo(*Smoke, SmokeAlpha, FadeSeconds)->OnComplete([this] {
        if (ads)
            ads->Load();
    });

    StartRoutine(watchClose());
    loadingRoutine = StartRoutine(showLoading(Status, Footer, &node().Routines()));
    // Nothing lies under the video that the back key may reach while it is up.
    PushBack(*BackStack);
}

void AdPresenter::OnCloseClick() {
    Footer->SetActive(false);
    flags->CloseFlag = true;
}

Routine AdPresenter::watchClose() {
    for (;;) {
        co_await WaitSeconds(WatchSeconds);
        if (ads)
            ads->Pump();
        // One close per video: a second close event during the fade must not pay twice.
        if (flags->CloseFlag.exchange(false)) {
            close();
            co_return;
        }
    }
}

void AdPresenter::close() {
    if (!BeginClose())
        return;
    // Read only after the close was seen, so a finish that came with it still counts.
    const bool finished = flags->FinishPlay;
    releaseAds();
    node().Routines().Stop(loadingRoutine);
    Status->Value = "";
    Footer->SetActive(false);
    if (finished && !grantTicket())
        return;
    fadeOut(finished);
}

bool AdPresenter::grantTicket() {
    UserState earned = Util::DeepCopy(tavern->UserState);
    earned.RewardAt = Util::Now();
    earned.Ticket += 1;
    try {
        Store::Save(earned);
    } catch (const StoreError& e) {
        showSaveError(e.what());
        return false;
    }
    tavern->UserState = std::move(earned);
    return true;
}

void AdPresenter::showSaveError(const std::string& what) {
    // Beside the screen, not in it: a closing screen holds the taps of what it holds.
    DialogPresenter& d = DialogPresenter::Create(*node().Parent(), "SaveError");
    saveErrorDialog = &d.GetNode();
    saveErrorBack = BackStack->Push([&d] { d.OnRightClick(); });
    d.Show("保存できませんでした", what + "\nチケットは増えていません。", "OK", [this] {
        dropSaveError();
        fadeOut(false);
    });
}

void AdPresenter::dropSaveError() {
    if (!saveErrorDialog)
        return;
    BackStack->Remove(saveErrorBack);
    saveErrorDialog->Destroy();
    saveErrorDialog = nullptr;
}

void AdPresenter::fadeOut(bool finished) {
    FadeVolume(tweens(), PresenterExtension::bgm(node()), 1, FadeSeconds);
    FadeTo(*Smoke, 0, FadeSeconds)->OnComplete([this, finished] {
        DoneCallback done = std::move(Callback);
        Callback = nullptr;
        DestroySelf();
        if (done)
            done(finished);
    });
}

void AdPresenter::releaseAds() {
    if (!ads)
        return;
    flags->Released = true;
    ads->SetHandlers({});
    ads = nullptr;
}

void AdPresenter::OnDestroy() {
    releaseAds();
    // The dialog answers into this screen: it goes with it.
    dropSaveError();
    Screen::OnDestroy();
}

}  // namespace hd
