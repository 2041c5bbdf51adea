/*
 * Checks that the notice's image is enabled only at a balance of exactly zero, by showing it first
 * and then changing the balance for one frame.
 */
#include "game/table/NoCoinsNotice.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/state/StaticValue.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

struct BalanceCase {
  const char* name;
  int32_t coins;
  bool shown;
};

void PrintTo(const BalanceCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class NoCoinsNoticeTest : public testing::GameFixture, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(NoCoinsNoticeTest, ShowsOnlyWhileTheBalanceIsEmpty) {
  Object& notice = world.scene->CreateObject("NoCoinsNotice");
  Image& image = notice.AddComponent<Image>();
  notice.AddComponent<NoCoinsNotice>();
  StaticValue::coins = 0;
  world.RunFrames(1);
  // Proves that the notice can appear at all. Without this, the cases that expect it hidden would
  // pass even if it never showed.
  ASSERT_TRUE(image.Enabled());
  StaticValue::coins = GetParam().coins;
  world.RunFrames(1);
  EXPECT_EQ(image.Enabled(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Balances, NoCoinsNoticeTest,
                         ::testing::Values(BalanceCase{"empty", 0, true},
                                           BalanceCase{"one coin back", 1, false},
                                           BalanceCase{"not read yet", -1, false}));

}  // namespace
}  // namespace zorvex::game
