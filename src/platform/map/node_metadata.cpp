/*
 * Reads and writes the fields and lists kept for a node position, looking the position up in the
 * map when data is needed instead of holding a pointer to it. Typed reads go through `find_fields`
 * and fall back to an empty value, while writes of single fields go through `change_field`, which
 * also tells the players about a changed form. Export and import handle the data as a whole, and
 * import sends that notice itself.
 */
#include "platform/map/node_metadata.hpp"

#include "platform/game_hooks.hpp"
#include "platform/map/map.hpp"
#include "platform/players/players.hpp"

namespace terravox {

NodeMetadata::operator bool() const {
  return platform_ && platform_->map.find_block(BlockPos::of(pos_));
}

// Null without a platform as well as where the map has no data. The pointer leads into the map's
// own data, so the readers use it at once and hand out copies.
const Metadata* NodeMetadata::find_fields() const {
  const NodeData* data = platform_ ? platform_->map.find_data(pos_) : nullptr;
  return data ? &data->fields : nullptr;
}

bool NodeMetadata::meta_has(std::string_view key) const {
  const Metadata* fields = find_fields();
  return fields && fields->meta_has(key);
}

std::string NodeMetadata::meta_read_text(std::string_view key) const {
  const Metadata* fields = find_fields();
  return fields ? std::string(fields->meta_read_text(key)) : std::string();
}

int NodeMetadata::meta_read_int(std::string_view key) const {
  const Metadata* fields = find_fields();
  return fields ? fields->meta_read_int(key) : 0;
}

double NodeMetadata::meta_read_number(std::string_view key) const {
  const Metadata* fields = find_fields();
  return fields ? fields->meta_read_number(key) : 0;
}

std::int64_t NodeMetadata::meta_read_int64(std::string_view key) const {
  const Metadata* fields = find_fields();
  return fields ? fields->meta_read_int64(key) : 0;
}

void NodeMetadata::meta_put_text(std::string_view key, std::string_view text) const {
  change_field(key, [&](Metadata& fields) { return fields.meta_put_text(key, text); });
}

// Stored as decimal text: 42 becomes the field text "42".
void NodeMetadata::meta_put_int(std::string_view key, int number) const {
  meta_put_text(key, std::to_string(number));
}

void NodeMetadata::meta_put_int64(std::string_view key, std::int64_t number) const {
  meta_put_text(key, std::to_string(number));
}

void NodeMetadata::meta_put_number(std::string_view key, double number) const {
  change_field(key, [&](Metadata& fields) { return fields.meta_put_number(key, number); });
}

void NodeMetadata::change_field(std::string_view key, FunctionRef<bool(Metadata&)> change) const {
  if (!platform_) return;

  const bool changed = platform_->map.change_data(pos_, [&](NodeData& data) { return change(data.fields); });
  if (changed && key == node_form) platform_->players.node_form_changed(pos_);
}

void NodeMetadata::meta_hide_keys(std::initializer_list<std::string_view> keys) const {
  // The result of `edit_data` is used without a null test, so the block has to be known as loaded
  // first.
  if (!*this) return;

  NodeData* data = platform_->map.edit_data(pos_);
  for (const std::string_view key : keys) data->hidden_keys.emplace(key);
}

Metadata NodeMetadata::visible_fields() const {
  const NodeData* data = platform_ ? platform_->map.find_data(pos_) : nullptr;
  if (!data) return {};

  Metadata visible;
  for (const Metadata::Field& field : data->fields) {
    if (!data->hidden_keys.contains(field.key)) visible.meta_put_text(field.key, field.text);
  }
  return visible;
}

InventoryHandle NodeMetadata::meta_node_inventory() const {
  return platform_ ? InventoryHandle(*platform_, pos_) : InventoryHandle();
}

ExportedMetadata NodeMetadata::meta_export() const {
  if (!*this) return {};

  // The hook runs before the lookup, so that what it writes into the data is part of the copy.
  platform_->hooks.on_metadata_wanted(pos_);
  const NodeData* data = platform_->map.find_data(pos_);
  return data ? ExportedMetadata{data->fields, data->inventory} : ExportedMetadata{};
}

void NodeMetadata::meta_import(ExportedMetadata metadata) const {
  if (!*this) return;

  NodeData* data = platform_->map.edit_data(pos_);
  // Has to be compared before the moves below overwrite the old fields. `hidden_keys` is not part
  // of an export and stays as it is.
  const bool form_changes =
      data->fields.meta_read_text(node_form) != metadata.exported_fields.meta_read_text(node_form);
  data->fields = std::move(metadata.exported_fields);
  data->inventory = std::move(metadata.exported_lists);
  // Told last, so that the new fields and lists are already in place.
  if (form_changes) platform_->players.node_form_changed(pos_);
}

}  // namespace terravox
