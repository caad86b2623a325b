/*
 * Places torches against different faces, on a chest and in the way of liquids, and checks which
 * node appears, what the player keeps and what is heard.
 */
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

using TorchTest = ContentTest;

TEST_F(TorchTest, TakesTheFormOfTheFaceItIsPutOnAndStaysOneItem) {
  struct Case {
    NodePos support;
    std::string_view node;
    int mounting;
  };
  // The support is an offset from the torch: above gives the ceiling form, below the standing one
  // and beside the wall one, each with its own param2.
  constexpr Case cases[] = {
      {{0, 1, 0}, "default:torch_ceiling", 0}, {{0, -1, 0}, "default:torch", 1}, {{1, 0, 0}, "default:torch_wall", 2}};
  const NodePos pos{2, 1, 0};
  for (const auto& [support, node, mounting] : cases) {
    world.put(pos + support, "default:stone");
    ann.place("default:torch 2", pos, support);
    EXPECT_EQ(world.name_at(pos), node);
    EXPECT_EQ(param2_at(pos), mounting);
    EXPECT_EQ(ann.wielded(), "default:torch");
    // Only the standing form may show in the creative inventory, since the other two are the same
    // item in another shape.
    EXPECT_EQ(game.items.item_group_rating(node, "not_in_creative_inventory"), node != "default:torch");

    ASSERT_TRUE(ann.dig(pos));
    // The dug torch joins the one still in hand, which works only if every form drops the plain
    // item.
    EXPECT_EQ(ann.wielded(), "default:torch 2");
  }

  ann.place("default:torch", pos, {1, 0, 0});
  EXPECT_EQ(ann.wielded(), "");
}

TEST_F(TorchTest, GoesOnAChestOnlyWhenSneaking) {
  const NodePos chest = ann.place("default:chest", {2, 0, 0});
  EXPECT_EQ(world.name_at(ann.place("default:torch", chest.above())), "air");
  // That a form can be closed shows that the first click opened the chest instead of placing the
  // torch.
  EXPECT_TRUE(ann.client().close_form());

  ann.client().hold_keys({.sneak = true});
  EXPECT_EQ(world.name_at(ann.place("default:torch", chest.above())), "default:torch");
}

TEST_F(TorchTest, WaterWashesItAwayWithAHissAndLavaWithout) {
  const auto flood = [&](NodePos torch, std::string_view source) {
    world.put(torch + NodePos{1, 0, 0}, "default:stone");
    // The param2 of 2 points at the stone on the positive x side, so the torch has its support and
    // only the liquid from the other side can remove it.
    world.put(torch, "default:torch_wall", 2);
    world.put(torch - NodePos{1, 0, 0}, source);
    ASSERT_TRUE(world.run_until([&] { return world.name_at(torch) != "default:torch_wall"; }, 20s));
  };
  flood({0, 0, 6}, "default:river_water_source");
  EXPECT_THAT(world.dropped_items(), testing::ElementsAre("default:torch"));
  EXPECT_TRUE(ann.heard("default_cool_lava"));

  // The hiss from the water would otherwise still be among the events and fail the check for lava.
  ann.events.clear();
  flood({0, 0, -10}, "default:lava_source");
  EXPECT_FALSE(ann.heard("default_cool_lava"));
}

}  // namespace
}  // namespace terravox
