/*
 * Checks that a click on a card's node reaches a callback added through OnClick exactly once, and
 * that a new card starts with its smoke inactive.
 */
#include <gtest/gtest.h>

#include "ModalFixture.h"
#include "run/church/CardPresenter.h"

namespace hd::test {
namespace {

TEST_F(ModalTest, ACardPassesItsButtonsClickOnAndShowsNoSmokeAtFirst) {
    CardPresenter& card = CardPresenter::Create(scene());
    card.GetNode().Place({0.5f, 0.5f}, {0, 0}, CardPresenter::Size);
    int clicks = 0;
    card.OnClick().Add([&] { ++clicks; });
    EXPECT_FALSE(card.Smoke->GetNode().ActiveSelf());
    EXPECT_TRUE(driver.Click(card.GetNode()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hd::test
