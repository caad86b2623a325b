#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/item_table.hpp"
#include "platform/items/node_matcher.hpp"

namespace terravox {

/// Where mods register items and look them up. A refused registration throws `ModError`.
///
/// A name begins with the loading mod's name and a colon, or with a colon that skips the check. Lookups follow an
/// alias one step, and give null for a name that is not registered as that kind.
class ItemRegistry {
 public:
  explicit ItemRegistry(Game& game);

  void define_node(std::string_view name, NodeTypeDef definition);
  void define_craft_item(std::string_view name, ItemTypeDef definition);
  void define_tool(std::string_view name, ToolTypeDef definition);
  /// Of the definition's own `item_kind`.
  void define_item(std::string_view name, ItemTypeDef definition);
  void undefine_item(std::string_view name);

  void define_alias(std::string_view name, std::string_view target);
  /// Removes an item of that name first.
  void force_alias(std::string_view name, std::string_view target);

  /// Edits a copy of the definition and puts it in its place, without translating, clamping or filling anything.
  void amend_item(std::string_view name, FunctionRef<void(ItemTypeDef&)> change);
  void amend_node(std::string_view name, FunctionRef<void(NodeTypeDef&)> change);
  void merge_item_groups(std::string_view name, const GroupRatings& ratings);

  /// Definitions stay valid as long as the game, but an amendment shows only in a new lookup.
  const ItemTypeDef* find_item(std::string_view name) const;
  const NodeTypeDef* find_node(std::string_view name) const;
  const ItemTypeDef* find_craft_item(std::string_view name) const;
  const ToolTypeDef* find_tool(std::string_view name) const;
  /// 0 when absent or not registered.
  int item_group_rating(std::string_view name, std::string_view group) const;

  /// Snapshots sorted by name, so a walk may register and amend.
  std::vector<const ItemTypeDef*> item_registry() const;
  std::vector<const NodeTypeDef*> node_registry() const;
  std::vector<const ItemTypeDef*> craft_item_registry() const;
  std::vector<const ToolTypeDef*> tool_registry() const;
  const NameMap<std::string>& alias_registry() const;

  /// Parses an item string such as "default:torch 4".
  ItemPile make_item_pile(std::string_view item_string) const { return table_.make_item_pile(item_string); }
  Node make_node(std::string_view name, std::uint8_t param2 = 0) const { return table_.make_node(name, param2); }
  NodeMatcher make_matcher(std::vector<std::string> terms) const { return {table_, std::move(terms)}; }
  /// The interned names, the content ids and the hand's fallbacks.
  ItemTable& table() const { return table_; }

 private:
  /// What registration does for every kind of item.
  void complete_item(std::string_view name, ItemTypeDef& item);
  /// The name's record, or for an alias that of its direct target.
  const ItemType* find_type(std::string_view name) const;

  Game& game_;
  ItemTable& table_;
};

}  // namespace terravox
