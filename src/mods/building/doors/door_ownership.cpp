/*
 * Gives doors their name prefix, their protection and their owner. guard_owned sets the rules once
 * on the node type, while record_owner writes the owner of each placed node.
 */
#include "mods/building/doors/door_ownership.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/ownership.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// A dig without a digger is the world's own, and is not refused.
bool may_dig_owned(Game& game, NodePos pos, PlayerHandle digger) {
  return !digger || can_interact_with_node(game, digger, pos);
}

}  // namespace

std::string with_door_prefix(std::string_view name) {
  // Any colon counts as a prefix: "door_wood" becomes "doors:door_wood", and a name with another
  // mod's prefix is kept.
  return name.find(':') != std::string_view::npos ? std::string(name) : "doors:" + std::string(name);
}

void guard_owned(NodeTypeDef& node, bool is_protected, std::string drop) {
  if (is_protected) {
    node.dig_prediction = "";
    node.check_can_dig = may_dig_owned;
    // Leaves the node in place and yields no items.
    node.handle_blast = [](Game&, NodePos) { return std::vector<ItemPile>{}; };
    return;
  }
  // The handler owns its copy of the drop name, since it runs long after this call.
  node.handle_blast = [drop = std::move(drop)](Game& game, NodePos pos) {
    game.map.clear_node(pos);
    return std::vector<ItemPile>{game.items.make_item_pile(drop)};
  };
}

void record_owner(Game& game, const Translator& translate, NodePos pos, std::string_view title,
                  const std::string& owner) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  meta.meta_put_text(owner_key, owner);
  meta.meta_put_text(hover_text, std::string(title) + "\n" + translate("Owned by @1", translate(owner)));
}

}  // namespace terravox
