#pragma once
// The tavern's three staff and their services: the library keeper shows the record book
// (and once asks for a review), the sister gives a ticket for a rewarded video and offers
// a reminder, the miko runs the lottery. From the backyard they only chat, one line per
// visit in turn. It sits on the hall's object: the hall walks the hero up and opens the popups.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/node/Behaviour.h"
#include "engine/resource/Sprite.h"
#include "engine/routine/Routine.h"

namespace hd {

class EmoticonPresenter;
class HallPresenter;
class NotificationScheduler;
class TavernPresenter;
class TextManager;

class StaffPresenter : public Behaviour {
public:
    // A review is asked for once the collection is this far along.
    static constexpr int ReviewRate = 10;
    static constexpr const char* StorePage = "https://play.google.com/store/apps/details?id=";

    // Puts the staff's services on the hall's figures and its opening offer.
    static StaffPresenter& Build(HallPresenter& hall, TavernPresenter& tavern,
                                 const TextManager& text);

    Node* Lib = nullptr;
    Node* Sister = nullptr;
    Node* Miko = nullptr;
    EmoticonPresenter* SisterEmo = nullptr;
    EmoticonPresenter* MikoEmo = nullptr;
    // [0] talking from the hall side, [1] from the backyard.
    std::array<Sprite, 2> LibSprite, SisterSprite, MikoSprite;
    // The screens the staff open over the tavern's overlay; each reports when it is gone.
    std::function<void(Node& overlay, std::function<void()> closed)> LibPrefab;
    std::function<void(Node& overlay, std::function<void(bool success)> done)> AdPrefab;
    std::function<void(Node& overlay, std::function<void(std::vector<int> heroes)> closed)>
        LotteryPrefab;
    // Seconds between two rewarded videos, and how long the reminder waits: one hour.
    int64_t AdRestSec = 3600;
    // The device's scheduler when null.
    NotificationScheduler* Notifications = nullptr;

    void OnLibClick();
    void OnSisterClick();
    void OnMikoClick();
    // The snackbar once the hall is open: the lottery when a ticket can be spent, else the
    // sister when her video is ready, else nothing.
    void OfferService();

    void Start() override;

    StaffPresenter(HallPresenter& hall, TavernPresenter& tavern, const TextManager& text);

private:
    // False when a conversation is already open; else the hero is on the way.
    bool startTalk(Node& figure);
    void pose(Node& figure, const std::array<Sprite, 2>& sprites, int side);
    void popup(Node& figure, const std::string& name, std::vector<std::string> pages,
               const std::string& left, const std::string& right,
               std::function<void(bool)> callback);
    void say(Node& figure, const std::string& name, std::vector<std::string> pages);
    void backyardLine(Node& figure, const std::array<Sprite, 2>& sprites, int& counter,
                      const std::vector<std::string>& lines, const std::string& name);
    std::string libName(int rate) const;
    void openLibrary();
    void onLibClose();
    void onReviewRequest(bool ok);
    void adCallback(bool success);
    Routine remind(std::string title, std::string message);
    void lotteryClose(const std::vector<int>& heroes);

    HallPresenter& hall;
    TavernPresenter& tavern;
    const TextManager& text;
    int libBackyardCounter = 0;
    int sisterBackyardCounter = 0;
    int mikoBackyardCounter = 0;
};

}  // namespace hd
