/*
 * Checks what sets the bunny, the kitten and the pig apart: fur chosen from the ground, a bunny
 * turned into a monster by rotten flesh, taming by a particular food, and drops that depend on who
 * killed the animal. Most of it is driven by clicks from Ann, while the deaths are triggered
 * directly through the death check. The fur tests depend on the floor being in place before the
 * bunny is added, because the colour is picked when it first appears.
 */
#include "mods/mobs/mobs/fighting/death.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::AnyOf;
using testing::Contains;

constexpr char bunny_name[] = "mobs_animal:bunny";
constexpr char rotten_flesh[] = "mobs:rotten_flesh";

class SmallAnimalTest : public CreatureTest {
 protected:
  /// A bunny that first appears on a floor of that ground.
  Mob& add_bunny_on(std::string_view ground, NodePos cell) {
    // Air goes in first because both areas cover the layers under the cell; in the other order the
    // air would wipe out the floor. The floor is five by five nodes and three deep.
    world().fill(NodeArea::around(cell.below(), 2), "air");
    world().fill(NodeArea::between(cell + NodePos{-2, -3, -2}, cell + NodePos{2, -1, 2}), ground);
    return add(bunny_name, cell);
  }
};

TEST_F(SmallAnimalTest, ABunnysFurTakesTheColourOfTheGroundWhereItFirstAppears) {
  start();
  const struct {
    const char* ground;
    const char* fur;
  } cases[] = {
      {"default:snowblock", "mobs_bunny_white.png"}, {"default:dirt_with_snow", "mobs_bunny_white.png"},
      {"default:sand", "mobs_bunny_brown.png"},      {"default:desert_sand", "mobs_bunny_brown.png"},
      {"default:gravel", "mobs_bunny_grey.png"},
  };
  // Each patch reaches two nodes to either side, so bunnies at x = 6 and x = 12 stand on 4 to 8
  // and 10 to 14, and no patch touches its neighbour.
  int x = 6;
  for (const auto& ground : cases) {
    SCOPED_TRACE(ground.ground);
    const Mob& bunny = add_bunny_on(ground.ground, {x, 0, 6});
    EXPECT_EQ(bunny.base.textures, TextureSet{ground.fur});
    EXPECT_EQ(bunny.object().obj_properties().ent_textures, TextureSet{ground.fur});
    x += 6;
  }

  const Mob& on_grass = add_bunny_on("default:dirt_with_grass", {x, 0, 6});
  // Grass does not settle the colour, so any of the three furs is accepted.
  EXPECT_THAT(on_grass.base.textures.front(),
              AnyOf("mobs_bunny_grey.png", "mobs_bunny_brown.png", "mobs_bunny_white.png"));
  EXPECT_TRUE(on_grass.on_spawn_run);
}

TEST_F(SmallAnimalTest, RottenFleshTurnsABunnyIntoAMonsterThatKeepsItsTypeButNotItsLookAfterAReload) {
  start({.multiplayer = true, .on_disk = true});
  Mob& bunny = add_bunny_on("default:sand", {3, 0, 0});
  ann().hold("mobs:rotten_flesh 2");
  click(bunny);
  EXPECT_EQ(ann().wielded(), "mobs:rotten_flesh");
  EXPECT_EQ(bunny.kind(), MobKind::monster);
  EXPECT_FALSE(bunny.passive());
  EXPECT_EQ(bunny.health, 20);
  EXPECT_EQ(bunny.object().obj_properties().ent_textures, TextureSet{"mobs_bunny_evil.png"});
  // The evil look is only put on the object, while the stored base texture stays brown. That is
  // why the reloaded bunny below looks brown again though it is still a monster.
  EXPECT_EQ(bunny.base.textures, TextureSet{"mobs_bunny_brown.png"});

  world().restart();
  world().join("Ann");
  world().step();
  // The restart ends the life of the earlier reference, so the bunny is looked up again by name.
  const Mob& reloaded = the_only(bunny_name);
  EXPECT_EQ(reloaded.kind(), MobKind::monster);
  EXPECT_FALSE(reloaded.passive());
  EXPECT_EQ(reloaded.object().obj_properties().ent_textures, TextureSet{"mobs_bunny_brown.png"});
}

TEST_F(SmallAnimalTest, ACreativePlayerKeepsTheFleshAndTheBunnyStillTurns) {
  start({.settings = {{"creative_mode", "true"}}, .multiplayer = true});
  Mob& bunny = add(bunny_name, {3, 0, 0});
  // With just one piece in the hand, spending it would leave the hand empty.
  ann().hold(rotten_flesh);
  click(bunny);
  EXPECT_EQ(ann().wielded(), rotten_flesh);
  EXPECT_EQ(bunny.kind(), MobKind::monster);
}

TEST_F(SmallAnimalTest, EachAnimalIsTamedByItsOwnFoodAfterItsOwnCount) {
  start();
  const struct {
    const char* name;
    const char* food;
    int feed_count;
  } cases[] = {
      {bunny_name, "flowers:rose", 4},
      {"mobs_animal:kitten", "default:fish_raw", 4},
      {"mobs_animal:pig", "default:apple", 8},
  };
  int z = -2;
  for (const auto& animal : cases) {
    SCOPED_TRACE(animal.name);
    Mob& mob = add(animal.name, {3, 0, z});
    z += 2;
    // Dirt is food for none of the three, so it must stay in the hand and change nothing.
    ann().hold("default:dirt");
    click(mob);
    EXPECT_EQ(ann().wielded(), "default:dirt");
    EXPECT_EQ(mob.kind(), MobKind::animal);

    ann().hold(std::string(animal.food) + " 99");
    // Stops one feeding short: seven apples leave the pig wild and the eighth tames it, which also
    // puts it in the mood to breed.
    click(mob, animal.feed_count - 1);
    EXPECT_FALSE(mob.tamed);
    click(mob);
    EXPECT_TRUE(mob.tamed);
    EXPECT_EQ(mob.owner(), "Ann");
    EXPECT_TRUE(mob.horny);
  }
}

TEST_F(SmallAnimalTest, OnlyAPlayersKillGivesTheBunnysHide) {
  start();
  for (int kill = 0; kill < 20; ++kill) {
    Mob& bunny = add(bunny_name, {3, 0, 0});
    // The death check acts on the health it finds, so health is set to zero first. The harm is a
    // fall with no player behind it, and twenty deaths leave little room for chance in what drops.
    bunny.health = 0;
    check_for_death(bunny, {HarmKind::fall});
  }
  world().step();
  const std::vector<std::string> drops = world().dropped_items();
  EXPECT_THAT(drops, Contains(testing::HasSubstr("mobs:rabbit_raw")));
  EXPECT_THAT(drops, testing::Not(Contains(testing::HasSubstr("mobs:rabbit_hide"))));
}

}  // namespace
}  // namespace terravox
