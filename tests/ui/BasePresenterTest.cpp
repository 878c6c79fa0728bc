#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/platform/Platform.h"
#include "engine/widget/LayoutElement.h"
#include "engine/widget/VerticalLayout.h"
#include "ui/BasePresenter.h"
#include "ui/SafeAreaPadding.h"
#include "ui/SafeAreaSpace.h"

namespace hd::test {
namespace {

// The density is read once per process, so this is the one test of this program that
// gives the presenter a platform: a phone of density 2.75 whose notch and home bar each
// cover 66 pixels (the desktop display stands in for a 360 x 640 pixel screen).
TEST(BasePresenterTest, SetsTheUnitFromTheDensityAndPadsTheSafeArea) {
    Headless driver(HD_SOURCE_DATA_DIR);
    PlatformOptions phone;
    phone.Scale = 2.75f;
    phone.SafeAreaInsets = {0, 66, 0, 66};
    std::unique_ptr<Platform> platform = Platform::Desktop(phone, nullptr);

    SafeAreaSpace* space = nullptr;
    VerticalLayout* column = nullptr;
    driver.GetApp().RegisterScene("Phone", [&](App&) {
        auto root = std::make_unique<Node>("Phone");
        root->AddComponent<BasePresenter>();
        Node& bar = root->Add("StatusSpace");
        bar.AddComponent<LayoutElement>().PreferredHeight = 0;
        space = &bar.AddComponent<SafeAreaSpace>();
        space->HeightSpace = SafeAreaSpace::HeightType::top;
        space->HeightDiff = 4;
        Node& list = root->Add("List");
        list.Stretch();
        column = &list.AddComponent<VerticalLayout>();
        column->Padding = {5, 5, 5, 5};
        auto& padding = list.AddComponent<SafeAreaPadding>();
        padding.Bottom = true;
        return root;
    });
    driver.Load("Phone");

    EXPECT_FLOAT_EQ(BasePresenter::ScaleFactor(), 2.75f);
    EXPECT_FLOAT_EQ(driver.GetApp().Unit(), 2.75f);
    EXPECT_EQ(BasePresenter::SafeArea(), (SafeAreaInsets{0, 0, 24, 24}));
    EXPECT_FLOAT_EQ(space->GetNode().Get<LayoutElement>()->PreferredHeight, 28);
    EXPECT_FLOAT_EQ(column->Padding.Bottom, 24);
    EXPECT_FLOAT_EQ(column->Padding.Top, 5);
}

}  // namespace
}  // namespace hd::test
