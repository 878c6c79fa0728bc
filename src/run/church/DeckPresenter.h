#pragma once
// The run's board inside the church view: every hand left on this floor as a row of
// cards, the current hand (the last of the deck) at the bottom, clickable, the later ones
// greyed under smoke. A card tap plays the card: the pick goes to the turn machine, the
// doll walks onto the card and the card's story starts. A new church view, and so a new
// deck, is made for every day, so the rows always show the board of that moment.
#include <functional>
#include <vector>

#include "engine/node/Behaviour.h"
#include "model/BoardState.h"

namespace hd {

class CardPresenter;
class InputGuard;
struct MainTextMaster;

class DeckPresenter : public Behaviour {
public:
    static constexpr float RowHeight = 112;
    static constexpr float RowSpacing = 8;
    // Room below the current hand for the doll.
    static constexpr float FirstRowPadding = 64;

    // The card pictures and label of a card type: "Card/" + Bg, "Card/" + Icon.
    struct Look {
        std::string Bg;
        std::string Icon;
    };
    static Look LookOf(CardType card);
    // The strip height the church view needs for hands rows.
    static float StripHeight(std::size_t hands, float bottomSpace);

    Node* Deck = nullptr;
    std::vector<Node*> hands;
    std::vector<CardPresenter*> clickableCards;
    // Heard with the card's place in the current hand.
    std::function<void(int)> OnPick;

    // Builds the rows of board's deck into the church view's strip content.
    void Setup(Node& content, const BoardState& board, const MainTextMaster& text,
               float bottomSpace);
    // Whether the current hand takes taps (not while the day's sequence still runs).
    void SetTakingTaps(bool taking);
    // Removes the current hand's row; the next row becomes the current hand.
    void PopLastHand();

private:
    void reload();
    void onCardClick(int cardIdx);
    void makeClickable(Node& row);

    const BoardState* board = nullptr;
    const MainTextMaster* text = nullptr;
    InputGuard* guard = nullptr;
};

}  // namespace hd
