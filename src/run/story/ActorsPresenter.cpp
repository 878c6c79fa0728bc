/*
 * Stands hero figures in a row and steers the balloons over their heads. BuildActors creates the
 * hidden stage and sets BuildActor as the maker of figures; Show then replaces the cast, and Emo
 * and the lookups find figures by hero ID. The map serves those lookups while order keeps the
 * sequence, so Show clears and fills both together.
 */
#include "run/story/ActorsPresenter.h"

#include <stdexcept>
#include <string>

#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/LayoutElement.h"
#include "run/story/EmoticonPresenter.h"

namespace hd {

namespace {
constexpr float kFigure = 96;  // a 32-pixel figure at 3x
constexpr float kBalloon = 64;
constexpr float kSpacing = 8;
}  // namespace

void ActorsPresenter::Show(const std::vector<int>& heroIDs, int currentHero) {
    // Both fields have to be set before the first Show; the check comes first, so a failed call
    // leaves the current figures alone.
    if (!Actors || !ActorPrefab) {
        throw std::logic_error("ActorsPresenter on \"" + GetNode().Path() +
                               "\" needs its Actors and ActorPrefab");
    }
    for (auto& [id, figure] : actors) {
        figure->Destroy();
    }
    actors.clear();
    order.clear();
    Actors->SetActive(true);
    auto stand = [this](int id) {
        // Negative IDs and heroes already standing are skipped. With currentHero 3 and heroIDs 5,
        // 3, -1, 7 the order becomes 3, 5, 7.
        if (id < 0 || actors.count(id)) {
            return;
        }
        Node& figure = ActorPrefab(*Actors);
        figure.Name = "Actor" + std::to_string(id);
        if (auto* image = figure.Get<Image>()) {
            image->LoadFrame("Hero/" + std::to_string(id), FigureFrame);
        }
        actors[id] = &figure;
        order.push_back(id);
    };
    stand(currentHero);
    for (int id : heroIDs) {
        stand(id);
    }
}

void ActorsPresenter::Emo(const Story::TextLine& line) {
    for (auto& [id, figure] : actors) {
        EmoticonPresenter* emo = EmoOf(id);
        if (!emo) {
            continue;
        }
        // Show admits no negative ID, so narration's -1 matches no figure and every balloon takes
        // this branch.
        if (id != line.HeroID()) {
            emo->Hide();
        } else if (!line.Emoticon().empty()) {
            emo->Parse(line.Balloon(), line.Emoticon());
        }
    }
}

Node* ActorsPresenter::Actor(int heroID) const {
    auto found = actors.find(heroID);
    return found == actors.end() ? nullptr : found->second;
}

EmoticonPresenter* ActorsPresenter::EmoOf(int heroID) const {
    Node* figure = Actor(heroID);
    // The balloon is found by name, so whatever ActorPrefab makes must name that child EmoName;
    // otherwise Emo passes the figure over.
    Node* emo = figure ? figure->Find(EmoName) : nullptr;
    return emo ? emo->Get<EmoticonPresenter>() : nullptr;
}

ActorsPresenter& BuildActors(Node& parent, float consoleTop) {
    Node& root = parent.Add("Actors");
    root.Stretch();
    auto& presenter = root.AddComponent<ActorsPresenter>();
    // The row is tall enough for a figure and the balloon over its head.
    Node& stage = root.Add("Stage");
    stage.SetAnchors({0, 0}, {1, 0});
    stage.Pivot = {0.5f, 0};
    stage.AnchoredPosition = {0, consoleTop + 8};
    stage.SizeDelta = {-16, kFigure + kBalloon};
    auto& row = stage.AddComponent<HorizontalLayout>();
    row.Spacing = kSpacing;
    row.ChildAlignment = Align::lowerCenter;
    row.ControlChildWidth = true;
    // Hidden until Show activates it.
    stage.SetActive(false);
    presenter.Actors = &stage;
    presenter.ActorPrefab = [](Node& into) -> Node& { return BuildActor(into); };
    return presenter;
}

Node& BuildActor(Node& stage) {
    Node& figure = stage.Add("Actor");
    figure.SetSize({kFigure, kFigure});
    auto& size = figure.AddComponent<LayoutElement>();
    // A crowd of four or more shares the row; the picture keeps its shape.
    size.MinWidth = kFigure * 3 / 4;
    // On a stage 360 - 16 = 344 wide, three figures with their gaps need 3 * 96 + 2 * 8 = 304 and
    // fit. Four would need 408, but at the minimum width of 72 they need 312.
    size.PreferredWidth = kFigure;
    size.PreferredHeight = size.MinHeight = kFigure;
    auto& image = figure.AddComponent<Image>();
    image.PreserveAspect = true;
    image.CatchClicks = false;
    // The balloon sits over the head, leaning right so it does not hide the face.
    BuildEmoticon(figure, ActorsPresenter::EmoName)
        .GetNode()
        .Place({0.5f, 1}, {kBalloon / 4, kBalloon / 2 - 2}, {kBalloon, kBalloon});
    return figure;
}

}  // namespace hd
