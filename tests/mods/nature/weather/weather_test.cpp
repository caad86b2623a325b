/*
 * Runs the weather mod in a test world and checks its command, the particles a player sees, the
 * snow it lays, its schedule and its stored state. Most tests run twice, once with client bundles
 * and once with the server alone, and expect the same picture either way. They set the weather
 * directly, step the world and read the emitters from the player's events. The schedule is left to
 * itself in one long run, and the stored text is checked without a world.
 */
#include "mods/nature/weather/weather.hpp"

#include <gmock/gmock.h>

#include "builtin/game/accounts/privileges.hpp"
#include "builtin/game/commands/chat_commands.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/mod_loader.hpp"
#include "mods/nature/weather/weather_state.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "support/records/value_text.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char snow_cover_action[] = "Weather: snow cover";

ModList weather_mods(bool with_bundles) {
  // The flag is captured by value, since the returned list is run after this function has ended. A
  // null cliqua stands for weather without client bundles.
  return [with_bundles](ModLoader& mods) {
    mods.load<DefaultMod>("default");
    Cliqua* const cliqua = with_bundles ? &mods.load<Cliqua>("cliqua") : nullptr;
    load_weather_if_enabled(mods, cliqua);
  };
}

/// The particles of the weather that have reached the player.
std::vector<ParticleEmitter> downfalls(const TestPlayer& player) {
  std::vector<ParticleEmitter> found;
  for (const ClientEvent& event : player.events) {
    const auto* started = std::get_if<EmitterStarted>(&event);
    // Other emitters may reach the player too, so the prefix of the texture picks out those of the
    // weather.
    if (started && started->emitter.particle_texture.starts_with("weather_lite_")) found.push_back(started->emitter);
  }
  return found;
}

/// A world in which the weather is on, played with client bundles (true) or without.
class WeatherTest : public testing::TestWithParam<bool> {
 protected:
  explicit WeatherTest(NameMap<std::string> settings = {{"enable_weather", "true"}})
      : world({.mods = weather_mods(GetParam()), .settings = std::move(settings), .on_disk = true}) {
    // Ann has already joined here, because the members are set up before the constructor's body
    // runs.
    world.step();
  }

  // Looks the mod up on each call instead of keeping a reference, so that a test can go on using
  // it after world.restart().
  Weather& weather() { return world.mod<Weather>(); }

  /// What reaches Ann over a few steps, from the server or from her own client.
  std::vector<ParticleEmitter> watch() {
    // Old events go first, so that what is found afterwards was sent under the present weather and
    // not before a change.
    ann.events.clear();
    world.step(4);
    return downfalls(ann);
  }

  void run_snow_cover_at(NodePos ground) {
    // Finds the action by its label and calls it directly on one cell, so a test need not wait for
    // its turn to come. If the label changes, the assertion below fails.
    const auto& actions = game.platform.node_actions.periodic_node_action_list();
    const auto action = std::ranges::find(actions, snow_cover_action, &PeriodicNodeAction::action_label);
    ASSERT_NE(action, actions.end());
    action->periodic_action_fn(game, {ground, world.map().read_node(ground)});
  }

  // The order matters: game and ann are both taken from world, so world must be declared before
  // them.
  TestWorld world;
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBundles, WeatherTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "bundles" : "server"; });

TEST_P(WeatherTest, TheCommandSetsAKnownTypeAndListsThemOtherwise) {
  weather().set("rain", Vec3{3, 0, 5});
  EXPECT_EQ(ann.say("/weather snow"), "You don't have permission to run this command (missing privileges: weather)")
      << "outside creative mode";
  ann.grant("weather");
  EXPECT_EQ(ann.say("/weather snow"), "Set weather type: snow");
  // The command changes the type and leaves the wind that was set before.
  EXPECT_EQ(weather().state(), (WeatherState{"snow", {3, 0, 5}}));
  for (const std::string_view wrong : {"/weather", "/weather hail"}) {
    EXPECT_EQ(ann.say(wrong), "Avalible weather types: none, rain, snow");
  }
  // Neither the missing nor the unknown type has touched the weather.
  EXPECT_EQ(weather().state().type, "snow");
}

TEST_P(WeatherTest, SnowDriftsWithTheWindOverAPlayerInTheOpen) {
  weather().set("snow", Vec3{3, 0, 5});
  const std::vector<ParticleEmitter> seen = watch();
  ASSERT_THAT(seen, Not(IsEmpty()));

  const ParticleEmitter& snow = seen.front();
  // The box is shifted against the wind: for x, 0 - 3 = -3 with 8 to each side gives -11 to 5, and
  // for z, 0 - 5 = -5 gives -13 to 3.
  EXPECT_EQ(snow.pos_min, (Vec3{-11, 3.5, -13}));
  EXPECT_EQ(snow.pos_max, (Vec3{5, 3.5, 3}));
  EXPECT_EQ(snow.vel_min, (Vec3{3, -2, 5}));
  EXPECT_EQ(snow.particle_count, 5);
  EXPECT_EQ(snow.size_max, 35);
  EXPECT_FALSE(snow.keep_vertical);
  // Without bundles the server sends the emitter to Ann by name; with them it comes from her own
  // client.
  EXPECT_EQ(snow.shown_to_player, GetParam() ? "" : "ann");

  // No wind is given here, so the one set with the snow has to carry over to the rain.
  weather().set("rain");
  const ParticleEmitter rain = watch().front();
  EXPECT_TRUE(rain.keep_vertical);
  EXPECT_EQ(rain.vel_max, (Vec3{3, -5, 5})) << "the wind stays";
  weather().set("none");
  EXPECT_THAT(watch(), IsEmpty());
}

TEST_P(WeatherTest, NoDownfallUnderARoofInALiquidOrAboveTheClouds) {
  weather().set("rain");
  world.fill({{-6, 4, -6}, {6, 4, 6}}, "default:stone");
  EXPECT_THAT(watch(), IsEmpty()) << "under the roof";

  // The roof has to go before the water comes, or it would hide the rain by itself and the next
  // check would prove nothing.
  world.fill({{-6, 4, -6}, {6, 4, 6}}, "air");
  world.put({0, 2, 0}, "default:water_source");
  EXPECT_THAT(watch(), IsEmpty()) << "in water";

  ann.go({0, 130, 0});
  EXPECT_THAT(watch(), IsEmpty()) << "above the clouds";
}

TEST_P(WeatherTest, ARestartKeepsTheWeatherButNotTheSchedule) {
  weather().set("rain", Vec3{2, 0, 7});
  world.restart();
  TestPlayer& bob = world.join("bob");
  world.step(4);
  EXPECT_EQ(weather().state(), (WeatherState{"rain", {2, 0, 7}}));
  EXPECT_THAT(downfalls(bob), Not(IsEmpty()));

  // The restored rain does not last for good: the schedule picks up again and clears the sky
  // within 1801 seconds.
  EXPECT_TRUE(world.run_until([&] { return weather().state().type == "none"; }, std::chrono::seconds(1801)));
}

TEST_P(WeatherTest, SnowSettlesOnOpenGroundAndOnlyItsOwnLayersMelt) {
  const NodePos lawn{2, -1, 0};
  world.put(lawn, "default:dirt_with_grass");
  // This layer is placed by hand and must outlast the thaw that removes the layer the weather laid
  // on the lawn.
  world.put({-2, 0, 0}, "default:snow");
  run_snow_cover_at(lawn);
  // The action itself has to check the weather, since it is called here with a clear sky.
  EXPECT_EQ(world.name_at(lawn.above()), "air") << "while nothing falls";

  weather().set("snow");
  run_snow_cover_at(lawn);
  EXPECT_EQ(world.name_at(lawn.above()), "default:snow");
  EXPECT_EQ(world.name_at(lawn), "default:dirt_with_grass");
  world.run_for(std::chrono::seconds(200));
  EXPECT_EQ(world.name_at(lawn.above()), "default:snow") << "while it snows";

  weather().set("none");
  world.run_for(std::chrono::seconds(180));
  EXPECT_EQ(world.name_at(lawn.above()), "air");
  EXPECT_EQ(world.name_at({-2, 0, 0}), "default:snow") << "placed by hand";
}

TEST_P(WeatherTest, SnowSettlesNeitherUnderARoofNorOnGlass) {
  weather().set("snow");
  world.put({4, -1, 0}, "default:glass");
  // The roof ends at x 0 and the glass lies at x 4, so each of the two cells has one reason to
  // stay bare: the glass is in the open, and the other cell is plain ground under the roof.
  world.fill({{-6, 3, -6}, {0, 3, 0}}, "default:stone");
  for (const NodePos ground : {NodePos{4, -1, 0}, NodePos{-3, -1, -3}}) {
    run_snow_cover_at(ground);
    EXPECT_EQ(world.name_at(ground.above()), "air") << ground.x;
  }
}

TEST(WeatherScheduleTest, ADownfallLastsMinutesAndTheClearSkyAfterItHalfAnHourOrMore) {
  TestWorld world(
      {.mods = weather_mods(false), .settings = {{"enable_weather", "true"}, {"dedicated_server_step", "1"}}});
  const Weather& weather = world.mod<Weather>();
  // The comparison with floor rejects fractions, so the wind must be a whole number from 0 to 8.
  const auto is_whole_wind = [](double speed) { return speed >= 0 && speed <= 8 && speed == std::floor(speed); };

  struct Spell {
    std::string type;
    int seconds = 0;
  };
  // Starts with the clear sky of a new world, so spells.back() is valid from the first step on.
  std::vector<Spell> spells{{"none"}};
  for (int second = 0; second < 12 * 3600; ++second) {
    world.step();
    const WeatherState& state = weather.state();
    // A change of type opens a new spell, and the second in which it shows is already counted for
    // the new one.
    if (state.type != spells.back().type) {
      spells.push_back({state.type});
      ASSERT_TRUE(is_whole_wind(state.wind.x) && is_whole_wind(state.wind.z) && state.wind.y == 0);
    }
    ++spells.back().seconds;
  }

  NameSet seen;
  // The first and the last spell are left out: one began with the world and the other is cut off
  // by the end of the loop, so their lengths say nothing about the limits.
  for (std::size_t index = 1; index + 1 < spells.size(); ++index) {
    const Spell& spell = spells[index];
    seen.insert(spell.type);
    if (spell.type == "none") {
      EXPECT_GE(spell.seconds, 1800) << index;
    } else {
      EXPECT_THAT(spell.seconds, testing::AllOf(testing::Ge(60), testing::Le(301))) << index;
    }
  }
  // Twelve hours must bring both kinds of downfall at least once. The names are matched in sorted
  // order.
  EXPECT_THAT(seen, ElementsAre("none", "rain", "snow"));
}

/// The weather switched off, or left unset.
class WeatherOffTest : public testing::TestWithParam<std::optional<std::string>> {};

INSTANTIATE_TEST_SUITE_P(OffOrUnset, WeatherOffTest, testing::Values("false", std::nullopt));

TEST_P(WeatherOffTest, NothingOfTheWeatherIsThere) {
  NameMap<std::string> settings;
  // For the unset case no entry is written at all, which must have the same effect as "false".
  if (GetParam()) settings["enable_weather"] = *GetParam();
  TestWorld world({.mods = weather_mods(false), .settings = settings});

  EXPECT_FALSE(world.game().commands.chat_command_registry().contains("weather"));
  EXPECT_FALSE(world.game().privileges.privilege_registry().contains("weather"));
  EXPECT_EQ(world.game().items.find_node("weather_lite:snow_cover"), nullptr);
}

TEST(WeatherStateTest, StoredTextIsReadFieldByFieldWithDefaults) {
  // Type and wind fall back separately. A type of 7 becomes "none" and keeps its wind, while a
  // wind with a part that is missing or not finite is dropped as a whole: {x=3} gives the default
  // wind, not {3, 0, 0}.
  const struct {
    std::string_view stored;
    WeatherState expected;
  } cases[] = {
      {"", {}},
      {"not a table", {}},
      {R"(return {type="snow", wind={x=3,y=0,z=5}})", {"snow", {3, 0, 5}}},
      {R"(return {type=7, wind={x=3,y=0,z=5}})", {"none", {3, 0, 5}}},
      {R"(return {type="rain", wind={x=3}})", {"rain", {}}},
      {R"(return {type="rain", wind={x=inf,y=0,z=nan}})", {"rain", {}}},
  };
  for (const auto& [stored, expected] : cases) EXPECT_EQ(read_weather_state(stored), expected) << stored;

  const WeatherState state{"rain", {8, 0, 1}};
  EXPECT_EQ(read_weather_state(write_weather_state(state)), state);

  // Reads the text as a plain value, because read_weather_state would fill in missing fields and
  // hide that they were not written.
  const Value fresh = deserialize_value(write_weather_state({}));
  EXPECT_EQ(fresh["type"].text(), "none") << "the first values are stored too";
  EXPECT_EQ(fresh["wind"]["z"].number(), 0);
}

}  // namespace
}  // namespace terravox
