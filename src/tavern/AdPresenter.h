#pragma once
// The sister's rewarded video: the tavern dims and falls silent while the advertisement
// loads and plays, and a video watched to the end earns one lottery ticket, saved with the
// time it was earned. The provider's events only set flags; a watcher on the main loop
// reads them and closes the screen, and the opener hears once, after the fade, whether
// the video was watched.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "ui/Screen.h"

namespace hd {

class BackState;
class Button;
class Image;
class Node;
class RewardedVideo;
class TavernPresenter;
class Text;

class AdPresenter : public Screen {
public:
    using DoneCallback = std::function<void(bool finished)>;

    static constexpr double FadeSeconds = 0.5;
    static constexpr float SmokeAlpha = 0.8f;
    static constexpr double WatchSeconds = 0.1;
    // However the provider behaves, the player can leave after this long.
    static constexpr double CloseAfterSeconds = 10;

    // Builds the screen over the whole of overlay (a layer of the tavern scene), starts the
    // dimming and asks the device's advertisement provider (or the given one) for a video.
    // callback gets true when the video was watched to the end and the ticket is saved.
    static AdPresenter& Open(Node& overlay, DoneCallback callback);
    static AdPresenter& Open(Node& overlay, DoneCallback callback, RewardedVideo& ads);

    Image* Smoke = nullptr;
    Text* Status = nullptr;
    Node* Footer = nullptr;
    Button* CloseButton = nullptr;
    BackState* BackStack = nullptr;
    DoneCallback Callback;

    // The footer's button: the screen closes at the watcher's next look.
    void OnCloseClick();

    void OnDestroy() override;

private:
    // Written by the provider's handlers, read by the watcher. Shared with the handlers so
    // that an event arriving after the screen is gone writes into nothing that is freed.
    struct Flags {
        std::atomic<bool> FinishPlay{false};
        std::atomic<bool> CloseFlag{false};
        std::atomic<bool> Released{false};
    };

    void open(RewardedVideo& provider);
    Routine watchClose();
    void close();
    // The ticket and the time it was earned, on a copy of the profile that is kept only
    // once it is saved; false when the save failed (the player has been told).
    bool grantTicket();
    void showSaveError(const std::string& what);
    void dropSaveError();
    void fadeOut(bool finished);
    // Stops listening to the provider; its later events reach nothing.
    void releaseAds();

    RewardedVideo* ads = nullptr;
    TavernPresenter* tavern = nullptr;
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
    RoutineRunner::Id loadingRoutine = 0;
    Node* saveErrorDialog = nullptr;
    std::size_t saveErrorBack = 0;
};

}  // namespace hd
