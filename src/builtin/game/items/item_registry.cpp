/*
 * Registers, amends and looks up items on top of the platform's item table, which holds the
 * records. Each `define_` function for items settles what its kind demands, then `complete_item`
 * checks the name and fills the defaults, and the table takes the result. Amendments go round that
 * path: they edit a copy and may change neither name nor kind. Lookups by name go through
 * `find_type`, which handles aliases, while the registry lists are built from the table's
 * registered types at each call.
 */
#include "builtin/game/items/item_registry.hpp"

#include <algorithm>

#include "builtin/game/items/item_defaults.hpp"
#include "builtin/game/items/legacy_items.hpp"
#include "builtin/game/registration.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/server/log.hpp"
#include "support/errors.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

// Half the width of a post that is a quarter of a node thick, since boxes are measured from the
// node's centre.
constexpr double fence_post_radius = 1.0 / 8;

// Compares the whole name, so an item's name has to be checked after `check_registered_name` has
// returned its registered form.
void refuse_forbidden_name(std::string_view name, std::string_view what) {
  if (std::ranges::count(forbidden_item_names, name) == 0) return;
  throw ModError(fmt::format("Unable to register {}: Name is forbidden: {}", what, name));
}

std::string_view name_of(ItemKind kind) {
  // Indexed by the enumerator's value, so the order must match `ItemKind`. A kind beyond the four
  // makes `at` throw.
  constexpr std::array<std::string_view, 4> names{"none", "node", "craft", "tool"};
  return names.at(static_cast<std::size_t>(kind));
}

void fill_select_boxes(NodeTypeDef& node) {
  // Boxes that the definition brings are kept. Render styles other than the two below leave the
  // field unset.
  if (node.select_boxes) return;

  if (node.render_style == RenderStyle::box_shape) {
    node.select_boxes = node.shape_boxes;
  } else if (node.render_style == RenderStyle::fence_shape) {
    node.select_boxes =
        NodeBoxes::fixed({{-fence_post_radius, -0.5, -fence_post_radius, fence_post_radius, 0.5, fence_post_radius}});
  }
}

// The warning prints the registered name, so this has to run after `complete_item`.
void limit_light_emission(NodeTypeDef& node, Log& log) {
  if (node.light_emission <= LIGHT_LEVEL_MAX) return;

  node.light_emission = LIGHT_LEVEL_MAX;
  log.warning("Node 'light_source' value exceeds maximum, limiting to maximum: {}", node.item.registered_name);
}

[[noreturn]] void refuse_missing_item(std::string_view name) {
  throw ModError(fmt::format("Attempt to override non-existent item {}", name));
}

// Compares the two definitions and not the `name` argument, which may be an alias. An amendment
// through an alias therefore passes as long as the definition keeps its real name.
void refuse_new_identity(std::string_view name, const ItemTypeDef& before, const ItemTypeDef& after) {
  if (after.registered_name != before.registered_name) {
    throw ModError(fmt::format("Attempt to redefine name of {} to {}", name, describe_value(after.registered_name)));
  }
  if (after.item_kind != before.item_kind) {
    throw ModError(fmt::format("Attempt to redefine type of {} to {}", name, describe_value(name_of(after.item_kind))));
  }
}

const ItemTypeDef* if_of_kind(const ItemTypeDef* item, ItemKind kind) {
  return item && item->item_kind == kind ? item : nullptr;
}

std::vector<const ItemTypeDef*> only_of_kind(std::vector<const ItemTypeDef*> items, ItemKind kind) {
  // Works on its own copy of the list and keeps the order.
  std::erase_if(items, [kind](const ItemTypeDef* item) { return item->item_kind != kind; });
  return items;
}

}  // namespace

ItemRegistry::ItemRegistry(Game& game) : game_(game), table_(game.platform.item_table) {
  // Goes straight to the table, because `define_alias` would refuse these very names.
  for (const std::string_view name : forbidden_item_names) table_.base_define_alias(name, "");
}

void ItemRegistry::define_node(std::string_view name, NodeTypeDef definition) {
  // Comes first because the default slots are chosen by the kind. A different kind in the
  // definition is overwritten.
  definition.item.item_kind = ItemKind::node;
  complete_item(name, definition.item);
  fill_default_slots(definition);
  fill_select_boxes(definition);
  limit_light_emission(definition, game_.log);
  // Overrides the definition's own mode, since a flowing liquid keeps its level in param2.
  if (definition.liquid_kind == LiquidKind::flowing_cell) definition.param2_mode = Param2Mode::liquid_flow_level;
  table_.base_define_item(std::move(definition));
}

void ItemRegistry::define_craft_item(std::string_view name, ItemTypeDef definition) {
  definition.item_kind = ItemKind::craft;
  // The old image fields are taken over first, so that completion and the table see the finished
  // definition.
  adopt_legacy_image(definition);
  define_item(name, std::move(definition));
}

void ItemRegistry::define_tool(std::string_view name, ToolTypeDef definition) {
  definition.item_kind = ItemKind::tool;
  // Whatever size the definition asks for is replaced here, unlike in `define_item`.
  definition.max_pile_size = 1;
  adopt_legacy_image(definition);
  adopt_legacy_capabilities(definition);
  define_item(name, std::move(definition));
}

void ItemRegistry::define_item(std::string_view name, ItemTypeDef definition) {
  // The other node fields take their defaults, and `define_node` does the rest.
  if (definition.item_kind == ItemKind::node) return define_node(name, {.item = std::move(definition)});

  // A tool that comes here directly may keep a pile size of its own. One equal to the default
  // cannot be told from an unset one, so it becomes 1 as well.
  const bool has_default_size = definition.max_pile_size == default_max_pile_size;
  if (definition.item_kind == ItemKind::tool && has_default_size) definition.max_pile_size = 1;
  complete_item(name, definition);
  table_.base_define_item(std::move(definition));
}

void ItemRegistry::undefine_item(std::string_view name) {
  if (find_item(name)) {
    table_.base_undefine_item(name);
  } else {
    game_.log.warning("Not unregistering item {} because it doesn't exist.", name);
  }
}

void ItemRegistry::define_alias(std::string_view name, std::string_view target) {
  refuse_forbidden_name(name, "alias");
  // An existing item wins over the alias. The lookup follows aliases, so a name that already leads
  // to an item counts as taken too.
  if (find_item(name)) {
    game_.log.warning("Not registering alias, item with same name is already defined: {} -> {}", name, target);
  } else {
    table_.base_define_alias(name, target);
  }
}

void ItemRegistry::force_alias(std::string_view name, std::string_view target) {
  refuse_forbidden_name(name, "alias");
  // The item has to go first, as the name is to stand for the target from here on. The test also
  // spares the warning that `undefine_item` gives for an absent name.
  if (find_item(name)) {
    undefine_item(name);
    game_.log.info("Removed item {} while attempting to force add an alias", name);
  }
  table_.base_define_alias(name, target);
}

void ItemRegistry::amend_item(std::string_view name, FunctionRef<void(ItemTypeDef&)> change) {
  // A node is amended as a whole, because storing its item part alone would lose the node fields.
  if (find_node(name)) return amend_node(name, [&](NodeTypeDef& node) { change(node.item); });

  const ItemTypeDef* current = find_item(name);
  if (!current) refuse_missing_item(name);

  // The change is made on a copy, so when it throws or is refused below, the registered definition
  // is untouched.
  ItemTypeDef amended = *current;
  change(amended);
  refuse_new_identity(name, *current, amended);
  table_.base_define_item(std::move(amended));
}

void ItemRegistry::amend_node(std::string_view name, FunctionRef<void(NodeTypeDef&)> change) {
  const NodeTypeDef* current = find_node(name);
  if (!current) refuse_missing_item(name);

  NodeTypeDef amended = *current;
  change(amended);
  // The node's name and kind live in its item part, so that is what gets compared.
  refuse_new_identity(name, current->item, amended.item);
  table_.base_define_item(std::move(amended));
}

void ItemRegistry::merge_item_groups(std::string_view name, const GroupRatings& ratings) {
  // Through `amend_item` this works for nodes as well, and an unregistered name throws `ModError`.
  amend_item(name, [&](ItemTypeDef& item) { item.group_ratings = item.group_ratings.with(ratings); });
}

const ItemTypeDef* ItemRegistry::find_item(std::string_view name) const {
  const ItemType* type = find_type(name);
  return type ? type->item : nullptr;
}

// Gives null for a registered item that is not a node too, which is how `amend_item` tells the two
// apart.
const NodeTypeDef* ItemRegistry::find_node(std::string_view name) const {
  const ItemType* type = find_type(name);
  return type ? type->node : nullptr;
}

const ItemTypeDef* ItemRegistry::find_craft_item(std::string_view name) const {
  return if_of_kind(find_item(name), ItemKind::craft);
}

const ToolTypeDef* ItemRegistry::find_tool(std::string_view name) const {
  // The kind is checked on the resolved item, so an alias of a tool is found as a tool.
  return if_of_kind(find_item(name), ItemKind::tool);
}

int ItemRegistry::item_group_rating(std::string_view name, std::string_view group) const {
  const ItemType* type = find_type(name);
  return type ? type->rating(group) : 0;
}

std::vector<const ItemTypeDef*> ItemRegistry::item_registry() const {
  const std::span<const ItemType* const> types = table_.registered_types();
  std::vector<const ItemTypeDef*> items;
  items.reserve(types.size());
  for (const ItemType* type : types) items.push_back(type->item);
  return items;
}

std::vector<const NodeTypeDef*> ItemRegistry::node_registry() const {
  std::vector<const NodeTypeDef*> nodes;
  // The table lists items of every kind, and those that are not nodes have a null `node`.
  for (const ItemType* type : table_.registered_types()) {
    if (type->node) nodes.push_back(type->node);
  }
  return nodes;
}

std::vector<const ItemTypeDef*> ItemRegistry::craft_item_registry() const {
  return only_of_kind(item_registry(), ItemKind::craft);
}

std::vector<const ToolTypeDef*> ItemRegistry::tool_registry() const {
  return only_of_kind(item_registry(), ItemKind::tool);
}

const NameMap<std::string>& ItemRegistry::alias_registry() const {
  return table_.aliases();
}

// The steps build on each other: the forbidden test needs the checked name, and the default slots
// need the kind that the caller has set. The edits are made in place, and the caller stores the
// definition afterwards, so a refused name leaves the table without it.
void ItemRegistry::complete_item(std::string_view name, ItemTypeDef& item) {
  item.registered_name = check_registered_name(game_.mods, name);
  refuse_forbidden_name(item.registered_name, "item");
  item.origin_mod = game_.mods.origin_mod();
  // An empty title stays empty instead of becoming a translation of nothing.
  if (!item.item_title.empty()) item.item_title = game_.tongulib.Sl()(item.item_title);
  fill_default_slots(item);
  define_legacy_recipes(game_.crafts, item);
}

const ItemType* ItemRegistry::find_type(std::string_view name) const {
  const ItemType* type = table_.find(name);
  // The record of an alias resolves to a record other than itself. The second lookup is not
  // followed further: when "a" stands for "b" and "b" for "c", asking for "a" gives the record of
  // "b".
  const bool is_alias = type && type->resolved != type;
  return is_alias ? table_.find(table_.aliases().at(type->name)) : type;
}

}  // namespace terravox
