/*
 * Puts a boat on a long artificial lake and rows, reverses, wrecks, takes and leaves it through a
 * simulated player. Most tests start from launch() or board() and then hold keys while time runs.
 * Losing or doubling a boat is the main danger, so items in the inventory, entities and dropped
 * items are counted after a wreck or a punch. The derived fixtures repeat the setup with creative,
 * multiplayer and on-disk options, which change what happens to the item and to an empty boat.
 */
#include "mods/mechanisms/boats/boat.hpp"

#include <numbers>

#include <gmock/gmock.h>

#include "builtin/game/registration.hpp"
#include "mods/mechanisms/boats/boats.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Another vehicle, as a cart would be.
class Cart : public Entity {
 public:
  explicit Cart(Game& /*game*/) {}
  // An empty driver afterwards shows that the boat told the previous vehicle about the change.
  void clear_rider() override { driver.clear(); }
  std::string driver;
};

void load_boats(ModLoader& mods) {
  mods.load<DefaultMod>("default");
  // The boats are handed this mod, so it has to be loaded before them.
  auto& bodies = mods.load<PlayerApi>("player_api", nullptr);
  mods.load<Boats>("boats", bodies);
}

/// Heading and view yaw towards +x.
constexpr double towards_east = 3 * std::numbers::pi / 2;
constexpr NodePos launch_water{3, -1, 0};
/// The lake is one node deep, from x = 2 to the shore at x = 40.
constexpr int shore_x = 40;

/// Ann on the shore of a long lake that runs east from her feet, with a boat to put on it.
class BoatTest : public testing::Test {
 protected:
  explicit BoatTest(WorldOptions options = {}) : world(with_boats(std::move(options))) {
    // Water fills x = 2 to 39; the ground from x = 40 on is the shore that stops the boat.
    world.fill({{2, -1, -3}, {shore_x - 1, -1, 3}}, "default:water_source");
    ann.client().face(towards_east, 0);
  }

  static WorldOptions with_boats(WorldOptions options) {
    // The mods are always replaced, whatever the caller passed; the other options are kept.
    options.mods = load_boats;
    return options;
  }

  PlayerApi& bodies() { return world.mod<PlayerApi>(); }

  /// Puts a boat on the lake and gives it.
  Boat& launch(NodePos water = launch_water) {
    // Expects a world without a boat, since exactly one must exist afterwards. The reference is
    // good only while that boat exists.
    ann.hold("boats:boat");
    EXPECT_TRUE(ann.client().right_click(AimTarget::at_node(water, water + NodePos{0, 1, 0})));
    const auto boats = world.entities("boats:boat");
    EXPECT_EQ(boats.size(), 1U);
    return *boats.back().entity_as<Boat>();
  }

  Boat& board() {
    Boat& boat = launch();
    // The boat has no driver yet, so this click boards it; a further click would leave it again.
    ann.right_click(boat.entity_object_handle());
    EXPECT_EQ(boat.driver(), "ann");
    return boat;
  }

  int boats_in_world() {
    // A boat can be an item in the inventory, an entity or a dropped item. Adding up all three
    // shows a lost or doubled boat wherever it ended.
    return ann.count("boats:boat") + static_cast<int>(world.entities("boats:boat").size()) +
           static_cast<int>(std::ranges::count(world.dropped_items(), std::string("boats:boat")));
  }

  // The order of these members matters, because the game and the player are both taken from the
  // world.
  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

TEST_F(BoatTest, APlacedBoatFloatsOnTheWaterAndOnlyThere) {
  Boat& boat = launch();
  world.run_for(1s);
  const Vec3 position = boat.entity_object_handle().obj_position();
  // The water node at y = -1 reaches from -1.5 to -0.5, so the boat rests on its upper face.
  EXPECT_DOUBLE_EQ(position.y, -0.5);
  EXPECT_NEAR(position.x, 3, 1e-9);
  EXPECT_NEAR(boat.entity_object_handle().obj_heading(), towards_east, 1e-9);
  EXPECT_EQ(ann.wielded(), "");

  ann.hold("boats:boat");
  // This target is dry ground beside the lake, so the item must stay in the hand and no second
  // boat appear.
  ann.client().right_click(AimTarget::at_node({0, -1, 1}, {0, 0, 1}));
  EXPECT_EQ(ann.wielded(), "boats:boat");
  EXPECT_EQ(world.entities("boats:boat").size(), 1U);
}

TEST_F(BoatTest, RowingLevelsOffAtFiveAndBackwardsTurnsTheOtherWay) {
  Boat& boat = board();
  const ObjectHandle hull = boat.entity_object_handle();
  ann.client().hold_keys({.forward = true});
  world.run_for(1s);
  // One second of rowing gives about 2; after seven the speed is close to its limit of 5 without
  // passing it.
  EXPECT_NEAR(boat.speed(), 2, 0.15);
  world.run_for(6s);
  EXPECT_GT(boat.speed(), 4.8);
  EXPECT_LE(boat.speed(), 5);
  EXPECT_NEAR(hull.obj_position().y, -0.5, 1e-9);

  ann.client().hold_keys({.backward = true, .left = true});
  // Backing first has to use up a forward speed of almost 5, so the time must cover the braking as
  // well as the reversing.
  world.run_for(5s);
  EXPECT_LT(boat.speed(), -0.5);
  EXPECT_LT(hull.obj_heading(), towards_east) << "left turns right while going backwards";
}

TEST_F(BoatTest, CruiseModeIsSetByBothKeysAndEndedByBackAlone) {
  Boat& boat = board();
  ann.client().hold_keys({.forward = true, .backward = true});
  world.run_for(0.5s);
  // All keys are released, so a speed above 1.5 a second later comes from cruise mode alone.
  ann.client().hold_keys({});
  world.run_for(1s);
  EXPECT_GT(boat.speed(), 1.5);
  EXPECT_THAT(ann.chat(), ElementsAre("Boat: cruise mode on"));

  ann.client().hold_keys({.backward = true});
  world.step();
  ann.client().hold_keys({});
  // Taken after the back key is released, so the loss measured next is the boat slowing down by
  // itself.
  const double speed = boat.speed();
  world.run_for(1s);
  EXPECT_LT(boat.speed(), speed);
  EXPECT_THAT(ann.chat(), ElementsAre("Boat: cruise mode on", "Boat: cruise mode off"));
}

TEST_F(BoatTest, HittingTheShoreAtSpeedBreaksTheBoatIntoOneItemAndTheRiderStands) {
  // The returned reference is dropped on purpose, since the boat will be gone by the end.
  board();
  ann.client().hold_keys({.forward = true});
  ASSERT_TRUE(world.run_until([&] { return world.entities("boats:boat").empty(); }, 30s));
  EXPECT_THAT(world.dropped_items(), ElementsAre("boats:boat"));
  // Both records of the seat must be cleared: the flag kept for the player's body and the
  // attachment of the object itself.
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
  EXPECT_FALSE(ann.handle().obj_attachment_parent());
}

TEST_F(BoatTest, ReversingOntoLandDoesNotBreakTheBoat) {
  // Extends the lake westwards to x = -5 with stone behind it, because the boat faces east and
  // backs towards the west.
  world.fill({{-5, -1, -3}, {1, -1, 3}}, "default:water_source");
  world.put({-6, -1, 0}, "default:stone");
  Boat& boat = board();
  ann.client().hold_keys({.backward = true});
  world.run_for(12s);
  EXPECT_EQ(world.entities("boats:boat").size(), 1U);
  EXPECT_EQ(boat.driver(), "ann");
}

TEST_F(BoatTest, ATakenBoatGivesExactlyOneItemEvenAtFullSpeedBeforeTheShore) {
  Boat& boat = board();
  ann.client().hold_keys({.forward = true});
  // The handle is fetched before the punch and used for everything after it, when the boat itself
  // may be gone.
  const ObjectHandle hull = boat.entity_object_handle();
  ASSERT_TRUE(world.run_until([&] { return hull.obj_position().x > shore_x - 1.6; }, 30s));
  // The boat must still be fast here, or the case of a wreck just after the taking would not be
  // tried.
  ASSERT_GT(boat.speed(), 3);
  ann.client().hold_keys({});

  ann.punch(hull);
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
  // No time passes between the punches and the click, so the boat has to remember that it was
  // taken.
  ann.punch(hull);
  ann.right_click(hull);
  // At more than 3 nodes a second the last 1.6 nodes to the shore take about half a second, so a
  // hull still moving would hit it now.
  world.run_for(1s);
  EXPECT_EQ(ann.count("boats:boat"), 1);
  EXPECT_EQ(boats_in_world(), 1);
  EXPECT_FALSE(bodies().player_attached(ann.handle())) << "a taken boat cannot be boarded";
}

TEST_F(BoatTest, BoardingFromAnotherVehicleFreesItAndResetsTheCamera) {
  define_entity(game, ":carts:cart", {.make_entity = make_entity_of<Cart>});
  const ObjectHandle cart_object = game.objects.spawn_entity({1, 0, 0}, "carts:cart");
  Cart& cart = *cart_object.entity_as<Cart>();
  // Sets up by hand what riding a cart leaves behind: the attachment, the shifted camera, the body
  // flag and the driver's name. Boarding the boat has to undo or replace all of it.
  ann.handle().obj_attach_to(cart_object);
  ann.handle().player_set_camera_offsets({0, -4, 0}, {0, -4, 0});
  bodies().set_player_attached(ann.handle(), true);
  cart.driver = "ann";

  Boat& boat = launch();
  ann.right_click(boat.entity_object_handle());
  EXPECT_EQ(cart.driver, "");
  EXPECT_EQ(boat.driver(), "ann");
  EXPECT_EQ(ann.handle().obj_attachment_parent(), boat.entity_object_handle());
  EXPECT_EQ(ann.handle().player_view().first_person_offset, Vec3{});
  EXPECT_EQ(ann.handle().player_view().third_person_offset, Vec3{});
}

TEST_F(BoatTest, APlayerWhoSitsOnSomethingThatIsNoEntityCannotBoard) {
  Boat& boat = launch();
  // The flag alone says that the player sits, and there is no parent object that could be asked to
  // let go.
  bodies().set_player_attached(ann.handle(), true);
  ann.right_click(boat.entity_object_handle());
  EXPECT_EQ(boat.driver(), "");
  EXPECT_FALSE(ann.handle().obj_attachment_parent());
}

TEST_F(BoatTest, ClickingAgainOrJumpingLeavesTheBoat) {
  Boat& boat = board();
  ann.right_click(boat.entity_object_handle());
  EXPECT_EQ(boat.driver(), "");
  EXPECT_FALSE(bodies().player_attached(ann.handle()));

  // Boards once more, so that leaving by the jump key is tried from a fresh seat. The key takes
  // effect in the next step.
  ann.right_click(boat.entity_object_handle());
  ann.client().hold_keys({.jump = true});
  world.step();
  EXPECT_EQ(boat.driver(), "");
  EXPECT_FALSE(ann.handle().obj_attachment_parent());
}

TEST_F(BoatTest, OnlyANumberIsReadBackAsTheSpeed) {
  // Text that is no number counts as 0, and so does "nan", although many number readers accept it.
  const std::pair<std::string_view, double> cases[] = {{"2.5", 2.5}, {"-1", -1}, {"", 0}, {"fast", 0}, {"nan", 0}};
  for (const auto& [stored, speed] : cases) {
    const ObjectHandle boat = game.objects.spawn_entity({3, -0.5, 0}, "boats:boat", stored);
    EXPECT_EQ(boat.entity_as<Boat>()->speed(), speed) << stored;
  }
}

class MultiplayerBoatTest : public BoatTest {
 protected:
  MultiplayerBoatTest() : BoatTest({.settings = {{"creative_mode", "true"}}, .multiplayer = true}) {}
};

TEST_F(MultiplayerBoatTest, AnEmptyBoatTurnsIntoAnItemAfterTwoMinutesAndCreativeUsesTheItemUp) {
  launch();
  EXPECT_EQ(ann.wielded(), "") << "in creative mode too";
  // The limit is bracketed: at 119 seconds the empty boat is still there, at 121 it lies there as
  // an item.
  world.run_for(119s);
  EXPECT_EQ(world.entities("boats:boat").size(), 1U);
  world.run_for(2s);
  EXPECT_THAT(world.entities("boats:boat"), IsEmpty());
  EXPECT_THAT(world.dropped_items(), ElementsAre("boats:boat"));
}

class CreativeBoatTest : public BoatTest {
 protected:
  CreativeBoatTest() : BoatTest({.settings = {{"creative_mode", "true"}}, .on_disk = true}) {}
};

TEST_F(CreativeBoatTest, AlonePlayerKeepsTheItemAndTheBoatStays) {
  launch();
  EXPECT_EQ(ann.wielded(), "boats:boat");
  // Longer than the two minutes after which the multiplayer boat above is gone.
  world.run_for(130s);
  EXPECT_EQ(world.entities("boats:boat").size(), 1U);
}

TEST_F(CreativeBoatTest, ABoatTakenJustBeforeTheWorldIsPutAwayDoesNotComeBack) {
  Boat& boat = launch();
  // In creative mode the launched item is still in the hand. Emptying it first means the one boat
  // counted at the end is the boat that was taken.
  ann.hold("");
  ann.punch(boat.entity_object_handle());
  // No step runs between the punch and the restart, so a boat that is taken but not yet removed
  // must not be saved with the world.
  world.restart();
  TestPlayer& again = world.join("ann");
  world.step();
  EXPECT_EQ(again.count("boats:boat"), 1);
  EXPECT_THAT(world.entities("boats:boat"), IsEmpty());
}

}  // namespace
}  // namespace terravox
