/*
 * Exercises entities inside a running test world, from spawning and searching to storage, riding,
 * punches and failing callbacks, and ends with the punch arithmetic on its own. A probe writes its
 * callbacks into the fixture's diary, and the static data it is spawned with decides how it
 * behaves: "doomed", "faulty", "tough" and "unwritable" each switch on one reaction. The tests
 * compare the diary as an exact sequence, so a callback too many, too few or out of order fails
 * them. Because a spawn writes to the diary as well, several tests clear it once their scene is
 * set up.
 */
#include <limits>
#include <numbers>

#include <gmock/gmock.h>

#include "builtin/game/registration.hpp"
#include "platform/objects/objects.hpp"
#include "platform/storage/world_store.hpp"
#include "support/geometry/position_text.hpp"
#include "support/random.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what happens to it.
class Probe final : public Entity {
 public:
  // Keeps references to both arguments, so the game and the diary must outlive the probe.
  Probe(Game& game, std::vector<std::string>& diary) : game_(game), diary_(diary) {}

  // The diary entry comes first, so an activation that ends in a despawn is still on record.
  // Despawning from in here makes the spawn return an empty handle.
  void handle_activate(std::string_view static_data, double seconds_stored) override {
    diary_.push_back(fmt::format("activate {}", static_data));
    data = static_data;
    waited = seconds_stored;
    // The object must already be in the search index while it activates. A radius of zero still
    // finds it, since a distance equal to the radius counts as inside.
    EXPECT_THAT(game_.objects.nearby_objects(entity_object_handle().obj_position(), 0),
                testing::Contains(entity_object_handle()));
    if (data == "doomed") entity_object_handle().obj_despawn();
  }

  void handle_step(double /*seconds*/) override {
    if (data == "faulty") throw std::runtime_error("out of order");
  }

  // Returning true takes the punch over, so the strike does no damage of its own.
  bool handle_entity_punch(const Punch& /*punch*/, int /*damage*/) override { return data == "tough"; }

  // Reads the child as a player, so a scene may let only players leave a probe. The child's handle
  // must still resolve at this moment, even when the player is leaving the game.
  void handle_child_detached(ObjectHandle child) override {
    diary_.push_back(fmt::format("{} lost {}", data, child.as_player().player_login_name()));
  }

  void handle_deactivate() override { diary_.push_back("deactivate"); }
  // Taken by checkpoints. It is const and leaves the diary alone, which is how a test can tell a
  // checkpoint from a real save.
  std::string snapshot_static_data() const override {
    if (data == "unwritable") throw std::runtime_error("out of words");
    return data;
  }

  // Runs after a spawn that succeeds and again before the entity leaves with its block, and leaves
  // a mark in the diary each time.
  std::string save_static_data() override {
    diary_.push_back("save");
    return data;
  }

  std::string data;
  // Seconds spent in storage, as told at activation.
  double waited = 0;

 private:
  Game& game_;
  std::vector<std::string>& diary_;
};

/// Looked for by its own kind, as the piles that merge are.
class Kin final : public Entity {
 public:
  // Opts in to the record of changes that has_kin_changed_near reads; a probe does not, so its
  // changes go unnoticed there.
  bool is_sought_by_kin() const override { return true; }
};

/// More than a checkpoint writes in one share, so that it takes the shares side by side.
constexpr int crowd_size = 500;

// Fills rows of 25 along x, one node apart: index 27 lands on (2, 0, 1), and 500 places cover x
// from 0 to 24 and z from 0 to 19. No two indices share a place.
Vec3 crowd_place(int index) {
  constexpr int row = 25;
  return {static_cast<double>(index % row), 0, static_cast<double>(index / row)};
}

class EntityTest : public testing::Test {
 protected:
  Objects& objects() { return world.game().objects; }

  ObjectHandle spawn(Vec3 position, std::string_view data = "") {
    return objects().spawn_entity(position, "lab:probe", data);
  }
  ObjectHandle spawn_kin(Vec3 position) { return objects().spawn_entity(position, "lab:kin"); }

  // Runs again whenever the world restarts with these mods, so probes made after a restart write
  // into the same diary. The name "lab" is what the error tests look for in the log.
  void load_mods(ModLoader& mods) {
    load_fixture_mod(mods);
    mods.load("lab", [this](Game& game) {
      define_entity(game, "lab:probe",
                    {.make_entity = [this](Game& owner) { return std::make_unique<Probe>(owner, diary); }});
      define_entity(game, "lab:kin", {.make_entity = [](Game&) { return std::make_unique<Kin>(); }});
    });
  }

  // Must be declared before the world, whose probes hold a reference to it: members are destroyed
  // in reverse order, so the diary goes last.
  std::vector<std::string> diary;
  TestWorld world{{.mods = [this](ModLoader& mods) { load_mods(mods); }, .multiplayer = true, .on_disk = true}};
  // Belongs to the first run of the world. Tests that restart join "ann" anew instead of using
  // this reference again.
  TestPlayer& ann = world.join("ann");
};

// The diary tells how far each spawn got. The doomed probe is activated and deactivated but never
// saved, while the position out of range and the unknown name fail before any callback, so they
// leave no entry.
TEST_F(EntityTest, SpawningActivatesAndSavesOnceOrGivesNothing) {
  EXPECT_TRUE(spawn({5, 0, 0}, "a"));
  EXPECT_FALSE(spawn({5, 0, 0}, "doomed"));
  EXPECT_FALSE(spawn({40000, 0, 0}));
  EXPECT_FALSE(objects().spawn_entity({}, "lab:missing"));
  EXPECT_THAT(diary, ElementsAre("activate a", "save", "activate doomed", "deactivate"));
}

TEST_F(EntityTest, AHandleStaysDeadWhenItsSlotIsUsedAgain) {
  const ObjectHandle first = spawn({5, 0, 0});
  first.obj_despawn();
  EXPECT_THAT(objects().nearby_objects({5, 0, 0}, 1), IsEmpty());
  EXPECT_THAT(objects().live_entity_tables(), IsEmpty());
  EXPECT_FALSE(objects().find_by_serial(first.id().serial));

  // A step passes between the despawn and the next spawn. The assertion on the slots then makes
  // sure that the slot really is shared; without that, the rest would prove nothing about stale
  // handles.
  world.step();
  const ObjectHandle second = spawn({5, 0, 0});
  ASSERT_EQ(second.id().slot, first.id().slot);
  // Both calls go through the dead handle and must not reach the new occupant of the slot. The
  // placement at NaN goes through the live one and must leave its position as it was.
  first.obj_place_at({});
  first.obj_despawn();
  second.obj_place_at({std::numeric_limits<double>::quiet_NaN(), 0, 0});
  EXPECT_EQ(first.obj_position(), nowhere);
  EXPECT_EQ(second.obj_position(), (Vec3{5, 0, 0}));
  EXPECT_EQ(objects().find_by_serial(second.id().serial), second);
}

// Compares the search with a plain scan over the same objects. The vectors are compared in order,
// so results must also come in the order of spawning, with the player first.
TEST_F(EntityTest, SearchesOfAnyRadiusAgreeWithLookingAtEveryone) {
  SeededRandom random(7);
  const auto anywhere = [&] {
    Vec3 position;
    // Whole coordinates make distances that equal a radius likely: an offset of (2, 2, 1) is
    // exactly 3 long. Such an object must be found.
    for (double* coordinate : {&position.x, &position.y, &position.z}) *coordinate = random.random_int_between(-9, 9);
    return position;
  };
  std::vector<ObjectHandle> everyone{ann.handle()};
  for (int count = 0; count < 400; ++count) everyone.push_back(spawn(anywhere()));
  // Moves come before removals, so the index has to follow objects that change cells and then
  // vanish.
  for (const ObjectHandle object : everyone) {
    if (random.one_in(2)) object.obj_place_at(anywhere());
    if (random.one_in(5)) object.obj_despawn();
  }

  for (const double radius : {0.0, 2.0, 3.0, 12.0, 1e9}) {
    const Vec3 center = anywhere();
    std::vector<ObjectHandle> expected = everyone;
    std::erase_if(expected, [&](ObjectHandle object) {
      return !object || vector::distance(object.obj_position(), center) > radius;
    });
    EXPECT_EQ(objects().nearby_objects(center, radius), expected) << radius;
  }
}

// The player, the dropped item and the probe share one place, so distance cannot tell them apart
// and the class alone must.
TEST_F(EntityTest, ASearchByClassLeavesOutPlayersAndOtherEntities) {
  ann.go({5, 0, 0});
  const ObjectHandle probe = spawn({5, 0, 0});
  ASSERT_TRUE(objects().drop_item_at({5, 0, 0}, world.pile("fixture:stone")));
  EXPECT_THAT(objects().nearby_entities_of<Probe>({5, 0, 0}, 0.5), ElementsAre(probe));
}

TEST_F(EntityTest, ADisplayShowsItsFrontTexture) {
  const ObjectHandle probe = spawn({5, 0, 0});
  probe.obj_apply_properties([](ObjectProperties& properties) { properties.ent_textures = {}; });
  EXPECT_EQ(probe.obj_entity_table()->front_texture(), "");
  probe.obj_apply_properties([](ObjectProperties& properties) { properties.ent_textures = {"front.png", "back.png"}; });
  EXPECT_EQ(probe.obj_entity_table()->front_texture(), "front.png");
}

// The cases build on each other: the stranger is at x = -20 from the first case on, arrives here
// later, and the resident's despawn has to come last.
TEST_F(EntityTest, ChangesAmongKinNearAPlaceAreToldThereAndNowhereElse) {
  const Vec3 here{5, 0, 0};
  const ObjectHandle resident = spawn_kin(here);
  const ObjectHandle stranger = spawn_kin({-30, 0, 0});
  // Notes the change counter, makes the change, then asks whether kin changed within half a node
  // since that count.
  const auto is_told_here = [&](auto change) {
    const std::uint64_t before = objects().object_change_count();
    change();
    return objects().has_kin_changed_near(here, 0.5, before);
  };
  EXPECT_FALSE(is_told_here([&] { stranger.obj_place_at({-20, 0, 0}); }));
  EXPECT_FALSE(is_told_here([&] { spawn_kin({-20, 0, 3}); }));
  // Placing an object where it already stands is no change, whereas a shift of 0.1 below is one.
  EXPECT_FALSE(is_told_here([&] { resident.obj_place_at(here); }));
  EXPECT_FALSE(is_told_here([&] { spawn(here).obj_mark_changed(); }));
  EXPECT_TRUE(is_told_here([&] { resident.obj_mark_changed(); }));
  EXPECT_TRUE(is_told_here([&] { resident.obj_place_at(here + Vec3{0.1, 0, 0}); }));
  EXPECT_TRUE(is_told_here([&] { stranger.obj_place_at(here); }));
  EXPECT_TRUE(is_told_here([&] { spawn_kin(here); }));
  EXPECT_TRUE(is_told_here([&] { resident.obj_despawn(); }));
}

TEST_F(EntityTest, AChangeAmongKinNearAPlaceIsToldStillAfterManyCellsFarAwayFilled) {
  const Vec3 here{5, 0, 0};
  const ObjectHandle resident = spawn_kin(here);
  const std::uint64_t before = objects().object_change_count();
  resident.obj_mark_changed();
  const std::uint64_t after_the_change = objects().object_change_count();
  // Spreads 600 kin over cells far away, 30 to a row and 4 nodes apart: cell 31 goes to (-104, 0,
  // 4). They must neither push out the older change near the resident nor be taken for a change
  // there.
  for (int cell = 0; cell < 600; ++cell) spawn_kin({-100.0 - 4 * (cell % 30), 0, 4.0 * (cell / 30)});

  EXPECT_TRUE(objects().has_kin_changed_near(here, 0.5, before));
  EXPECT_FALSE(objects().has_kin_changed_near(here, 0.5, after_the_change));
}

TEST_F(EntityTest, AnEntityWaitsInItsBlockWhileNobodyIsNear) {
  const ObjectHandle probe = spawn({5, 0, 0}, "a");
  probe.obj_set_heading(7);
  probe.obj_set_velocity({0, 0.01, 0});
  probe.obj_set_health(3);
  // This neighbour is not saved with the map, so it adds a "deactivate" without a "save" to the
  // diary and never comes back.
  spawn({6, 0, 0}).obj_apply_properties([](ObjectProperties& body) { body.ent_saved_with_map = false; });
  diary.clear();

  ann.go({500, 0, 0});
  // The handle dies when the block is put away, which starts the wait that the probe is later told
  // about.
  ASSERT_TRUE(world.run_until([&] { return !probe; }, 10s));
  world.run_for(4s);
  ann.go({0, 0, 0});
  EXPECT_THAT(diary, ElementsAre("save", "deactivate", "deactivate", "activate a"));

  // The old handle stays dead after the return, so the probe has to be looked up afresh.
  const ObjectHandle back = world.entities("lab:probe").at(0);
  EXPECT_NEAR(back.entity_as<Probe>()->waited, 4, 0.2);
  EXPECT_EQ(back.obj_heading(), 7);
  EXPECT_EQ(back.obj_velocity(), (Vec3{0, 0.01, 0}));
  EXPECT_EQ(back.obj_health(), 3);
}

// The diary is not cleared after the checkpoint, so its single entry at the end also shows that
// the crash ran no save or deactivation.
TEST_F(EntityTest, ACheckpointKeepsItWithoutTouchingItAndAMissingModDoesNotLoseIt) {
  spawn({5, 0, 0}, "a");
  diary.clear();
  world.game().server.checkpoint();
  EXPECT_THAT(diary, IsEmpty());

  world.crash_and_restart();
  // Here the world runs without "lab" while the player stands near the stored probe. Its record
  // has to survive being loaded with nobody to make the entity.
  world.restart([](WorldOptions& options) { options.mods = load_fixture_mod; });
  world.join("ann");
  world.run_for(1s);
  world.restart([this](WorldOptions& options) { options.mods = [this](ModLoader& mods) { load_mods(mods); }; });
  world.join("ann");
  EXPECT_THAT(diary, ElementsAre("activate a"));
}

TEST_F(EntityTest, ACheckpointOfACrowdKeepsEachOfItWhereItWas) {
  std::vector<std::string> crowd;
  for (int index = 0; index < crowd_size; ++index) {
    crowd.push_back(format_position(crowd_place(index)));
    // Each probe carries its own position as text, so a record that gets mixed up with another
    // after loading shows as a mismatch between data and place.
    spawn(crowd_place(index), crowd.back());
  }
  world.game().server.checkpoint();

  world.crash_and_restart();
  world.join("ann");
  world.run_for(1s);
  std::vector<std::string> back;
  for (const ObjectHandle probe : world.entities("lab:probe")) {
    back.push_back(probe.entity_as<Probe>()->data);
    EXPECT_EQ(back.back(), format_position(probe.obj_position()));
  }
  EXPECT_THAT(back, testing::UnorderedElementsAreArray(crowd));
}

/// The blocks that the checkpoint found changed count as stored from then on, and may go before the next one.
TEST_F(EntityTest, AWriterThatFailsInACheckpointNamesItsModAndTheChangedBlocksAreStillStored) {
  const NodePos far_away{200, 0, 0};
  world.put(far_away, "fixture:chest");
  world.map().node_metadata_at(far_away).meta_put_text("note", "kept");
  WorldStore& store = world.game().platform.store;
  const std::string key = fmt::format("{},0,0", BlockPos::of(far_away).x);
  // Nothing of the far block is stored yet, so finding it after the failed checkpoint proves that
  // this checkpoint wrote it.
  ASSERT_FALSE(store.read(RecordKind::block_contents, key));

  // The failing probe is number 300 of 500, well inside the crowd, at (0, 0, 12).
  for (int index = 0; index < crowd_size; ++index) spawn(crowd_place(index), index == 300 ? "unwritable" : "");
  EXPECT_FALSE(world.game().server.run_guarded([&] { world.game().server.checkpoint(); }));
  EXPECT_TRUE(world.logged("Error in mod \"lab\": out of words"));
  EXPECT_TRUE(store.read(RecordKind::block_contents, key));
}

TEST_F(EntityTest, AQuickClearAlsoReachesBlocksThatLoadLater) {
  spawn({5, 0, 0});
  ann.go({500, 0, 0});
  world.restart();
  world.join("ann");
  world.run_for(1s);
  spawn({500, 0, 0});

  // The first probe lies in a stored block at this time, out of reach of a sweep over live
  // objects. The clear must be remembered through the restart and applied when that block loads.
  objects().clear_all_objects(ClearMode::quick);
  EXPECT_THAT(world.entities("lab:probe"), IsEmpty());
  world.restart();
  world.join("ann").go({0, 0, 0});
  EXPECT_THAT(world.entities("lab:probe"), IsEmpty());
}

TEST_F(EntityTest, ARiderIsCarriedAndItsMountHearsWhenItLeaves) {
  const ObjectHandle cart = spawn({0, 5, 0}, "cart");
  const ObjectHandle boat = spawn({0, 0, 0}, "boat");
  diary.clear();
  ann.handle().obj_attach_to(boat);
  // Changing mounts leaves the first one, so the boat is told at once. The cart's attempt to ride
  // its own rider would close a loop and is refused.
  ann.handle().obj_attach_to(cart, {.offset = {0, 5, 10}});
  cart.obj_attach_to(ann.handle());
  EXPECT_FALSE(cart.obj_attachment_parent());

  cart.obj_set_heading(std::numbers::pi / 2);
  cart.obj_set_velocity({0, 0, 2});
  world.run_for(1s);
  // The cart has moved to (0, 5, 2). Offsets count in tenths of a node, so the seat is 0.5 up and
  // 1 ahead, and the quarter turn swings ahead to -x: (-1, 5.5, 2).
  EXPECT_NEAR(vector::distance(ann.handle().obj_position(), {-1, 5.5, 2}), 0, 1e-9);

  // The mount hears of its rider before its own deactivation, as the order in the diary shows.
  cart.obj_despawn();
  EXPECT_FALSE(ann.handle().obj_attachment_parent());
  ann.handle().obj_attach_to(boat);
  ann.leave();
  EXPECT_THAT(diary, ElementsAre("boat lost ann", "cart lost ann", "deactivate", "boat lost ann"));
}

// The club takes 6 from the soft probe's 10 and from the player's 20. A second blow exceeds the 4
// left and removes the probe, which kills its handle.
TEST_F(EntityTest, PunchesKillUnlessTheHandlerTakesThem) {
  const DigCapabilities club{.cap_damage_groups = {{"fleshy", 6}}};
  const ObjectHandle soft = spawn({5, 0, 0});
  const ObjectHandle tough = spawn({5, 0, 0}, "tough");
  EXPECT_GT(soft.obj_strike({.capabilities = &club}), 0);
  EXPECT_EQ(tough.obj_strike({.capabilities = &club}), 0);
  ann.handle().obj_strike({.capabilities = &club});
  EXPECT_EQ(soft.obj_health(), 4);
  EXPECT_EQ(tough.obj_health(), 10);
  EXPECT_EQ(ann.handle().obj_health(), 14);

  soft.obj_strike({.capabilities = &club});
  EXPECT_FALSE(soft);
}

TEST_F(EntityTest, AnErrorInAStepNamesTheEntitysMod) {
  spawn({5, 0, 0}, "faulty");
  // The guard catches what the step throws and leaves the server marked as failed, so the test can
  // go on to read the log.
  world.game().server.run_guarded([this] { world.game().server.step(); });
  EXPECT_TRUE(world.game().server.has_failed());
  const auto error = std::ranges::find(world.log(), LogLevel::error, &TestWorld::LogLine::level);
  ASSERT_NE(error, world.log().end());
  EXPECT_THAT(error->text, testing::HasSubstr("lab"));
}

TEST(PunchEffect, FollowsForceArmorAndUses) {
  struct Case {
    double seconds;
    double interval;
    int uses;
    ArmorRatings armor;
    PunchEffect expected;
  };
  // Armor ratings are percentages let through, and a group without a rating does nothing. A pause
  // beyond the interval counts as full force, half of it halves damage and wear, and an interval
  // of 0 is full force too. The third case gives 8 + 2 * 50% = 9, the fourth 8 * 39.5% = 3.16,
  // rounded to 3, and the fifth -0.36 + 2 = 1.64, rounded to 2. Zero uses mean no wear, and an
  // immortal target causes neither.
  const Case cases[] = {
      {9, 1, 16, {{"fleshy", 100}}, {8, 4096}},
      {0.5, 1, 16, {{"fleshy", 100}}, {4, 2048}},
      {0, 0, 0, {{"fleshy", 100}, {"fire", 50}}, {9, 0}},
      {9, 1, 0, {{"fleshy", 39.5}}, {3, 0}},
      {9, 1, 0, {{"fleshy", -4.5}, {"fire", 100}}, {2, 0}},
      {9, 1, 16, {{"fleshy", 100}, {armor_immortal, 1}}, {0, 0}},
  };
  // Must bind by reference: the case number in the messages is the distance of the entry from the
  // start of the array.
  for (const Case& entry : cases) {
    const DigCapabilities sword{.cap_punch_interval = entry.interval,
                                .cap_damage_groups = {{"fleshy", 8}, {"fire", 2}},
                                .cap_punch_uses = entry.uses};
    const PunchEffect effect =
        punch_effect({.seconds_since_last_punch = entry.seconds, .capabilities = &sword}, entry.armor);
    EXPECT_EQ(effect.damage, entry.expected.damage) << "case " << &entry - cases;
    EXPECT_EQ(effect.wear, entry.expected.wear) << "case " << &entry - cases;
  }
}

}  // namespace
}  // namespace terravox
