#include "mods/nature/fire/flame_sound.hpp"

#include <algorithm>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/players/player_rotation.hpp"
#include "mods/nature/fire/flames.hpp"
#include "platform/map/map.hpp"
#include "platform/players/players.hpp"

namespace terravox {
namespace {

constexpr int search_radius = 8;
constexpr double update_period = 3;
/// Step times such as 0.05 s add up to a little less than the period after its full count of steps.
constexpr double rounding_tolerance = 1e-6;
constexpr double hear_distance = 32;
constexpr double base_gain = 0.06;
/// Each flame adds this share of the base gain, up to the loudest.
constexpr double gain_per_flame = 0.125;
constexpr double loudest_gain = 0.18;

double flames_gain(int flames) {
  return std::min(base_gain * (1 + flames * gain_per_flame), loudest_gain);
}

/// The middle of the box that holds them all, so the sound comes from where the fire is.
Vec3 middle_of(const std::vector<NodePos>& positions) {
  NodePos low = positions.front();
  NodePos high = positions.front();
  for (const NodePos pos : positions) {
    low = {std::min(low.x, pos.x), std::min(low.y, pos.y), std::min(low.z, pos.z)};
    high = {std::max(high.x, pos.x), std::max(high.y, pos.y), std::max(high.z, pos.z)};
  }
  return (low.center() + high.center()) / 2;
}

}  // namespace

FlameSound::FlameSound(Game& game) : game_(game), flames_(game.items.make_matcher({basic_flame, permanent_flame})) {
  game.rotation.add_player_tick_callback(
      [this](double seconds, std::span<const std::string_view> names) {
        for (const std::string_view name : names) wait(game_.players.find_online_player(name), seconds);
      },
      TickPriority::forced);
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { forget(player); });
}

void FlameSound::update_player_sound(PlayerHandle player) {
  Listener& listener = listeners_[player.player_login_name()];
  if (listener.sound) game_.effects.stop_sound(*std::exchange(listener.sound, std::nullopt));

  const NodeArea around = NodeArea::around(nearest_node(player.obj_position()), search_radius);
  const NodeCensus census = game_.map.count_nodes_in_box(around, flames_);
  const int flames = census.count_of(basic_flame) + census.count_of(permanent_flame);
  if (flames == 0) return;

  listener.sound = game_.effects.play_sound({"fire_fire"}, {.at_position = middle_of(census.positions),
                                                            .only_player = player.player_login_name(),
                                                            .sound_gain = flames_gain(flames),
                                                            .hear_distance = hear_distance,
                                                            .loop_sound = true});
}

void FlameSound::wait(PlayerHandle player, double seconds) {
  if (!player || !player.obj_is_player()) return;

  Listener& listener = listeners_[player.player_login_name()];
  listener.waited += seconds;
  if (listener.waited < update_period - rounding_tolerance) return;

  listener.waited = 0;
  update_player_sound(player);
}

/// Whoever leaves takes their sound along; the rest of the state would mean nothing on the next visit.
void FlameSound::forget(PlayerHandle player) {
  const auto found = listeners_.find(player.player_login_name());
  if (found == listeners_.end()) return;
  if (found->second.sound) game_.effects.stop_sound(*found->second.sound);
  listeners_.erase(found);
}

}  // namespace terravox
