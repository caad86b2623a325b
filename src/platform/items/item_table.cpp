/*
 * Keeps one record per item name and ties names, definitions, aliases and the map's content ids
 * together. `record_of` makes a record the first time a name is met, so a type can be pointed to
 * before it is defined. Definitions and aliases then change the record in place, and `resolve_to`
 * passes the outcome to each alias and to the two tables indexed by content id, so reading a cell
 * follows no alias chain. Steps that may run out of ids come before those changes.
 */
#include "platform/items/item_table.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include <fmt/format.h>
#include <tsl/robin_map.h>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/items/piles/item_string.hpp"
#include "support/errors.hpp"
#include "support/records/value_text.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// Turning a box about the centre of its cell, or mounting it on another side, keeps it within the cell exactly when
/// no coordinate is further than half a node from the centre.
bool reaches_outside_cell(const NodeBoxes& boxes) {
  const auto is_beyond = [](Vec3 corner) {
    // Written as a negated "within", so that a NaN coordinate counts as beyond. Exactly 0.5 is
    // still inside.
    return !(std::abs(corner.x) <= 0.5 && std::abs(corner.y) <= 0.5 && std::abs(corner.z) <= 0.5);
  };
  const auto is_outside = [&](const Box& box) { return is_beyond(box.min) || is_beyond(box.max); };
  const auto any_outside = [&](const std::vector<Box>& set) { return std::ranges::any_of(set, is_outside); };
  switch (boxes.box_kind) {
    case BoxKind::full_cube:
      return false;
    case BoxKind::fixed_set:
      return any_outside(boxes.fixed_boxes);
    case BoxKind::joining_set:
      return any_outside(boxes.fixed_boxes) || any_outside(boxes.joined_front_box) ||
             any_outside(boxes.joined_left_box) || any_outside(boxes.joined_back_box) ||
             any_outside(boxes.joined_right_box);
    case BoxKind::wall_set:
      return is_outside(boxes.wall_top_box) || is_outside(boxes.wall_bottom_box) || is_outside(boxes.wall_side_box);
  }
  // Reached only by a kind that is none of the cases above, which is taken to reach outside.
  return true;
}

NodeTraits traits_of(const NodeTypeDef& node) {
  // Collision boxes win over the visible shape. With neither, the node counts as a full cube that
  // stays in its cell.
  const SharedValue<NodeBoxes>& boxes = node.collide_boxes ? node.collide_boxes : node.shape_boxes;
  return {
      .is_solid = node.is_solid,
      .is_full_cube = !boxes || boxes->box_kind == BoxKind::full_cube,
      .reaches_outside_cell = boxes && reaches_outside_cell(*boxes),
      .is_replaceable = node.is_replaceable,
      .is_floodable = node.is_floodable,
      .is_ground_material = node.is_ground_material,
      .stores_light = node.light_param_mode == LightParamMode::stores_light,
      .passes_sunlight = node.passes_sunlight,
      .light_emission = static_cast<std::uint8_t>(std::clamp(truncate_to_int(node.light_emission), 0, LIGHT_LEVEL_MAX)),
      .liquid_kind = node.liquid_kind,
  };
}

// `read_pile` refuses stored names above the same limit, so the two must agree for a defined item
// to load again. The message quotes only the first 40 bytes.
void require_fitting_name(std::string_view name) {
  if (name.size() <= max_item_name_bytes) return;
  throw ModError(fmt::format("The item name {} is longer than {} bytes",
                             describe_value(std::string(name.substr(0, 40)) + "..."), max_item_name_bytes));
}

}  // namespace

/// A name, with its place among the aliases. They form trees, since an alias that would close a ring is refused.
struct ItemTable::Record {
  ItemType type;
  bool has_content_id = false;
  Record* alias_target = nullptr;
  // The links back from `alias_target`. `resolve_to` and `is_in_map` walk them, so both directions
  // must change together.
  std::vector<Record*> aliased_by;

  Record& end_of_aliases() { return alias_target ? alias_target->end_of_aliases() : *this; }
  /// Whether this name, or one that resolves through it, appears in the map.
  bool is_in_map() const {
    return has_content_id || std::ranges::any_of(aliased_by, [](const Record* alias) { return alias->is_in_map(); });
  }
  // A name leads to itself, so the ring test also catches an alias to its own name.
  bool leads_to(const Record& other) const { return this == &other || (alias_target && alias_target->leads_to(other)); }
};

struct ItemTable::Storage {
  // A deque, because appending to it leaves the elements where they are. Item types are handed out
  // by address, and the map's keys are views of the names stored in these records.
  std::deque<Record> records;
  /// Keeps each name's hash, so that growing rehashes nothing and a probe compares names only when the hashes agree.
  tsl::robin_map<std::string_view, Record*, std::hash<std::string_view>, std::equal_to<>,
                 std::allocator<std::pair<std::string_view, Record*>>, true>
      records_by_name;
  // A redefinition appends another entry and leaves the old one in place, so pointers to it stay
  // valid.
  std::deque<ItemTypeDef> item_definitions;
  std::deque<NodeTypeDef> node_definitions;

  /// What stands in for a missing definition, and for missing capabilities.
  ItemTypeDef blank_definition;
  DigCapabilities no_capabilities;
};

ItemTable::ItemTable() : storage_(std::make_unique<Storage>()) {
  // Ids are given in the order of these calls, so "ignore" comes before "air".
  give_content_id(record_of("ignore"));
  give_content_id(record_of("air"));
  // Only the names are set up here. Until a definition arrives, `item` is null in both, which
  // `definition_of` and `pile_dig_capabilities` allow for.
  hand_ = &intern("");
  unknown_item_ = &intern("unknown");
}

ItemTable::~ItemTable() = default;

void ItemTable::base_define_item(ItemTypeDef&& definition) {
  require_fitting_name(definition.registered_name);
  Record& record = record_of(definition.registered_name);
  // The name will resolve to itself, even if it was an alias before. If cells use it, it needs its
  // own id, and a failure here leaves the definitions and links untouched.
  prepare_to_resolve(record, record);
  const ItemTypeDef& item = storage_->item_definitions.emplace_back(std::move(definition));
  // The link goes first, because `set_definition` resolves the record through whatever alias
  // target it still has.
  set_alias_target(record, nullptr);
  set_definition(record, &item, nullptr);
}

void ItemTable::base_define_item(NodeTypeDef&& definition) {
  require_fitting_name(definition.item.registered_name);
  Record& record = record_of(definition.item.registered_name);
  // A node gets its id at once, whether or not a cell holds it yet, and before its definition is
  // stored.
  give_content_id(record);
  const NodeTypeDef& node = storage_->node_definitions.emplace_back(std::move(definition));
  set_alias_target(record, nullptr);
  set_definition(record, &node.item, &node);
}

void ItemTable::base_undefine_item(std::string_view name) {
  // The record, its content id and its alias links stay, so pointers to the type and cells with
  // its id remain usable.
  set_definition(record_of(name), nullptr, nullptr);
}

void ItemTable::base_define_alias(std::string_view name, std::string_view target) {
  require_fitting_name(name);
  require_fitting_name(target);
  Record& record = record_of(name);
  Record& target_record = record_of(target);
  // If "a" already leads to "b", making "b" an alias of "a" would close a ring, so the call
  // changes no link. The recursive walks over aliases rely on this to end.
  if (target_record.leads_to(record)) return;

  prepare_to_resolve(record, target_record.end_of_aliases());
  set_alias_target(record, &target_record);
  // An alias has no definition of its own. This call also resolves it, and the names behind it, to
  // the new target.
  set_definition(record, nullptr, nullptr);
}

void ItemTable::reserve_names(std::size_t count) {
  storage_->records_by_name.reserve(storage_->records_by_name.size() + count);
}

const ItemType& ItemTable::intern(std::string_view name) {
  return record_of(name).type;
}

const ItemType* ItemTable::find(std::string_view name) const {
  const auto found = storage_->records_by_name.find(name);
  return found == storage_->records_by_name.end() ? nullptr : &found->second->type;
}

ItemPile ItemTable::make_item_pile(std::string_view item_string) {
  return parse_item_string(item_string, *this);
}

const ItemTypeDef& ItemTable::definition_of(const ItemPile& pile) const {
  if (const ItemTypeDef* own = pile.pile_definition()) return *own;

  // An empty pile acts as the hand, and an undefined item as "unknown". If that has no definition
  // either, the blank one serves, so the reference is always valid.
  const ItemTypeDef* stand_in = pile.pile_is_empty() ? hand_->item : unknown_item_->item;
  return stand_in ? *stand_in : storage_->blank_definition;
}

const DigCapabilities& ItemTable::pile_dig_capabilities(const ItemPile& pile) const {
  // The pile's own capabilities come first, then the hand's; an item without any digs like the
  // hand.
  for (const ItemTypeDef* definition : {pile.pile_definition(), hand_->item}) {
    if (definition && definition->dig_capabilities) return *definition->dig_capabilities;
  }
  return storage_->no_capabilities;
}

Node ItemTable::make_node(std::string_view name, std::uint8_t param2) {
  return {.type = &type_of(content_id_of(name)), .param2 = param2};
}

ContentId ItemTable::content_id_of(std::string_view name) {
  // The id belongs to the end of the chain: for an alias "a" of "b", this gives the id of "b".
  Record& record = record_of(name).end_of_aliases();
  give_content_id(record);
  return record.type.content_id;
}

std::optional<ContentId> ItemTable::stored_content_id_of(std::string_view name) {
  const Record& record = record_of(name).end_of_aliases();
  // Asked beforehand, so that a full table gives an empty result here instead of the exception
  // from `give_content_id`.
  if (!record.has_content_id && !has_free_content_id()) return std::nullopt;
  return content_id_of(name);
}

ItemTable::Record& ItemTable::record_of(std::string_view name) {
  if (const auto found = storage_->records_by_name.find(name); found != storage_->records_by_name.end()) {
    return *found->second;
  }

  const auto index = static_cast<std::uint32_t>(storage_->records.size());
  Record& record = storage_->records.emplace_back();
  // A new record resolves to itself, and its groups point at the blank ones, so neither pointer is
  // null before a definition comes.
  record.type = {.name = std::string(name),
                 .resolved = &record.type,
                 .groups = &storage_->blank_definition.group_ratings,
                 .index = index};
  // The key views the record's own copy of the name, since the caller's text may not last.
  storage_->records_by_name.emplace(record.type.name, &record);
  return record;
}

bool ItemTable::has_free_content_id() const {
  // The next id equals the table's size, so the size itself must still fit. With 8-bit ids, size
  // 255 would allow a last id of 255, and 256 would be refused.
  return types_by_content_id_.size() <= std::numeric_limits<ContentId>::max();
}

void ItemTable::give_content_id(Record& record) {
  if (record.has_content_id) return;
  if (!has_free_content_id()) {
    throw ModError(fmt::format("No content id is left for {}: the map knows {} names already",
                               describe_value(record.type.name), types_by_content_id_.size()));
  }

  record.has_content_id = true;
  record.type.content_id = static_cast<ContentId>(types_by_content_id_.size());
  // Both tables are indexed by the id just taken, so they must grow together. They hold the
  // resolved type, not the record's own.
  types_by_content_id_.push_back(record.type.resolved);
  traits_by_content_id_.push_back(record.type.resolved->traits);
}

/// Cells that hold the record read as `resolved` from now on, so that needs a content id. It is given before
/// anything changes, so that a table whose ids have run out stays as it was.
void ItemTable::prepare_to_resolve(const Record& record, Record& resolved) {
  if (record.is_in_map()) give_content_id(resolved);
}

void ItemTable::set_alias_target(Record& record, Record* target) {
  if (record.alias_target == target) return;

  if (record.alias_target) std::erase(record.alias_target->aliased_by, &record);
  record.alias_target = target;
  if (target) {
    target->aliased_by.push_back(&record);
    // Stores the direct target, which may be an alias itself, not the end of the chain.
    aliases_.insert_or_assign(record.type.name, target->type.name);
  } else {
    aliases_.erase(record.type.name);
  }
  ++alias_revision_;
}

void ItemTable::set_definition(Record& record, const ItemTypeDef* item, const NodeTypeDef* node) {
  ItemType& type = record.type;
  const bool was_registered = type.item != nullptr;
  type.item = item;
  type.node = node;
  type.groups = &(item ? *item : storage_->blank_definition).group_ratings;
  type.traits = node ? traits_of(*node) : NodeTraits{};
  // Only a change between defined and undefined touches the registered types; a redefinition
  // leaves them alone.
  if (item && !was_registered) registered_types_.add(type);
  if (!item && was_registered) registered_types_.remove();

  // Comes after the traits are set, because `resolve_to` copies them into the table read by
  // content id.
  resolve_to(record, record.end_of_aliases());
  ++revision_;
}

/// Makes the record, and every alias that leads through it, read as `resolved`.
void ItemTable::resolve_to(Record& record, Record& resolved) {
  record.type.resolved = &resolved.type;
  if (record.has_content_id) {
    // Cells with the old id read as the resolved type, and are written back with its id.
    give_content_id(resolved);
    types_by_content_id_[record.type.content_id] = &resolved.type;
    traits_by_content_id_[record.type.content_id] = resolved.type.traits;
  }
  // With "a" an alias of "b" and "b" of "c", resolving "b" to "c" goes on to "a", which then reads
  // as "c" too.
  for (Record* alias : record.aliased_by) resolve_to(*alias, resolved);
}

}  // namespace terravox
