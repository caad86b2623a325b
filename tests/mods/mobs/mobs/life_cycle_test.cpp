/*
 * Checks a mob from the registration of its type to its removal: completing the definition,
 * activation, storing, reloading, counting against the limit and expiry. The thread through most
 * tests is which values belong to the mob and survive in its static data, and which are read
 * afresh from the type. Reloads are made by sending Ann away and back, by a restart or by a crash
 * after a checkpoint, so stored records are read through the same activation as in a game.
 * References to a mob from before a reload are not used after it.
 */
#include "mods/mobs/mobs/life_cycle.hpp"

#include <numbers>
#include <set>

#include <fmt/format.h>

#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/keeping/breeding.hpp"
#include "support/errors.hpp"
#include "tests/mods/mobs/mob_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using MobLifeTest = MobTest;

TEST_F(MobLifeTest, ATypeIsCompletedAndScaledByTheDifficulty) {
  start({.settings = {{"mob_difficulty", "1.5"}}});
  // The leading colon permits a name outside the registering mod's own prefix; without it, the fox
  // below is refused.
  const MobType& bear = mobs().register_mob(":wild:bear_brown", {.rotate = 90, .damage = 3, .dogshoot_count_max = 8});

  EXPECT_EQ(bear.description, "Bear");
  // Difficulty multiplies the defaults too: a least health of 5 becomes 7.5, as the damage of 3
  // becomes 4.5.
  EXPECT_EQ(bear.hp_min, 7.5);
  EXPECT_EQ(bear.damage, 4.5);
  EXPECT_EQ(bear.dogshoot_count2_max, 8);
  EXPECT_EQ(bear.lifetimer, 900);
  EXPECT_DOUBLE_EQ(bear.rotate_radians, std::numbers::pi / 2);
  EXPECT_THROW(mobs().register_mob("wild:fox", {}), ModError);

  std::set<double> rolls;
  // Two hundred rolls are plenty for each of the nine whole values from 7 to 15 to turn up.
  for (int count = 0; count < 200; ++count) rolls.insert(add_mob(world(), bear.name, {3, 0, 0}).health);
  EXPECT_THAT(rolls, ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15));
  EXPECT_EQ(mobs().active_mobs.count(), 0) << "nothing is counted without a limit";
}

struct Tack {
  bool saddle = false;
  std::optional<std::string> shoed;

  // Pairs each member with the key it is stored under, so changing a key would lose the value in
  // existing worlds. A member still at its default is left out of the record.
  static void saved_fields(auto field) {
    field("saddle", &Tack::saddle);
    field("shoed", &Tack::shoed);
  }
};

/// State of another kind, which a horse with tack does not keep.
struct Bridle {
  int reins = 0;

  static void saved_fields(auto field) { field("reins", &Bridle::reins); }
};

TEST_F(MobLifeTest, ItsOwnFieldsAndExtensionOutliveARestartWhileTheRestFollowsTheDefinition) {
  MobTypeDef horse = pig_definition();
  horse.make_extension = make_mob_extension<Tack>;
  // The definition is captured by reference because the restart registers the type again and must
  // then see the changes made below.
  start({.on_disk = true}, [&](Mobs& framework) { framework.register_mob(subject_name, horse); });

  Mob& before = add_standing(subject_name, {3, 0, 0});
  before.extension<Tack>() = {true, "shoes:gold"};
  before.own.armor = 30.0;
  // Creates an empty list, which differs from no list at all: the mob now likes nothing, and the
  // reset at the end brings the type's taste back.
  before.own.follow.emplace();
  before.riding.accel = 5;
  before.child = true;
  const TextureSet textures = before.base.textures;

  // Mesh and walking speed must follow these changes, whereas the textures and the collision box
  // were stored with the mob and must not.
  horse.mesh = "new.b3d";
  horse.collisionbox = Box::cube(2);
  horse.textures = {{"new.png"}};
  horse.walk_velocity = 7;
  world().restart();
  world().join("Ann");
  world().step();

  Mob& after = the_only(subject_name);
  EXPECT_TRUE(after.extension<Tack>().saddle);
  EXPECT_EQ(after.extension<Tack>().shoed, "shoes:gold");
  // Both ways of asking give the same object for the right kind; for a wrong one, the first
  // answers null and the second throws.
  EXPECT_EQ(after.find_extension<Tack>(), &after.extension<Tack>());
  EXPECT_EQ(after.find_extension<Bridle>(), nullptr);
  EXPECT_THROW(after.extension<Bridle>(), std::bad_cast);
  EXPECT_EQ(after.state, MobState::stand);
  EXPECT_EQ(after.riding.accel, 5);
  EXPECT_EQ(after.walk_velocity(), 7);
  EXPECT_EQ(after.object().obj_armor_ratings(), (ArmorRatings{{"fleshy", 30}, {"immortal", 1}}));

  const ObjectProperties& look = after.object().obj_properties();
  EXPECT_EQ(look.ent_mesh_file, "new.b3d");
  EXPECT_EQ(look.ent_textures, textures);
  // Half of the old box, since the mob was stored as a child with its full-size base.
  EXPECT_EQ(look.ent_collision_box, pig_definition().collisionbox.scaled(0.5));

  const ItemType& apple = *world().pile("default:apple").type();
  EXPECT_FALSE(after.likes(apple));
  after.own.follow.reset();
  EXPECT_TRUE(after.likes(apple));
}

TEST_F(MobLifeTest, ArmorAndStepHeightOverridesReachTheObjectWhenWornAndTheirResetBringsTheTypesBack) {
  start_with(pig_definition());
  Mob& pig = add_standing(subject_name, {3, 0, 0});
  EXPECT_EQ(pig.find_extension<Tack>(), nullptr) << "a pig keeps no tack";
  const ArmorRatings type_ratings = pig.object().obj_armor_ratings();
  const double type_step_height = pig.object().obj_properties().ent_step_height;

  pig.own.armor = 30.0;
  pig.own.stepheight = 0.35;
  // Setting an override changes only the mob's own data; the object keeps the old values until
  // wear_overrides copies them over.
  EXPECT_EQ(pig.object().obj_armor_ratings(), type_ratings);
  wear_overrides(pig);
  EXPECT_EQ(pig.object().obj_armor_ratings(), (ArmorRatings{{"fleshy", 30}, {"immortal", 1}}));
  EXPECT_EQ(pig.object().obj_properties().ent_step_height, 0.35);

  pig.own.armor.reset();
  pig.own.stepheight.reset();
  wear_overrides(pig);
  EXPECT_EQ(pig.object().obj_armor_ratings(), type_ratings);
  EXPECT_EQ(pig.object().obj_properties().ent_step_height, type_step_height);
}

TEST_F(MobLifeTest, AChildKeepsItsParentsHalfLookThroughAReloadAndStandsOnItsOwnFeet) {
  start_with({.textures = {{"plain.png"}}, .collisionbox = {-0.4, -2, -0.4, 0.4, 0, 0.4}});
  Mob& made = add_standing(subject_name, {3, 0, 0});
  // Differs from the type only in its textures, so a child that fell back to the type would show
  // the plain one.
  MobLook parent = made.base;
  parent.textures = {"spotted.png"};
  make_child(made, parent);
  // The bottom at -2 becomes -1, so the child placed at y 0.5 further down stands at -0.5, the
  // upper face of the ground nodes.
  const Box child_box = parent.collisionbox.scaled(0.5);
  EXPECT_EQ(made.look.collisionbox, child_box);

  go_away_and_return();
  Mob& child = the_only(subject_name);
  EXPECT_EQ(child.look.collisionbox, child_box);
  EXPECT_EQ(child.object().obj_properties().ent_collision_box, child_box);
  EXPECT_THAT(child.object().obj_properties().ent_textures, ElementsAre("spotted.png"));

  // Its feet are at the bottom of its own box, on the stone below.
  child.object().obj_place_at({3, 0.5, 0});
  world().run_for(0.5s);
  EXPECT_EQ(child.standing_on->name, "default:stone");

  // Growing up leads back to the parent's look and not to the type's, even though the child was
  // reloaded in between.
  for (int pass = 0; pass <= CHILD_GROW_TIME; ++pass) breed(child);
  EXPECT_EQ(child.look.collisionbox, parent.collisionbox);
  EXPECT_EQ(child.object().obj_properties().ent_collision_box, parent.collisionbox);
  EXPECT_THAT(child.object().obj_properties().ent_textures, ElementsAre("spotted.png"));
}

TEST_F(MobLifeTest, AStoredBoxThatReachesFarOrIsNoNumberGivesWayToTheTypes) {
  start_with({.textures = {{"plain.png"}}, .collisionbox = {-0.4, 0, -0.4, 0.4, 1, 0.4}});
  const std::string kept_box = "{-1,0,-1,1,2,1}";
  // One box reaches too far, one is infinite and one holds a value that is no number.
  for (const std::string_view stored : {"{-1,0,-1,6066,1,1}", "{-1,0,-1,1,2,inf}", "{-1,0,-1,1,nan,1}"}) {
    const Mob& mob = add_mob(
        world(), subject_name, {3, 0, 0},
        fmt::format(R"(return {{base_texture={{"spotted.png"}},base_colbox={},base_selbox={}}})", stored, kept_box));
    // Only the bad box is replaced; the selection box and the textures of the same record still
    // count.
    EXPECT_EQ(mob.look.collisionbox, (Box{-0.4, 0, -0.4, 0.4, 1, 0.4})) << stored;
    EXPECT_EQ(mob.look.selectionbox, (Box{-1, 0, -1, 1, 2, 1})) << stored;
    EXPECT_THAT(mob.look.textures, ElementsAre("spotted.png")) << stored;
  }
}

TEST_F(MobLifeTest, ActivationShowsTheGottenLookAndRunsOnSpawnUntilItSucceeds) {
  int spawn_calls = 0;
  start_with({.textures = {{"wool.png"}}, .gotten_texture = {"shaved.png"}, .on_spawn = [&](Mob& /*mob*/) {
                // Fails at the first activation and succeeds at the second, after which the mob
                // must remember not to call it again.
                return ++spawn_calls == 2;
              }});
  // Set after the first activation, so the shaved texture can only come from a later one.
  add_standing(subject_name, {3, 0, 0}).gotten = true;
  for (int reload = 0; reload < 3; ++reload) go_away_and_return();

  // Four activations but two calls. The count is taken before the last line adds another mob,
  // which would run the hook as well.
  EXPECT_EQ(spawn_calls, 2);
  EXPECT_THAT(the_only(subject_name).object().obj_properties().ent_textures, ElementsAre("shaved.png"));
  EXPECT_GE(add_mob(world(), subject_name, {3, 0, 0}, "return {health=").health, 5) << "unreadable data is ignored";
}

TEST_F(MobLifeTest, ACheckpointLeavesAnAttackAloneButStoringEndsIt) {
  start();
  Mob& wolf = add_mob(world(), wolf_name, {3, 0, 0});
  wolf.state = MobState::attack;
  wolf.attack = ann().handle();

  const std::string snapshot = wolf.snapshot_static_data();
  EXPECT_EQ(wolf.state, MobState::attack);
  // Both calls yield the same text, which already leaves the attack out; the difference is that
  // storing also ends it in the living mob.
  EXPECT_EQ(wolf.save_static_data(), snapshot);
  EXPECT_EQ(wolf.state, MobState::stand);
  EXPECT_FALSE(wolf.attack);
}

/// A checkpoint's thread writes every mob's record of its shares into one room in turn: each must come out in the
/// stored form that older worlds hold, whatever was written before it.
TEST_F(MobLifeTest, EachMobsStaticDataIsItsOwnStoredRecord) {
  MobTypeDef horse = pig_definition();
  horse.make_extension = make_mob_extension<Tack>;
  start_with(horse);
  struct Case {
    std::string_view name;
    std::function<void(Mob&)> change;
    std::string expected;
  };
  // The records show that values at their defaults are omitted. The child's record still holds the
  // full-size boxes, because halving is done when the look is applied and not when it is stored.
  const std::vector<Case> cases = {
      {subject_name, [](Mob&) {},
       R"(return {state="stand",health=12,time_of_day=0.25,order="stand",base_colbox={-0.5,-0.01,-0.5,0.5,1.1,0.5},base_selbox={-0.5,-0.01,-0.5,0.5,1.1,0.5},base_size={x=1,y=1},base_texture={"mobs_pig_motley.png"}})"},
      {subject_name,
       [](Mob& mob) {
         mob.extension<Tack>() = {true, "shoes:gold"};
         mob.tamed = true;
         mob.child = true;
         mob.nametag = "a \"long\" name\n" + std::string(300, 'x');
         mob.own.follow = NameList{"default:apple", "farming:wheat"};
         mob.riding.player_rotation = {0, 90.5, 0};
         // A third has no exact decimal form, so it must be written with enough digits to read
         // back as the same number.
         mob.timer = 1.0 / 3;
       },
       R"(return {state="stand",health=12,timer=0.3333333333333333,time_of_day=0.25,tamed=true,child=true,)"
       R"(nametag="a \"long\" name\n)" +
           std::string(300, 'x') +
           R"(",order="stand",follow={"default:apple","farming:wheat"},base_colbox={-0.5,-0.01,-0.5,0.5,1.1,0.5},base_selbox={-0.5,-0.01,-0.5,0.5,1.1,0.5},base_size={x=1,y=1},base_texture={"mobs_pig_motley.png"},)"
           R"(player_rotation={x=0,y=90.5,z=0},saddle=true,shoed="shoes:gold"})"},
      {wolf_name,
       [](Mob& mob) {
         mob.jump_count = 3;
         mob.own.armor = 30.0;
         mob.riding.v2 = -2.25;
       },
       R"(return {state="stand",health=12,time_of_day=0.25,jump_count=3,order="stand",armor=30,)"
       R"(base_colbox={-0.6,-0.01,-0.6,0.6,1.1,0.6},base_selbox={-0.6,-0.01,-0.6,0.6,1.1,0.6},base_size={x=1,y=1},)"
       R"(base_texture={"mobs_wolf.png"},v2=-2.25})"},
  };
  std::vector<Mob*> made;
  for (const Case& sample : cases) {
    Mob& mob = add_standing(sample.name, {3, 0, 0});
    // Health and time of day would differ from mob to mob, so they are fixed before the texts are
    // compared.
    mob.health = 12;
    mob.time_of_day = 0.25;
    sample.change(mob);
    made.push_back(&mob);
  }
  StaticDataRoom room;
  // The second round goes backwards, so the short records are written both before and after the
  // long one in the same room. Leftovers of a longer text would show up in one of the two orders.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t index = 0; index < cases.size(); ++index) {
      const std::size_t at = round == 0 ? index : cases.size() - 1 - index;
      EXPECT_EQ(made[at]->write_static_data(room), cases[at].expected) << at;
      EXPECT_EQ(made[at]->snapshot_static_data(), cases[at].expected) << at;
    }
  }
}

/// More than a checkpoint writes in one share, so that its threads write the mobs side by side.
TEST_F(MobLifeTest, ACheckpointOfAHerdKeepsEachMobsOwnRecord) {
  constexpr int herd_size = 300;
  constexpr int row = 20;
  // Turns a cell back into the number it was made from: index 45 lies at x 5, z 2, and 2 * 20 + 5
  // is 45 again.
  const auto tag_at = [](NodePos cell) { return fmt::format("mob {}", cell.z * row + cell.x); };
  start_with(pig_definition(), {.on_disk = true});
  for (int index = 0; index < herd_size; ++index) {
    const NodePos cell{index % row, 0, index / row};
    add_standing(subject_name, cell).nametag = tag_at(cell);
  }
  game().server.checkpoint();

  // The crash skips the orderly saving, so what comes back must be what the checkpoint wrote.
  world().crash_and_restart();
  world().join("Ann");
  world().step();
  const std::vector<ObjectHandle> herd = world().entities(subject_name);
  EXPECT_EQ(herd.size(), static_cast<std::size_t>(herd_size));
  // Matching each tag with the mob's own place needs no particular order of loading, and a record
  // given to the wrong mob would stand out.
  for (const ObjectHandle mob : herd) EXPECT_EQ(as_mob(mob)->nametag, tag_at(nearest_node(mob.obj_position())));
}

TEST_F(MobLifeTest, TheCountFollowsEveryWayInAndOutAndOnlyTamedMobsLoadOverTheLimit) {
  start({.settings = {{"mob_active_limit", "2"}}});
  Mob& wild = add_standing(wolf_name, {3, 0, 0});
  // Storing a mob that stays in the world must not take it out of the count.
  wild.save_static_data();
  give_to_owner(add_standing(pig_name, {-3, 0, 0}), "Ann");
  // The wolf and the pig already fill the limit of 2, so a third mob is refused and the count
  // stays as it was.
  EXPECT_FALSE(game().objects.spawn_entity({0, 1, 3}, wolf_name, "return {active_toggle=-1}"));
  EXPECT_EQ(mobs().active_mobs.count(), 2);

  ann().go({500, 0, 0});
  world().run_for(3s);
  EXPECT_EQ(mobs().active_mobs.count(), 0);

  // With Ann away and the count at 0, two zombies fill the limit anew before the stored mobs
  // return.
  const ObjectHandle first = add_standing(zombie_name, {0, 0, 5}).object();
  add_standing(zombie_name, {0, 0, -5});
  ann().go({0, 0, 0});
  // The tamed pig loads although the limit is full and makes the count 3; the wild wolf is turned
  // away.
  EXPECT_EQ(world().entities(pig_name).size(), 1U);
  EXPECT_EQ(world().entities(wolf_name).size(), 0U);
  EXPECT_EQ(mobs().active_mobs.count(), 3);

  first.obj_despawn();
  EXPECT_EQ(mobs().active_mobs.count(), 2);
}

TEST_F(MobLifeTest, AWildMobExpiresOnlyOnceNoPlayerIsNear) {
  start_with({.lifetimer = 1});
  // Ann has one mob 14 nodes away and the other 16, so the distance that counts as near lies
  // between them.
  const ObjectHandle near = add_standing(subject_name, {14, 0, 0}).object();
  const ObjectHandle far = add_standing(subject_name, {0, 0, 16}).object();
  world().run_for(2s);
  EXPECT_FALSE(far);
  ASSERT_TRUE(near);

  // Now 19 nodes lie between them. The mob still lasts 18 s and is gone 8 s later, so having had a
  // player near gave it a far longer time than its lifetimer of 1.
  ann().go({-5, 0, 0});
  world().run_for(18s);
  EXPECT_TRUE(near);
  world().run_for(8s);
  EXPECT_FALSE(near);
}

TEST_F(MobLifeTest, AMobStoredUnderAnOldNameComesBackAsTheNewType) {
  start({}, [](Mobs& framework) {
    framework.alias_mob("old:pig", pig_name);
    // Leads to a type that is not registered, so nothing may appear in its place.
    framework.alias_mob("old:dodo", "gone:dodo");
    // The wolf is a registered type itself, and an alias must not hide it.
    framework.alias_mob(wolf_name, pig_name);
  });
  game().objects.spawn_entity({3, 0, 0}, "old:pig", R"(return {owner="Ann",tamed=true,health=3,nametag="Rex"})");
  game().objects.spawn_entity({3, 0, 0}, "old:dodo");

  // Both old names were spawned at this spot, so a single object means that only the pig came
  // back.
  EXPECT_EQ(game().objects.nearby_objects({3, 0, 0}, 1).size(), 1U);
  const Mob& pig = the_only(pig_name);
  EXPECT_EQ(pig.owner(), "Ann");
  EXPECT_EQ(pig.health, 3);
  EXPECT_EQ(pig.object().obj_name_tag().text, "Rex");
  EXPECT_EQ(add_mob(world(), wolf_name, {3, 0, 0}).type.name, wolf_name);
}

}  // namespace
}  // namespace terravox
