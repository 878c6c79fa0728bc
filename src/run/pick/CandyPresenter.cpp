/*
 * Builds a view of one candy from nodes made in code and fills it with data. Create lays out the
 * children once inside the given parent and keeps pointers to their widgets; Bind then writes the
 * picture, the words and the die faces through those pointers, and can be called again for another
 * candy. Create sets no content, so Bind has to follow it.
 */
#include "run/pick/CandyPresenter.h"

#include "engine/node/Node.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "run/DieFace.h"
#include "story/TextManager.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kIcon = 48;
constexpr float kFace = 22;
constexpr float kFaceGap = 4;
constexpr float kTextLeft = kIcon + 20;
}  // namespace

CandyPresenter& CandyPresenter::Create(Node& parent) {
    Node& root = parent.Add("Candy");
    root.Stretch();
    auto& view = root.AddComponent<CandyPresenter>();

    Node& icon = root.Add("Icon");
    icon.SetAnchors({0, 1}, {0, 1});
    icon.Pivot = {0, 1};
    icon.AnchoredPosition = {10, -10};
    icon.SizeDelta = {kIcon, kIcon};
    view.Icon = &icon.AddComponent<Image>();
    view.Icon->CatchClicks = false;

    view.Name = &skin::AddLabel(root, "Name", skin::ButtonSize, skin::Ink, Align::middleLeft);
    view.Name->Wrap = false;
    view.Name->GetNode().SetAnchors({0, 1}, {1, 1});
    view.Name->GetNode().Pivot = {0, 1};
    view.Name->GetNode().AnchoredPosition = {kTextLeft, -8};
    // The name is as wide as the parent less 78: 68 before the text and 10 after it.
    view.Name->GetNode().SizeDelta = {-kTextLeft - 10, 22};

    view.Desc = &skin::AddLabel(root, "Desc", 12, skin::SoftInk, Align::upperLeft);
    // The bottom inset of 34 keeps the description above the faces, which reach from 8 to 30.
    view.Desc->GetNode().Stretch({kTextLeft, 10, 30, 12 + kFace});

    for (int i = 0; i < 6; ++i) {
        Node& face = root.Add("Face" + std::to_string(i));
        face.SetAnchors({0, 0}, {0, 0});
        face.Pivot = {0, 0};
        // Faces step by 26, so face 0 starts at 68 and face 5 at 198.
        face.AnchoredPosition = {kTextLeft + i * (kFace + kFaceGap), 8};
        face.SizeDelta = {kFace, kFace};
        view.Dice.push_back(&face.AddComponent<Image>());
        view.Dice.back()->CatchClicks = false;
    }
    return view;
}

void CandyPresenter::Bind(int32_t candyID, const TextManager& text,
                          const std::array<int32_t, 6>& faces) {
    Icon->LoadFrame("Sheet/candy", candyID);
    const ItemTextMaster item = text.Candy(candyID);
    Name->Value = item.Name;
    Desc->Value = item.Desc;
    for (size_t i = 0; i < Dice.size(); ++i) {
        Dice[i]->GetNode().SetActive(i < faces.size());
        if (i < faces.size())
            ShowDieFace(*Dice[i], faces[i]);
    }
}

}  // namespace hd
