/*
 * Sets off TNT in small scenes and compares the nodes, objects and items that are left. Primed TNT
 * is an entity with the same name as the block, so the tests look for the block with `name_at` and
 * for the burning charge with `entities`. Most scenes are built first, then primed with
 * `activate_tnt` and run for a little more than the fuse, after which the blast is over. The last
 * test builds a world for each row, because its settings are given at construction.
 */
#include "mods/mechanisms/tnt/tnt.hpp"

#include <gmock/gmock.h>

#include "builtin/game/operations.hpp"
#include "mods/mechanisms/tnt/blast.hpp"
#include "mods/mechanisms/tnt/priming.hpp"
#include "mods/nature/fire/fire.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/objects/objects.hpp"
#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char tnt[] = "tnt:tnt";
constexpr char dirt[] = "default:dirt";
constexpr char lighter[] = "fire:flint_and_steel";
/// A little longer than the fuse.
constexpr auto fuse = 5.5s;

// The circuit devices bring the base world with them, so they load ahead of fire and TNT.
void load_tnt(ModLoader& mods) {
  load_circuit_devices(mods);
  mods.load<Fire>("fire", static_cast<const ToolRanks*>(nullptr));
  mods.load("tnt", define_tnt);
}

// Compares squared distances, so no root is needed: (3, 1, 1) gives 9 + 1 + 1 = 11 and is inside,
// (2, 2, 2) gives 12 and is just inside, (3, 2, 1) gives 14 and is outside.
bool is_in_blast(NodePos offset) {
  return offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <= 12;
}

/// Ann stands out of reach of a cube of dirt around the origin, at whose centre TNT goes off.
class TntTest : public testing::Test {
 protected:
  // Takes just the multiplayer flag from the options; the mods and settings are fixed here. A
  // resume time of 0 lets circuits act from the start, which the test with a power source relies
  // on.
  explicit TntTest(WorldOptions options = {.multiplayer = false})
      : world({.mods = load_tnt, .settings = {{"voltic.resumetime", "0"}}, .multiplayer = options.multiplayer}) {
    ann.go({8, 0, 8});
  }

  // The cube extends 4 cells from the centre and the blast 3 along an axis, so a shell of dirt
  // remains to show where the blast ends. The TNT goes in last, or the fill would overwrite it.
  void bury_in_dirt(NodePos center) {
    world.fill(NodeArea::around(center, 4), dirt);
    world.put(center, tnt);
  }

  /// The one primed TNT in the world.
  ObjectHandle primed() {
    // The expectation records a failure but does not stop the test, so an empty list gives an
    // empty handle instead of reading its front.
    const auto found = world.entities(tnt);
    EXPECT_THAT(found, SizeIs(1));
    return found.empty() ? ObjectHandle{} : found.front();
  }

  // Counts the dropped piles whose whole text equals `item`, not the items in them: a pile of five
  // apples matches "default:apple 5" once and "default:apple" not at all.
  int dropped(std::string_view item) {
    return static_cast<int>(std::ranges::count(world.dropped_items(), std::string(item)));
  }

  // Replaces the game's protection check for everybody, since the player's name is ignored. A
  // later call replaces the area and does not add to it.
  void protect(NodeArea area) {
    game.operations.position_protected = [area](NodePos pos, std::string_view) { return area.contains(pos); };
  }

  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

TEST_F(TntTest, CraftedTntStruckWithFlintAndSteelHopsAndAPunchPutsTheBlockBack) {
  EXPECT_EQ(ann.craft({"default:gunpowder", "default:sand", "default:gunpowder", "default:sand", "default:gunpowder",
                       "default:sand", "default:gunpowder", "default:sand", "default:gunpowder"}),
            tnt);
  constexpr NodePos block{8, 0, 10};
  world.put(block, tnt);
  ann.hold(lighter);
  ann.use(AimTarget::at_node(block, block.above()));
  EXPECT_EQ(world.name_at(block), "air");
  EXPECT_TRUE(ann.heard("tnt_ignite"));

  // At 0.3 s the charge is still in its hop, above the block's cell. Two more seconds bring it
  // down again, well before the fuse ends.
  world.run_for(0.3s);
  EXPECT_GT(primed().obj_position().y, block.y);
  world.run_for(2s);
  ann.hold("default:stick");
  ann.punch(primed());
  EXPECT_EQ(world.name_at(block), tnt);
  EXPECT_THAT(world.entities(tnt), IsEmpty());
  // A whole fuse passes after the punch, so a countdown that had survived it would be heard by
  // now.
  world.run_for(fuse);
  EXPECT_FALSE(ann.heard("tnt_explode"));
}

TEST_F(TntTest, PowerLavaAndFlamesPrimeTnt) {
  struct Case {
    const char* igniter;
    NodePos beside;
  };
  for (const Case& igniter : {Case{"parts:source_on", {1, 0, 0}}, Case{"default:lava_source", {0, 0, -1}},
                              Case{"fire:permanent_flame", {0, 1, 0}}}) {
    SCOPED_TRACE(igniter.igniter);
    world.put({0, 0, 0}, tnt);
    world.put(igniter.beside, igniter.igniter);
    if (std::string_view(igniter.igniter) == "parts:source_on") {
      // Putting the source into the world does not tell its neighbours that it is on; the circuit
      // has to be told. Lava and flame need no such call.
      world.mod<Voltic>().propagation.receptor_on(igniter.beside);
    }
    // Leaves the igniters time to act but is shorter than the fuse, so the charge is still there
    // to be found and removed before the next row.
    world.run_for(3.1s);
    EXPECT_EQ(world.name_at({0, 0, 0}), "air");
    primed().obj_despawn();
    world.put(igniter.beside, "air");
    world.step();
  }
}

TEST_F(TntTest, ABlastClearsTheSphereDropsAQuarterAndLeavesObsidianAndBedrock) {
  bury_in_dirt({0, 0, 0});
  world.put({0, -3, 0}, "default:obsidian");
  world.put({2, 2, 2}, "default:bedrock");
  world.put({0, 3, 0}, "default:chest");
  InventoryHandle(game.platform, NodePos{0, 3, 0}).inv_insert("main", world.pile("default:apple 5"));
  activate_tnt(game, {0, 0, 0});

  world.run_for(fuse);
  EXPECT_TRUE(ann.heard("tnt_explode"));
  int removed = 0;
  NodeArea::around({0, 0, 0}, 4).for_each([&](NodePos cell) {
    const bool is_air = world.name_at(cell) == "air";
    // Both cells lie within the blast's reach, at squared distances 9 and 12, but hold nodes that
    // withstand it, so they are left out here and checked by name below.
    if (cell == NodePos{0, -3, 0} || cell == NodePos{2, 2, 2}) return;
    EXPECT_EQ(is_air, is_in_blast(cell)) << cell.x << " " << cell.y << " " << cell.z;
    removed += is_air ? 1 : 0;
  });
  // 179 cells have a squared distance of at most 12 from the centre; the obsidian and the bedrock
  // remain.
  EXPECT_EQ(removed, 179 - 2);
  EXPECT_EQ(world.name_at({3, 1, 1}), "air");
  EXPECT_EQ(world.name_at({3, 2, 1}), dirt);
  EXPECT_EQ(world.name_at({0, -3, 0}), "default:obsidian");
  EXPECT_EQ(world.name_at({2, 2, 2}), "default:bedrock");
  // The chest's contents spill as one whole pile, and are not thinned out as the dirt is.
  EXPECT_EQ(dropped("default:apple 5"), 1);
  // 176 dirt nodes were removed besides the chest, and about one in four is left as an item.
  EXPECT_GT(dropped(dirt), 176 / 8);
  // The bounds, 22 and 88, lie a factor of two on either side of the expected 44, which leaves
  // room for chance.
  EXPECT_LT(dropped(dirt), 176 / 2);
}

TEST_F(TntTest, TntInABlastIsFlungAndGoesOffLaterWithoutDroppingAnItem) {
  bury_in_dirt({0, 0, 0});
  constexpr NodePos charges[] = {{2, 0, 0}, {-2, 0, 0}, {0, 0, 2}, {0, 0, -2}, {2, 0, 2}, {-2, 0, -2}};
  for (const NodePos charge : charges) {
    world.put(charge, tnt);
    // On obsidian, it does not fall when the blast takes the dirt below it.
    world.put(charge.below(), "default:obsidian");
  }
  activate_tnt(game, {0, 0, 0});
  world.run_for(fuse);

  const auto flung = world.entities(tnt);
  // The first fuse has just run out and theirs started with that blast, so all six are burning and
  // none has gone off. The second run covers their own fuse.
  ASSERT_THAT(flung, SizeIs(std::size(charges)));
  EXPECT_EQ(dropped(tnt), 0);
  world.run_for(fuse);
  EXPECT_THAT(world.entities(tnt), IsEmpty());
}

TEST_F(TntTest, ABlastPushesObjectsAwayOnTopOfTheirSpeedAndOtherTntTwiceAsFar) {
  // With the blast at Ann's own position her distance from it is zero, and what she gets is the
  // fixed part of the push.
  const Vec3 center = ann.handle().obj_position();
  const ObjectHandle beside = spawn_tnt(game, nearest_node(center) + NodePos{1, 0, 0});
  // Read before the push, which adds to this speed. The fixed part for TNT, (1.5, 3, 1.5), is
  // twice Ann's.
  const Vec3 hop = beside.obj_velocity();
  push_objects(game, center, tnt_range);
  EXPECT_EQ(ann.handle().obj_velocity(), (Vec3{0.75, 1.5, 0.75}));
  EXPECT_EQ(beside.obj_velocity(), (beside.obj_position() - center + Vec3{1.5, 3, 1.5} + hop));
}

TEST_F(TntTest, ABlastSparesProtectedCellsAndWaterDampsItWhole) {
  bury_in_dirt({0, 0, 0});
  // Covers the half of the cube with x from -4 to -1, so one blast shows both a spared side and a
  // cleared one. The TNT at x = -2 must stay a block and not be primed.
  protect(NodeArea::between({-4, -4, -4}, {-1, 4, 4}));
  world.put({-2, 0, 0}, tnt);
  activate_tnt(game, {0, 0, 0});
  world.run_for(fuse);
  EXPECT_EQ(world.name_at({-1, 0, 0}), dirt);
  EXPECT_EQ(world.name_at({-2, 0, 0}), tnt);
  EXPECT_EQ(world.name_at({1, 0, 0}), "air");
  EXPECT_THAT(world.entities(tnt), IsEmpty());

  bury_in_dirt({0, 0, 20});
  world.put({0, 1, 20}, "default:water_source");
  activate_tnt(game, {0, 0, 20});
  // Has to follow the activation, which empties the cell; put earlier, the water would replace the
  // TNT block. The charge still goes off, but the dirt beside it stays.
  world.put({0, 0, 20}, "default:water_source");
  world.run_for(fuse);
  EXPECT_EQ(world.name_at({1, 0, 20}), dirt);
  EXPECT_THAT(world.entities(tnt), IsEmpty());
}

TEST_F(TntTest, APunchPutsTheBlockOnlyWhereItMayStandAndElseDropsIt) {
  struct Case {
    const char* in_the_cell;
    bool is_protected;
    const char* left;
  };
  for (const Case& punch :
       {Case{"air", false, tnt}, Case{"default:torch", false, "default:torch"}, Case{"air", true, "air"}}) {
    SCOPED_TRACE(punch.in_the_cell);
    constexpr NodePos block{8, 0, 10};
    world.put(block, tnt);
    activate_tnt(game, block);
    world.run_for(1s);
    // Priming has emptied the cell, so this decides what the punch finds there. A torch or
    // protection keeps the block out, and the TNT becomes an item instead.
    world.put(block, punch.in_the_cell);
    if (punch.is_protected) protect(NodeArea::around(block, 0));

    ann.punch(primed());
    EXPECT_EQ(world.name_at(block), punch.left);
    EXPECT_EQ(dropped(tnt), std::string_view(punch.left) == tnt ? 0 : 1);
    EXPECT_THAT(world.entities(tnt), IsEmpty());
    // Clears the ground, so that the next row's count of dropped TNT starts from zero.
    for (const ObjectHandle item : world.entities("__builtin:item")) item.obj_despawn();
    protect({});
    world.put(block, "air");
  }
}

TEST(TntSettingTest, BlastsRemoveNodesInAGameOfOnesOwnUnlessTheSettingSaysOtherwise) {
  struct Case {
    bool multiplayer;
    std::optional<std::string> enable_tnt;
    bool removes;
  };
  // Unset, the setting follows the kind of game: blasts remove nodes alone and spare them in
  // multiplayer. An explicit value wins in both directions.
  for (const Case& game :
       {Case{false, {}, true}, Case{true, {}, false}, Case{true, "true", true}, Case{false, "false", false}}) {
    SCOPED_TRACE(testing::Message() << game.multiplayer << " " << game.enable_tnt.value_or("unset"));
    WorldOptions options{.mods = load_tnt, .multiplayer = game.multiplayer};
    if (game.enable_tnt) options.settings["enable_tnt"] = *game.enable_tnt;
    TestWorld world(std::move(options));
    world.join("ann").go({12, 0, 12});
    world.fill(NodeArea::around({0, 0, 0}, 1), dirt);
    activate_tnt(world.game(), {0, 0, 0});
    world.run_for(fuse);
    EXPECT_EQ(world.name_at({1, 0, 0}) == "air", game.removes);
  }
}

}  // namespace
}  // namespace terravox
