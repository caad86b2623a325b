/*
 * Runs the server's weather: it keeps one shared state, changes it on a random schedule and gets
 * it shown to the players. The constructor restores the state and registers the types before it
 * hooks up the tick, the snow, the command and the client bundle, which read them. The schedule
 * and the command both change the weather through set, which also tells the clients that draw for
 * themselves; the tick draws for the other players through make_downfall. A client that draws for
 * itself gets the full picture once its bundles have loaded.
 */
#include "mods/nature/weather/weather.hpp"

#include <algorithm>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/mod_loader.hpp"
#include "mods/nature/weather/client_weather.hpp"
#include "mods/nature/weather/downfall.hpp"
#include "mods/nature/weather/snow_cover.hpp"
#include "mods/nature/weather/weather_command.hpp"
#include "mods/nature/weather/weather_message.hpp"
#include "mods/player/cliqua/cliqua.hpp"
#include "platform/map/map.hpp"
#include "platform/players/players.hpp"
#include "platform/server/settings.hpp"
#include "platform/storage/mod_stores.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr std::string_view store_key = "weather";

constexpr int first_change_shortest = 600;
constexpr int first_change_longest = 1800;
/// After the types have had their chance, the downfall that came, or the clear sky, lasts this long.
constexpr int drawn_weather_shortest = 60;
constexpr int drawn_weather_longest = 300;
/// A downfall that ends leaves the sky clear this long before the types get their next chance.
constexpr int clear_sky_shortest = 1800;
constexpr int clear_sky_longest = 3600;
/// Each type in turn comes one time in this many.
constexpr int type_chance = 3;
constexpr int strongest_wind = 8;

constexpr double midday = 0.5;

/// In this order the schedule tries them and the command lists them.
const WeatherType first_types[] = {
    {"rain",
     {.falling_speed = 5, .amount = 6, .size = 20, .height = 3, .vertical = true, .texture = "weather_lite_rain.png"}},
    {"snow", {.falling_speed = 2, .amount = 5, .size = 35, .height = 2, .texture = "weather_lite_snow.png"}},
};

/// The server's own view of the world around a player.
class MapGround : public DownfallGround {
 public:
  explicit MapGround(const Map& map) : map_(map) {}

  bool holds_liquid_source(NodePos pos) const override {
    const std::optional<Node> node = map_.read_node_if_loaded(pos);
    // Flowing liquid has another render style and does not count, nor does a node without a
    // definition.
    return node && node->definition() && node->definition()->render_style == RenderStyle::liquid_shape;
  }

  std::optional<int> midday_light(NodePos pos) const override { return map_.node_light_level(pos, midday); }

 private:
  const Map& map_;
};

}  // namespace

Weather::Weather(Game& game, Cliqua* cliqua) : game_(game), cliqua_(cliqua) {
  // Unset counts as on here, while an unset "enable_weather" counts as off.
  const bool snow_covers = game.settings.setting_flag("weather_snow_covers").value_or(true);

  ModStore& store = game.mod_stores.open_mod_store();
  // The stored type may no longer be registered. Then find_type gives null and nothing falls,
  // until the next change sets the weather to `no_weather`.
  state_ = read_weather_state(store.meta_read_text(store_key));
  // The state goes to the store only here; until shutdown its changes live in memory alone.
  game.handlers.add_shutdown_handler([this, &store] { store.meta_put_text(store_key, write_weather_state(state_)); });

  for (const WeatherType& type : first_types) register_type(type.id, type.definition);
  schedule_change(first_change_shortest, first_change_longest);

  game.handlers.add_tick_callback([this](double) { show_downfalls(); });
  if (snow_covers) define_snow_cover(game, *this);
  define_weather_command(game, *this);
  if (cliqua_) offer_client_bundle();
}

const WeatherTypeDef* Weather::find_type(std::string_view id) const {
  // The pointer leads into types_, so it must not be kept across a call of register_type, which
  // may move the elements.
  const auto found = std::ranges::find(types_, id, &WeatherType::id);
  return found == types_.end() ? nullptr : &found->definition;
}

void Weather::set(std::string_view type, std::optional<Vec3> wind) {
  state_.type = type;
  if (wind) state_.wind = *wind;
  if (!cliqua_) return;
  // The wind sent is the argument and not state_.wind. Without one the field is left out, and the
  // client keeps its wind just as the server does.
  cliqua_->send_bundle_message_to_all(WeatherMessage::channel,
                                      weather_message_value({.type = state_.type, .wind = wind}));
}

void Weather::register_type(std::string id, WeatherTypeDef definition) {
  types_.push_back({std::move(id), std::move(definition)});
}

void Weather::schedule_change(int shortest_seconds, int longest_seconds) {
  // This runs once, so change_weather has to schedule the next change on each of its paths, or the
  // weather would stand still from then on.
  game_.scheduler.run_after(game_.random.random_int_between(shortest_seconds, longest_seconds),
                            [this] { change_weather(); });
}

/// A downfall ends at the next change; a clear sky gives each type in turn its chance.
void Weather::change_weather() {
  // Weather set by hand does not move the pending change: rain set 10 seconds before it lasts only
  // 10 seconds.
  if (state_.type != no_weather) {
    set(no_weather);
    return schedule_change(clear_sky_shortest, clear_sky_longest);
  }

  for (const WeatherType& type : types_) {
    // With rain and snow registered in this order, a draw gives rain in 1/3 of the cases, snow in
    // 2/3 of 1/3, which is 2/9, and a clear sky in the other 4/9. The loop stops at the first type
    // that comes, so a later one cannot replace it.
    if (!game_.random.one_in(type_chance)) continue;
    set(type.id, random_wind());
    break;
  }
  // Reached also when no type came, so a draw that left the sky clear is repeated after 60 to 300
  // seconds and not after the long clear time.
  schedule_change(drawn_weather_shortest, drawn_weather_longest);
}

Vec3 Weather::random_wind() {
  const int x = game_.random.random_int_between(0, strongest_wind);
  const int z = game_.random.random_int_between(0, strongest_wind);
  return {static_cast<double>(x), 0, static_cast<double>(z)};
}

void Weather::show_downfalls() {
  const WeatherTypeDef* weather = find_type(state_.type);
  if (!weather) return;

  for (const PlayerHandle& player : game_.players.online_player_view()) {
    if (!player.obj_is_player()) continue;
    // Such clients draw for themselves.
    if (cliqua_ && cliqua_->client_bundles_enabled(player)) continue;
    show_downfall(player, *weather);
  }
}

void Weather::show_downfall(PlayerHandle player, const WeatherTypeDef& weather) {
  const DownfallViewer viewer{player.obj_position(), player.player_view().cloud_layer_height};
  std::optional<ParticleEmitter> emitter = make_downfall(weather, state_.wind, viewer, MapGround(game_.map));
  if (!emitter) return;

  // The box was placed around this one player, so the emitter is addressed to them by name; each
  // other player gets one of their own.
  emitter->shown_to_player = player.player_login_name();
  game_.effects.start_particle_emitter(*emitter);
}

void Weather::offer_client_bundle() {
  // The module adds its message handler in its constructor, and the client reports its bundles as
  // loaded only after the start functions have run, so the greeting finds a listener.
  cliqua_->add_client_script_bundle({.name = ClientWeather::bundle_name,
                                     .start = [](BundleClient& client) { client.start_module<ClientWeather>(); }});
  cliqua_->add_bundles_loaded_handler([this](PlayerHandle player) { greet_bundle_client(player); });
}

/// The client learns everything once, and afterwards only the changes.
void Weather::greet_bundle_client(PlayerHandle player) {
  if (!player) return;

  const WeatherMessage everything{
      .type = state_.type,
      .wind = state_.wind,
      .registered = types_by_id(),
      .cloud_height = player.player_view().cloud_layer_height,
      .liquids = liquid_sources(),
  };
  cliqua_->send_bundle_message(player, WeatherMessage::channel, weather_message_value(everything));
}

NameMap<WeatherTypeDef> Weather::types_by_id() const {
  NameMap<WeatherTypeDef> by_id;
  for (const WeatherType& type : types_) by_id.emplace(type.id, type.definition);
  return by_id;
}

const NameSet& Weather::liquid_sources() {
  // Later greetings reuse the set and spare another walk over all node types.
  if (liquid_sources_) return *liquid_sources_;

  liquid_sources_.emplace();
  for (const NodeTypeDef* node : game_.items.node_registry()) {
    if (node->render_style == RenderStyle::liquid_shape) liquid_sources_->insert(node->item.registered_name);
  }
  return *liquid_sources_;
}

Weather* load_weather_if_enabled(ModLoader& mods, Cliqua* cliqua) {
  if (!mods.game().settings.setting_flag("enable_weather").value_or(false)) return nullptr;
  return &mods.load<Weather>("weather_lite", cliqua);
}

}  // namespace terravox
