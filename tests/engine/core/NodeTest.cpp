/*
 * Checks the life of nodes: lookup, the order of component callbacks, and what happens to tweens,
 * routines and handlers when their node goes away. A small logging component, an endless counting
 * routine and a sample screen stand in for real content. Destroy takes effect in two steps that
 * many tests rely on: the node is gone for lookups at once, and it leaves the tree in the next
 * frame. A detached node, by contrast, is freed as soon as its owner is dropped.
 */
#include "engine/node/Node.h"

#include "Fixture.h"
#include "engine/anim/Tweener.h"
#include "engine/node/Behaviour.h"
#include "engine/node/NodeTweens.h"
#include "engine/widget/WidgetTweens.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Waits.h"
#include "engine/widget/Text.h"

namespace hd::test {
namespace {

// Writes its lifecycle into a shared log.
class Probe : public Component {
public:
    // Keeps a reference to the log and writes to it even in OnDestroy, so the log must outlive the
    // node.
    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnEnable() override { log.push_back(name + ".enable"); }
    void Start() override { log.push_back(name + ".start"); }
    void OnDisable() override { log.push_back(name + ".disable"); }
    void OnDestroy() override { log.push_back(name + ".destroy"); }

private:
    std::vector<std::string>& log;
    std::string name;
};

// Never ends by itself; it stops when the node it runs on is destroyed. The counter must live
// until then.
Routine count(int& ticks) {
    while (true) {
        co_await WaitSeconds(0.1);
        ++ticks;
    }
}

// The example screen of the engine's README.
class HelloPresenter : public Behaviour {
public:
    void Start() override {
        Node& frame = node().Add("Frame");
        frame.Place({0.5f, 0.5f}, {0, 0}, {240, 120});
        frame.AddComponent<Image>().Load("UI/dialog");
        Node& label = frame.Add("Label");
        label.Stretch({12, 12, 12, 48});
        label.AddComponent<Text>("こんにちは", 16).Alignment = Align::middleCenter;
        Node& ok = frame.Add("OK");
        ok.Place({0.5f, 0}, {0, 24}, {96, 32});
        ok.AddComponent<Image>().Load("UI/button");
        ok.AddComponent<Button>([this] { close(); });
        // Set to nothing before the tween starts, so the dialog grows from zero instead of showing
        // at full size first.
        frame.Scale = {0, 0};
        ScaleTo(frame, 1, 0.1);
    }

private:
    void close() {
        // The node is destroyed only when the closing motion has ended; doing it at once would
        // kill the tween and the motion would not be seen.
        ScaleTo(part("Frame"), 0, 0.1)->OnComplete([this] { DestroySelf(); });
    }
};

class Nodes : public EngineTest {};

TEST_F(Nodes, AScreenBuildsItsViewOpensAndClosesItself) {
    scene().Add("Hello").Stretch().AddComponent<HelloPresenter>();
    // The first frame runs Start, which builds the dialog.
    driver.Frame();
    EXPECT_FALSE(driver.Click("Hello/Frame/OK")) << "still scaled to nothing";
    driver.Advance(0.1);
    EXPECT_TRUE(driver.Click("Hello/Frame/OK"));
    // Enough for the closing tween to finish and for its callback to remove the whole screen.
    driver.Advance(0.1);
    EXPECT_EQ(driver.Find("Hello"), nullptr);
}

TEST_F(Nodes, FindsByPathAndByTag) {
    Node& panel = scene().Add("Panel");
    Node& ok = panel.Add("OK");
    Node& ctrl = scene().Add("Controller");
    ctrl.Tag = "GameController";
    EXPECT_EQ(scene().Find("Panel/OK"), &ok);
    // The driver's path begins with the scene root's name, while Find on a node begins with its
    // children.
    EXPECT_EQ(driver.Find("Bare/Panel/OK"), &ok);
    EXPECT_EQ(scene().Find("Panel/Cancel"), nullptr);
    EXPECT_EQ(driver.GetApp().FindTag("GameController"), &ctrl);
    EXPECT_EQ(ok.Path(), "Bare/Panel/OK");
    ctrl.Destroy();
    EXPECT_EQ(driver.GetApp().FindTag("GameController"), nullptr) << "gone for lookups at once";
}

TEST_F(Nodes, ComponentsFollowActivationAndDestruction) {
    std::vector<std::string> log;
    // Built apart from the scene, so the components exist but get no callbacks until the tree is
    // attached.
    auto view = std::make_unique<Node>("View");
    view->AddComponent<Probe>(log, "view");
    view->Add("Child").AddComponent<Probe>(log, "child");
    EXPECT_TRUE(log.empty()) << "nothing runs off the stage";
    Node& v = scene().AddChild(std::move(view));
    // Enabling happens during AddChild, the parent first; Start waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"view.enable", "child.enable"}));
    driver.Frame();
    v.SetActive(false);
    v.SetActive(true);
    v.Destroy();
    driver.Frame();
    // Start appears once although the view is enabled twice. Enable and disable run from parent to
    // child, but destroy runs child first, so a parent can still count on its own state while its
    // children go.
    EXPECT_EQ(log, (std::vector<std::string>{"view.enable", "child.enable", "view.start",
                                             "child.start", "view.disable", "child.disable",
                                             "view.enable", "child.enable", "view.disable",
                                             "child.disable", "child.destroy", "view.destroy"}));
    EXPECT_EQ(scene().ChildCount(), 0u);
}

TEST_F(Nodes, DestroyingKillsTweensAndStopsRoutinesOfTheWholeSubtree) {
    Node& panel = scene().Add("Panel");
    Node& icon = panel.Add("Icon");
    int ticks = 0;
    icon.StartRoutine(count(ticks));
    auto move = MoveTo(icon, {100, 0}, 1.0);
    bool completed = false;
    move->OnComplete([&] { completed = true; });
    // Halfway between the fifth and the sixth tick, so small rounding in the steps cannot change
    // the count.
    driver.Advance(0.55);
    EXPECT_EQ(ticks, 5);
    EXPECT_GT(icon.AnchoredPosition.x, 0);
    // Destroys the parent, though the routine and the tween belong to the icon below it.
    panel.Destroy();
    driver.Advance(1);
    EXPECT_TRUE(move->IsKilled());
    // A killed tween has not completed, so its callback stays silent.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(driver.GetApp().Tweens().Active());
    EXPECT_EQ(driver.GetApp().SleepFor(), std::numeric_limits<double>::infinity());
}

// The tweens run before the frame's safe point: a screen closed between frames (or by a
// click) must not hear its closing motion end, which would close it a second time.
TEST_F(Nodes, ATweenEndingTheFrameAfterItsNodeIsDestroyedRunsNoCallback) {
    Node& panel = scene().Add("Panel");
    Node& icon = panel.Add("Icon");
    int completed = 0;
    MoveTo(icon, {100, 0}, 0.1)->OnComplete([&] { ++completed; });
    auto sequence = driver.GetApp().Tweens().NewSequence();
    sequence->Append(MoveTo(panel, {0, 50}, 0.1));
    sequence->OnComplete([&] { ++completed; });
    // Stops half a step before the end, so the very next frame would finish both motions.
    driver.Advance(0.1 - Headless::Step / 2);
    panel.Destroy();
    driver.Frame();
    // One counter serves the single tween and the sequence, so either callback running would show.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(driver.GetApp().Tweens().Active());
}

TEST_F(Nodes, ANodeFreedAtOnceDuringTheFrameIsSkipped) {
    // A is added before B, so the frame's walk reaches A's callback while B is still to come.
    Node& a = scene().Add("A");
    Node* b = &scene().Add("B");
    std::vector<std::string> log;
    b->AddComponent<Probe>(log, "b");
    int bUpdates = 0;
    b->OnUpdate([&](double) { ++bUpdates; });
    b->OnSizeChanged([&] { ++bUpdates; });
    a.OnUpdate([&](double) {
        if (b)
            b->Detach();  // dropped here, while the stage walks past A towards B
        // Cleared so that A's later updates do not touch the freed node.
        b = nullptr;
    });
    driver.Advance(0.1);
    EXPECT_EQ(bUpdates, 0);
    EXPECT_EQ(log.back(), "b.destroy");
}

TEST_F(Nodes, ANodeMayDestroyItselfFromItsOwnClick) {
    Node& dialog = box(scene(), "Dialog", {180, 320}, {100, 100});
    dialog.AddComponent<Image>();
    // The handler destroys the node that owns it. The node is removed only in the following frame,
    // so the handler can finish first.
    dialog.AddComponent<Button>([&dialog] { dialog.Destroy(); });
    EXPECT_TRUE(driver.Click(dialog));
    driver.Frame();
    EXPECT_EQ(scene().ChildCount(), 0u);
}

TEST_F(Nodes, NodeTweensEndExactlyOnTime) {
    Node& n = scene().Add("N");
    auto& image = n.AddComponent<Image>(Color::White());
    MoveTo(n, {0, 200}, 0.2);
    FadeTo(image, 0, 0.2);
    ScaleTo(n, 0, 0.2);
    driver.Advance(0.2);
    // Compared exactly: a tween must land on its target and not merely near it.
    EXPECT_EQ(n.AnchoredPosition, (Vec2{0, 200}));
    EXPECT_EQ(image.Tint.a, 0);
    EXPECT_EQ(n.Scale, (Vec2{0, 0}));
    EXPECT_FALSE(driver.GetApp().Tweens().Active());
}

TEST_F(Nodes, SceneChangeKeepsOnlyTheNodesThatLiveAcrossScenes) {
    App& app = driver.GetApp();
    app.RegisterScene("Main", [](App&) { return std::make_unique<Node>("Main"); });
    Node& listener = scene().Add("BackKeyListener");
    // Marks a node that sits inside the old scene but must survive its removal, together with its
    // routines.
    listener.KeepAcrossScenes = true;
    std::vector<std::string> log;
    scene().Add("Screen").AddComponent<Probe>(log, "screen");
    int ticks = 0;
    listener.StartRoutine(count(ticks));
    driver.Load("Main");
    EXPECT_EQ(app.SceneName(), "Main");
    EXPECT_EQ(driver.Find("Main"), app.SceneRoot());
    EXPECT_EQ(driver.Find("Bare"), nullptr);
    EXPECT_EQ(driver.Find("BackKeyListener"), &listener);
    // The unmarked sibling went with the old scene and got its full farewell.
    EXPECT_EQ(log.back(), "screen.destroy");
    driver.Advance(0.3);
    EXPECT_GE(ticks, 3) << "the kept node's routines go on";
    EXPECT_THROW(app.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(Nodes, TheLoopSleepsOnlyWhenNothingIsDue) {
    App& app = driver.GetApp();
    driver.Frame();
    EXPECT_EQ(app.SleepFor(), std::numeric_limits<double>::infinity());
    Node& n = scene().Add("N");
    int ticks = 0;
    n.StartRoutine(count(ticks));
    // The only thing due is the routine's next tick, 0.1 s away.
    EXPECT_NEAR(app.SleepFor(), 0.1, 1e-9);
    MoveTo(n, {1, 1}, 1);
    EXPECT_EQ(app.SleepFor(), 0);
    // Lets the tween finish, so the zero below comes from the update callback and not from a
    // motion still running.
    driver.Advance(1);
    n.OnUpdate([](double) {});
    EXPECT_EQ(app.SleepFor(), 0) << "a per-frame callback keeps the loop awake";
}

}  // namespace
}  // namespace hd::test
