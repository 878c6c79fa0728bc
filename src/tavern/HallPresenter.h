#pragma once
// The tavern's hall: the floor picture in a two-way scroll view, the owned heroes and a
// few guests on shuffled chairs, the staff at their places and the player's hero, who
// walks tile by tile to wherever the view is scrolled or to whoever is tapped. Where the
// hero may stand and which way it steps come from HallGrid; this screen moves figures.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/node/Behaviour.h"
#include "model/HallGrid.h"
#include "model/Random.h"

namespace hd {

class AppbarPresenter;
class DollPresenter;
class Image;
class ScrollView;
class TavernPresenter;
class TextManager;

class HallPresenter : public Behaviour {
public:
    enum Staff { lib, sister, miko };
    static constexpr double StepSeconds = 0.2;
    static constexpr double CurtainSeconds = 1;
    static constexpr float FigureSize = 32;
    // Figures are tapped through a box a thumb can hit.
    static constexpr float TapSize = 48;
    static constexpr int Guests = 8;

    // Builds the hall into the tavern's "Hall" layer for the profile of tavern.
    static HallPresenter& Build(Node& layer, const TavernPresenter& tavern, const TextManager& text,
                                HallLayout layout, uint64_t seed);

    ScrollView* Tavern = nullptr;
    std::vector<Node*> BgLayer;
    DollPresenter* Player = nullptr;
    Image* Curtain = nullptr;
    std::array<Node*, 3> StaffFigures{};

    // A staff member was tapped: the staff's service walks the hero up (StartTalk).
    std::function<void(int staff)> OnStaffTalk = [](int) {};
    // Opens the hero detail after a hero's line (or at once for the own hero); until it
    // comes, FinishTalking.
    std::function<void(int heroID)> OpenHeroDetail;
    // Offers a service in a snackbar once the curtain is gone.
    std::function<void()> OfferService = [] {};

    void OnTavernScroll();
    void OnPlayerClick();
    void OnHeroClick(int heroID, bool player);
    void OnStaffClick(int staff);
    // Scrolls to the person at `at` and opens the message popup; "" for right gives one
    // without buttons, "" for icon one without a portrait.
    void ShowPopup(Vec2 at, const std::string& icon, const std::string& name,
                   std::vector<std::string> message, const std::string& left,
                   const std::string& right, std::function<void(bool)> callback);
    // Walks up to the person at `to`. False, and nothing happens, while a conversation is
    // open: a second tap during the scroll towards someone must not open a second one.
    bool StartTalk(Vec2 to);
    void FinishTalking();
    // From the first tap on someone to FinishTalking; taps on figures, snackbar actions
    // and drawer entries are ignored meanwhile.
    bool Talking() const { return talkTo.has_value(); }
    bool IsPlayerInBackyard() const;
    void UnlockHero(int id);

    const HallGrid& Grid() const { return grid; }
    Vec2Int WalkTo() const { return walkTo; }
    std::optional<Vec2Int> TalkTo() const { return talkTo; }
    Node* HeroFigure(int id) const;
    Node& PlayerNode() const;
    AppbarPresenter* Appbar() const;
    // Where the tavern's screens and messages open.
    Node& Overlay();

    void Start() override;
    void OnSizeChanged() override;

    HallPresenter(const TavernPresenter& tavern, const TextManager& text, HallLayout layout,
                  uint64_t seed);

private:
    void buildFigures();
    Node& seat(const HallChair& chair, const std::string& name);
    void placeInLayer(Node& figure, float y);
    void setMargins();
    void movePlayer();
    void walkIfStanding();
    void beginTalk();
    Vec2Int playerCell() const;

    const TavernPresenter& tavern;
    const TextManager& text;
    HallGrid grid;
    Random rng;
    Vec2Int walkTo;
    std::optional<Vec2Int> talkTo;
    std::map<int, Node*> heros;
};

}  // namespace hd
