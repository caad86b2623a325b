/*
 * Carries out a dig from the first check to the last handler, and passes punches and finished digs
 * on to the handler lists. A dig that gets past the node type's own check and the protection check
 * draws its drops, wears the tool, lets metadata enter the drops, hands them out, clears the cell
 * and then runs the dig handlers. Metadata is exported before the cell is cleared, so the order of
 * these steps matters.
 */
#include "builtin/game/interaction/digging.hpp"

#include <utility>

#include "builtin/common/handler_walk.hpp"
#include "builtin/game/accounts/actor_log.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

constexpr double break_sound_gain = 0.5;

// A node whose type has no definition may be dug by anyone. `check_can_dig` is optional, and is
// asked only when `is_diggable` holds.
bool allows_digging(Game& game, NodePos pos, const NodeTypeDef* definition, PlayerHandle digger) {
  if (!definition) return true;
  return definition->is_diggable && (!definition->check_can_dig || definition->check_can_dig(game, pos, digger));
}

// Works on its own copy of the tool and wields that at the end. `handle_after_use` takes the place
// of the normal wear, and when it gives nothing the copy stays as the new tool.
void wear_tool(Game& game, NodePos pos, Node node, PlayerHandle digger, ItemPile tool) {
  const ItemTable& items = game.items.table();
  const ItemTypeDef& definition = items.definition_of(tool);
  const DigParameters dig = dig_parameters(*node.type->groups, items.pile_dig_capabilities(tool));

  if (definition.handle_after_use) {
    if (PileResult used = definition.handle_after_use(game, tool, digger, node, dig)) tool = std::move(*used);
  } else if (!tool.pile_is_empty() && !game.operations.creative_for(digger.player_login_name())) {
    tool.pile_add_wear(dig.dig_wear_amount);
    // The pile was not empty when this branch was entered, so an empty one means that the wear has
    // just used the tool up. The definition was looked up before that, which makes this the sound
    // of the broken tool.
    if (const auto& sound = definition.item_sounds.break_sound; sound && tool.pile_is_empty()) {
      game.effects.play_sound(*sound, {.at_position = pos.center(), .sound_gain = break_sound_gain});
    }
  }
  digger.player_set_wielded_pile(std::move(tool));
}

void remove_dug_node(Game& game, NodePos pos, Node node, const NodeTypeDef* definition, PlayerHandle digger) {
  if (!definition || !definition->handle_after_dig) {
    game.map.clear_node(pos);
    return;
  }
  // Exported while the node still stands, because the handler runs on a cell that is already
  // cleared and learns the old node and metadata from its arguments.
  const ExportedMetadata metadata = game.map.node_metadata_at(pos).meta_export();
  game.map.clear_node(pos);
  definition->handle_after_dig(game, pos, node, metadata, digger);
}

}  // namespace

void core_dig_node(Game& game, NodePos pos, Node node, PlayerHandle digger) {
  const NodeTypeDef* definition = node.definition();
  const std::string& digger_name = digger.player_login_name();
  const ActorLog log(game.log, digger_name);

  // This check comes first, so an undiggable node in a protected place is only logged and reports
  // no protection violation.
  if (!allows_digging(game, pos, definition, digger)) {
    log.info("{} tried to dig {} which is not diggable {}", digger_name, node.name(), format_position(pos));
    return;
  }
  if (game.operations.position_protected(pos, digger_name)) {
    log.action("{} tried to dig {} at protected position {}", digger_name, node.name(), format_position(pos));
    game.handlers.report_protection_violation(pos, digger_name);
    return;
  }
  log.action("{} digs {} at {}", digger_name, node.name(), format_position(pos));

  const ItemPile tool = digger.player_wielded_pile();
  // The tool name comes from the pile as it was before the wear, so a tool that breaks on this dig
  // still counts for its drops.
  std::vector<ItemPile> drops = digger ? node_drop_list(game, node, tool.pile_item_name()) : node_drop_list(game, node);
  if (digger) wear_tool(game, pos, node, digger, tool);

  // Changes the drops in place, so it has to run before they are delivered.
  preserve_metadata_in_drops(game, pos, node, drops);
  game.operations.deliver_node_drops(pos, drops, digger);
  remove_dug_node(game, pos, node, definition, digger);
  run_node_dig_handlers(game, pos, node, digger);
}

void core_deliver_node_drops(Game& game, NodePos pos, const std::vector<ItemPile>& drops, PlayerHandle digger,
                             DropDestination destination) {
  const bool goes_to_digger =
      digger && (destination == DropDestination::inventory || game.operations.creative_for(digger.player_login_name()));

  for (const ItemPile& drop : drops) {
    // What "main" has no room for comes back from the insertion and is tossed at the node instead.
    // When all of it fits, `toss_item` gets an empty pile and does nothing.
    toss_item(game, pos.center(), goes_to_digger ? digger.player_inventory_handle().inv_insert("main", drop) : drop);
  }
}

void core_punch_node(Game& game, NodePos pos, Node node, PlayerHandle puncher, const AimTarget& aim) {
  run_handler_list(game.mods, game.handlers.node_punch_handlers, pos, node, puncher, aim);
}

void run_node_dig_handlers(Game& game, NodePos pos, Node old_node, PlayerHandle digger) {
  run_handler_list(game.mods, game.handlers.node_dig_handlers, pos, old_node, digger);
}

}  // namespace terravox
