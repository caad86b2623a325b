/*
 * Has ann eat food and throw things in a test world, and checks her health, her hand, the sounds
 * and where a flight ends. The eating tests go through the use handler of an item, which heals,
 * makes crumbs and may leave something behind. The throwing tests gather each reported impact in a
 * list, so they can also tell that a flight ended without one.
 */
#include "builtin/game/entities/throwing.hpp"
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/registration.hpp"
#include "tests/builtin/item_play.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void define_content(Game& game) {
  game.items.define_craft_item("test:apple", {.icon_texture = "apple.png", .handle_use = make_eat_handler(2)});
  game.items.define_craft_item(
      "test:soup", {.item_sounds = {.eat_sound = SoundSpec{"slurp"}}, .handle_use = make_eat_handler(1, "test:bowl")});
  game.items.define_craft_item("test:bowl", {});
  define_entity(game, "test:arrow", {});
}

class EatingTest : public testing::Test, protected ItemPlay {
 protected:
  EatingTest() : ItemPlay(define_content) {}
};

TEST_F(EatingTest, TheLastAppleHealsSoundsAndCrumbles) {
  ann.handle().obj_set_health(15);
  ann.hold("test:apple");
  ann.use();
  EXPECT_EQ(ann.handle().obj_health(), 17);
  EXPECT_EQ(ann.wielded(), "");
  EXPECT_TRUE(ann.heard("player_eat"));
  EXPECT_TRUE(std::ranges::any_of(ann.events, [](const ClientEvent& event) {
    const auto* crumbs = std::get_if<EmitterStarted>(&event);
    // The crumbs take their texture from the icon of the item.
    return crumbs && crumbs->emitter.particle_count == 20 && crumbs->emitter.particle_texture == "apple.png";
  }));
}

TEST_F(EatingTest, TheBowlGoesToTheGroundTheInventoryOrTheHand) {
  // With all slots taken the first bowl falls to the ground. The slot freed below takes the
  // second, and the last soup leaves the hand empty for the third.
  ann.inventory().inv_replace_list("main", std::vector(36, world.pile("fixture:pick")));
  ann.hold("test:soup 3");
  ann.use();
  EXPECT_THAT(world.dropped_items(), ElementsAre("test:bowl"));
  EXPECT_TRUE(ann.heard("slurp"));

  ann.inventory().inv_set_slot("main", 7, {});
  ann.use();
  EXPECT_EQ(ann.slot("main", 7), "test:bowl");
  ann.use();
  EXPECT_EQ(ann.wielded(), "test:bowl");
}

TEST_F(EatingTest, AnEatHandlerTakesOver) {
  // A handler that returns a pile ends the meal there, so the apple is neither used up nor heals.
  game().handlers.add_item_eat_handler([](const Meal&, ItemPile& pile, auto&&...) -> PileResult { return pile; });
  ann.handle().obj_set_health(15);
  ann.hold("test:apple");
  ann.use();
  EXPECT_EQ(ann.handle().obj_health(), 15);
  EXPECT_EQ(ann.wielded(), "test:apple");
}

class ThrowingTest : public testing::Test, protected ItemPlay {
 protected:
  // Facing this way makes a throw go level along z.
  ThrowingTest() : ItemPlay(define_content, {.multiplayer = true, .on_disk = true}) { ann.client().face(0, 0); }

  ObjectHandle launch(std::string_view name, ThrowOptions options = {}) {
    // Replaces any `on_impact` that the caller has set.
    options.on_impact = [this](Game&, const Impact& impact) { impacts.push_back(impact); };
    return throw_item(game(), name, ann.handle(), options);
  }

  std::vector<Impact> impacts;
};

TEST_F(ThrowingTest, AThrowPassesItsThrowerItselfAndItemsAndHitsAnotherPlayer) {
  TestPlayer& bob = world.join("bob");
  bob.go({0, 0, 8});
  // Lies in the path between ann and bob, and the flight must pass it.
  game().objects.drop_item_at({0, 1, 4}, world.pile("test:bowl"));

  // The first name is an item and the second an entity type; both can be thrown.
  for (const std::string_view name : {"test:apple", "test:arrow"}) {
    SCOPED_TRACE(name);
    impacts.clear();
    const ObjectHandle thrown = launch(name);
    EXPECT_EQ(thrown.obj_position(), (Vec3{0, 1, 0}));
    EXPECT_EQ(thrown.obj_velocity(), (Vec3{0, 0, 19}));
    world.run_for(1s);
    ASSERT_EQ(impacts.size(), 1U);
    EXPECT_EQ(impacts[0].hit_object, bob.handle());
    EXPECT_EQ(impacts[0].thrower, ann.handle());
    EXPECT_FALSE(thrown);
  }
  EXPECT_FALSE(launch("test:nothing"));
}

TEST_F(ThrowingTest, AThrowEndsShortOfAWallAlsoWhenTheThrowerHasLeft) {
  world.join("bob").go({9, 0, 0});
  world.fill({{0, 0, 6}, {0, 2, 6}}, "fixture:glass");
  launch("test:apple");
  ann.leave();
  world.run_for(1s);
  ASSERT_EQ(impacts.size(), 1U);
  EXPECT_FALSE(impacts[0].thrower);
  EXPECT_FALSE(impacts[0].hit_object);
  // The wall stands at z 6, and the reported position lies in front of it.
  EXPECT_NEAR(impacts[0].position.z, 4.5, 0.05);
}

TEST_F(ThrowingTest, AFlightEndsAfterTwentySecondsOrWithARestart) {
  const ObjectHandle hovering = launch("test:apple", {.speed = 0});
  // Without speed or gravity it meets nothing, so only the time limit can end the flight.
  hovering.obj_set_acceleration({});
  world.run_for(19.9s);
  EXPECT_TRUE(hovering);
  world.run_for(0.2s);
  EXPECT_FALSE(hovering);

  launch("test:apple");
  world.restart();
  world.join("ann");
  EXPECT_THAT(world.entities(thrown_item_type), IsEmpty());
  // Neither the time limit nor the restart counts as an impact.
  EXPECT_THAT(impacts, IsEmpty());
}

}  // namespace
}  // namespace terravox
