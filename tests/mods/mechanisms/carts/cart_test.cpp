/*
 * Drives carts through a simulated world and checks how they are placed, pushed, braked, boarded,
 * stored and picked up again. The tests lay rails, put a cart down through Ann's client, start it
 * with a punch and then advance the world, because speed, acceleration and animation are read
 * after steps have run. `CartRideTest` uses a single-player world and `MultiplayerCartTest` a
 * shared one, where ownership and the idle timer matter. The last two tests build worlds of their
 * own, since they need other settings or storage on disk.
 */
#include "mods/mechanisms/carts/cart.hpp"

#include <numbers>

#include <fmt/format.h>

#include "platform/items/definitions/rail_connection.hpp"
#include "tests/mods/mechanisms/carts/cart_world.hpp"

namespace terravox {
namespace {

/// View yaw towards +x.
constexpr double towards_east = 3 * std::numbers::pi / 2;
// The line starts at the origin, so it has 41 rails, x = 0 to x = 40, and a cart slowed by
// friction comes to rest before its end.
constexpr NodePos track_end{40, 0, 0};

class CartRideTest : public CartTest {
 protected:
  // Ann looks along the track, so that her own punches push a cart towards +x and the tests can
  // compare the x component alone.
  CartRideTest() {
    lay({0, 0, 0}, track_end);
    ann.client().face(towards_east, 0);
  }

  // Writes to the first line only, x = 0 to 40. Rails that a test lays elsewhere keep the metadata
  // they had.
  void set_acceleration_text(std::string_view text) {
    NodeArea::between({0, 0, 0}, track_end).for_each([&](NodePos pos) {
      game.map.node_metadata_at(pos).meta_put_text("cart_acceleration", text);
    });
  }

  PlayerApi& bodies() { return world.mod<PlayerApi>(); }
};

// The first click has no rail at either position of the aim, so the item stays in hand. The second
// points at the ground below the track: the node under the pointer is no rail, but the one in
// front of the face is, and the cart lands there.
TEST_F(CartRideTest, ACartGoesOntoThePointedRailOrTheRailInFrontOfTheFaceAndNowhereElse) {
  ann.hold("carts:cart");
  ann.client().right_click(AimTarget::at_node({1, 0, 2}, {1, 1, 2}));
  EXPECT_EQ(ann.wielded(), "carts:cart");
  EXPECT_TRUE(world.entities("carts:cart").empty());

  EXPECT_TRUE(ann.client().right_click(AimTarget::at_node({1, -1, 0}, {1, 0, 0})));
  ASSERT_EQ(world.entities("carts:cart").size(), 1U);
  EXPECT_EQ(world.entities("carts:cart").front().obj_position(), (Vec3{1, 0, 0}));
  EXPECT_EQ(ann.count("carts:cart"), 0);
}

// The gain is 3 times the elapsed time divided by the tool's interval, with the quotient capped at
// 1. So 0.25 s of a 1 s interval gives 0.75, while 5 s of a 2 s interval would be 2.5 and still
// gives 3. Without an interval, one second is enough for the full 3.
TEST_F(CartRideTest, APlayersPunchAddsSpeedByTheTimeSinceHisLastPunch) {
  struct Case {
    double seconds_since_last_punch;
    std::optional<double> interval;
    double speed;
  };
  // An interval of 0 gives no finite strength, and the cart keeps its speed.
  for (const Case& punch : {Case{1, std::nullopt, 3}, Case{0.25, 1, 0.75}, Case{5, 2, 3}, Case{0, 0, 0}}) {
    Cart& cart = place_cart({0, 0, 0});
    const DigCapabilities tool{.cap_punch_interval = punch.interval};
    cart.handle_entity_punch(
        {.puncher = ann.handle(), .seconds_since_last_punch = punch.seconds_since_last_punch, .capabilities = &tool},
        0);
    world.step();
    EXPECT_DOUBLE_EQ(velocity(cart).x, punch.speed) << punch.seconds_since_last_punch;
    // Leaves the next round with one cart in the world, so the last entity that `place_cart` picks
    // is the new one.
    cart.entity_object_handle().obj_despawn();
  }
}

TEST_F(CartRideTest, RailsBrakeAndFrictionSetTheAccelerationAtEachNode) {
  struct Case {
    std::string_view rail_text;
    bool brake;
    double acceleration;
  };
  // The rail's number counts tenfold and the brake takes off 2: "0.5" gives 5, or 5 - 2 = 3 with
  // the brake held. The friction of 0.4 applies only where neither acts, so braking on a plain
  // rail gives -2 and not -2.4. Zero and text that is no number count as a plain rail.
  const Case cases[] = {
      {"", false, -0.4},   {"", true, -2},     {"0.5", false, 5},  {"0.5", true, 3},
      {"-0.3", false, -3}, {"-0.3", true, -5}, {"0", false, -0.4}, {"fast", false, -0.4},
  };
  for (const Case& rail : cases) {
    set_acceleration_text(rail.rail_text);
    Cart& cart = place_cart({0, 0, 0});
    if (rail.brake) {
      // The brake is the driver's backward key, so Ann has to board before holding it means
      // anything to the cart.
      ann.right_click(cart.entity_object_handle());
      ann.client().hold_keys({.backward = true});
    }
    nudge(cart);
    world.step();
    EXPECT_DOUBLE_EQ(cart.entity_object_handle().obj_acceleration().x, rail.acceleration) << rail.rail_text;
    ann.client().hold_keys({});
    cart.entity_object_handle().obj_despawn();
  }
}

// The plain rails from x = 41 to 120 give the cart room to run on after the powered stretch.
// Taking the maximum over all 40 steps checks both sides at once: the limit must be reached, and
// no single step may pass it.
TEST_F(CartRideTest, APoweredLineSpeedsACartUpToTwelveAndNoFurther) {
  lay({41, 0, 0}, {120, 0, 0});
  set_acceleration_text("0.5");
  Cart& cart = place_cart({0, 0, 0});
  nudge(cart);
  double fastest = 0;
  for (int step = 0; step < 40; ++step) {
    world.step();
    fastest = std::max(fastest, vector::length(velocity(cart)));
  }
  EXPECT_DOUBLE_EQ(fastest, Carts::speed_max);
}

TEST_F(CartRideTest, TheDriversOwnPunchCountsOnlyUpToEightNodesASecond) {
  Cart& cart = place_cart({0, 0, 0});
  ann.right_click(cart.entity_object_handle());
  for (const auto& [speed, pushed] : {std::pair{5.0, true}, std::pair{9.0, false}}) {
    cart.entity_object_handle().obj_set_velocity({speed, 0, 0});
    cart.handle_entity_punch({.puncher = ann.handle()}, 0);
    world.step();
    // The margin of 1 separates a punch from the small changes of one step: a push at speed 5 must
    // end above 6, while at 9 the cart must not pass 10.
    EXPECT_EQ(velocity(cart).x > speed + 1, pushed) << speed;
  }
}

// A cart at 3 nodes a second that loses 0.4 each second stops after 7.5 s and 11.25 nodes. That
// fits the run of 10 s, the bound of 10 and the length of the track. The further two seconds show
// that the deceleration ends with the motion instead of pushing the cart backwards.
TEST_F(CartRideTest, FrictionStopsACartRatherThanRollingItBack) {
  Cart& cart = place_cart({0, 0, 0});
  nudge(cart);
  world.run_for(10s);
  EXPECT_EQ(velocity(cart), Vec3{});
  const Vec3 stop = position(cart);
  EXPECT_GT(stop.x, 10);
  world.run_for(2s);
  EXPECT_EQ(position(cart), stop);
  EXPECT_TRUE(ann.heard("carts_cart_moving"));
}

TEST_F(CartRideTest, UphillTakesSpeedAndAHaltingRailStopsTheCart) {
  // Moves the second rail up by one node, so the cart at the origin has a rising rail ahead and
  // none on its own level.
  world.put({1, 0, 0}, "air");
  world.put({1, 1, 0}, "carts:rail");
  Cart& climber = place_cart({0, 0, 0});
  nudge(climber);
  world.step();
  // Climbing costs 2.1 on top of the ordinary friction of 0.4, which makes -2.5.
  EXPECT_DOUBLE_EQ(climber.entity_object_handle().obj_acceleration().x, -0.4 - 2.1);
  climber.entity_object_handle().obj_despawn();

  // This line lies two nodes to the side, away from the raised rail of the first half. The cart
  // must end exactly on the node marked "halt", although the rails go on to x = 10.
  lay({2, 0, 2}, {10, 0, 2});
  game.map.node_metadata_at({5, 0, 2}).meta_put_text("cart_acceleration", "halt");
  Cart& cart = place_cart({2, 0, 2});
  nudge(cart);
  world.run_for(3s);
  EXPECT_EQ(velocity(cart), Vec3{});
  EXPECT_EQ(position(cart), (Vec3{5, 0, 2}));
}

TEST_F(CartRideTest, OnASlopeTheCartTiltsAndTheRiderLeansWithIt) {
  world.put({1, 0, 0}, "air");
  world.put({1, 1, 0}, "carts:rail");
  Cart& cart = place_cart({0, 0, 0});
  ann.right_click(cart.entity_object_handle());
  nudge(cart);
  world.step();
  const ObjectHandle body = cart.entity_object_handle();
  EXPECT_DOUBLE_EQ(body.obj_heading(), 3 * std::numbers::pi / 2);
  EXPECT_EQ(body.obj_animation().frames, (FrameRange{2, 2}));
  // On level track the rider's offset is {0, -4, 0}; the climb adds the -8 in z.
  EXPECT_EQ(ann.handle().player_view().first_person_offset, (Vec3{0, -4, -8}));
}

TEST_F(CartRideTest, ADetectorRailLightsALampBesideItForAboutHalfASecond) {
  world.put({6, 0, 0}, "carts:detectorrail");
  world.put({6, 0, 1}, "bluestone_lamp:lightstone_off");
  Cart& cart = place_cart({0, 0, 0});
  nudge(cart);
  // The lamp stands next to the rail and is not wired in any other way, so its change shows that
  // the detector gave power. Waiting for the change, and not for a fixed time, makes the pulse
  // measurable from its start.
  ASSERT_TRUE(world.run_until([&] { return world.name_at({6, 0, 1}) == "bluestone_lamp:lightstone_on"; }, 5s));
  EXPECT_EQ(world.name_at({6, 0, 0}), "carts:detectorrail_on");
  world.run_for(0.3s);
  EXPECT_EQ(world.name_at({6, 0, 1}), "bluestone_lamp:lightstone_on");
  // At 0.3 s the lamp must still burn and at 0.9 s it must be dark, which leaves a tolerance
  // around the half second.
  world.run_for(0.6s);
  EXPECT_EQ(world.name_at({6, 0, 0}), "carts:detectorrail");
  EXPECT_EQ(world.name_at({6, 0, 1}), "bluestone_lamp:lightstone_off");
}

TEST_F(CartRideTest, ARightClickBoardsAndASecondOneOrAJumpLeaves) {
  Cart& cart = place_cart({0, 0, 0});
  ann.right_click(cart.entity_object_handle());
  EXPECT_EQ(cart.driver(), "ann");
  EXPECT_TRUE(bodies().player_attached(ann.handle()));
  EXPECT_EQ(ann.handle().player_view().first_person_offset, (Vec3{0, -4, 0}));
  // The seat, the driver and the view change at once, but the pose is checked after a short run of
  // the world.
  world.run_for(0.2s);
  EXPECT_EQ(bodies().get_animation(ann.handle()).animation, "sit");

  ann.right_click(cart.entity_object_handle());
  EXPECT_EQ(cart.driver(), "");
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
  EXPECT_EQ(ann.handle().player_view().first_person_offset, Vec3{});

  ann.right_click(cart.entity_object_handle());
  ann.client().hold_keys({.jump = true});
  // A click is handled immediately, while the jump key is a held state that the cart reads in its
  // step. Without this step the driver would still be aboard.
  world.step();
  EXPECT_EQ(cart.driver(), "");
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
  EXPECT_EQ(ann.handle().obj_attachment_parent(), ObjectHandle{});
}

TEST_F(CartRideTest, APlayerWhoSitsElsewhereCannotTakeTheCart) {
  Cart& cart = place_cart({0, 0, 0});
  // Sets just the flag, as another seat would, without attaching Ann to anything. The empty
  // attachment parent afterwards therefore shows that the cart refused her.
  bodies().set_player_attached(ann.handle(), true);
  ann.right_click(cart.entity_object_handle());
  EXPECT_EQ(cart.driver(), "");
  EXPECT_EQ(ann.handle().obj_attachment_parent(), ObjectHandle{});
}

TEST_F(CartRideTest, TheOwnersSneakPunchGivesBackOneCartAndLetsTheDriverOff) {
  Cart& cart = place_cart({0, 0, 0});
  ann.right_click(cart.entity_object_handle());
  // Kept apart from `cart`, because the second punch comes when the first may already have taken
  // the entity away.
  const ObjectHandle handle = cart.entity_object_handle();
  ann.client().hold_keys({.sneak = true});
  // Two punches arrive before the world steps, and the cart must still be given back once.
  // `carts_in_world` adds placed, held and dropped carts, so a total of 1 rules out both a
  // duplicate and a cart left on the rail.
  ann.punch(handle);
  ann.punch(handle);
  world.step();
  EXPECT_EQ(ann.count("carts:cart"), 1);
  EXPECT_EQ(carts_in_world(ann), 1);
  EXPECT_FALSE(bodies().player_attached(ann.handle()));
  EXPECT_EQ(ann.handle().player_view().first_person_offset, Vec3{});
}

TEST_F(CartRideTest, ThePunchedCartLoadsTheItemsBesideItAndDropsThemWhereItIsTaken) {
  Cart& cart = place_cart({0, 0, 0});
  // The stick lies half a node from the cart. The item is attached by the step after the punch,
  // and the cart is its attachment parent from then on.
  const ObjectHandle stick = game.objects.drop_item_at({0.5, 0, 0}, world.pile("default:stick"));
  nudge(cart);
  world.step();
  EXPECT_EQ(stick.obj_attachment_parent(), cart.entity_object_handle());
  world.run_for(1s);
  ann.client().hold_keys({.sneak = true});
  // The cart has rolled on for a second, so Ann is moved next to where it is now before she
  // punches it.
  ann.go(nearest_node(position(cart)) + NodePos{0, 0, 1});
  ann.punch(cart.entity_object_handle());
  EXPECT_EQ(stick.obj_attachment_parent(), ObjectHandle{});
}

TEST_F(CartRideTest, StoredStateComesBackAndAnythingElseLeavesTheCartAsNew) {
  const int rail_type = rail_connect_group_id("rail");
  // Spawned at x = 7.4 with a stored `old_pos` of 6: the stored position wins, and the cart stands
  // at x = 6.
  const ObjectHandle stored = game.objects.spawn_entity(
      {7.4, 0, 0}, "carts:cart",
      fmt::format(R"(return {{railtype={},old_dir={{x=-1,y=0,z=0}},old_pos={{x=6,y=0,z=0}},owner="bob",age=2}})",
                  rail_type));
  const Cart& cart = *stored.entity_as<Cart>();
  EXPECT_EQ(stored.obj_position(), (Vec3{6, 0, 0}));
  EXPECT_EQ(cart.old_dir(), (RailDirection{-1, 0, 0}));
  EXPECT_EQ(cart.railtype(), rail_type);
  // Round trip: a cart built from a snapshot must write the same text again, even though it is
  // spawned at another place.
  EXPECT_EQ(game.objects.spawn_entity({9, 0, 0}, "carts:cart", cart.snapshot_static_data())
                .entity_as<Cart>()
                ->snapshot_static_data(),
            cart.snapshot_static_data());

  // Three ways to be unusable: text that returns nothing, a value that is no table, and a
  // direction with a fraction. Each one gives the starting direction +x and no rail type.
  for (const std::string_view data : {"{old_dir={x=-1,y=0,z=0}}", "return 7", "return {old_dir={x=0.5,y=0,z=1}}"}) {
    const Cart& fresh = *game.objects.spawn_entity({9, 0, 0}, "carts:cart", data).entity_as<Cart>();
    EXPECT_EQ(fresh.old_dir(), (RailDirection{1, 0, 0})) << data;
    EXPECT_EQ(fresh.railtype(), std::nullopt) << data;
  }
}

// The run of 200 s is longer than the 180 s or so after which an empty cart turns into an item in
// a multiplayer game.
TEST_F(CartRideTest, AnEmptyCartStaysInAGameOfOnePlayer) {
  place_cart({0, 0, 0});
  world.run_for(200s);
  EXPECT_EQ(world.entities("carts:cart").size(), 1U);
}

class MultiplayerCartTest : public CartTest {
 protected:
  // Ann's view is not turned here as in `CartRideTest`, so a test that needs the cart to move uses
  // `nudge` instead of her punch.
  MultiplayerCartTest() : CartTest(true) { lay({0, 0, 0}, track_end); }
};

TEST_F(MultiplayerCartTest, OnlyTheOwnerPicksUpHisCart) {
  TestPlayer& bob = world.join("bob");
  bob.go(west);
  Cart& cart = place_cart({0, 0, 0});
  bob.client().hold_keys({.sneak = true});
  bob.punch(cart.entity_object_handle());
  EXPECT_THAT(bob.chat(), testing::Contains("You cannot pick up a Cart! Owned by ann"));
  EXPECT_EQ(world.entities("carts:cart").size(), 1U);
  EXPECT_EQ(bob.count("carts:cart"), 0);
}

TEST_F(MultiplayerCartTest, ADriverWhoLeavesTheGameFreesTheCart) {
  TestPlayer& bob = world.join("bob");
  bob.go(west);
  Cart& cart = place_cart({0, 0, 0});
  bob.right_click(cart.entity_object_handle());
  EXPECT_EQ(cart.driver(), "bob");
  // Bob never gets off by himself. The driver's name must be cleared by his leaving, or Ann's
  // click below could not make her the driver.
  bob.leave();
  EXPECT_EQ(cart.driver(), "");
  ann.right_click(cart.entity_object_handle());
  EXPECT_EQ(cart.driver(), "ann");
}

// The two runs place the limit between 179 and 181 seconds. A cart stored with an age of 181 is
// past it already and goes in its first step, which brings the count of items to 2.
TEST_F(MultiplayerCartTest, AnEmptyCartLeftAloneTurnsIntoOneItemAndTheStoredTimeCounts) {
  place_cart({0, 0, 0});
  world.run_for(179s);
  EXPECT_EQ(world.entities("carts:cart").size(), 1U);
  world.run_for(2s);
  EXPECT_TRUE(world.entities("carts:cart").empty());
  EXPECT_EQ(carts_in_world(ann), 1);

  game.objects.spawn_entity({3, 0, 0}, "carts:cart", "return {age=181}");
  world.step();
  EXPECT_TRUE(world.entities("carts:cart").empty());
  EXPECT_EQ(carts_in_world(ann), 2);
}

// The stick lies within loading distance and the nudge takes it aboard. After 200 s, past the
// limit for empty carts, the cart must still be there.
TEST_F(MultiplayerCartTest, ACartThatCarriesItemsIsNeverDroppedByTheTimer) {
  Cart& cart = place_cart({0, 0, 0});
  game.objects.drop_item_at({0, 0, 0.5}, world.pile("default:stick"));
  nudge(cart);
  world.run_for(200s);
  EXPECT_EQ(world.entities("carts:cart").size(), 1U);
}

TEST(CartPlacingTest, OnlyACreativePlayerInAGameOfHisOwnKeepsTheCartItem) {
  for (const bool multiplayer : {false, true}) {
    TestWorld world({.mods = load_carts, .settings = {{"creative_mode", "true"}}, .multiplayer = multiplayer});
    TestPlayer& ann = world.join("ann");
    world.put({0, 0, 2}, "carts:rail");
    ann.hold("carts:cart");
    ann.client().right_click(AimTarget::at_node({0, 0, 2}, {0, 1, 2}));
    EXPECT_EQ(world.entities("carts:cart").size(), 1U);
    // Creative mode alone is not enough: in the multiplayer round the item is used up. Ann thus
    // reaches the pick-up below with one cart in the first round and none in the second, and has
    // to end with one in both.
    EXPECT_EQ(ann.count("carts:cart"), multiplayer ? 0 : 1) << multiplayer;

    // Picking it up gives no second one to a creative player who still has one.
    ann.client().hold_keys({.sneak = true});
    ann.punch(world.entities("carts:cart").front());
    EXPECT_EQ(ann.count("carts:cart"), 1);
  }
}

// The restart drops the loaded blocks, and nobody joins near x = 3000. The assertion makes sure of
// this precondition, since a block that was still loaded would prove nothing about reading from
// storage.
TEST(RailReadingTest, ARailInABlockThatIsNotLoadedIsReadFromTheStoredBlock) {
  TestWorld world({.mods = load_carts, .on_disk = true});
  constexpr NodePos far_rail{3000, 0, 0};
  world.put(far_rail, "carts:rail");
  world.restart();
  ASSERT_TRUE(world.map().read_node(far_rail).is_ignore());
  EXPECT_TRUE(world.mod<Carts>().track.is_rail(far_rail));
}

}  // namespace
}  // namespace terravox
