/*
 * Collects the visible texts below a node, works out where the words of each are drawn, and
 * reports words larger than their own box or overlapping those of a sibling. Measuring relies on a
 * finished layout, which the screenshot helper runs first.
 */
#include "support/CrowdedTexts.h"

#include <filesystem>
#include <vector>

#include "context/Store.h"
#include "context/StoreError.h"
#include "engine/widget/Text.h"
#include "ui/AccessLook.h"

namespace hd::test {
namespace {

// Where a text's words are drawn: its laid-out extent placed in its box by its alignment.
Rect inkOf(Text& t) {
    Rect box = t.GetNode().WorldRect();
    Vec2 scale = t.GetNode().WorldScale();
    Vec2 size = t.LaidOutSize();
    float w = size.x * scale.x, h = size.y * scale.y;
    // Words larger than the box give a negative remainder, so they spill by alignment: 140 wide in
    // a box of 100 at factor 0.5 start 20 left of it.
    return {box.X + (box.W - w) * AlignX(t.Alignment),
            box.Top() - (box.H - h) * AlignY(t.Alignment) - h, w, h};
}

void shownTexts(Node& n, std::vector<Text*>& out) {
    if (!n.ActiveInHierarchy() || n.Destroyed())
        return;
    if (Text* t = n.Get<Text>(); t && !t->Value.empty() && t->Tint.a > 0)
        out.push_back(t);
    for (size_t i = 0; i < n.ChildCount(); ++i)
        shownTexts(n.Child(i), out);
}

}  // namespace

std::string crowdedTexts(Node& root, float slack) {
    std::vector<Text*> texts;
    shownTexts(root, texts);
    std::string out;
    for (Text* t : texts) {
        Rect box = t->GetNode().WorldRect(), ink = inkOf(*t);
        // An axis on which the box has no size is not checked, since there is no limit to exceed.
        bool wide = box.W > 0 && ink.W > box.W + slack;
        bool high = box.H > 0 && ink.H > box.H + slack;
        if (wide || high)
            out += t->GetNode().Name + " \"" + t->Value + "\" overflows its box (" +
                   std::to_string(ink.W) + "x" + std::to_string(ink.H) + " in " +
                   std::to_string(box.W) + "x" + std::to_string(box.H) + ")\n";
        for (Text* o : texts) {
            // Comparing addresses skips the text itself and visits each pair once; which name
            // comes first follows memory order, not tree order.
            if (o <= t || o->GetNode().Parent() != t->GetNode().Parent())
                continue;
            Rect both = ink.Intersect(inkOf(*o));
            if (both.W > slack && both.H > slack)
                out += t->GetNode().Name + " crosses " + o->GetNode().Name + "\n";
        }
    }
    return out;
}

void applyLargestText() {
    // Stored too: every scene switch applies the stored look again.
    PlayerSettings settings;
    // When the stored settings cannot be read, the defaults stay and are saved with the largest
    // scale.
    try {
        settings = Store::LoadPlayerSettings();
    } catch (const StoreError&) {
    }
    settings.UiScale = PlayerSettings::MaxUiScale;
    Store::SavePlayerSettings(settings);
    AccessLook look = AccessLook::Current();
    look.TextScale = 1.5f;
    AccessLook::Apply(look);
}

std::string crowdedShot(Headless& driver, Node& root, const std::string& name) {
    driver.Layout();
    std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
    driver.Screenshot(std::string(HD_BINARY_DIR "/artefacts/") + name + ".png");
    return crowdedTexts(root);
}

}  // namespace hd::test
