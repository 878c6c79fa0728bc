/*
 * Checks the rectangles that anchors, layout groups and content fitting produce. Each test builds
 * a small tree, runs a layout and compares positions in layout units, with y pointing up and the
 * origin at the lower left. The stage is 360 x 640 units at the start; resizing the window changes
 * the unit, the stage size or both. Groups are often changed and laid out a second time, so
 * results must not depend on the pass before.
 */
#include "Fixture.h"
#include "engine/widget/ContentFit.h"
#include "engine/widget/GridLayout.h"
#include "engine/widget/HorizontalLayout.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/VerticalLayout.h"

namespace hd::test {
namespace {

class Layout : public EngineTest {
protected:
    // A child without a flex value keeps its preferred size when spare room is handed out.
    Node& child(Node& parent, const std::string& name, float prefW, float prefH, float flex = -1) {
        Node& n = parent.Add(name);
        auto& e = n.AddComponent<LayoutElement>();
        e.PreferredWidth = prefW;
        e.PreferredHeight = prefH;
        e.FlexibleWidth = flex;
        // Set as well because a group that does not control sizes takes the node's own size
        // instead of the preferred one.
        n.SizeDelta = {prefW, prefH};
        return n;
    }
    Rect local(const std::string& path) { return driver.Get(path).LocalRect(); }
};

TEST_F(Layout, AnchorsFollowAResizedWindow) {
    Node& bar = scene().Add("Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.Pivot = {0.5f, 1};
    bar.SizeDelta = {-20, 50};  // 10 units in from each side, 50 high, on top
    Node& corner = scene().Add("Corner");
    // Sits 5 units in from the lower right corner: 360 - 5 - 30 = 325.
    corner.Place({1, 0}, {-5, 5}, {30, 30});
    driver.Layout();
    EXPECT_EQ(bar.WorldRect(), (Rect{10, 590, 340, 50}));
    EXPECT_EQ(corner.WorldRect(), (Rect{325, 5, 30, 30}));

    // Twice as wide: the unit stays fitted to the height, the stage gets wider.
    driver.Resize(1440, 1280);
    // The smaller ratio wins: 1440 / 360 is 4 and 1280 / 640 is 2. At 2 pixels a unit the stage is
    // 720 wide, and the bar gets 720 - 20 = 700.
    EXPECT_FLOAT_EQ(driver.GetApp().Unit(), 2);
    EXPECT_EQ(driver.GetApp().LayoutSize(), (Vec2{720, 640}));
    EXPECT_EQ(bar.WorldRect(), (Rect{10, 590, 700, 50}));
    EXPECT_EQ(corner.WorldRect(), (Rect{685, 5, 30, 30}));

    // Narrower than 360 x 640: the unit shrinks so that 360 units still fit across.
    driver.Resize(180, 640);
    EXPECT_FLOAT_EQ(driver.GetApp().Unit(), 0.5f);
    // 640 pixels at half a pixel a unit make the stage 1280 high.
    EXPECT_EQ(driver.GetApp().LayoutSize(), (Vec2{360, 1280}));
}

TEST_F(Layout, SizeChangeIsNotifiedOnceAChange) {
    Node& panel = scene().Add("Panel");
    panel.Stretch();
    int heard = 0;
    panel.OnSizeChanged([&] { ++heard; });
    driver.Frame();
    // The second frame changes nothing and must not repeat the notice.
    driver.Frame();
    EXPECT_EQ(heard, 1);
    driver.Resize(720, 1280);
    driver.Frame();
    EXPECT_EQ(heard, 1) << "same units at twice the pixels";
    // The unit falls back to 1, since the height allows no more, so the stage becomes 500 wide and
    // the panel really changes.
    driver.Resize(500, 640);
    driver.Frame();
    EXPECT_EQ(heard, 2);
}

TEST_F(Layout, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    Node& list = box(scene(), "List", {180, 320}, {200, 300});
    auto& v = list.AddComponent<VerticalLayout>();
    // The order is left, right, top, bottom. A's lower edge is 300 - 20 - 40 = 240, and B's is 240
    // - 5 - 60 = 175.
    v.Padding = {10, 10, 20, 0};
    v.Spacing = 5;
    child(list, "A", 50, 40);
    child(list, "B", 80, 60);
    driver.Layout();
    // In the list's own space, y up: the top is 300.
    EXPECT_EQ(local("List/A"), (Rect{10, 240, 50, 40}));
    EXPECT_EQ(local("List/B"), (Rect{10, 175, 80, 60}));

    v.ChildAlignment = Align::upperCenter;
    // Control lets the group set the width and expansion makes it the full one: 200 - 10 - 10 =
    // 180. The height is not controlled and stays 40.
    v.ControlChildWidth = true;
    v.ForceExpandWidth = true;
    driver.Layout();
    EXPECT_EQ(local("List/A"), (Rect{10, 240, 180, 40}));
}

TEST_F(Layout, HorizontalGroupSharesRoomBetweenFlexibleChildren) {
    Node& row = box(scene(), "Row", {180, 320}, {300, 50});
    auto& h = row.AddComponent<HorizontalLayout>();
    h.ControlChildWidth = true;
    h.Spacing = 10;
    child(row, "Fixed", 100, 50);
    child(row, "Flex1", 20, 50, 1);
    child(row, "Flex3", 20, 50, 3);
    driver.Layout();
    // 300 - 100 - 40 - 20 spacing = 140 left over, shared 1 : 3.
    EXPECT_FLOAT_EQ(local("Row/Fixed").W, 100);
    // 20 preferred plus a quarter of 140 is 55; Flex3 gets 20 + 105 = 125 and starts at 100 + 10 +
    // 55 + 10 = 175.
    EXPECT_FLOAT_EQ(local("Row/Flex1").W, 55);
    EXPECT_FLOAT_EQ(local("Row/Flex3").W, 125);
    EXPECT_FLOAT_EQ(local("Row/Flex3").X, 175);

    // Too narrow for every preferred size: between minimum (0 here) and preferred.
    row.SizeDelta.x = 90;
    driver.Layout();
    // 90 less 20 spacing leaves 70 for 140 of preferred width, so every child gets half of what it
    // asked for.
    EXPECT_FLOAT_EQ(local("Row/Fixed").W, 50);
}

TEST_F(Layout, InactiveAndIgnoringChildrenTakeNoPlace) {
    Node& list = box(scene(), "List", {180, 320}, {100, 300});
    list.AddComponent<VerticalLayout>();
    child(list, "A", 10, 40).SetActive(false);
    child(list, "B", 10, 40).Get<LayoutElement>()->IgnoreLayout = true;
    child(list, "C", 10, 40);
    driver.Layout();
    // C takes the very top; if A or B still held a place, it would start 40 lower for each.
    EXPECT_FLOAT_EQ(local("List/C").Top(), 300);
}

TEST_F(Layout, GridFillsRowsFromTheTopLeft) {
    Node& grid = box(scene(), "Grid", {180, 320}, {230, 300});
    auto& g = grid.AddComponent<GridLayout>();
    g.CellSize = {50, 40};
    g.Spacing = {10, 5};
    for (int i = 0; i < 5; ++i)
        grid.Add("Cell" + std::to_string(i));
    driver.Layout();
    // 230 wide holds exactly four cells of 50 with 10 between.
    EXPECT_EQ(local("Grid/Cell0"), (Rect{0, 260, 50, 40}));
    // Three steps of 50 + 10 put the fourth cell at 180, ending exactly at 230. The fifth wraps to
    // y 300 - 40 - 5 - 40 = 215.
    EXPECT_EQ(local("Grid/Cell3"), (Rect{180, 260, 50, 40}));
    EXPECT_EQ(local("Grid/Cell4"), (Rect{0, 215, 50, 40}));

    g.ConstraintKind = GridLayout::Constraint::fixedColumnCount;
    g.ConstraintCount = 2;
    g.ChildAlignment = Align::upperCenter;
    driver.Layout();
    // Two columns (110 wide) centred in 230.
    EXPECT_EQ(local("Grid/Cell1"), (Rect{120, 260, 50, 40}));
    // The left margin is (230 - 110) / 2 = 60. Cell4 opens the third row, at 300 - 2 * 45 - 40 =
    // 170.
    EXPECT_EQ(local("Grid/Cell4"), (Rect{60, 170, 50, 40}));
}

TEST_F(Layout, ContentFitGrowsWithItsList) {
    Node& content = scene().Add("Content");
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge the content grows downwards while its first row stays put.
    content.Pivot = {0.5f, 1};
    content.SizeDelta = {0, 0};
    content.AddComponent<VerticalLayout>().Spacing = 10;
    content.AddComponent<ContentFit>();
    for (int i = 0; i < 4; ++i)
        child(content, "Row" + std::to_string(i), 100, 50);
    driver.Layout();
    // Four rows of 50 and three gaps of 10. The width comes from the anchors, not from the rows.
    EXPECT_FLOAT_EQ(content.Size().y, 230);
    EXPECT_FLOAT_EQ(content.Size().x, 360);
    content.Child(3).Destroy();
    // A frame rather than a bare layout, since the destroyed row has to leave the tree: 3 * 50 + 2
    // * 10 = 170.
    driver.Frame();
    EXPECT_FLOAT_EQ(content.Size().y, 170);
}

}  // namespace
}  // namespace hd::test

namespace hd::test {
namespace {

// Expanding without controlling sizes spreads the children out; each keeps its own size,
// however often the column is laid out and whatever its height.
TEST_F(Layout, ForceExpandWithoutControlSpreadsChildrenAndKeepsTheirSize) {
    Node& column = box(scene(), "Column", {180, 320}, {100, 300});
    auto& v = column.AddComponent<VerticalLayout>();
    v.ForceExpandHeight = true;
    v.ChildAlignment = Align::middleCenter;
    for (const char* name : {"A", "B"}) {
        Node& n = column.Add(name);
        n.SizeDelta = {100, 50};
    }
    // Two frames on purpose: a layout that wrote the expanded height back into the children would
    // show in the second.
    driver.Frame();
    driver.Frame();
    EXPECT_EQ(local("Column/A"), (Rect{0, 200, 100, 50})) << "centred in the top half";
    EXPECT_EQ(local("Column/B"), (Rect{0, 50, 100, 50}));
    // The slots shrink from 150 to 100 high. A is centred in 100..200, so it starts at 125, and B
    // in 0..100, at 25.
    column.SizeDelta.y = 200;
    driver.Frame();
    EXPECT_EQ(local("Column/A"), (Rect{0, 125, 100, 50}));
    EXPECT_EQ(local("Column/B"), (Rect{0, 25, 100, 50}));
}

}  // namespace
}  // namespace hd::test
