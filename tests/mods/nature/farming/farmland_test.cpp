/*
 * Checks which nodes above wet soil make the soil action turn it back into dirt.
 */
#include "tests/mods/nature/farming/farm_test.hpp"

namespace terravox {
namespace {

class FarmlandTest : public FarmTest {};

TEST_F(FarmlandTest, OnlyASolidNodeOfAKnownTypeTurnsFarmlandBackIntoDirt) {
  world.put(field.below(), "farming:soil_wet");
  // The wheat is known but not solid, and the leftover has no known type, so the soil stays wet
  // for the stone below.
  for (const char* cover : {"farming:wheat_3", "unknown:leftover"}) {
    world.put(field, cover);
    run_action("Farming soil", field.below());
    EXPECT_EQ(world.name_at(field.below()), "farming:soil_wet") << cover;
  }
  world.put(field, "default:stone");
  run_action("Farming soil", field.below());
  EXPECT_EQ(world.name_at(field.below()), "default:dirt");
}

}  // namespace
}  // namespace terravox
