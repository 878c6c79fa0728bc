#pragma once
// The miko's lottery: every hero, relic and candy that can be won as a strip of icons over
// a blurred still of the tavern, the focused one's name, text, dice and chance below it.
// A ticket starts a roll of flashing icons; a tap stops it, draws the prize among the
// items still locked, saves the profile and only then reveals the prize.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/resource/Sprite.h"
#include "engine/routine/Routine.h"
#include "model/Dice.h"
#include "model/Random.h"
#include "ui/Screen.h"

namespace hd {

class Button;
class Image;
class LayoutElement;
class LotteryItem;
class ScrollView;
class TavernPresenter;
class Text;
class TextManager;
struct ItemTextMaster;

class LotteryPresenter : public Screen {
public:
    enum class ItemType : int32_t { hero = 0, relic = 1, candy = 2 };
    struct Item {
        ItemType Type = ItemType::hero;
        int32_t ID = 0;
        int32_t Index = 0;  // its icon's place in the strip
    };
    using Callback = std::function<void(std::vector<int32_t> unlockHeros)>;

    static constexpr double FadeSeconds = 0.2;
    static constexpr double FlashSeconds = 0.1;
    static constexpr double RevealSeconds = 0.5;
    static constexpr float RevealScale = 10;
    static constexpr float FocusScale = 1.2f;
    static constexpr float RestScale = 0.8f;

    // Opens the lottery over the tavern in overlay; closeCallback hears the heroes won
    // during the visit, once, after the screen has gone.
    static LotteryPresenter& Open(Node& overlay, Callback closeCallback);

    LotteryPresenter(TavernPresenter& tavern, const TextManager& text);

    Image* Blur = nullptr;
    Node* Ctrls = nullptr;
    Node* Popup = nullptr;
    Node* Lottery = nullptr;
    ScrollView* Items = nullptr;
    Text* Gem = nullptr;
    Text* Unlock = nullptr;
    Text* ItemTitle = nullptr;
    Text* ItemDesc = nullptr;
    Node* DiceLayout = nullptr;
    std::vector<Image*> Dice;
    Text* Rate = nullptr;
    Button* CommitButton = nullptr;
    Text* Commit = nullptr;
    Text* StopMessage = nullptr;
    Button* BackButton = nullptr;
    // Takes the tap anywhere that stops a roll; shown only while rolling.
    Button* Swallow = nullptr;
    std::vector<Sprite> RareSprite;
    std::vector<Sprite> DiceSprite;
    std::function<LotteryItem&(Node& parent)> LotteryItemPrefab;
    std::unique_ptr<AudioSource> RollSE;
    std::unique_ptr<AudioSource> FanfareSE;
    std::string CloseSE = "Sound/close";
    Callback CloseCallback = [](std::vector<int32_t>) {};
    // Draws the prize; a test may seed it.
    Random Rng{Random::FreshSeed()};

    void OnItemsScroll(Vec2 pos);
    void OnCommitClick();
    void OnSwallowClick();
    void OnBackClick();

    bool Rolling() const { return rolling; }
    int Focused() const { return focused; }
    const std::vector<LotteryItem*>& Icons() const { return items; }
    const std::vector<Item>& LockItems() const { return lockItems; }

    void OnSizeChanged() override;

protected:
    void OnBack() override { OnBackClick(); }

private:
    void build();
    void addIcon(ItemType type, int32_t id, const Sprite& picture, int32_t rarity, bool owned,
                 const ItemTextMaster& texts);
    void bind();
    void focus(int i);
    void jump(int i);
    void showControls(bool shown);
    // Back to browsing after a roll, won or not.
    void endRoll();
    void reveal(const Item& prize);
    void showSaveError(const std::string& what);
    Routine fadeIn();
    Routine roll(int generation);

    TavernPresenter& tavern;
    const TextManager& text;
    Random flashes{Random::FreshSeed()};
    std::string rateText;
    Node* stopBox = nullptr;  // the box StopMessage shows in
    std::vector<std::string> titles;
    std::vector<std::string> descs;
    LayoutElement* spaceHead = nullptr;
    LayoutElement* spaceTail = nullptr;
    bool rolling = false;
    int rollGeneration = 0;
    int focused = -1;
    std::vector<LotteryItem*> items;
    std::vector<Item> lockItems;
    std::map<int, hd::Dice> idx2candy;
    std::vector<int32_t> unlockHeros;
};

}  // namespace hd
