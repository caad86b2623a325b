/*
 * Puts piles into the world as dropped items. `toss_item` goes through the operation that mods can
 * replace, while `give_or_drop` creates its leftover object directly, so that one gets no toss
 * speed here.
 */
#include "builtin/game/interaction/dropping.hpp"

#include <utility>

#include "builtin/game/entities/dropped_item.hpp"
#include "builtin/game/operations.hpp"
#include "platform/objects/objects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr double hand_height = 1.2;
constexpr double drop_speed = 4;
constexpr double drop_lift = 2;

Vec3 random_toss(SeededRandom& random) {
  const int x = random.random_int_between(-2, 2);
  const int y = random.random_int_between(2, 4);
  const int z = random.random_int_between(-2, 2);
  return NodePos{x, y, z}.center();
}

}  // namespace

void give_or_drop(Game& game, PlayerHandle player, ItemPile pile, std::optional<Vec3> position) {
  if (pile.pile_is_empty()) return;
  const ItemPile leftover = player.player_inventory_handle().inv_insert("main", std::move(pile));
  game.objects.drop_item_at(position.value_or(player.obj_position()), leftover);
}

void toss_item(Game& game, Vec3 position, ItemPile pile) {
  if (!pile.pile_is_empty()) game.operations.drop_item_stack(pile, {}, position);
}

PileResult core_drop_item_stack(Game& game, ItemPile& pile, PlayerHandle dropper, Vec3 position) {
  if (!position_usable(position)) return std::nullopt;

  const ObjectHandle object = game.objects.drop_item_at(dropper ? position.raised(hand_height) : position, pile);
  if (!object) return std::nullopt;
  // Cleared only once the object exists: after a failed drop the caller still holds the full pile.
  pile.pile_clear();

  if (dropper) {
    // A dropper who stands still and looks along +z gives the item the velocity (0, 2, 4); his own
    // motion is added to that.
    object.obj_set_velocity((dropper.player_motion() + dropper.player_look_vector() * drop_speed).raised(drop_lift));
    if (auto* item = object.entity_as<DroppedItem>()) item->dropped_by = dropper.player_login_name();
  } else {
    object.obj_set_velocity(random_toss(game.random));
  }
  return pile;
}

}  // namespace terravox
