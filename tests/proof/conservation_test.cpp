/*
 * Plays seeded random moves on one scene and compares the item totals after each with those at the
 * start, stopping at the first difference.
 */
#include <gmock/gmock.h>

#include "tests/proof/conservation_scene.hpp"
#include "tests/proof/run_length.hpp"

namespace terravox {
namespace {

TEST(ConservationTest, NoSequenceOfMovesTradesDropsRestartsAndCrashesMakesOrLosesAnItem) {
  ConservationScene scene(static_cast<std::uint64_t>(number_from_environment("TERRAVOX_FIRST_SEED", 1)));
  const ItemCounts at_start = scene.totals();
  const int action_count = number_from_environment("TERRAVOX_LINES", 2000);
  for (int action = 0; action < action_count; ++action) {
    scene.act(action);
    ASSERT_EQ(scene.totals(), at_start) << "after action " << action;
  }
  // Totals also stay equal when nothing moves, so of 2000 actions more than 200 must have taken
  // something.
  EXPECT_GT(scene.moves_made(), action_count / 10);
}

}  // namespace
}  // namespace terravox
