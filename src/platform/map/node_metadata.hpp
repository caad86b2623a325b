#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/items/piles/metadata.hpp"
#include "support/function_ref.hpp"

namespace terravox {

/// The key of the form that a right-click on the node opens. Rewriting it reaches everyone who has it open.
inline constexpr std::string_view node_form = "node_form";
/// The key of the text that shows when a player points at the node.
inline constexpr std::string_view hover_text = "hover_text";

/// A copy of a node's metadata that outlives the node.
struct ExportedMetadata {
  Metadata exported_fields;
  Inventory exported_lists;
};

/// A weak reference to the fields and the inventory at a position, whatever node stands there. While the block is
/// not loaded it tests false, reads as empty and ignores writes. The keys behave as those of `Metadata`.
class NodeMetadata {
 public:
  NodeMetadata() = default;
  NodeMetadata(Platform& platform, NodePos pos) : platform_(&platform), pos_(pos) {}

  explicit operator bool() const;

  bool meta_has(std::string_view key) const;
  std::string meta_read_text(std::string_view key) const;
  int meta_read_int(std::string_view key) const;
  double meta_read_number(std::string_view key) const;
  std::int64_t meta_read_int64(std::string_view key) const;

  void meta_put_text(std::string_view key, std::string_view text) const;
  void meta_put_int(std::string_view key, int number) const;
  void meta_put_int64(std::string_view key, std::int64_t number) const;
  void meta_put_number(std::string_view key, double number) const;

  /// Such keys are stored, but never shown to clients.
  void meta_hide_keys(std::initializer_list<std::string_view> keys) const;
  /// The fields that a client may see.
  Metadata visible_fields() const;

  InventoryHandle meta_node_inventory() const;

  ExportedMetadata meta_export() const;
  /// Replaces all fields and lists.
  void meta_import(ExportedMetadata metadata) const;

 private:
  const Metadata* find_fields() const;
  /// The block is marked changed, and those who have the form open are told, only when `change` answers that the
  /// field changed.
  void change_field(std::string_view key, FunctionRef<bool(Metadata&)> change) const;

  Platform* platform_ = nullptr;
  NodePos pos_;
};

}  // namespace terravox
