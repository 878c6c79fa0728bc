/*
 * Adds five entries to the app bar's overflow menu and answers their taps. Each handler first
 * closes the menu through OnBgClick, then opens a screen in the overlay or a page outside the
 * game. Failures stay inside the handlers: unreadable credits become a snackbar, and store errors
 * are swallowed so that the choices still hold for the session.
 */
#include "tavern/TavernMenuPresenter.h"

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "model/DataError.h"
#include "run/menu/SettingsScreen.h"
#include "scenes/Credits.h"
#include "story/Language.h"
#include "story/TavernTextMaster.h"
#include "tavern/HistoryPresenter.h"
#include "ui/AppbarPresenter.h"
#include "ui/CreditPresenter.h"
#include "ui/OverflowMenuPresenter.h"
#include "ui/VolumePresenter.h"

namespace hd {

namespace {
// The settings screen hands its saving back as a function, which is run here so that a StoreError
// ends in this callback and does not reach the screen.
void openSettings(AppbarPresenter& bar, Node& overlay) {
    bar.OverflowMenu->OnBgClick();
    settings_screen::Open(overlay, [](const std::function<void()>& store) {
        try {
            store();
        } catch (const StoreError&) {
            // The screen's choices hold for this time, as the volumes do.
        }
    });
}
}  // namespace

TavernMenuPresenter& TavernMenuPresenter::Create(AppbarPresenter& bar, Node& overlay,
                                                 const TavernTextMaster& words) {
    auto& self = bar.GetNode().AddComponent<TavernMenuPresenter>();
    self.bar = &bar;
    self.overlay = &overlay;
    bar.OverflowMenu->AddItem(words.MenuCredit, [&self] { self.OnCreditClick(); });
    bar.OverflowMenu->AddItem(words.MenuReport, [&self] { self.OnReportClick(); });
    bar.OverflowMenu->AddItem(words.MenuVolume, [&self] { self.OnVolumeClick(); });
    bar.OverflowMenu->AddItem(words.MenuHistory, [&self] { self.OnHistoryClick(); });
    // This entry needs no presenter, so it captures the bar and the overlay themselves, which must
    // live as long as the menu can be tapped.
    bar.OverflowMenu->AddItem(settings_screen::MenuName(),
                              [&bar, &overlay] { openSettings(bar, overlay); });
    return self;
}

void TavernMenuPresenter::OnCreditClick() {
    bar->OverflowMenu->OnBgClick();
    try {
        // The credits are read anew at each tap, so a DataError comes up here and not while the
        // tavern is built.
        CreditPresenter::CreateList(*overlay, LoadCredits(App::Current().Res().Reader()));
    } catch (const DataError& e) {
        bar->ShowSnackbar(e.what(), "", [] {});
    }
}

std::string TavernMenuPresenter::ReportLink(bool zh) {
    return zh ? "https://weibo.com/hundreddaysdice" : "https://twitter.com/hundreddaysdice";
}

void TavernMenuPresenter::OnReportClick() {
    bar->OverflowMenu->OnBgClick();
    Platform::Current().Urls().Open(ReportLink(Util::isZh()));
}

void TavernMenuPresenter::OnVolumeClick() {
    bar->OverflowMenu->OnBgClick();
    VolumePresenter::Volumes stored;
    try {
        // Both volumes are read before the assignment, so when either read throws, stored keeps
        // both of its defaults and never a mix of old and new.
        stored = {Store::VolumeBgm(), Store::VolumeSe()};
    } catch (const StoreError&) {
        // Unreadable settings show the full volumes; closing writes them anew.
    }
    // The callback captures nothing, so it does not depend on this presenter being alive.
    VolumePresenter::Create(*overlay, stored, [](VolumePresenter::Volumes v) {
        try {
            Store::SetVolume(v.Bgm, v.Se);
        } catch (const StoreError&) {
            // The mixer keeps the new volumes for this time.
        }
    });
}

void TavernMenuPresenter::OnHistoryClick() {
    bar->OverflowMenu->OnBgClick();
    HistoryPresenter::Open(*overlay);
}

}  // namespace hd
