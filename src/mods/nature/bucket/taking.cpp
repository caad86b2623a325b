/*
 * Handles a click with an empty bucket. An object aimed at is clicked, a takeable source is
 * drained into a full bucket, and another node gets a punch. After a click or a punch the answer
 * is the wielded pile read afresh, so it includes what the call did to the hand.
 */
#include "mods/nature/bucket/taking.hpp"

#include <fmt/format.h>

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/bucket/bucket.hpp"
#include "platform/map/map.hpp"
#include "platform/players/player_handle.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// A source with a twin beside it, where the entry asks for that, is left as it was.
void drain(Game& game, const LiquidEntry& liquid, NodePos pos) {
  const bool renews = liquid.force_renew && game.map.find_nearby_node(pos, 1, game.items.make_matcher({liquid.source}));
  if (!renews) game.map.put_node(pos, "air");
}

PileResult fill(Game& game, const Bucket& bucket, const LiquidEntry& liquid, ItemPile& pile, PlayerHandle user,
                NodePos pos) {
  const std::string& name = user.player_login_name();
  // Tested before anything changes, so a refusal leaves the node and the pile as they were.
  if (bucket.refuses_protected(pos, name, fmt::format("take {}", liquid.source))) return std::nullopt;

  ItemPile result = game.items.make_item_pile(*liquid.itemname);
  // With five empties, one full bucket is given or dropped and four empties are returned; a single
  // empty is itself replaced by the full one.
  if (pile.pile_count() > 1) {
    // The full bucket goes into "main", or onto the ground at the user's feet.
    const Vec3 standing = user.obj_position();
    give_or_drop(game, user, result, standing.with_y(round_half_up(standing.y)));
    result = game.items.make_item_pile(empty_bucket).with_count(pile.pile_count() - 1);
  }
  drain(game, liquid, pos);
  return result;
}

}  // namespace

PileResult take_liquid(Game& game, const Bucket& bucket, ItemPile& pile, PlayerHandle user, const AimTarget& aim) {
  if (aim.aim_kind == AimKind::object) {
    aim.aim_object.obj_interact_by(user);
    return user.player_wielded_pile();
  }
  if (!aim.is_node()) return std::nullopt;

  const Node node = game.map.read_node(aim.aim_node_pos);
  const LiquidEntry* liquid = bucket.liquid_of(node.name());
  // The table also lists flowing forms, so the name must match the source. The test of itemname is
  // what lets fill dereference it.
  if (liquid && liquid->itemname && node.name() == liquid->source) {
    return fill(game, bucket, *liquid, pile, user, aim.aim_node_pos);
  }
  let_pointed_node_take_punch(game, user, aim);
  return user.player_wielded_pile();
}

}  // namespace terravox
