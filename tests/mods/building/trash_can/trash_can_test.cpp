/*
 * Tests that a trash can removes dropped items lying in it or close by. Piles are dropped at
 * chosen distances, some game time passes, and the items still in the world show how far the can
 * reaches. A second test repeats this after the can has fallen to another cell.
 */
#include "mods/building/trash_can/trash_can.hpp"

#include <gmock/gmock.h>

#include "mods/world/default/default_mod.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TrashCanTest : public testing::Test {
 protected:
  static void load_mods(ModLoader& mods) {
    mods.load<DefaultMod>("default");
    mods.load("trash_can", define_trash_can);
  }

  void drop(Vec3 position, std::string_view item) { world.game().objects.drop_item_at(position, world.pile(item)); }

  TestWorld world{{.mods = load_mods, .settings = {{"node_drop", "false"}}}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(TrashCanTest, SwallowsWholePilesInAndBesideItButNothingFarther) {
  EXPECT_EQ(ann.craft({"default:wood", "", "default:wood", "default:wood", "", "default:wood", "default:wood",
                       "default:wood", "default:wood"}),
            "trash_can:wooden");
  const NodePos can = ann.place("trash_can:wooden", {0, 0, 0});
  EXPECT_EQ(world.meta(can, hover_text), "Trash Can");

  drop(can.center().raised(0.3), "default:cobble 99");
  // 0.7 is outside the can's own cell, which ends at 0.5, but within its reach. The sand at 1.5 is
  // too far away and stays.
  drop({0.7, 0, 0}, "default:dirt 5");
  drop({1.5, 0, 0}, "default:sand");
  // Ann walks off so that she plays no part in what happens to the items.
  ann.go({-6, 0, -6});
  world.run_for(0.6s);
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:sand"));
}

TEST_F(TrashCanTest, AFallenCanKeepsSwallowingWhereItLands) {
  world.put({0, 0, 0}, "default:stone");
  ann.place("trash_can:wooden", {0, 1, 0});
  ann.hold("default:pick_steel");
  ASSERT_EQ(ann.dig({0, 0, 0}).refusal, std::nullopt);
  // Falling takes game time, so the test waits until the can is a node again in the cell the stone
  // left.
  ASSERT_TRUE(world.run_until([&] { return world.name_at({0, 0, 0}) == "trash_can:wooden"; }, 3s));
  ann.go({-6, 0, -6});

  // This item lies in the landing cell, so the can has to work at its new place and not just where
  // it was put down.
  drop({0, 0.2, 0}, "default:cobble");
  world.run_for(0.6s);
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

}  // namespace
}  // namespace terravox
