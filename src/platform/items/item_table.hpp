#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/piles/item_pile.hpp"
#include "platform/items/registered_types.hpp"
#include "platform/map/node.hpp"
#include "support/name_map.hpp"

namespace terravox {

struct DigCapabilities;

/// The longest name an item may have. Far longer than any a mod registers; a name read from stored or outside text
/// stays interned until the game ends, so every reader refuses a longer one.
inline constexpr std::size_t max_item_name_bytes = 1024;

/// The interned names with their definitions and aliases. Mods register through the core layer's `ItemRegistry`.
///
/// "ignore" and "air" have their content ids from the start. The empty name is the hand.
/// A definition that is replaced or removed stays alive until the game ends, since its handler may be running.
class ItemTable {
 public:
  ItemTable();
  ~ItemTable();

  /// Each replaces an earlier definition or alias of its `registered_name`, also after load. A name longer than
  /// `max_item_name_bytes` throws `ModError`.
  /// Taken by reference, so that a definition is moved once, into its place in the table.
  void base_define_item(ItemTypeDef&& definition);
  void base_define_item(NodeTypeDef&& definition);
  void base_undefine_item(std::string_view name);
  /// Piles and nodes of the name resolve to the target from now on, those that exist already too.
  /// An alias that would close a ring is ignored.
  void base_define_alias(std::string_view name, std::string_view target);

  /// Makes room for this many more names, for registrations in bulk.
  void reserve_names(std::size_t count);

  /// The name's own record, made if need be. Aliases are not followed: that is its `resolved`.
  const ItemType& intern(std::string_view name);
  /// As `intern`, but null for a name never seen: the lookup for untrusted text.
  const ItemType* find(std::string_view name) const;

  /// The registered records and the aliases with their direct targets, sorted by name. The span of records is valid
  /// until it is asked for again after a change.
  std::span<const ItemType* const> registered_types() const { return registered_types_.sorted(); }
  const NameMap<std::string>& aliases() const { return aliases_; }
  /// Grows with every change of a definition or an alias, so that what is derived from them can be refreshed.
  std::uint64_t revision() const { return revision_; }
  /// Grows only when a name comes to resolve differently.
  std::uint64_t alias_revision() const { return alias_revision_; }

  /// Parses an item string. Aliases resolve; text that cannot be read gives an empty pile.
  ItemPile make_item_pile(std::string_view item_string);
  /// The pile's definition; the hand's for an empty pile, and that of "unknown" for an unregistered item.
  const ItemTypeDef& definition_of(const ItemPile& pile) const;
  /// The item's capabilities, or else those of the hand.
  const DigCapabilities& pile_dig_capabilities(const ItemPile& pile) const;

  /// Aliases resolve, and a name without a definition makes a node of no registered type.
  Node make_node(std::string_view name, std::uint8_t param2 = 0);
  /// Throws `ModError` once the ids have run out.
  ContentId content_id_of(std::string_view name);
  /// As `content_id_of`, but nothing once the ids have run out: for names read from stored data.
  std::optional<ContentId> stored_content_id_of(std::string_view name);
  const std::string& node_name_of_content_id(ContentId id) const { return type_of(id).name; }
  /// With aliases resolved.
  const ItemType& type_of(ContentId id) const { return *types_by_content_id_[id]; }
  /// By content id, with aliases resolved. Valid until the table changes.
  std::span<const NodeTraits> node_traits() const { return traits_by_content_id_; }

 private:
  struct Record;
  struct Storage;

  Record& record_of(std::string_view name);
  bool has_free_content_id() const;
  void give_content_id(Record& record);
  void prepare_to_resolve(const Record& record, Record& resolved);
  void set_alias_target(Record& record, Record* target);
  void set_definition(Record& record, const ItemTypeDef* item, const NodeTypeDef* node);
  void resolve_to(Record& record, Record& resolved);

  std::unique_ptr<Storage> storage_;
  const ItemType* hand_ = nullptr;
  const ItemType* unknown_item_ = nullptr;
  RegisteredTypes registered_types_;
  NameMap<std::string> aliases_;
  std::vector<const ItemType*> types_by_content_id_;
  std::vector<NodeTraits> traits_by_content_id_;
  std::uint64_t revision_ = 1;
  std::uint64_t alias_revision_ = 1;
};

}  // namespace terravox
