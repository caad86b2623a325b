#include <set>

#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/moving/terrain/node_replacement.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::Each;
using testing::Eq;

constexpr char spider_name[] = "mobs_monster:spider";
constexpr char giant_name[] = "mobs_monster:zombie_giant";

class MonstersTest : public CreatureTest {
 protected:
  std::vector<std::string> drops_of_kill(Mob& mob) {
    for (const ObjectHandle item : world().entities("__builtin:item")) item.obj_despawn();
    mob.health = 0;
    EXPECT_TRUE(check_for_death(mob, {}));
    return world().dropped_items();
  }

  /// Gives the spider many seconds in which it may spin, and tells what its cell holds afterwards.
  std::string spun_at(Mob& spider) {
    const Vec3 position = spider.position();
    for (int second = 0; second < 2000; ++second) replace(spider, position);
    return world().name_at(nearest_node(position));
  }
};

TEST_F(MonstersTest, AZombieLeavesOneOrTwoRottenFleshUnderItsPresentName) {
  start();
  std::set<std::size_t> amounts;
  for (int kill = 0; kill < 24; ++kill) {
    const std::vector<std::string> drops = drops_of_kill(add("mobs_monster:zombie", {3, 0, 0}));
    EXPECT_THAT(drops, Each(Eq("mobs:rotten_flesh")));
    amounts.insert(drops.size());
  }
  EXPECT_EQ(amounts, (std::set<std::size_t>{1, 2}));
}

TEST_F(MonstersTest, ASpiderSpinsCobwebsOnlyInAGameOfOne) {
  start();
  EXPECT_EQ(spun_at(add(spider_name, {3, 0, 0})), "mobs:cobweb");

  start({.multiplayer = true});
  EXPECT_EQ(spun_at(add(spider_name, {3, 0, 0})), "air");
}

TEST_F(MonstersTest, TheGiantZombieComesOnlyFromStorageAndItsOldEggHatchesAZombie) {
  start();
  EXPECT_FALSE(mobs().spawning_mobs.at(giant_name).aoc);
  EXPECT_TRUE(mobs().spawning_mobs.at("mobs_monster:zombie").aoc);
  EXPECT_EQ(game().items.find_item(giant_name), game().items.find_item("mobs_monster:zombie"));
  EXPECT_EQ(game().items.find_item("mobs_monster:zombie_giant_set"), nullptr);

  const Mob& giant = add(giant_name, {3, 0, 0});
  EXPECT_GE(giant.health, 30);
  EXPECT_EQ(giant.type.visual_size.x, 2.5);
}

}  // namespace
}  // namespace terravox
