/*
 * Splits a device's stored text into named slots and joins them again, and moves a slot between
 * its struct and its plain tree. A slot holds its newest state in the struct while there is one,
 * otherwise in the tree.
 */
#include "mods/computers/laptop/disks/device_image.hpp"

#include "support/records/value_text.hpp"

namespace terravox {

Value StoreSlot::encode_record(RecordWriter record) {
  return deserialize_value(std::move(record).finish());
}

Value& StoreSlot::tree() {
  if (decoded_) {
    // Changes made through the struct go into the tree before the struct is destroyed; the next
    // `as` decodes the tree anew.
    stored_ = decoded_->encode();
    decoded_.reset();
  }
  if (!stored_.is_table()) stored_ = Value::record();
  return stored_;
}

DeviceImage DeviceImage::from_value(const Value& stored) {
  DeviceImage image;
  if (!stored.is_table()) return image;
  for (const Value& item : stored.items()) image.others_.append(item);
  for (const ValueField& field : stored.fields()) {
    if (const auto* name = std::get_if<std::string>(&field.key)) {
      image.stores_.emplace(*name, StoreSlot(field.value));
    } else {
      image.others_.set(field.key, field.value);
    }
  }
  return image;
}

DeviceImage DeviceImage::read(std::string_view text) {
  return from_value(deserialize_value(text));
}

StoreSlot& DeviceImage::slot(std::string_view name) {
  auto found = stores_.find(name);
  if (found == stores_.end()) found = stores_.emplace(std::string(name), StoreSlot()).first;
  return found->second;
}

Value DeviceImage::value() const {
  // Starts from the entries that have no string key, so that they survive a rewrite.
  Value image = others_;
  for (const auto& [name, store] : stores_) image.set(name, store.value());
  return image;
}

std::string DeviceImage::write() const {
  return serialize_value(value());
}

}  // namespace terravox
