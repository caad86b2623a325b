/*
 * Checks the armor stand, a node whose inventory is mirrored by a separate display entity. Ann
 * places a stand and hangs pieces on it, and the tests read the entity's texture, heading and
 * number to see whether node and display stay in step through punches, restarts, blasts and
 * removal. Protection and the rules for moving nodes are checked on the same stand.
 */
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/load_order.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view display_entity = "gearward_stand:armor_entity";

class ArmorStandTest : public testing::Test {
 protected:
  std::vector<ObjectHandle> displays() { return world.entities(display_entity); }
  // Throws when there is no display, so a test that may have lost it checks the count first.
  std::string shown() { return displays().at(0).obj_properties().ent_textures.at(0); }

  // The members are built in this order: the world, then Ann in it, then the stand she places and
  // thereby owns.
  TestWorld world{{.mods = load_all_mods, .multiplayer = true, .on_disk = true}};
  TestPlayer& ann = world.join("ann");
  const NodePos stand = ann.place("gearward_stand:armor_stand", {0, 0, 3});
};

TEST_F(ArmorStandTest, ShowsWhatHangsOnItAndTurnsWithTheNode) {
  EXPECT_EQ(world.meta(stand, hover_text), "Armor Stand\nOwned by ann");
  EXPECT_EQ(shown(), "blank.png");

  EXPECT_FALSE(ann.put("gearward:helmet_steel", stand, "armor_feet"));
  ASSERT_TRUE(ann.put("gearward:boots_diamond", stand, "armor_feet"));
  ASSERT_TRUE(ann.put("gearward:helmet_steel", stand, "armor_head"));
  EXPECT_FALSE(ann.client().move_items({stand, "armor_head", 0}, {stand, "armor_legs", 0}));
  // The helmet comes first although the boots were hung earlier, so the layers follow the slots
  // and not the order of hanging. The blank texture goes once a piece is there.
  EXPECT_EQ(shown(), "gearward_helmet_steel.png^gearward_boots_diamond.png");

  // The exchange keeps the node's inventory, as the helmet can still be taken. The heading is read
  // after that take, so the checks cover both steps together.
  world.map().exchange_node(stand, "gearward_stand:armor_stand", 5);
  ASSERT_TRUE(ann.take(stand, "armor_head"));
  EXPECT_EQ(shown(), "gearward_boots_diamond.png");
  EXPECT_DOUBLE_EQ(displays().at(0).obj_heading(), 1.5 * std::numbers::pi);
}

TEST_F(ArmorStandTest, KeepsExactlyOneDisplay) {
  ASSERT_TRUE(ann.put("gearward:helmet_gold", stand, "armor_head"));
  // A second display spawned on the same stand must not remain beside the first.
  world.game().objects.spawn_entity(stand.center(), display_entity);
  ASSERT_THAT(displays(), SizeIs(1));

  displays().at(0).obj_despawn();
  // While a dropped item lies at the stand's center, a punch does not bring the display back. Once
  // the stick is gone, the same punch does.
  const ObjectHandle litter = world.game().objects.drop_item_at(stand.center(), world.pile("default:stick"));
  ann.punch(stand);
  EXPECT_THAT(displays(), IsEmpty());
  litter.obj_despawn();
  ann.punch(stand);
  ASSERT_THAT(displays(), SizeIs(1));

  // The first round restarts with the display present and must not gain a second one; the next
  // restarts without it and must get it back, still showing the helmet.
  for (const bool is_lost : {false, true}) {
    if (is_lost) displays().at(0).obj_despawn();
    world.restart();
    world.join("ann");
    world.step();
    ASSERT_THAT(displays(), SizeIs(1));
    EXPECT_EQ(shown(), "gearward_helmet_gold.png");
  }

  world.map().clear_node(stand);
  EXPECT_THAT(displays(), IsEmpty());
}

TEST_F(ArmorStandTest, ProtectionHoldsEvenAgainstTheOwner) {
  ASSERT_TRUE(ann.put("gearward:helmet_gold", stand, "armor_head"));
  // Installed after the helmet is hung, since from here on every position counts as protected, for
  // the owner too.
  world.game().operations.position_protected = [](NodePos, std::string_view) { return true; };

  EXPECT_FALSE(ann.put("gearward:boots_gold", stand, "armor_feet"));
  EXPECT_FALSE(ann.take(stand, "armor_head"));
  ann.dig(stand);
  EXPECT_EQ(world.slot(stand, "armor_head"), "gearward:helmet_gold");
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST_F(ArmorStandTest, ABlastDropsThePiecesButNotTheStand) {
  ASSERT_TRUE(ann.put("gearward:helmet_gold", stand, "armor_head"));
  // The handler returns no drops for the caller, so the helmet on the ground is all that is left.
  // ElementsAre would fail if the stand itself lay there too.
  EXPECT_THAT(world.map().read_node(stand).definition()->handle_blast(world.game(), stand), IsEmpty());
  EXPECT_THAT(world.dropped_items(), ElementsAre("gearward:helmet_gold"));
  EXPECT_EQ(world.name_at(stand), "air");
  EXPECT_THAT(displays(), IsEmpty());
}

TEST_F(ArmorStandTest, StopsMovesAsUnknownNodesAndOtherStoppersDo) {
  MoveStoppers& stoppers = world.mod<MoveStoppers>();
  // The direction defaults to a sideways push along x, which is what the checks without a
  // direction ask about.
  const auto stops = [&](std::string_view name, NodePos direction = {1, 0, 0}) {
    return stoppers.is_mvps_stopper(world.game().items.make_node(name), direction, {}, 0);
  };
  EXPECT_TRUE(stops("gearward_stand:armor_stand_ice"));
  // A name nobody registered stops a move just as the stand does.
  EXPECT_TRUE(stops("gone:node"));
  EXPECT_FALSE(stops("default:stone"));

  // The new function takes over the answer for this node: a sideways push, refused above, now
  // passes, and a vertical one is stopped.
  stoppers.register_mvps_stopper("gearward_stand:armor_stand_ice",
                                 [](Node, NodePos direction, auto, auto) { return direction.y != 0; });
  EXPECT_FALSE(stops("gearward_stand:armor_stand_ice"));
  EXPECT_TRUE(stops("gearward_stand:armor_stand_ice", {0, 1, 0}));
}

}  // namespace
}  // namespace terravox
