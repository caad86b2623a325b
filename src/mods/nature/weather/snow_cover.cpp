/*
 * Lays thin snow on the ground during snowfall and clears it later, driven by a periodic action
 * and by node timers. The action offers ground nodes to settle_snow, which puts the intermediate
 * node "weather_lite:snow_cover" on top of those that pass; its construct handler arms a timer and
 * swaps the node for "default:snow". That timer ends in keep_or_melt, through the handler added to
 * "default:snow". The handlers hold a reference to the Weather, which must therefore outlive them.
 */
#include "mods/nature/weather/snow_cover.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "mods/nature/weather/weather.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr std::string_view snow_cover = "weather_lite:snow_cover";
constexpr std::string_view snow_layer = "default:snow";
constexpr std::string_view snowing = "snow";

constexpr int lowest_ground = -8;
constexpr int highest_ground = 120;
/// Seconds between the checks of a settled layer.
constexpr int shortest_check = 60;
constexpr int longest_check = 180;
constexpr double midday = 0.5;
constexpr double midnight = 0;
/// A lamp that lights the cell this much at night keeps snow off it.
constexpr int night_light_limit = 10;

bool is_snowing(const Weather& weather) {
  return weather.state().type == snowing;
}

/// Whole blocks and leaves, not plants, slabs or liquids.
bool takes_snow(Node ground) {
  const NodeTypeDef* definition = ground.definition();
  if (!definition) return false;
  return definition->render_style == RenderStyle::full_block ||
         definition->render_style == RenderStyle::all_faces_shape;
}

bool is_open_sky(const Map& map, NodePos pos) {
  // The light must equal full sunlight, so a cell that is shaded even a little gets no snow.
  if (!map.read_node(pos).is("air") || map.node_light_level(pos, midday) != sunlight_level) return false;
  const std::optional<int> night_light = map.node_light_level(pos, midnight);
  // Unknown night light keeps snow off, as a lamp does. A level of 9 lets it settle, 10 does not.
  return night_light && *night_light < night_light_limit;
}

void settle_snow(Game& game, const Weather& weather, NodePos ground) {
  // The limits apply to the ground node and include both ends: ground at 120 can get a layer at
  // 121.
  if (!is_snowing(weather) || ground.y < lowest_ground || ground.y > highest_ground) return;
  if (!takes_snow(game.map.read_node(ground)) || !is_open_sky(game.map, ground.above())) return;

  game.map.put_node(ground.above(), snow_cover);
}

/// The exchange keeps the timer and runs no construct handler of the snow, so the ground below stays as it is.
void start_snow_layer(Game& game, NodePos pos) {
  // Only a layer with an armed timer reaches keep_or_melt, and that is what sets settled snow
  // apart from the same node placed in another way.
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(shortest_check, longest_check));
  game.map.exchange_node(pos, snow_layer);
}

/// True runs the timer again with the same timeout.
bool keep_or_melt(Game& game, const Weather& weather, NodePos pos) {
  // Only the weather at the moment of the run counts: if the snow stops and starts again between
  // two runs, the layer stays.
  if (is_snowing(weather)) return true;
  game.map.clear_node(pos);
  return false;
}

}  // namespace

void define_snow_cover(Game& game, const Weather& weather) {
  game.items.define_node(snow_cover,
                         {
                             .item = {.group_ratings = {{"not_in_creative_inventory", 1}, {"dig_immediate", 3}}},
                             .render_style = RenderStyle::wall_flat_shape,
                             .face_textures = {"blank.png"},
                             .is_replaceable = true,
                             .handle_construct = start_snow_layer,
                         });
  game.items.amend_node(snow_layer, [&weather](NodeTypeDef& snow) {
    snow.handle_node_timer = [&weather](Game& game, NodePos pos, double) { return keep_or_melt(game, weather, pos); };
  });

  // A matching node with air beside it has a chance of 1 in 500 every 15 seconds, so the cover
  // grows in scattered spots and not all at once.
  define_periodic_node_action(game, {.action_label = "Weather: snow cover",
                                     .match_nodes = {"group:crumbly", "group:snappy", "group:cracky", "group:choppy"},
                                     .required_neighbors = {"air"},
                                     .run_interval = 15,
                                     .run_chance = 500,
                                     .catch_up_missed = false,
                                     .counts_objects = false,
                                     .periodic_action_fn = [&weather](Game& game, const ActionSite& site) {
                                       settle_snow(game, weather, site.pos);
                                     }});
}

}  // namespace terravox
