#include "engine/input/Focus.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/Reach.h"
#include "engine/node/Stage.h"
#include "engine/render/DrawContext.h"
#include "engine/resource/Resources.h"
#include "engine/widget/ArrowKeys.h"
#include "engine/widget/Button.h"
#include "engine/widget/InputGuard.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/KeyNumber.h"
#include "engine/widget/MenuKey.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"

namespace hd {

namespace {
// A node over the whole stage that stops the pointer hides everything drawn before it.
bool coversStage(const Node& n, const Rect& stage) {
    constexpr float slack = 1;
    Rect r = n.WorldRect();
    return CatchesPointer(n) && r.X <= stage.X + slack && r.Y <= stage.Y + slack &&
           r.Right() >= stage.Right() - slack && r.Top() >= stage.Top() - slack;
}

// Where a button's label draws its words: the laid-out extent placed in the label's box by
// its alignment (the node's own text, else a child's). Empty when it has none.
Rect wordsOf(Node& n) {
    Text* t = n.Get<Text>();
    for (std::size_t i = 0; !t && i < n.ChildCount(); ++i)
        t = n.Child(i).Get<Text>();
    if (!t || t->Value.empty())
        return {};
    const Rect box = t->GetNode().WorldRect();
    const Vec2 scale = t->GetNode().WorldScale(), size = t->LaidOutSize();
    const float w = size.x * scale.x, h = size.y * scale.y;
    return {box.X + (box.W - w) * AlignX(t->Alignment),
            box.Top() - (box.H - h) * AlignY(t->Alignment) - h, w, h};
}

struct Target {
    Button* button;
    // Inside a scroll view it may lie scrolled out of sight and still take the focus, as
    // long as the view itself can be reached.
    Node* scroll;
};

struct Front {
    std::vector<Target> targets;
    // Buttons shown but switched off (the open tab): the focus may stay on one and go on
    // from where it is.
    std::vector<Button*> idle;
    std::vector<ScrollView*> views;
    // Nodes that name their key: KeyHint, and the menu key's button.
    std::vector<Node*> hinted;
    ArrowKeys* arrows = nullptr;
};

void collect(Node& n, const Rect& stage, Node* scroll, Front& out) {
    if (!LetsInputIn(n))
        return;
    if (coversStage(n, stage)) {
        out = {};
    } else if (Button* b = n.Get<Button>(); b && b->Enabled()) {
        if (b->TakesClicks())
            out.targets.push_back({b, scroll});
        else
            out.idle.push_back(b);
    }
    if (n.Get<KeyHint>() || n.Get<MenuKey>())
        out.hinted.push_back(&n);
    if (auto* a = n.Get<ArrowKeys>(); a && a->Enabled() && GuardsOpen(n))
        out.arrows = a;
    if (auto* v = n.Get<ScrollView>(); v && v->Enabled()) {
        out.views.push_back(v);
        if (!scroll)
            scroll = &n;
    }
    for (std::size_t i = 0; i < n.ChildCount(); ++i)
        collect(n.Child(i), stage, scroll, out);
}

Front front(Stage& stage) {
    Front found;
    Node& root = stage.Root();
    collect(root, root.WorldRect(), nullptr, found);
    return found;
}

bool reaches(const Input& input, const Rect& stage, Node& view) {
    const Vec2 at = view.WorldRect().Center();
    if (!stage.Contains(at))
        return false;
    for (Node* n = input.HitTest(at); n; n = n->Parent()) {
        if (n == &view)
            return true;
    }
    return false;
}

Vec2 centre(const Button* b) {
    return b->GetNode().WorldRect().Center();
}

// Rows from the top, each from the left; a row holds what lies within half a button's
// height of its first button.
void readingOrder(std::vector<Button*>& buttons) {
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](Button* a, Button* b) { return centre(a).y > centre(b).y; });
    for (auto row = buttons.begin(); row != buttons.end();) {
        const Rect first = (*row)->GetNode().WorldRect();
        auto end = std::find_if(row, buttons.end(), [&](Button* b) {
            return first.Center().y - centre(b).y > first.H / 2;
        });
        std::stable_sort(row, end, [](Button* a, Button* b) { return centre(a).x < centre(b).x; });
        row = end;
    }
}

void fill(SDL_Renderer* renderer, Color c, SDL_FRect r) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    SDL_SetRenderDrawColor(renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    SDL_RenderFillRectF(renderer, &r);
}
}  // namespace

Focus::~Focus() {
    for (auto& [key, texture] : labels)
        SDL_DestroyTexture(texture);
}

std::vector<Button*> Focus::Targets() const {
    std::vector<Button*> out;
    const Rect onStage = stage.Root().WorldRect();
    for (const Target& t : front(stage).targets) {
        Rect r = t.button->GetNode().WorldRect();
        if (r.W <= 0 || r.H <= 0)
            continue;
        // A button (or its list) under a panel that is not a whole-stage one, or off the
        // stage, is out of reach.
        if (!t.scroll && (!onStage.Contains(r.Center()) || input.ButtonAt(r.Center()) != t.button))
            continue;
        if (t.scroll && !reaches(input, onStage, *t.scroll))
            continue;
        out.push_back(t.button);
    }
    readingOrder(out);
    return out;
}

Button* Focus::Current() const {
    return among(Targets());
}

Button* Focus::among(const std::vector<Button*>& targets) const {
    for (Button* b : targets) {
        // A target is alive, so its serial may be read.
        if (&b->GetNode() == node && node->Serial() == serial)
            return b;
    }
    return nullptr;
}

void Focus::PointerUsed() {
    shown = false;
    node = nullptr;
}

void Focus::focusOn(Button* button) {
    shown = true;
    node = button ? &button->GetNode() : nullptr;
    serial = node ? node->Serial() : 0;
    if (button)
        reveal(*button);
}

void Focus::Move(Direction direction) {
    const Vec2 way = direction == Direction::up     ? Vec2{0, 1}
                     : direction == Direction::down ? Vec2{0, -1}
                     : direction == Direction::left ? Vec2{-1, 0}
                                                    : Vec2{1, 0};
    if (ArrowKeys* a = front(stage).arrows; a && a->OnArrow && a->OnArrow(way)) {
        shown = true;
        return;
    }
    std::vector<Button*> targets = Targets();
    Button* from = Current();
    // A button switched off under the focus (a tab once chosen) still says where it is.
    Button* idle = from ? nullptr : among(front(stage).idle);
    if (!shown || (!from && !idle)) {
        focusOn(from ? from : targets.empty() ? nullptr : targets.front());
        return;
    }
    const Vec2 at = centre(from ? from : idle);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : targets) {
        Vec2 d = centre(b) - at;
        float along = d.x * way.x + d.y * way.y;
        if (b == from || along < 1)
            continue;
        // Straight ahead wins over a nearer button far off to the side.
        float score = along + 2 * std::abs(d.x * way.y - d.y * way.x);
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (best)
        focusOn(best);
    else
        scroll(way);
}

bool Focus::scroll(Vec2 way) {
    const Rect onStage = stage.Root().WorldRect();
    const std::vector<ScrollView*> views = front(stage).views;
    // The top-most list that moves that way, as a wheel notch would move it.
    for (auto v = views.rbegin(); v != views.rend(); ++v) {
        ScrollView& view = **v;
        if (!view.Content || !(way.y != 0 ? view.Vertical : view.Horizontal) ||
            !reaches(input, onStage, view.GetNode()))
            continue;
        const Vec2 before = view.Content->AnchoredPosition;
        view.Wheel(way);
        if (view.Content->AnchoredPosition != before)
            return true;
    }
    return false;
}

void Focus::Step(bool backwards) {
    std::vector<Button*> targets = Targets();
    if (targets.empty()) {
        shown = true;
        return;
    }
    auto at = std::find(targets.begin(), targets.end(), Current());
    const auto count = static_cast<std::ptrdiff_t>(targets.size());
    std::ptrdiff_t i = 0;
    if (at == targets.end() || !shown)
        i = at != targets.end() ? at - targets.begin() : backwards ? count - 1 : 0;
    else
        i = ((at - targets.begin()) + (backwards ? count - 1 : 1)) % count;
    focusOn(targets[static_cast<std::size_t>(i)]);
}

bool Focus::Press() {
    if (Button* b = Current())
        return b->Click();
    ArrowKeys* a = front(stage).arrows;
    return a && a->OnEnter && a->OnEnter();
}

bool Focus::PressNumber(int n) {
    shown = true;
    std::vector<Button*> targets = Targets();
    bool numbered = false;
    for (Button* b : targets) {
        if (auto* k = b->GetNode().Get<KeyNumber>()) {
            numbered = true;
            if (k->Number == n)
                return b->Click();
        }
    }
    if (numbered || n < 1 || n > static_cast<int>(targets.size()))
        return false;
    return targets[static_cast<std::size_t>(n - 1)]->Click();
}

bool Focus::PressMenu() {
    shown = true;
    for (Button* b : Targets()) {
        if (b->GetNode().Get<MenuKey>())
            return b->Click();
    }
    return false;
}

void Focus::reveal(Button& button) {
    for (Node* n = button.GetNode().Parent(); n; n = n->Parent()) {
        auto* view = n->Get<ScrollView>();
        if (!view || !view->Content)
            continue;
        const Rect r = button.GetNode().WorldRect();
        const Rect v = n->WorldRect();
        auto shift = [](float low, float high, float viewLow, float viewHigh) {
            if (high - low > viewHigh - viewLow || low < viewLow)
                return viewLow - low;
            return high > viewHigh ? viewHigh - high : 0.0f;
        };
        Vec2 by;
        if (view->Vertical)
            by.y = -shift(-r.Top(), -r.Y, -v.Top(), -v.Y);  // the top end first
        if (view->Horizontal)
            by.x = shift(r.X, r.Right(), v.X, v.Right());
        view->StopMovement();
        view->Content->AnchoredPosition = view->Content->AnchoredPosition + by;
    }
}

SDL_Texture* Focus::label(SDL_Renderer* renderer, const std::string& text, int pixels) {
    auto key = std::make_pair(text, pixels);
    if (auto found = labels.find(key); found != labels.end())
        return found->second;
    SDL_Texture* texture = nullptr;
    if (stage.Res) {
        if (auto font = stage.Res->LoadFont(Resources::DefaultFont, pixels)) {
            if (SDL_Surface* s =
                    TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255})) {
                texture = SDL_CreateTextureFromSurface(renderer, s);
                SDL_FreeSurface(s);
            }
        }
    }
    labels[key] = texture;
    return texture;
}

std::vector<Focus::Hint> Focus::Hints() const {
    std::vector<Hint> out;
    if (!shown)
        return out;
    const Rect onStage = stage.Root().WorldRect();
    const std::vector<Button*> targets = Targets();
    const Button* current = among(targets);
    for (Node* n : front(stage).hinted) {
        const auto* hint = n->Get<KeyHint>();
        const KeyHint::Key key = hint ? hint->For : KeyHint::Key::menu;
        const std::string_view name = KeyHint::Name(key, padInUse);
        if (name.empty())
            continue;
        const Rect r = n->WorldRect();
        Button* presses = n->Get<Button>();
        if (presses && std::find(targets.begin(), targets.end(), presses) == targets.end())
            continue;
        if (!presses) {
            // A part of a screen whose background hears the key: shown while a tap there
            // would reach that background.
            presses = n->GetInParent<Button>();
            const Vec2 at = r.Center();
            if (!presses || !presses->TakesClicks() || !onStage.Contains(at) ||
                input.ButtonAt(at) != presses)
                continue;
        }
        if (key == KeyHint::Key::main && current && current != presses)
            continue;
        // Half-width letters at the badges' size, with a margin either side.
        const float h = BadgeSize;
        const float w = std::max(h, 0.4f * h * static_cast<float>(name.size()) + 0.6f * h);
        Rect box{std::max(onStage.X, r.Right() - w - 2), r.Top() - HintOverlap, w, h};
        // Over the top edge; where the stage ends above, inside the top corner when the
        // label leaves it free (the app bar: below it lie the gauges' numbers), else
        // under the bottom edge.
        if (box.Top() > onStage.Top()) {
            box.Y = std::min(r.Top(), onStage.Top()) - h;
            if (!box.Intersect(wordsOf(*n)).Empty())
                box.Y = r.Y + HintOverlap - h;
        }
        out.push_back({n, name, box});
    }
    return out;
}

void Focus::drawCap(DrawContext& c, SDL_FRect box, const std::string& text, int pixels) {
    SDL_Texture* t = label(c.Renderer, text, pixels);
    int w = 0, h = 0;
    if (t)
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    fill(c.Renderer, BadgeColor, box);
    if (t) {
        SDL_Color ink = c.Modulate(BadgeInk);
        SDL_SetTextureColorMod(t, ink.r, ink.g, ink.b);
        SDL_FRect at{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, static_cast<float>(w),
                     static_cast<float>(h)};
        SDL_RenderCopyF(c.Renderer, t, nullptr, &at);
    }
}

void Focus::Draw(DrawContext& c) {
    if (!shown)
        return;
    std::vector<Button*> targets = Targets();
    SDL_SetRenderDrawBlendMode(c.Renderer, SDL_BLENDMODE_BLEND);
    const float badge = BadgeSize * c.Unit;
    const int pixels = std::max(6, static_cast<int>(std::lround(badge * 0.8f)));
    for (Button* b : targets) {
        auto* k = b->GetNode().Get<KeyNumber>();
        if (!k || k->Number < 1 || k->Number > 9)
            continue;
        SDL_FRect r = c.ToPixels(b->GetNode().WorldRect());
        drawCap(c, {r.x + 2 * c.Unit, r.y + 2 * c.Unit, badge, badge}, std::to_string(k->Number),
                pixels);
    }
    drawRing(c, targets);
    // The hints last, over the ring: a light edge lifts them off dark screens.
    const float edge = std::max(1.0f, c.Unit);
    for (const Hint& h : Hints()) {
        SDL_FRect box = c.ToPixels(h.Box);
        fill(c.Renderer, HintEdge, box);
        drawCap(c, {box.x + edge, box.y + edge, box.w - 2 * edge, box.h - 2 * edge},
                std::string(h.Name), pixels);
    }
}

void Focus::drawRing(DrawContext& c, const std::vector<Button*>& targets) {
    Button* current = among(targets);
    if (!current)
        current = among(front(stage).idle);  // the chosen tab keeps its ring
    if (!current)
        return;
    const float w = RingWidth * c.Unit;
    SDL_FRect r = c.ToPixels(current->GetNode().WorldRect());
    r = {r.x - w, r.y - w, r.w + 2 * w, r.h + 2 * w};
    fill(c.Renderer, RingColor, {r.x, r.y, r.w, w});
    fill(c.Renderer, RingColor, {r.x, r.y + r.h - w, r.w, w});
    fill(c.Renderer, RingColor, {r.x, r.y + w, w, r.h - 2 * w});
    fill(c.Renderer, RingColor, {r.x + r.w - w, r.y + w, w, r.h - 2 * w});
}

}  // namespace hd
