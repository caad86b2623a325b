/*
 * Starts whole game hosts and checks what the parts of the game promise to mods. The first tests
 * follow start-up: mods load, are told that loading is done, and then the first step runs, while
 * an error in a mod ends start-up. The later ones join a player or register content and check the
 * order in which handlers are asked, where players spawn and how registry entries are keyed.
 */
#include "builtin/game_host.hpp"

#include <sstream>

#include <gmock/gmock.h>

#include "builtin/common/debug_output.hpp"
#include "builtin/common/scheduler.hpp"
#include "builtin/common/startup.hpp"
#include "builtin/game/generation_registry.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/server/settings.hpp"
#include "support/errors.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// The three callbacks are registered in the reverse of the order in which they must run, so the
// expected list cannot come from the order of registration. Each note carries the running mod's
// name, which shows that "farm" is set again around a callback long after its loading function has
// returned.
TEST(GameHostTest, LoadsTheModsThenTellsThemThenRunsOneStep) {
  std::vector<std::string> events;
  const auto define_farm = [&](Game& game) {
    const auto note = [&](std::string_view event) {
      events.push_back(fmt::format("{} {}", game.mods.running_mod(), event));
    };
    game.handlers.add_tick_callback([note](double) { note("tick"); });
    game.scheduler.run_after(0, [note] { note("job"); });
    game.handlers.add_mods_loaded_handler([note] { note("loaded"); });
  };
  TestWorld world({.mods = [&](ModLoader& mods) { mods.load("farm", define_farm); }});

  EXPECT_THAT(events, ElementsAre("farm loaded", "farm job", "farm tick"));
  EXPECT_THAT(world.game().mods.loaded_mod_names(), ElementsAre("farm"));
  EXPECT_EQ(world.game().items.find_item("air")->origin_mod, core_layer_mod);
}

TEST(GameHostTest, AModsErrorStopsStartUpAndIsLoggedWithItsName) {
  std::string log;
  const ServerConfig config{.log_sink = [&](LogLevel, std::string_view line) { log += line; }};
  const auto load = [](ModLoader& mods) { mods.load("farm", [](Game& game) { game.items.define_node("hay", {}); }); };
  // No host comes into being here, so the log is the one place where the mod's name can be found
  // afterwards; the sink therefore writes to a string that outlives the constructor call.
  EXPECT_THROW(GameHost(config, load), ModError);
  EXPECT_THAT(log, testing::HasSubstr("\"farm\""));
}

TEST(GameHostTest, OptionalHooksRunOnlyWhenAskedForAndAnUnknownKindIsAnError) {
  for (const std::string setting : {"true", "false"}) {
    bool has_run = false;
    const GameHost host({.settings = {{"profiler.load", setting}}}, {}, [&](Game&) { has_run = true; });
    EXPECT_EQ(has_run, setting == "true");
  }
  EXPECT_NO_THROW(start_environment("mainmenu", {}));
  EXPECT_THAT([] { start_environment(std::nullopt, {}); },
              ThrowsMessage<ModError>("Unrecognized builtin initialization type nil!"));
}

TEST(GameHostTest, PrintJoinsItsValuesWithTabs) {
  std::ostringstream output;
  // An empty first value still gets its tab, so the line starts with one, and an empty Value
  // prints as nil.
  print(output, {"", 1, true, Value()});
  EXPECT_EQ(output.str(), "\t1\ttrue\tnil\n");
}

TEST(GameHostTest, NewAndRespawningPlayersGoToTheCurrentStaticSpawnPoint) {
  TestWorld world({.mods = load_fixture_mod, .settings = {{"static_spawnpoint", "(3,4,5)"}}});
  TestPlayer& ann = world.join("ann");
  EXPECT_EQ(ann.handle().obj_position(), (Vec3{3, 4, 5}));

  // The setting is changed while the game runs and written without brackets this time, so the
  // respawn shows both that the point is read anew and that either spelling is understood.
  world.game().settings.setting_put("static_spawnpoint", "-7,2,0");
  ann.handle().obj_set_health(0);
  ann.client().request_respawn();
  EXPECT_EQ(ann.handle().obj_position(), (Vec3{-7, 2, 0}));
}

TEST(GameHostTest, HealthModifiersRunLastAddedFirstUntilOneStops) {
  TestWorld world;
  Handlers& handlers = world.game().handlers;
  const PlayerHandle ann = world.join("ann").handle();
  int observed = 0;
  handlers.add_hp_change_handler([&](PlayerHandle, int change, const auto&) { observed = change; });
  // Added first and therefore asked last, this modifier would turn the change into 0 if the chain
  // ever reached it.
  handlers.add_hp_change_modifier([](auto&&...) { return HealthChangeVerdict{0}; });
  handlers.add_hp_change_modifier([](auto, int change, auto) { return HealthChangeVerdict{change * 2, true}; });
  handlers.add_hp_change_modifier([](auto, int change, auto) { return HealthChangeVerdict{change + 1}; });

  // Health goes from 20 to 15, a change of -5. The modifier added last makes it -4, the next
  // doubles it to -8 and stops the chain, so the observer sees -8 and health ends at 20 - 8 = 12.
  ann.obj_set_health(15);
  EXPECT_EQ(observed, -8);
  EXPECT_EQ(ann.obj_health(), 12);
}

TEST(GameHostTest, FormInputGoesToTheLastAddedHandlerUntilOneTakesIt) {
  TestWorld world;
  std::string asked;
  for (const char name : {'A', 'B', 'C'}) {
    world.game().handlers.add_form_input_handler([&asked, name](auto&&...) {
      asked += name;
      return name == 'B';
    });
  }
  TestPlayer& ann = world.join("ann");
  ann.client().open_inventory();
  ann.client().close_form();
  // C is asked first and declines, B takes the input, and A is not asked.
  EXPECT_EQ(asked, "CB");
}

TEST(GameHostTest, GenerationEntriesAreRecordedByNameOrElseById) {
  TestWorld world({.mods = load_fixture_mod});
  GenerationRegistry& generation = world.game().generation;
  OreDef ore{.ore_node = "fixture:dirt", .host_nodes = {"fixture:stone"}};
  // The ore has no name yet, so its entry is keyed by the id that is returned. The same definition
  // with a name makes a second entry under "dirt" and does not replace the first.
  const std::optional<GenerationId> id = generation.define_ore(ore);
  ore.ore_name = "dirt";
  generation.define_ore(ore);

  ASSERT_TRUE(id);
  EXPECT_THAT(generation.ore_registry(),
              ElementsAre(testing::Key(GenerationRegistry::Key(*id)), testing::Key(GenerationRegistry::Key("dirt"))));
  generation.clear_ores();
  EXPECT_TRUE(generation.ore_registry().empty());
}

}  // namespace
}  // namespace terravox
