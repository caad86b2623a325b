/*
 * Registers spawn rules while a world starts and watches whether mobs appear under light, height,
 * distance, protection and count limits. The fixture puts one wood node into the floor as a
 * spawning place and allows 2.5 seconds for rules that run once a second. Other tests look at the
 * registered node action itself, or restart a stored world to see how rules for loaded blocks
 * behave.
 */
#include <algorithm>

#include "builtin/game/operations.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/server/clock.hpp"
#include "tests/mods/mobs/mob_test.hpp"

namespace terravox {
namespace {

/// Tries every block of wood once a second.
MobSpawnDef on_wood(std::string_view name) {
  return {.name = std::string(name), .nodes = {"default:wood"}, .interval = 1, .chance = 1};
}

class MobSpawningTest : public MobTest {
 protected:
  // The rule is copied into the start callback, so it is registered while the mods load. The wood
  // comes afterwards, because it needs a running world.
  void start_rule(const MobSpawnDef& rule, WorldOptions options = {}) {
    start(std::move(options), [rule](Mobs& framework) { framework.spawn(rule); });
    world().put(site, "default:wood");
  }

  bool spawns(std::string_view name) {
    return world().run_until([&] { return !world().entities(name).empty(); }, 2.5s);
  }

  // Null means that no rule was registered. The pointer refers into the running world's list, so
  // it must not be kept across another start.
  const PeriodicNodeAction* pig_action() {
    const auto& actions = game().platform.node_actions.periodic_node_action_list();
    const auto found = std::ranges::find(actions, "creatures:pig spawning", &PeriodicNodeAction::action_label);
    return found == actions.end() ? nullptr : &*found;
  }

  static constexpr NodePos site{8, -1, 0};
};

TEST_F(MobSpawningTest, OneZombieComesOutOnStoneInTheDark) {
  std::vector<Vec3> positions;
  start_rule({.name = std::string(zombie_name),
              .nodes = {"default:stone"},
              .max_light = 6,
              .interval = 1,
              .chance = 1000,
              .on_spawn = [&](Mob& /*zombie*/, Vec3 position) { positions.push_back(position); }});
  // In daylight the light limit of 6 rules out the open stone floor; turning the clock to 0 is
  // what lets the rule succeed below.
  EXPECT_FALSE(spawns(zombie_name));

  game().clock.set_day_fraction(0);
  ASSERT_TRUE(spawns(zombie_name));
  EXPECT_DOUBLE_EQ(positions[0].y, 0.6);
  EXPECT_LE(vector::distance(positions[0], ann().handle().obj_position()), 33);

  // It must be within 32 nodes of every place that is within 32 of Ann.
  for (const ObjectHandle zombie : world().entities(zombie_name)) zombie.obj_despawn();
  // Attached to Ann, this zombie moves with her and counts against every candidate place, so the
  // number has to stay at 1.
  add_standing(zombie_name, {0, 0, 0}).object().obj_attach_to(ann().handle());
  world().run_for(5s);
  EXPECT_EQ(world().entities(zombie_name).size(), 1U);
}

TEST_F(MobSpawningTest, EachCheckOnItsOwnStopsASpawn) {
  using Change = std::function<void()>;
  // The changes look up the world when they run, so each acts on the one just started for it.
  const std::pair<std::string_view, Change> obstacles[] = {
      {"low roof", [&] { world().put(site.above(2), "default:glass"); }},
      {"dawn", [&] { game().clock.set_day_fraction(0.18); }},
      {"dusk", [&] { game().clock.set_day_fraction(0.82); }},
      {"nobody near",
       [&] {
         // From x = -25 the site at x = 8 is 33 nodes away, just out of the 32-node range; the
         // usual x = -20 is about 28.5 away.
         ann().go({-25, 0, 0});
       }},
      {"protected", [&] { game().operations.position_protected = [](NodePos, std::string_view) { return true; }; }},
      {"veto", [&] { mobs().spawn_abm_check = [](NodePos, Node, std::string_view) { return true; }; }},
      {"limit",
       [&] {
         // Three wolves reach the mob limit of 3 but stand far from the site. The two in the crowd
         // case stay below that limit and instead fill the site's surroundings up to the allowance
         // of 2.
         for (const int z : {3, 6, 9}) add_standing(wolf_name, {-20, 0, z});
       }},
      {"crowd",
       [&] {
         for (const int z : {3, 6}) add_standing(wolf_name, {8, 0, z});
       }},
      {"too high", [&] { world().put(site.above(), "default:wood"); }},
  };
  MobSpawnDef rule = on_wood(pig_name);
  rule.max_height = 0;
  rule.day_toggle = SpawnTime::day;
  const WorldOptions options{.settings = {{"mob_active_limit", "3"}, {"max_objects_per_block", "2"}}};
  for (const auto& [label, obstruct] : obstacles) {
    start_rule(rule, options);
    ann().go({-20, 0, -5});
    obstruct();
    EXPECT_FALSE(spawns(pig_name)) << label;
  }

  // The unobstructed run proves that the rule works at all. Its time of 0.2 lies just after the
  // dawn case of 0.18, which places the start of day between them.
  start_rule(rule, options);
  ann().go({-20, 0, -5});
  game().clock.set_day_fraction(0.2);
  EXPECT_TRUE(spawns(pig_name));
}

TEST_F(MobSpawningTest, SettingsChangeOrSwitchOffARule) {
  struct Case {
    NameMap<std::string> settings;
    /// 0 for no rule at all.
    int chance;
    std::optional<int> count;
  };
  const std::string pig(pig_name);
  // A chance of 0 in the rule itself becomes 1, but a setting of 0 removes the rule. In ",3" the
  // empty part is skipped, so 3 is read as the chance and the count stays 1.
  for (const Case& test : {Case{{}, 1, 1},
                           {{{pig, "20000,3"}}, 20000, 3},
                           {{{pig, ",3"}}, 3, 1},
                           {{{"mobs_spawn", "false"}}, 0, {}},
                           {{{pig, "0"}}, 0, {}}}) {
    start_rule({.name = pig, .chance = 0}, {.settings = test.settings});
    EXPECT_EQ(pig_action() ? pig_action()->run_chance : 0, test.chance);
    // The mob keeps its entry even when its rule is switched off; just the count is absent.
    EXPECT_EQ(mobs().spawning_mobs.at(pig).aoc, test.count);
  }
  EXPECT_TRUE(world().logged("[mobs] creatures:pig has spawning disabled"));
}

TEST_F(MobSpawningTest, AMapLoadRuleTriesAStoredOrNewBlockOnce) {
  bool has_rule = false;
  start({.on_disk = true}, [&](Mobs& framework) {
    framework.register_mob(subject_name, {});
    MobSpawnDef rule = on_wood(subject_name);
    rule.on_map_load = true;
    // The flag is read again on restart. The first run stores the block without the rule, so the
    // second meets a stored block that the rule has not yet tried.
    if (has_rule) framework.spawn(rule);
  });
  world().put(site, "default:wood");
  has_rule = true;
  world().restart();
  world().join("Ann");
  ASSERT_TRUE(spawns(subject_name));

  the_only(subject_name).object().obj_despawn();
  // Unloading and reloading the block must not earn it a second try.
  go_away_and_return();
  EXPECT_FALSE(spawns(subject_name));

  const NodePos in_new_land{5000, -1, 0};
  world().put(in_new_land, "default:wood");
  ann().client().go_to(in_new_land.above(2).center());
  EXPECT_TRUE(spawns(subject_name));
}

}  // namespace
}  // namespace terravox
