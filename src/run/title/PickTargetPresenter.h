#pragma once
// The target picker: a panel that slides up from the foot of the tavern with a button for
// every unlocked hero but the current one, the chosen target's portrait and words, and
// the player's hero looking on, and the run's seed: drawn, typed in on a number pad (or
// handed over from the history), or the day's shared seed for the daily run, which may be
// played once a day. Picking creates and saves the new run and opens it; the back button
// and the back key slide the panel away.
#include <cstdint>
#include <map>
#include <optional>

#include "model/SingleGameState.h"

#include "ui/Screen.h"

namespace hd {

class Image;
class TavernPresenter;
class Text;
class TextManager;

class PickTargetPresenter : public Screen {
public:
    static constexpr double SlideSeconds = 0.2;
    static constexpr double WalkSeconds = 0.5;
    static constexpr double FrameSeconds = 0.1;
    static constexpr float Height = 440;

    // Builds the picker as "PickTarget" over the whole of parent and slides it in; with a
    // seed the run is dealt from it.
    static PickTargetPresenter& Create(Node& parent, TavernPresenter& tavern,
                                       const TextManager& text,
                                       std::optional<uint64_t> seed = std::nullopt);

    Node* Root = nullptr;
    Node* Frame = nullptr;
    Node* Arrow = nullptr;
    Image* TargetIcon = nullptr;
    Text* TargetName = nullptr;
    Text* TargetDesc = nullptr;
    Text* PickTarget = nullptr;
    Node* TargetLayout = nullptr;
    Image* Player = nullptr;
    Text* SeedLabel = nullptr;
    Text* DailyLabel = nullptr;

    // The selected target; -1 until the intro has ended.
    int TargetID() const { return targetID; }
    void OnPickClick();
    void OnBackClick();
    // Opens the number pad for a seed of the player's own.
    void OnSeedClick();
    // Takes the day's seed, or gives it up again; refused once today's daily has settled.
    void OnDailyClick();
    // The seed the run will be dealt from (none: drawn when it starts) and its kind.
    std::optional<uint64_t> Seed() const { return seed; }
    RunKind Kind() const { return kind; }

protected:
    void OnBack() override { OnBackClick(); }

private:
    void build();
    void onTargetClick(int id);
    void showSeed();

    TavernPresenter* tavern = nullptr;
    const TextManager* text = nullptr;
    std::map<int, Node*> targets;
    int targetID = -1;
    int firstTarget = -1;
    std::optional<uint64_t> seed;
    RunKind kind = RunKind::fresh;
};

}  // namespace hd
