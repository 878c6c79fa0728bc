/*
 * Sends simulated keys, taps and controller input to a headless app and checks which button has
 * the focus, which ones were clicked, and where the ring and the key hints show. Most tests share
 * a cross of four buttons over a clickable background, with clicks counted by button name, so a
 * press that lands on the wrong button shows up. A change to the scene is followed by driver.Frame
 * where the focus has to take it in before the next check. The scrolling tests at the end start
 * from a bare scene and build their own lists.
 */
#include "engine/input/Focus.h"

#include "Fixture.h"
#include "engine/input/Input.h"
#include "engine/widget/ArrowKeys.h"
#include "engine/widget/InputGuard.h"
#include "engine/widget/KeyHint.h"
#include "engine/widget/KeyNumber.h"
#include "engine/widget/MenuKey.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"

#include <SDL_image.h>

#include <filesystem>
#include <set>

namespace hd::test {
namespace {

// Four buttons in a cross around the centre of the scene, over a full-screen background
// that answers Space and Enter.
class Focusing : public EngineTest {
protected:
    Focusing() {
        Node& bg = box(scene(), "Background", {180, 320}, {360, 640});
        button(bg, backgroundClicks).KeyboardClick = true;
        const std::pair<const char*, Vec2> places[] = {
            {"Up", {180, 420}}, {"Left", {80, 320}}, {"Right", {280, 320}}, {"Down", {180, 220}}};
        for (auto& [name, at] : places)
            button(box(bg, name, at, {80, 48}), clicks[name]);
        // Lays the new buttons out, so that the first key of a test finds them in place.
        driver.Frame();
    }
    Focus& focus() { return driver.GetApp().GetInput().GetFocus(); }
    // Gives the empty string when no button can take the keys. That is not the same as a hidden
    // ring: a button switched off under the focus leaves this empty while its ring stays.
    std::string focused() {
        Button* b = focus().Current();
        return b ? b->GetNode().Name : "";
    }
    // A dialog: a scrim over the whole stage with two buttons on it.
    Node& dialog() {
        // Hangs on the scene, not on the background, and is added after it, so it lies on top. The
        // scrim's image covers all 360 x 640 units and shuts off what is below. The frame at the
        // end lets the focus notice before the caller looks.
        Node& root = box(scene(), "Dialog", {180, 320}, {360, 640});
        root.AddComponent<Image>(Color{0, 0, 0, 0.5f});
        button(box(root, "No", {120, 320}, {96, 44}), clicks["No"]);
        button(box(root, "Yes", {240, 320}, {96, 44}), clicks["Yes"]);
        driver.Frame();
        return root;
    }

    // Left is 80 x 48 at (80, 320): its ring lies in the 3 units outside its left edge.
    bool ringAtLeft() {
        std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
        // The file stays in the build folder to be looked at; the next call writes over it.
        const std::string file = HD_BINARY_DIR "/artefacts/focus_ring.png";
        EXPECT_TRUE(driver.Screenshot(file));
        SDL_Surface* read = IMG_Load(file.c_str());
        if (!read)
            return false;
        // In RGBA32 the bytes lie in the order r, g, b, a on any machine, which the indexing by
        // p[0] to p[2] relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(read);
        float u = driver.GetApp().Unit();
        // Left's edge is at 80 - 40 = 40, so the ring's strip runs from 37 to 40 and 38.5 is its
        // middle. y needs no turning round, as 320 is half of 640.
        int x = static_cast<int>(38.5f * u), y = static_cast<int>(320 * u);
        auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        Color ring = focus().RingColor;
        // The ring's colour has parts from 0 to 1, the picture from 0 to 255; being off by less
        // than 8 still counts as a match.
        bool on = std::abs(p[0] - ring.r * 255) < 8 && std::abs(p[1] - ring.g * 255) < 8 &&
                  std::abs(p[2] - ring.b * 255) < 8;
        SDL_FreeSurface(rgba);
        return on;
    }

    int backgroundClicks = 0;
    // The buttons keep references to these counters. A std::map leaves its elements where they are
    // when others are added, so a dialog's new names do not upset the older buttons.
    std::map<std::string, int> clicks;
};

TEST_F(Focusing, ArrowsWalkToTheNearestButtonThatWayAndEnterPressesIt) {
    EXPECT_FALSE(focus().Shown());
    driver.Press(SDLK_DOWN);  // the first press only shows where the focus is
    EXPECT_TRUE(focus().Shown());
    // From no focus the direction does not matter: Down lands on the first button in reading
    // order, which is the upper one.
    EXPECT_EQ(focused(), "Up");
    struct Step {
        SDL_Keycode key;
        const char* lands;
    };
    // Straight ahead wins over a nearer button off to the side; at the edge it stays.
    for (Step s : {Step{SDLK_DOWN, "Down"},
                   {SDLK_LEFT, "Left"},
                   {SDLK_RIGHT, "Right"},
                   {SDLK_RIGHT, "Right"},
                   {SDLK_UP, "Up"},
                   {SDLK_LEFT, "Left"}}) {
        // The first step goes from (180, 420) to Down at (180, 220), 200 units away, past Left and
        // Right, which are about 141 away but off to the side.
        driver.Press(s.key);
        EXPECT_EQ(focused(), s.lands) << SDL_GetKeyName(s.key);
    }
    driver.Press(SDLK_RETURN);
    driver.Press(SDLK_SPACE);
    // Enter and Space both press the focused button, one click each.
    EXPECT_EQ(clicks["Left"], 2);
    EXPECT_EQ(backgroundClicks, 0) << "the focused button takes Enter from the background";
}

TEST_F(Focusing, TabGoesInReadingOrderRoundTheEndAndShiftTabBack) {
    std::vector<std::string> order;
    // Five presses for four buttons, so the last one shows the way round the end. Left and Right
    // are level and go by x. The background is a button too but gets no turn while it covers the
    // whole stage.
    for (int i = 0; i < 5; ++i) {
        driver.Press(SDLK_TAB);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Up", "Left", "Right", "Down", "Up"}));
    driver.Press(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(focused(), "Down");
}

TEST_F(Focusing, ADialogTrapsTheFocusAndGivesItBackWhenItGoes) {
    driver.Press(SDLK_TAB);
    ASSERT_EQ(focused(), "Up");
    Node& d = dialog();
    EXPECT_EQ(focused(), "") << "the button under the dialog has no focus";
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // Takes turns between arrow and Tab, as neither way of moving may lead out of the dialog.
        driver.Press(i % 2 ? SDLK_TAB : SDLK_DOWN);
        seen.push_back(focused());
    }
    for (const std::string& name : seen)
        EXPECT_TRUE(name == "No" || name == "Yes") << name;
    driver.Press(SDLK_2);  // the dialog's second button by number
    EXPECT_EQ(clicks["Yes"], 1);
    for (const char* name : {"Up", "Left", "Right", "Down"})
        EXPECT_EQ(clicks[name], 0) << name;
    EXPECT_EQ(backgroundClicks, 0);
    d.Destroy();
    // The frame after Destroy lets the focus see that the dialog is gone.
    driver.Frame();
    driver.Press(SDLK_TAB);
    // Any button will do: the test asks that the focus comes back, not where it lands.
    EXPECT_NE(focused(), "");
}

TEST_F(Focusing, ATapHidesTheFocusAndEnterGoesBackToTheBackground) {
    driver.Press(SDLK_TAB);
    ASSERT_TRUE(focus().Shown());
    // The point lies clear of the four buttons, so the tap clicks the background as well as hiding
    // the ring.
    driver.Tap({20, 600});
    EXPECT_FALSE(focus().Shown());
    EXPECT_EQ(focused(), "");
    driver.Press(SDLK_RETURN);
    EXPECT_EQ(backgroundClicks, 2) << "the tap and the key";
    EXPECT_EQ(clicks["Up"], 0);
}

TEST_F(Focusing, NumberKeysPressTheNumberedButtonsOnly) {
    // The numbers go against reading order, where 1 would be Up, 2 Left and 3 Right. Key 1
    // reaching Right and key 3 reaching nothing shows that the given numbers have replaced the
    // order.
    driver.Get("Background/Right").AddComponent<KeyNumber>(1);
    driver.Get("Background/Left").AddComponent<KeyNumber>(2);
    driver.Press(SDLK_1);
    // The digits of the keypad count like those of the top row.
    driver.Press(SDLK_KP_2);
    driver.Press(SDLK_3);  // no button has 3, and the numbered screen gives no fallback
    EXPECT_EQ(clicks["Right"], 1);
    EXPECT_EQ(clicks["Left"], 1);
    EXPECT_EQ(clicks["Up"], 0);
    EXPECT_EQ(clicks["Down"], 0);
    std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
    EXPECT_TRUE(driver.Screenshot(HD_BINARY_DIR "/artefacts/focus_badges.png"));
}

TEST_F(Focusing, BusyAndSwitchedOffButtonsAreSkipped) {
    // Two ways for a button to refuse input: switched off itself, or held by a guard on its node.
    driver.Get("Background/Left").Get<Button>()->Interactable = false;
    driver.Get("Background/Right").AddComponent<InputGuard>().Held = true;
    std::set<std::string> seen;
    // Six presses go three times round the two buttons left, so one that should be skipped would
    // have turned up.
    for (int i = 0; i < 6; ++i) {
        driver.Press(SDLK_TAB);
        seen.insert(focused());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Up", "Down"}));
}

TEST_F(Focusing, AButtonSwitchedOffUnderTheFocusKeepsItsPlaceAndRing) {
    driver.Press(SDLK_TAB);
    driver.Press(SDLK_TAB);
    ASSERT_EQ(focused(), "Left");
    // As a tab is switched off once chosen.
    driver.Get("Background/Left").Get<Button>()->Interactable = false;
    // Current becomes null here, yet the focus remembers the place, which the ring and the next
    // arrow both start from.
    driver.Frame();
    EXPECT_EQ(focused(), "") << "a switched-off button is no target";
    EXPECT_TRUE(ringAtLeft()) << "but the ring stays on it";
    // The next arrow goes on from it, not from the first button of the screen.
    driver.Press(SDLK_RIGHT);
    EXPECT_EQ(focused(), "Right");
    // The ring has gone along with the focus, not stayed behind on the switched-off button.
    EXPECT_FALSE(ringAtLeft());
}

TEST_F(Focusing, TheTopmostScreenTrapsTheFocusAndTheArrowsOfTheScreensBelow) {
    int arrows = 0, enters = 0;
    auto& keys = driver.Get("Background").AddComponent<ArrowKeys>();
    // Returning true tells that the key was used; the count is above 0 after the increment, so
    // both handlers use whatever they get.
    keys.OnArrow = [&arrows](Vec2) { return ++arrows > 0; };
    keys.OnEnter = [&enters] { return ++enters > 0; };
    // With handlers of its own on the front screen, the arrow goes there and not to the focus.
    driver.Press(SDLK_DOWN);
    EXPECT_EQ(arrows, 1) << "the background's own arrows, while it is in front";

    // A dialog over a dialog: only the top one's buttons, and the arrows are the focus's.
    Node& lower = dialog();
    // Both dialogs name their buttons No and Yes, so the parent's name has to tell them apart
    // below.
    lower.Name = "Lower";
    Node& upper = dialog();
    std::set<std::string> seen;
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_RIGHT, SDLK_LEFT, SDLK_TAB, SDLK_TAB, SDLK_UP}) {
        driver.Press(key);
        Button* b = focus().Current();
        // Checked after every key, as an arrow with nothing that way must not lose the focus
        // either.
        ASSERT_NE(b, nullptr) << SDL_GetKeyName(key);
        seen.insert(b->GetNode().Parent()->Name + "/" + b->GetNode().Name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Dialog/No", "Dialog/Yes"}));
    // Still the one from before the dialogs: the arrows pressed since then did not reach the
    // background's handler.
    EXPECT_EQ(arrows, 1);
    driver.Press(SDLK_RETURN);
    // Buttons of the same name in both dialogs share a counter, so a sum of 1 also rules out a
    // second press on the lower dialog.
    EXPECT_EQ(clicks["No"] + clicks["Yes"], 1) << "one press, on the top dialog";
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(backgroundClicks, 0);

    // A panel that does not cover the stage still hides the button under it.
    upper.Destroy();
    lower.Destroy();
    // Spans x 120 to 240 and y 380 to 460, which hides Up completely and leaves the other three
    // free. The panel has no button of its own.
    Node& panel = box(scene(), "Panel", {180, 420}, {120, 80});
    panel.AddComponent<Image>(Color::White());
    driver.Frame();
    std::set<std::string> reached;
    // Targets lists what the focus could reach now, so no key has to be pressed to find out.
    for (Button* b : focus().Targets())
        reached.insert(b->GetNode().Name);
    EXPECT_EQ(reached, (std::set<std::string>{"Left", "Right", "Down"}));
}

TEST_F(Focusing, EnterNeverPressesAButtonWhoseCentreIsOffTheStage) {
    // The background slides out to the right, as a screen put away does; nothing clips it,
    // so the hit test still finds it out there.
    Node& bg = driver.Get("Background");
    // The background now spans x 400 to 760, wholly past the stage's right edge at 360.
    bg.AnchoredPosition = {180 + 400, 320};
    driver.Frame();
    // Must hold for the rest to mean anything: if the hit test missed the button out there, Enter
    // would have nothing to press in any case.
    ASSERT_EQ(driver.GetApp().GetInput().ButtonAt({580, 320}), bg.Get<Button>());
    driver.Press(SDLK_RETURN);
    driver.Press(SDLK_TAB);
    driver.Press(SDLK_RETURN);
    EXPECT_EQ(backgroundClicks, 0);
    EXPECT_EQ(focused(), "");
    for (const char* name : {"Up", "Left", "Right", "Down"})
        EXPECT_EQ(clicks[name], 0) << name;

    // Half out: the buttons whose centres still show take the focus (the background too,
    // no longer over the whole stage), the others do not.
    bg.AnchoredPosition = {180 + 150, 320};
    // Shifted by 150, Up and Down have their centres at x = 330 and Left at 230, all on the stage;
    // Right's is at 430, past the edge at 360.
    driver.Frame();
    std::set<std::string> reached;
    for (Button* b : focus().Targets())
        reached.insert(b->GetNode().Name);
    EXPECT_EQ(reached, (std::set<std::string>{"Background", "Up", "Left", "Down"}));
    // Back in place, Enter reaches it again.
    bg.AnchoredPosition = {180, 320};
    driver.Frame();
    // Hides the focus again and clicks the background, so that the Enter after it has no focused
    // button to go to.
    driver.Tap({4, 4});
    driver.Press(SDLK_RETURN);
    EXPECT_EQ(backgroundClicks, 2) << "the tap and the key";
}

TEST_F(Focusing, AControllerMovesWithTheDpadAndTheStickPressesWithAAndGoesBackWithB) {
    int backs = 0;
    // Takes the place of the app's way back, so B can be counted without leaving the scene.
    driver.GetApp().GetInput().SetBackHandler([&] { ++backs; });
    driver.Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "Up");
    driver.Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(focused(), "Left");
    // One full lean moves the focus one step, like one press of the pad.
    driver.Stick({1, 0});
    EXPECT_EQ(focused(), "Right");
    driver.Stick({0, 1});  // SDL's stick leans down with a positive y
    EXPECT_EQ(focused(), "Down");
    driver.Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(clicks["Down"], 1);
    driver.Pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(backs, 1);
    int menus = 0;
    // Counts the menu key alone, and only when it gets through to the screens.
    auto hold =
        driver.GetApp().GetInput().OnKey.Connect([&](int key) { menus += key == SDLK_MENU; });
    driver.Pad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(menus, 1) << "with no menu button the key goes to the screens";
    driver.Get("Background/Up").AddComponent<MenuKey>();
    driver.Pad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(clicks["Up"], 1);
    // No further count: the button with the MenuKey has taken Start, and the screens did not get
    // it as well.
    EXPECT_EQ(menus, 1);
}

TEST_F(Focusing, TheRingIsDrawnRoundTheFocusedButtonOnlyWhileKeysAreInUse) {
    driver.Press(SDLK_TAB);
    driver.Press(SDLK_TAB);
    ASSERT_EQ(focused(), "Left");
    EXPECT_TRUE(ringAtLeft());
    // A point off the four buttons; touching the screen is enough to put the ring away.
    driver.Tap({300, 600});
    EXPECT_FALSE(ringAtLeft());
}

// The key hints of the front screen, by node name.
std::map<std::string, std::string> hints(Focus& focus) {
    // Keyed by node name, so two hints on nodes of the same name would show up as one.
    std::map<std::string, std::string> out;
    for (const Focus::Hint& h : focus.Hints())
        out[h.At->Name] = std::string(h.Name);
    return out;
}

TEST_F(Focusing, KeyHintsShowOnceAKeyIsUsedInTheLastDevicesNamesAndGoOnATap) {
    driver.Get("Background/Up").AddComponent<KeyHint>(KeyHint::Key::back);
    driver.Get("Background/Down").AddComponent<KeyHint>(KeyHint::Key::main);
    driver.Get("Background/Left").AddComponent<KeyHint>(KeyHint::Key::skip);
    driver.Get("Background/Right").AddComponent<MenuKey>();
    using Names = std::map<std::string, std::string>;
    EXPECT_EQ(hints(focus()), Names{}) << "a phone never sees them";
    // The back button of an Android phone comes in as a key too, but must not pass for a keyboard.
    driver.Press(SDLK_AC_BACK);
    EXPECT_EQ(hints(focus()), Names{}) << "nor after its back button";

    // Escape brings the hints up without focusing a button, which keeps the hint for Enter in the
    // list.
    driver.Press(SDLK_ESCAPE);
    const Names keyboard{{"Up", "Esc"}, {"Down", "Enter"}, {"Left", "S"}, {"Right", "Menu"}};
    EXPECT_EQ(hints(focus()), keyboard);
    driver.Press(SDLK_TAB);
    ASSERT_EQ(focused(), "Up");
    // Down's hint stands for Enter on the main button, and that no longer holds while Up has the
    // focus.
    EXPECT_EQ(hints(focus()).count("Down"), 0u) << "Enter presses the ring's button now";

    driver.Tap({300, 600});
    EXPECT_EQ(hints(focus()), Names{});
    // Pad and stick both get a turn after a tap has cleared the hints, since either one alone has
    // to bring them back.
    driver.Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    driver.Tap({300, 600});
    driver.Stick({0, 1});
    // Down is left out because the ring's button has the main key, and Left because skip has no
    // controller name.
    EXPECT_EQ(hints(focus()), (Names{{"Up", "B"}, {"Right", "Start"}}))
        << "the ring lands on Up, and a controller has no skip button";
    driver.Press(SDLK_RIGHT);
    // One key is enough to change the names back, with no tap in between.
    EXPECT_EQ(hints(focus()).at("Up"), "Esc");

    // Under a dialog's scrim the screen below names no keys.
    dialog();
    // Added after the dialog's frame and still listed at once, so the hints are worked out when
    // asked for.
    driver.Get("Dialog/No").AddComponent<KeyHint>(KeyHint::Key::back);
    EXPECT_EQ(hints(focus()), (Names{{"No", "Esc"}}));
}

TEST_F(Focusing, AKeyHintSitsOnItsButtonsCornerClearOfTheLabelAndOnTheStage) {
    Node& bg = driver.Get("Background");
    int taps = 0;
    // Builds a button whose words are centred in a label as large as the button, and returns the
    // text so that its laid-out size can be asked for later.
    auto labelled = [&](const std::string& name, Vec2 at, Vec2 size) -> Text& {
        Node& n = box(bg, name, at, size);
        button(n, taps);
        n.AddComponent<KeyHint>(KeyHint::Key::main);
        Node& label = n.Add("Label");
        label.Stretch();
        Text& text = label.AddComponent<Text>("つぎへ進む", 16, Color::Black());
        text.Alignment = Align::middleCenter;
        return text;
    };
    // A narrow button, one at the stage's top edge and one at its right edge.
    Text* labels[] = {&labelled("Narrow", {180, 130}, {96, 44}),
                      &labelled("AtTop", {180, 618}, {200, 44}),
                      &labelled("AtRight", {310, 60}, {100, 48})};
    driver.Frame();
    // Escape shows the hints without a focused button. With Tab, the ring's button would take
    // Enter and the main hints would go.
    driver.Press(SDLK_ESCAPE);
    const Rect stage = scene().WorldRect();
    int found = 0;
    for (const Focus::Hint& h : focus().Hints()) {
        Text* text = nullptr;
        // Picks the label whose parent carries this hint and keeps it once found; a hint on some
        // other node leaves null and is passed over.
        for (Text* t : labels)
            text = t->GetNode().Parent() == h.At ? t : text;
        if (!text)
            continue;
        ++found;
        const Rect r = h.At->WorldRect();
        const Vec2 c = r.Center(), size = text->LaidOutSize();
        // The label's own rectangle is the whole button, so the words' place is worked out from
        // their size round the centre. On the narrow button, five letters of 16 take 80 of the 96
        // units and leave 8 on either side.
        const Rect words{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
        SCOPED_TRACE(h.At->Name);
        EXPECT_TRUE(h.Box.Intersect(words).Empty()) << "the label stays readable";
        EXPECT_FALSE(h.Box.Intersect(r).Empty()) << "the cap touches its button";
        // AtTop ends at y = 618 + 22 = 640 and AtRight at x = 310 + 50 = 360, the very edges of
        // the stage, so a cap sticking out over those corners would be cut off.
        EXPECT_GE(h.Box.X, stage.X);
        EXPECT_LE(h.Box.Right(), stage.Right());
        EXPECT_LE(h.Box.Top(), stage.Top());
    }
    // Without the count, an empty list of hints would pass the loop unchecked.
    EXPECT_EQ(found, 3);

    // Drawn over the button: the cap's light edge, where the white button would be.
    std::filesystem::create_directories(HD_BINARY_DIR "/artefacts");
    const std::string file = HD_BINARY_DIR "/artefacts/focus_key_hints.png";
    ASSERT_TRUE(driver.Screenshot(file));
    SDL_Surface* read = IMG_Load(file.c_str());
    ASSERT_TRUE(read);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    const Rect cap = focus().Hints().front().Box;  // an inner pixel of the cap
    const float u = driver.GetApp().Unit();
    const int x = static_cast<int>((cap.X + cap.W / 2) * u);
    // Half the cap's width across and 2 units above its lower edge. Rows count from the top, so
    // the height is taken from the picture's.
    const int y = static_cast<int>(rgba->h - (cap.Y + 2) * u);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    // The sum stays below 384 when the mean of the three parts is under 128; a white button would
    // give 765.
    EXPECT_LT(p[0] + p[1] + p[2], 3 * 128) << "the dark cap, not the white button";
    SDL_FreeSurface(rgba);
}

// Starts from the bare scene, with no cross of buttons and no clickable background, so the lists
// are all there is to scroll or focus.
class FocusScrolling : public EngineTest {
protected:
    Focus& focus() { return driver.GetApp().GetInput().GetFocus(); }
};

TEST_F(FocusScrolling, TheFocusScrollsAListToKeepItsButtonInView) {
    Node& view = box(scene(), "View", {180, 320}, {200, 300});
    view.ClipChildren = true;
    auto& scroll = view.AddComponent<ScrollView>();
    Node& content = view.Add("Content");
    // Hung from the view's top left corner by its own top left corner. At 1000 units in a view of
    // 300, 700 are out of sight at any time.
    content.Place({0, 1}, {0, 0}, {200, 1000});
    content.Pivot = {0, 1};
    scroll.Content = &content;
    // Sized before the loop because the buttons keep references to the elements; a vector that
    // grew would move them.
    std::vector<int> clicks(10);
    for (int i = 0; i < 10; ++i) {
        Node& row = content.Add("Row" + std::to_string(i));
        // Row i is centred 50 + 100 * i below the top: row 0 at 50, row 9 at 950, with gaps of 20
        // between rows 80 high.
        row.Place({0, 1}, {100, -50 - 100.0f * i}, {180, 80});
        row.Pivot = {0.5f, 0.5f};
        button(row, clicks[static_cast<std::size_t>(i)]);
    }
    driver.Frame();
    Focus& focus = driver.GetApp().GetInput().GetFocus();
    // Ten presses for ten rows: the first only shows the focus on Row0, and nine more take it to
    // Row9.
    for (int i = 0; i < 10; ++i)
        driver.Press(SDLK_DOWN);
    ASSERT_NE(focus.Current(), nullptr);
    EXPECT_EQ(focus.Current()->GetNode().Name, "Row9");
    auto inView = [&](const char* row) {
        Rect shown = view.WorldRect();
        Rect r = driver.Get(std::string("View/Content/") + row).WorldRect();
        // Both edges must lie inside the view, so a row cut in half does not count. The 0.01
        // allows for rounding in the positions.
        return r.Y >= shown.Y - 0.01f && r.Top() <= shown.Top() + 0.01f;
    };
    EXPECT_TRUE(inView("Row9"));
    // Shows that the list has really moved, since Row0 was in view at the start.
    EXPECT_FALSE(inView("Row0"));
    for (int i = 0; i < 9; ++i)
        driver.Press(SDLK_UP);
    EXPECT_EQ(focus.Current()->GetNode().Name, "Row0");
    EXPECT_TRUE(inView("Row0"));
}

// An arrow with no button that way scrolls the front screen's top-most list a notch.
TEST_F(FocusScrolling, AnArrowWithNoButtonThatWayScrollsTheTopMostListANotch) {
    auto list = [&](const char* name, float x) -> ScrollView& {
        Node& view = box(scene(), name, {x, 280}, {160, 400});
        view.ClipChildren = true;
        view.AddComponent<Image>(Color{0.2f, 0.2f, 0.2f, 1});
        auto& scroll = view.AddComponent<ScrollView>();
        Node& content = view.Add("Content");
        // 520 units in a view of 400 leave 120 to scroll, three notches of 40.
        content.Place({0, 1}, {0, 0}, {160, 520});  // three notches below the view
        content.Pivot = {0, 1};
        scroll.Content = &content;
        return scroll;
    };
    // The lists stand side by side, x 10 to 170 and 190 to 350, so top-most goes by their order in
    // the scene: Front is added later.
    ScrollView& back = list("Back", 90);
    ScrollView& front = list("Front", 270);
    int clicks = 0;
    // Lies above both lists and is the only button, so no arrow can find another one to go to.
    button(box(scene(), "Only", {180, 560}, {120, 48}), clicks);
    driver.Frame();
    // Grows as the list scrolls down, because the content moves up behind its view.
    auto y = [](ScrollView& v) { return v.Content->AnchoredPosition.y; };
    driver.Press(SDLK_DOWN);  // shows the ring on the one button
    ASSERT_EQ(focus().Current()->GetNode().Name, "Only");
    const float backAt = y(back), frontAt = y(front);
    driver.Press(SDLK_DOWN);
    EXPECT_FLOAT_EQ(y(front), frontAt + 40);
    EXPECT_FLOAT_EQ(y(back), backAt);
    EXPECT_EQ(focus().Current()->GetNode().Name, "Only") << "the focus stays";
    // At its end the top-most list lets the next one down take the notch.
    driver.Press(SDLK_DOWN);
    driver.Press(SDLK_DOWN);
    driver.Press(SDLK_DOWN);
    // Four notches in all since the ring came up: Front took three and is at its end, and the
    // fourth went to Back.
    EXPECT_FLOAT_EQ(y(front), frontAt + 120);
    EXPECT_FLOAT_EQ(y(back), backAt + 40);
    // Left and right move neither: they scroll only across.
    driver.Press(SDLK_LEFT);
    driver.Press(SDLK_RIGHT);
    EXPECT_FLOAT_EQ(y(front), frontAt + 120);
    EXPECT_FLOAT_EQ(y(back), backAt + 40);

    // Under a dialog no list is the front screen's: nothing scrolls.
    Node& scrim = box(scene(), "Dialog", {180, 320}, {360, 640});
    scrim.AddComponent<Image>(Color{0, 0, 0, 0.5f});
    // The scrim covers the stage but has no button, so the focus is left with nothing, as the last
    // check shows.
    driver.Frame();
    // Up, because both lists stand below their start and would move back by a notch if the key
    // still reached them.
    driver.Press(SDLK_UP);
    driver.Press(SDLK_UP);
    EXPECT_FLOAT_EQ(y(front), frontAt + 120);
    EXPECT_FLOAT_EQ(y(back), backAt + 40);
    EXPECT_EQ(focus().Current(), nullptr);
}

}  // namespace
}  // namespace hd::test
