/*
 * Pulls dropped items to players and puts them into their inventories, in two stages. A player
 * tick claims the items in reach, moves them to the player and marks them; a scheduled call then
 * ends the claim and hands over the pile. In between, the mark on the item keeps later ticks from
 * claiming it again.
 */
#include "builtin/game/entities/item_magnet.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/entities/dropped_item.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/players/player_rotation.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/effects.hpp"
#include "platform/players/players.hpp"
#include "platform/server/settings.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr double magnet_height = 1.3;
constexpr double magnet_radius = 2;
// The age must exceed this, so a fresh drop stays on the ground for half a second.
constexpr double min_pickup_age = 0.5;
/// The time that a claimed item is seen flying to the player.
constexpr double flight_seconds = 0.05;

/// The pile stays with the entity until now, so whatever happened to either in between, it exists exactly once.
void finish_pickup(Game& game, PlayerHandle player, ObjectHandle object, Vec3 center) {
  auto* item = object.entity_as<DroppedItem>();
  if (!item) return;
  // Released before the checks, so that an item whose player has gone can be claimed by someone
  // else.
  item->release_claim();
  if (!player || item->pile().pile_is_empty()) return;

  const double pitch = game.random.random_int_between(60, 100) / 100.0;
  game.effects.play_sound({"item_drop_pickup"},
                          {.at_position = center, .sound_gain = 0.2, .hear_distance = 10, .pitch_factor = pitch});

  // Room was checked at the claim, but the inventory may have filled since, so what does not fit
  // is dropped again.
  ItemPile leftover = player.player_inventory_handle().inv_insert("main", item->take_and_despawn());
  if (!leftover.pile_is_empty()) game.operations.drop_item_stack(leftover, player, center);
}

bool can_be_claimed(const DroppedItem& item, PlayerHandle player) {
  return !item.collectioner && item.age > min_pickup_age && !item.pile().pile_is_empty() &&
         player.player_inventory_handle().inv_has_room("main", item.pile());
}

void claim_items_near(Game& game, PlayerHandle player, std::vector<ObjectHandle>& nearby) {
  const Vec3 center = player.obj_position().raised(magnet_height);
  if (player.obj_health() <= 0 || !position_usable(center)) return;

  game.objects.nearby_objects(center, magnet_radius, nearby);
  for (const ObjectHandle object : nearby) {
    auto* item = object.entity_as<DroppedItem>();
    if (!item || !can_be_claimed(*item, player)) continue;

    object.obj_shift_to(center);
    item->collectioner = true;
    // Handles are captured instead of the item pointer, because the entity may be gone by then;
    // finish_pickup looks it up anew.
    game.scheduler.run_after(flight_seconds,
                             [&game, player, object, center] { finish_pickup(game, player, object, center); });
  }
}

}  // namespace

void start_item_magnet(Game& game) {
  // The buffer belongs to the callback and is passed on for each name, so its storage can be
  // reused between ticks.
  auto collect = [&game, nearby = std::vector<ObjectHandle>()](double,
                                                               std::span<const std::string_view> names) mutable {
    for (const std::string_view name : names) claim_items_near(game, game.players.find_online_player(name), nearby);
  };
  const TickPriority priority = game.settings.single_player_game() ? TickPriority::forced : TickPriority::normal;
  game.rotation.add_player_tick_callback(collect, priority);
}

}  // namespace terravox
