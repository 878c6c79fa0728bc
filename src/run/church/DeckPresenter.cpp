/*
 * Turns the board's deck into rows of cards and keeps the bottom row as the hand that can be
 * tapped. Setup keeps pointers to the board and the texts, makes the column and calls reload,
 * which builds the rows; PopLastHand then drops the bottom row and promotes the one above, reading
 * the board again when no row is left. A tap goes through onCardClick to OnPick. The board and the
 * texts must stay alive as long as this presenter.
 */
#include "run/church/DeckPresenter.h"

#include "engine/widget/Button.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/InputGuard.h"
#include "engine/widget/KeyNumber.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "run/SpecMarks.h"
#include "run/church/CardPresenter.h"
#include "story/MainTextMaster.h"
#include "ui/Letters.h"

namespace hd {

// A type without a case of its own takes both picture names from its enum name, so a new card type
// needs pictures named that way or a case here.
DeckPresenter::Look DeckPresenter::LookOf(CardType card) {
    const std::string name(Name(card));
    switch (card) {
        case CardType::work_visual:
            return {"visual_bg", "gold"};
        case CardType::work_body:
            return {"body_bg", "gold"};
        case CardType::work_intel:
            return {"intel_bg", "gold"};
        case CardType::work_luck:
            return {"luck_bg", "gold"};
        case CardType::date:
            return {"tavern_bg", "heart"};
        case CardType::chest:
            return {"grass_bg", "chest"};
        case CardType::boss:
            return {"tavern_bg", "break"};
        default:
            return {name + "_bg", name};
    }
}

namespace {
// The hand's cards answer to 1, 2, 3 ... from the left.
void numberKey(Node& card, int number) {
    // A node that already has a KeyNumber is renumbered instead of getting a second one.
    if (auto* key = card.Get<KeyNumber>())
        key->Number = number;
    else
        card.AddComponent<KeyNumber>(number);
}
}  // namespace

// Counts one gap more than there are rows, and the doll's room once. Three hands with no bottom
// space need 64 + 3 * 112 + 4 * 8 = 432.
float DeckPresenter::StripHeight(std::size_t hands, float bottomSpace) {
    const float rows = static_cast<float>(hands);
    return bottomSpace + FirstRowPadding + rows * RowHeight + (rows + 1) * RowSpacing;
}

void DeckPresenter::Setup(Node& content, const BoardState& b, const MainTextMaster& t,
                          float bottomSpace) {
    board = &b;
    text = &t;
    Node& deck = content.Add("Deck");
    deck.SetAnchors({0, 0}, {1, 0});
    deck.Pivot = {0.5f, 0};
    deck.AnchoredPosition = {0, bottomSpace};
    auto& column = deck.AddComponent<VerticalLayout>();
    column.Spacing = RowSpacing;
    column.ControlChildWidth = true;
    column.ControlChildHeight = false;
    column.ChildAlignment = Align::lowerCenter;
    Deck = &deck;
    guard = &deck.AddComponent<InputGuard>();
    reload();
}

void DeckPresenter::SetTakingTaps(bool taking) {
    if (guard)
        guard->Held = !taking;
}

void DeckPresenter::reload() {
    for (Node* row : hands)
        row->Destroy();
    // Both lists point into the rows just destroyed, so they are emptied together before new rows
    // are built.
    hands.clear();
    clickableCards.clear();
    const auto& deck = board->Deck;
    // The deck lists the current hand last. Rows run top down, so the current hand is
    // drawn at the bottom, right above the doll, with the room the doll walks up in.
    Deck->SizeDelta = {0, StripHeight(deck.size(), 0)};
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const bool current = i + 1 == deck.size();
        // The current hand answers to one name, whatever the floor's length.
        Node& row = Deck->Add(current ? std::string("Current") : "Hand" + std::to_string(i));
        // The current row is 112 + 64 = 176 high; its cards hang from the top and the padding
        // keeps the lower 64 free.
        row.SetSize({0, RowHeight + (current ? FirstRowPadding : 0)});
        auto& line = row.AddComponent<HorizontalLayout>();
        line.Spacing = 6;
        line.ChildAlignment = current ? Align::upperCenter : Align::middleCenter;
        if (current)
            line.Padding.Bottom = FirstRowPadding;
        for (std::size_t c = 0; c < deck[i].size(); ++c) {
            const CardType type = deck[i][c];
            CardPresenter& card = CardPresenter::Create(row, "Card" + std::to_string(c));
            const Look look = LookOf(type);
            card.Bg->Load("Card/" + look.Bg);
            card.Icon->Load("Card/" + look.Icon);
            card.Label->Value = text->Card[type];
            MarkSpec(card.GetNode(), *text, SpecOfCard(type));
            // A long name ("アルバイト") a size smaller, so it stays inside the card's frame.
            if (LetterCount(card.Label->Value) > 4)
                card.Label->Size = 10;
            if (current) {
                // The handler gets its own copy of the index, because c goes on changing with the
                // loop.
                const int idx = static_cast<int>(c);
                card.OnClick().Add([this, idx] { onCardClick(idx); });
                numberKey(card.GetNode(), idx + 1);
                clickableCards.push_back(&card);
            } else {
                card.Smoke->GetNode().SetActive(true);
                card.SetInteractable(false);
            }
        }
        hands.push_back(&row);
    }
}

// The cards are closed before OnPick runs, so the handler already finds the hand shut. They are
// not opened again here; tappable cards come from the next promoted or rebuilt row.
void DeckPresenter::onCardClick(int cardIdx) {
    // One pick per day: the first tap closes the hand.
    for (CardPresenter* card : clickableCards)
        card->SetInteractable(false);
    if (OnPick)
        OnPick(cardIdx);
}

void DeckPresenter::makeClickable(Node& row) {
    clickableCards.clear();
    for (std::size_t c = 0; c < row.ChildCount(); ++c) {
        CardPresenter* card = row.Child(c).Get<CardPresenter>();
        if (!card)
            continue;
        card->Smoke->GetNode().SetActive(false);
        card->SetInteractable(true);
        // Old handlers go first, so that one tap makes one pick.
        card->OnClick().Clear();
        // The index counts cards and not children, so a child without a CardPresenter leaves no
        // gap in the picks or the number keys.
        const int idx = static_cast<int>(clickableCards.size());
        card->OnClick().Add([this, idx] { onCardClick(idx); });
        numberKey(row.Child(c), idx + 1);
        clickableCards.push_back(card);
    }
}

void DeckPresenter::PopLastHand() {
    if (hands.empty())
        return;
    hands.back()->Destroy();
    hands.pop_back();
    // With the last row gone the rows are built from whatever deck the board holds at this moment,
    // so the board has to be up to date before the call.
    if (hands.empty()) {
        reload();
        return;
    }
    hands.back()->Name = "Current";
    makeClickable(*hands.back());
}

}  // namespace hd
