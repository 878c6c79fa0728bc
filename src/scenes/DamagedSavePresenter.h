#pragma once
// The way past a damaged save file. The player reads which file is damaged and why, and
// chooses: keep the file aside under a name that says so and start afresh (the entrance
// again, which finds no profile or no run), or leave the game. The file is untouched
// until that choice, so nothing the player may want back is lost.
#include <memory>
#include <string>

#include "context/StoreError.h"
#include "engine/node/Behaviour.h"

namespace hd {

class DialogPresenter;

class DamagedSavePresenter : public Behaviour {
public:
    // Opens the offer over parent for the error's damaged file. The dialog is the node
    // "DamagedSave" with the buttons of DialogPresenter (right: keep aside, left: leave).
    static DamagedSavePresenter& Open(Node& parent, const StoreError& error);

    void Start() override;

    std::string File;
    std::string Reason;

private:
    void show();
    void keepAside();

    DialogPresenter* dialog = nullptr;
    std::size_t backToken = 0;
};

// A scene that could not open: its headline and the reason on paper in place of the scene
// (the node "Message"), and for a damaged save file the offer above.
std::unique_ptr<Node> BuildBrokenScene(const std::string& sceneName, const std::string& headline,
                                       const std::exception& error);

}  // namespace hd
