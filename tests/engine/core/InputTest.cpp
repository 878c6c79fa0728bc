/*
 * Checks which widget receives a tap, drag or key when several lie on top of each other. Most
 * tests place boxes on a 360 x 640 stage, send pointer input through the driver or straight into
 * Input, and read counters that the buttons raise. Later siblings lie above earlier ones, so the
 * order of adding nodes decides who is in front. Input sent straight to Input skips the driver's
 * help: it takes pixels, and the scene must have been laid out or shown by a frame before.
 */
#include "engine/input/Input.h"

#include "Fixture.h"
#include "engine/widget/GroupOpacity.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"

namespace hd::test {
namespace {

class ClickRouting : public EngineTest {
protected:
    // A lower and an upper button at the same place; `cover` changes the upper one.
    std::pair<int, int> clickWith(const std::function<void(Node& upper, Button& b)>& cover) {
        // The counters live only for this call while the buttons stay in the scene, so the caller
        // must clear the scene before the next tap.
        int low = 0, high = 0;
        button(box(scene(), "Low", {180, 320}, {100, 100}), low);
        Node& upper = box(scene(), "High", {180, 320}, {100, 100});
        Button& b = button(upper, high);
        // Applied after both buttons exist and right before the tap, so a change such as Destroy
        // has to count without a frame in between.
        cover(upper, b);
        driver.Tap({180, 320});
        return {low, high};
    }
};

TEST_F(ClickRouting, TopMostCatcherDecides) {
    struct Case {
        const char* what;
        std::function<void(Node&, Button&)> cover;
        int low, high;
    };
    // The numbers are the clicks expected below and above. 1, 0 means the tap fell through to the
    // lower button; 0, 0 means the upper node caught it and did nothing with it.
    std::vector<Case> cases = {
        {"the top-most button takes it", [](Node&, Button&) {}, 0, 1},
        {"an inactive node is passed through", [](Node& n, Button&) { n.SetActive(false); }, 1, 0},
        {"a button that is not interactable swallows it",
         [](Node&, Button& b) { b.Interactable = false; }, 0, 0},
        {"an invisible group is passed through",
         [](Node& n, Button&) { n.AddComponent<GroupOpacity>(0.0f); }, 1, 0},
        {"a group that does not block is passed through",
         [](Node& n, Button&) { n.AddComponent<GroupOpacity>().BlocksInput = false; }, 1, 0},
        {"a visible but non-interactable group swallows it",
         [](Node& n, Button&) { n.AddComponent<GroupOpacity>().Interactable = false; }, 0, 0},
        {"a destroyed node is passed through at once", [](Node& n, Button&) { n.Destroy(); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts down without letting the unsigned index wrap below zero. Destroyed children leave
        // the scene in the frame that follows, so each case starts empty.
        for (std::size_t i = scene().ChildCount(); i-- > 0;)
            scene().Child(i).Destroy();
        driver.Frame();
        auto [low, high] = clickWith(c.cover);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

TEST_F(ClickRouting, ImagesBlockUnlessTheyLetClicksThrough) {
    int clicks = 0;
    button(box(scene(), "Button", {180, 320}, {100, 100}), clicks);
    // Added after the button and larger than it, so it covers the button completely.
    Image& veil = box(scene(), "Veil", {180, 320}, {300, 300}).AddComponent<Image>(Color::Black());
    EXPECT_FALSE(driver.Click("Button"));
    EXPECT_EQ(clicks, 0);
    veil.CatchClicks = false;
    EXPECT_TRUE(driver.Click("Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRouting, ClickGoesToTheButtonAboveTheHitChild) {
    int clicks = 0;
    Node& card = box(scene(), "Card", {180, 320}, {100, 100});
    button(card, clicks);
    // The icon's centre is the card's centre, so the tap lands on an image without a button and
    // has to climb to its parent.
    box(card, "Icon", {50, 50}, {40, 40}).AddComponent<Image>();
    driver.Tap({180, 320});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRouting, ReleasingElsewhereDoesNotClick) {
    int clicks = 0;
    button(box(scene(), "Button", {180, 320}, {100, 100}), clicks);
    // The raw pointer calls below need rectangles, which exist only after a layout.
    driver.Layout();
    Input& in = driver.GetApp().GetInput();
    // Pixels per layout unit; PointerDown and PointerUp take pixels.
    float u = driver.GetApp().Unit();
    in.PointerDown({180 * u, 320 * u});
    in.PointerUp({10 * u, 10 * u});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickRouting, ContentClippedByAViewportIsNotHit) {
    int clicks = 0;
    Node& view = box(scene(), "View", {180, 320}, {100, 100});
    view.AddComponent<ScrollView>();
    Node& content = view.Add("Content");
    // Hangs from the view's top left corner. The view spans y 270..370, so the content, 400 high,
    // reaches down to -30 and the button "Far" lies at -30..70.
    content.Place({0, 1}, {0, 0}, {100, 400});
    content.Pivot = {0, 1};
    view.Get<ScrollView>()->Content = &content;
    // Below the viewport's lower edge, though inside the content.
    button(box(content, "Far", {50, 50}, {100, 100}), clicks);
    driver.Layout();
    Rect far = content.Find("Far")->WorldRect();
    // Makes sure the button really is outside the viewport, or the tap below would prove nothing.
    ASSERT_LT(far.Top(), view.WorldRect().Y);
    driver.Tap(far.Center());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ClickRouting, ASliderInAScrollViewTakesTheDragItself) {
    Node& view = box(scene(), "View", {180, 320}, {300, 300});
    ScrollView& scroll = view.AddComponent<ScrollView>();
    scroll.Horizontal = true;
    Node& content = view.Add("Content");
    content.Place({0, 1}, {0, 0}, {600, 600});
    content.Pivot = {0, 1};
    content.AddComponent<Image>();
    scroll.Content = &content;
    Node& bar = box(content, "Bar", {150, 450}, {200, 20});  // x 80..280, y 310..330
    Slider& slider = bar.AddComponent<Slider>();
    slider.Max = 10;
    std::vector<float> heard;
    slider.OnValueChanged.Add([&](float v) { heard.push_back(v); });
    // The press is 50 units into a bar 200 wide, which is 2.5 of 10. The release at 300 lies
    // beyond the bar's end at 280 and is held at the maximum.
    driver.Drag({130, 320}, {300, 320});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_FLOAT_EQ(heard.front(), 2.5f) << "the press sets the value where it lands";
    EXPECT_EQ(content.AnchoredPosition, (Vec2{0, 0})) << "the list did not move";
    // Starts at y 200, inside the list but below the bar, and moves 50 to the left.
    driver.Drag({280, 200}, {230, 200});
    EXPECT_FLOAT_EQ(content.AnchoredPosition.x, -50) << "elsewhere the drag scrolls";
}

// A screen greyed out as not interactable (a volume panel while a dialog asks) keeps its
// sliders where they are, as it keeps its buttons from clicking.
TEST_F(ClickRouting, ASliderInANonInteractableGroupDoesNotMove) {
    Node& panel = box(scene(), "Panel", {180, 320}, {300, 100});
    GroupOpacity& group = panel.AddComponent<GroupOpacity>();
    group.Interactable = false;
    Node& bar = box(panel, "Bar", {150, 50}, {200, 20});  // x 80..280 on the scene
    Slider& slider = bar.AddComponent<Slider>();
    slider.Max = 10;
    driver.Drag({130, 320}, {300, 320});
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    // The same panel and bar now answer, which shows that the flag alone held the slider. 180 is
    // the middle of 80..280, hence 5.
    group.Interactable = true;
    driver.Drag({130, 320}, {180, 320});
    EXPECT_FLOAT_EQ(slider.Value(), 5);
}

// Space and Enter belong to the screen in front: a screen covered by another one (its
// veil catching clicks), or whose front screen has its background switched off, hears
// nothing.
TEST_F(ClickRouting, TheKeyboardClickNeverReachesACoveredScreen) {
    int low = 0, high = 0;
    button(box(scene(), "Screen1", {180, 320}, {360, 640}), low).KeyboardClick = true;
    Node& veil = box(scene(), "Veil", {180, 320}, {360, 640});
    veil.AddComponent<Image>(Color::White());
    // The key is judged by what the last frame showed, so the veil has to be shown first.
    driver.Frame();
    driver.GetApp().GetInput().KeyboardClick();
    EXPECT_EQ(low, 0) << "behind a veil that takes no key";
    veil.Destroy();
    Node& top = box(scene(), "Screen2", {180, 320}, {360, 640});
    Button& front = button(top, high);
    front.KeyboardClick = true;
    front.Interactable = false;
    driver.Frame();
    driver.GetApp().GetInput().KeyboardClick();
    // The sum covers both failures: the switched-off front button clicking, and the key falling
    // through to the screen behind.
    EXPECT_EQ(low + high, 0) << "the front screen's background is off for now";
    front.Interactable = true;
    // No frame runs since the flag changed, so Interactable is read when the key arrives.
    driver.GetApp().GetInput().KeyboardClick();
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
}

TEST_F(ClickRouting, BackAndKeyboardClick) {
    int backs = 0, low = 0, high = 0;
    driver.GetApp().GetInput().SetBackHandler([&] { ++backs; });
    driver.Back();
    EXPECT_EQ(backs, 1);

    button(box(scene(), "Screen1", {180, 320}, {360, 640}), low).KeyboardClick = true;
    Node& top = box(scene(), "Screen2", {180, 320}, {360, 640});
    button(top, high).KeyboardClick = true;
    driver.Frame();  // a key arrives over what the last frame showed
    // Goes through Handle, so the mapping from the space key to the keyboard click is covered too.
    SDL_Event space{};
    space.type = SDL_KEYDOWN;
    space.key.keysym.sym = SDLK_SPACE;
    driver.GetApp().GetInput().Handle(space);
    EXPECT_EQ(high, 1);
    // An inactive screen no longer covers the one behind it, so the same key now reaches Screen1.
    top.SetActive(false);
    driver.Frame();
    driver.GetApp().GetInput().Handle(space);
    EXPECT_EQ(low, 1);
}

}  // namespace
}  // namespace hd::test

namespace hd::test {
namespace {

// A press whose button goes away (its scene left, its screen closed) and a new button at
// the same spot: the release must not click the new one, which was never pressed, even
// when it took the old one's memory.
TEST_F(ClickRouting, ReleaseAfterThePressedButtonIsGoneClicksNothing) {
    App& app = driver.GetApp();
    int clicks = 0;
    // Both scenes come from this one builder, so the new button always lies where the old one was.
    auto screen = [&clicks](App&) {
        auto root = std::make_unique<Node>("Screen");
        root->AddComponent<Image>(Color::White());
        root->AddComponent<Button>([&clicks] { ++clicks; });
        return root;
    };
    app.RegisterScene("A", screen);
    app.RegisterScene("B", screen);
    driver.Load("A");
    Input& in = app.GetInput();
    Vec2 at{180, 320};
    // Repeated so that a new button has several chances to land at the old one's address, where a
    // comparison by pointer alone would take it for the pressed one.
    for (const char* next : {"B", "A", "B", "A"}) {
        in.PointerDown(at);
        driver.Load(next);
        in.PointerUp(at);
    }
    EXPECT_EQ(clicks, 0);

    for (int i = 0; i < 4; ++i) {
        Node& old = scene().Add("Old");
        old.Stretch();
        button(old, clicks);
        driver.Frame();
        in.PointerDown(at);
        old.Destroy();
        // The frame frees the destroyed node before the next one is created; without it the memory
        // could not be reused.
        driver.Frame();
        Node& again = scene().Add("Again");
        again.Stretch();
        button(again, clicks);
        driver.Frame();
        in.PointerUp(at);
        again.Destroy();
        driver.Frame();
    }
    EXPECT_EQ(clicks, 0);
    // The added nodes are gone by now, so this press meets the button on the scene's own root.
    in.PointerDown(at);
    in.PointerUp(at);
    EXPECT_EQ(clicks, 1) << "a fresh press still clicks";
}

}  // namespace
}  // namespace hd::test
