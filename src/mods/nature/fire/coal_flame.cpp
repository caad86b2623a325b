/*
 * Amends the coal block so that igniting it sets a permanent flame in the cell above, and
 * destroying it takes that flame away again.
 */
#include "mods/nature/fire/coal_flame.hpp"

#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/fire/flames.hpp"
#include "mods/protocols/ignition.hpp"
#include "platform/map/map.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {
namespace {

constexpr char coal_block[] = "default:coalblock";

void light_coal_block(Game& game, NodePos pos, ObjectHandle igniter) {
  const NodePos above = pos.above();
  // Only air gives way to the flame, so lighting a covered block does nothing.
  if (!game.map.read_node(above).is_air()) return;
  // The flame's cell is what must be open to the igniter, since the block itself is not changed.
  if (is_protected_from(game, above, igniter.as_player())) return;
  game.map.write_node(above, permanent_flame);
}

void put_out_coal_flame(Game& game, NodePos pos, Node) {
  // The cell above may hold something else by now, and that has to stay.
  if (game.map.read_node(pos.above()).is(permanent_flame)) game.map.clear_node(pos.above());
}

}  // namespace

void amend_coal_block(Game& game) {
  game.items.amend_node(coal_block, [](NodeTypeDef& block) {
    block.handle_after_destruct = put_out_coal_flame;
    // Setting the extension replaces it whole, so an existing answer is copied first and keeps its
    // other handlers, such as `on_burn`.
    Ignition answer = ignition(block.item) ? *ignition(block.item) : Ignition{};
    answer.on_ignite = light_coal_block;
    block.item.extensions.set(std::move(answer));
  });
}

}  // namespace terravox
