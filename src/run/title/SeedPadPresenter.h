#pragma once
// The number pad on which the player types a run's seed: nine digits at most, big keys a
// thumb can hit, a key to rub the last digit out, one to keep the number and one to go
// back to a drawn seed. It reports once, through the callback it was opened with.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/SingleGameState.h"
#include "ui/Screen.h"

namespace hd {

class Text;

// How the seed of a run reads on the result screens, the picker and the history:
// "シード 123456789", with "デイリー" in front for the day's run.
std::string SeedText(const std::optional<uint64_t>& seed, RunKind kind);

class SeedPadPresenter : public Screen {
public:
    static constexpr float KeySize = 64;
    // A typed seed, or nothing when the player goes back to a drawn one.
    using Done = std::function<void(std::optional<uint64_t>)>;

    // Builds the pad as "SeedPad" over the whole of parent, showing start if given.
    static SeedPadPresenter& Open(Node& parent, std::optional<uint64_t> start, Done done);

    Text* Digits = nullptr;
    const std::string& Typed() const { return typed; }

    void OnDigit(int digit);
    void OnRubOut();
    void OnOk();
    void OnRandom();

protected:
    void OnBack() override { OnRandom(); }

private:
    void build();
    void show();
    void finish(std::optional<uint64_t> seed);

    std::string typed;
    Done done;
};

}  // namespace hd
