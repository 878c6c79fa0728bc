/*
 * Create builds the dialog out of nodes: a scrim, a box as high as its content, a line of buttons
 * for each row and the closing buttons at the bottom. A click on a choice goes through Choose,
 * which writes the index into rows and has paint recolour that row, so rows holds the state and
 * the buttons only mirror it. The owner hears of the choices at the close: OnCloseClick, reached
 * from the close button or the back key, collects the indices, passes them to store and destroys
 * the node. The lists rows and buttons run in parallel and must keep the same order.
 */
#include "ui/SettingsPresenter.h"

#include <stdexcept>

#include "engine/widget/Button.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/Text.h"
#include "engine/widget/VerticalLayout.h"
#include "ui/BackState.h"
#include "ui/ModalTweens.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kWidth = 330;
constexpr float kCaptionHeight = 18;
// A row of two choices fits beside its caption; longer rows go under it.
constexpr float kInlineChoices = 140;
constexpr float kChoiceLetters = 14;
constexpr double kOpenSeconds = 0.1;

// A negative width, the default, lets the node take a flexible share of its line. Any other width
// is fixed, since minimum and preferred width are equal and the flexible share is 0.
Node& sized(Node& node, float height, float width = -1) {
    auto& e = node.AddComponent<LayoutElement>();
    e.PreferredHeight = height;
    if (width < 0) {
        e.FlexibleWidth = 1;
    } else {
        e.PreferredWidth = e.MinWidth = width;
        e.FlexibleWidth = 0;
    }
    return node;
}

// The control flags let the line set its children's sizes, which is what makes the LayoutElement
// values from sized count.
HorizontalLayout& addLine(Node& node, float spacing) {
    auto& line = node.AddComponent<HorizontalLayout>();
    line.Spacing = spacing;
    line.ControlChildWidth = line.ControlChildHeight = true;
    return line;
}

Text& addCaption(Node& parent, const std::string& caption) {
    Text& label =
        skin::AddLabel(parent, "Caption", skin::BodySize, skin::SoftInk, Align::middleLeft);
    label.Value = caption;
    label.Wrap = false;
    return label;
}

Button& addButton(Node& parent, const std::string& name, const std::string& caption,
                  skin::ButtonKind kind) {
    Button& button = skin::AddButton(parent, name, kind);
    // Relies on skin::AddButton calling its text child "Label"; the two have to change together.
    button.GetNode().Find("Label")->Get<Text>()->Value = caption;
    return button;
}

}  // namespace

SettingsPresenter& SettingsPresenter::Create(Node& parent, Setup setup, StoreCallback store,
                                             const std::string& name) {
    Node& root = parent.Add(name);
    root.Stretch();
    auto& screen = root.AddComponent<SettingsPresenter>();
    screen.store = std::move(store);
    // The rows move in before anything is built, because the loop below takes captions and choices
    // from screen.rows and paint reads Chosen there.
    screen.rows = std::move(setup.Rows);
    screen.BackStack = &BackState::Shared();
    skin::AddScrim(root);

    Image& box = skin::AddBox(root, "Frame", "UI/dialog");
    Node& frame = box.GetNode();
    // The height of 0 is only a start: ContentFit takes the real one from the column, so the box
    // grows with the number of rows.
    frame.Place({0.5f, 0.5f}, {0, 0}, {kWidth, 0});
    auto& column = frame.AddComponent<VerticalLayout>();
    column.Padding = {18, 18, 16, 16};
    column.Spacing = 4;
    column.ControlChildWidth = column.ControlChildHeight = true;
    frame.AddComponent<ContentFit>();

    Text& title = skin::AddLabel(frame, "Title", skin::TitleSize, skin::Ink, Align::middleCenter);
    title.Value = setup.Title;
    sized(title.GetNode(), 30);

    for (std::size_t r = 0; r < screen.rows.size(); ++r) {
        const Row& row = screen.rows[r];
        const bool inlined = row.Choices.size() <= 2;
        Node& node = frame.Add(row.Name);
        Node* choices = &node;
        if (inlined) {
            sized(node, skin::ButtonHeight);
            addLine(node, 4);
            sized(addCaption(node, row.Caption).GetNode(), skin::ButtonHeight);
            choices = &sized(node.Add("Choices"), skin::ButtonHeight, kInlineChoices);
        } else {
            // The sum of what the column below stacks: caption 18, spacing 2 and buttons 44, so 64
            // in all.
            sized(node, kCaptionHeight + 2 + skin::ButtonHeight);
            auto& stack = node.AddComponent<VerticalLayout>();
            stack.Spacing = 2;
            stack.ControlChildWidth = stack.ControlChildHeight = true;
            sized(addCaption(node, row.Caption).GetNode(), kCaptionHeight);
            choices = &sized(node.Add("Choices"), skin::ButtonHeight);
        }
        // Both forms of row share this line. Beside a caption it has 140 to give, so two buttons
        // divide 136 after the spacing of 4.
        addLine(*choices, 4).ForceExpandWidth = true;
        std::vector<Button*> line;
        for (std::size_t c = 0; c < row.Choices.size(); ++c) {
            Button& b = addButton(*choices, "Choice" + std::to_string(c), row.Choices[c],
                                  skin::ButtonKind::secondary);
            // Four to a row leave little room: the words take nearly all of their button.
            Node& label = *b.GetNode().Find("Label");
            label.Stretch({2, 2, 2, 2});
            label.Get<Text>()->Size = kChoiceLetters;
            sized(b.GetNode(), skin::ButtonHeight);
            const int choice = static_cast<int>(c);
            // r and choice are captured by value, as the loop has moved on by the time of a click;
            // screen is the component on root, above the button in the tree.
            b.OnClick.Add([&screen, r, choice] { screen.Choose(r, choice); });
            line.push_back(&b);
        }
        // The line has to be in buttons before paint runs, since paint looks the row up there by
        // index.
        screen.buttons.push_back(std::move(line));
        screen.paint(r);
    }

    // With the column's spacing of 4 on either side, this puts 14 between the last row and the
    // buttons.
    sized(frame.Add("Gap"), 6);
    Node& answers = sized(frame.Add("Buttons"), skin::ButtonHeight);
    addLine(answers, 8).ForceExpandWidth = true;
    // Without an action text ActionButton stays null and OnAction is dropped; the close button
    // then has the line to itself.
    if (!setup.Action.empty()) {
        screen.ActionButton =
            &addButton(answers, "Action", setup.Action, skin::ButtonKind::secondary);
        sized(screen.ActionButton->GetNode(), skin::ButtonHeight);
        screen.ActionButton->OnClick.Add(std::move(setup.OnAction));
    }
    screen.CloseButton = &addButton(answers, "Close", setup.Close, skin::ButtonKind::primary);
    screen.CloseButton->GetNode().AddComponent<KeyHint>(KeyHint::Key::back);
    sized(screen.CloseButton->GetNode(), skin::ButtonHeight);
    screen.CloseButton->OnClick.Add([&screen] { screen.OnCloseClick(); });

    frame.Scale = {0, 0};
    modal::ScaleTo(frame, 1, kOpenSeconds);
    screen.PushBack(*screen.BackStack);
    return screen;
}

// Both lookups use at, so a wrong row or choice throws std::out_of_range. A negative choice turns
// into a huge index in the cast and throws too.
Button& SettingsPresenter::ChoiceButton(std::size_t row, int choice) const {
    return *buttons.at(row).at(static_cast<std::size_t>(choice));
}

void SettingsPresenter::Choose(std::size_t row, int choice) {
    // Checked before anything is written, so a refused call leaves the row as it was; a row of
    // three takes 0 to 2. A bad row already throws in rows.at, which allows the plain indexing
    // below.
    if (choice < 0 || static_cast<std::size_t>(choice) >= rows.at(row).Choices.size())
        throw std::out_of_range("SettingsPresenter::Choose: no such choice");
    rows[row].Chosen = choice;
    paint(row);
}

// Recolours the whole row, so the former choice needs no tracking. A Chosen that fits no button,
// which only Setup can bring in, leaves them all quiet.
void SettingsPresenter::paint(std::size_t row) {
    // The chosen button wears the accent, the others stay quiet.
    for (std::size_t c = 0; c < buttons[row].size(); ++c) {
        const bool chosen = static_cast<int>(c) == rows[row].Chosen;
        Node& node = buttons[row][c]->GetNode();
        node.Get<Image>()->Tint = chosen ? skin::Accent : skin::Quiet;
        node.Find("Label")->Get<Text>()->Tint = chosen ? skin::OnAccent : skin::Ink;
    }
}

void SettingsPresenter::OnCloseClick() {
    if (!BeginClose())
        return;
    // One index for each row in the order of Setup.Rows, including rows the player never touched.
    std::vector<int> chosen;
    for (const Row& row : rows)
        chosen.push_back(row.Chosen);
    if (store)
        store(chosen);
    // Comes last because it ends the screen itself; OnDestroy then takes the back entry off the
    // stack.
    GetNode().Destroy();
}

}  // namespace hd
