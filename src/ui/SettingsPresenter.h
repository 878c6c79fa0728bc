#pragma once
// The settings screen: rows of choices (a caption over or beside a few buttons, one of
// them chosen) and one extra action, in a box closed by its button or the back key, with
// the volume screen's look. The close hands the chosen indices to the owner, which turns
// them into its settings and stores them; the screen knows no setting.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/Screen.h"

namespace hd {

class BackState;
class Button;
class Node;
class Text;

class SettingsPresenter : public Screen {
public:
    struct Row {
        std::string Name;  // the row's node, for tests
        std::string Caption;
        std::vector<std::string> Choices;
        int Chosen = 0;
    };
    struct Setup {
        std::string Title;
        std::string Close;
        std::vector<Row> Rows;
        // An extra button under the rows (hidden when Action is empty); it leaves the
        // screen open.
        std::string Action;
        std::function<void()> OnAction;
    };
    using StoreCallback = std::function<void(const std::vector<int>&)>;

    // Builds the screen over the whole of parent and pushes its close on the back stack.
    static SettingsPresenter& Create(Node& parent, Setup setup, StoreCallback store,
                                     const std::string& name = "Settings");

    Button* CloseButton = nullptr;
    Button* ActionButton = nullptr;
    BackState* BackStack = nullptr;

    int Chosen(std::size_t row) const { return rows.at(row).Chosen; }
    // The button of a row's choice, as Create named it ("<row>/Choice<i>").
    Button& ChoiceButton(std::size_t row, int choice) const;
    void Choose(std::size_t row, int choice);
    // Stores the choices once, gives the back entry up and destroys the screen.
    void OnCloseClick();

protected:
    void OnBack() override { OnCloseClick(); }

private:
    void paint(std::size_t row);

    std::vector<Row> rows;
    std::vector<std::vector<Button*>> buttons;
    StoreCallback store;
};

}  // namespace hd
