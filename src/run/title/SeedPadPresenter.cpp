/*
 * Builds a modal keypad and keeps the number being typed as a string of digits. Open stores the
 * callback and any starting seed before it builds the nodes, and each key then edits the string
 * and redraws it through show. The confirm key, the random key and the back action all end in
 * finish, which closes the pad and hands over either the number or nothing.
 */
#include "run/title/SeedPadPresenter.h"

#include "engine/widget/Button.h"
#include "engine/widget/GridLayout.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "turn/RunStart.h"
#include "ui/Skin.h"

namespace hd {

namespace {
constexpr float kGap = 8;
// Three keys and two gaps make 3 * 64 + 2 * 8 = 208 across; four rows and three gaps make 4 * 64 +
// 3 * 8 = 280 down.
constexpr float kPadWidth = 3 * SeedPadPresenter::KeySize + 2 * kGap;
constexpr float kPadHeight = 4 * SeedPadPresenter::KeySize + 3 * kGap;
}  // namespace

std::string SeedText(const std::optional<uint64_t>& seed, RunKind kind) {
    std::string out = kind == RunKind::daily ? "デイリー " : "";
    // The test is for presence, not value: a seed of 0 reads as "0" and only a missing one as a
    // dash.
    return out + "シード " + (seed ? std::to_string(*seed) : "-");
}

SeedPadPresenter& SeedPadPresenter::Open(Node& parent, std::optional<uint64_t> start, Done done) {
    Node& node = parent.Add("SeedPad");
    node.Stretch();
    auto& self = node.AddComponent<SeedPadPresenter>();
    self.done = std::move(done);
    if (start)
        self.typed = std::to_string(*start);
    // build sets Digits, which show writes through, so it has to come first.
    self.build();
    self.show();
    self.PushBack();
    return self;
}

void SeedPadPresenter::build() {
    Node& self = node();
    skin::AddScrim(self).Tint = Color::Black().WithAlpha(0.5f);
    Node& box = skin::AddBox(self, "Box", "UI/panel").GetNode();
    box.Place({0.5f, 0.5f}, {0, 0}, {kPadWidth + 32, kPadHeight + 200});

    Text& title = skin::AddLabel(box, "Title", skin::BodySize, skin::Ink, Align::middleCenter);
    title.GetNode().Place({0.5f, 1}, {0, -28}, {kPadWidth, 32});
    title.Value = "シードを入力";
    Digits = &skin::AddLabel(box, "Digits", skin::TitleSize, skin::Accent, Align::middleCenter);
    Digits->GetNode().Place({0.5f, 1}, {0, -64}, {kPadWidth, 36});

    Node& keys = box.Add("Keys");
    keys.Place({0.5f, 0}, {0, 92}, {kPadWidth, kPadHeight});  // clear of 決定 below
    auto& grid = keys.AddComponent<GridLayout>();
    grid.CellSize = {KeySize, KeySize};
    grid.Spacing = {kGap, kGap};
    grid.ConstraintKind = GridLayout::Constraint::fixedColumnCount;
    grid.ConstraintCount = 3;
    auto key = [&](const std::string& name, const std::string& label, std::function<void()> f) {
        Button& b = skin::AddButton(keys, name, skin::ButtonKind::secondary);
        b.GetNode().Find("Label")->Get<Text>()->Value = label;
        b.OnClick.Add(std::move(f));
    };
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        // d is captured by value, because the loop variable is gone by the time the key is tapped.
        key("Key" + std::to_string(d), std::to_string(d), [this, d] { OnDigit(d); });
    }
    key("RubOut", "←", [this] { OnRubOut(); });
    key("Key0", "0", [this] { OnDigit(0); });
    key("Random", "ランダム", [this] { OnRandom(); });
    // The one key of four letters: they take nearly the whole key, a little smaller.
    Node& random = *keys.Find("Random/Label");
    random.Stretch({2, 2, 2, 2});
    random.Get<Text>()->Size = 14;

    Button& ok = skin::AddButton(box, "Ok", skin::ButtonKind::primary);
    ok.GetNode().Place({0.5f, 0}, {0, 38}, {kPadWidth, skin::ButtonHeight});
    ok.GetNode().Find("Label")->Get<Text>()->Value = "決定";
    ok.OnClick.Add([this] { OnOk(); });
}

void SeedPadPresenter::show() {
    Digits->Value = typed.empty() ? "-" : typed;
}

void SeedPadPresenter::OnDigit(int digit) {
    if (Busy() || static_cast<int>(typed.size()) >= SeedDigits)
        return;
    // No leading zeros: "007" and "7" are one seed, so they read as one.
    if (typed == "0")
        typed.clear();
    // Works for 0 to 9 only, the digits the keys pass in.
    typed += static_cast<char>('0' + digit);
    show();
}

void SeedPadPresenter::OnRubOut() {
    if (Busy() || typed.empty())
        return;
    typed.pop_back();
    show();
}

void SeedPadPresenter::OnOk() {
    // An empty pad confirms as a drawn seed; std::stoull would throw on an empty string.
    if (typed.empty()) {
        OnRandom();
        return;
    }
    // typed holds only digits and its length is capped in OnDigit, so the number fits in 64 bits.
    finish(std::stoull(typed));
}

void SeedPadPresenter::OnRandom() {
    finish(std::nullopt);
}

void SeedPadPresenter::finish(std::optional<uint64_t> seed) {
    // Only the call that starts the close gets past here, so a second tap cannot report twice.
    if (!BeginClose())
        return;
    // The callback is moved to a local first, so that nothing is read from this object once
    // DestroySelf has been called.
    Done report = std::move(done);
    DestroySelf();
    if (report)
        report(seed);
}

}  // namespace hd
