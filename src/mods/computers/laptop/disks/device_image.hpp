#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/name_map.hpp"
#include "support/records/saved_fields.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// One named store: kept as read until its owner asks for it, then decoded into the owner's struct, which is what
/// is written back. Reading runs no code, and a store that nobody asks for is written as it was read.
///
/// A browser that knows no struct, such as the file dialog, takes the store as a plain tree instead. Switching
/// between the struct and the tree writes one into the other, and leaves what the other gave invalid.
class StoreSlot {
 public:
  explicit StoreSlot(Value stored = Value::record()) : stored_(std::move(stored)) {}

  /// The live store. A store is always asked for as the same type.
  template <HasSavedFields Store>
  Store& as() {
    if (!decoded_) {
      auto held = std::make_unique<Held<Store>>();
      RecordReader::read_fields(stored_, held->store);
      decoded_ = std::move(held);
    }
    auto* held = dynamic_cast<Held<Store>*>(decoded_.get());
    if (!held) throw std::logic_error("A store is asked for as two different types");
    return held->store;
  }

  /// The live store as a tree, always a table.
  Value& tree();

  /// What is written back.
  Value value() const { return decoded_ ? decoded_->encode() : stored_; }

 private:
  struct Decoded {
    virtual ~Decoded() = default;
    virtual Value encode() const = 0;
  };

  template <typename Store>
  struct Held final : Decoded {
    Store store;
    Value encode() const override {
      RecordWriter record;
      record.write_fields(store);
      return encode_record(std::move(record));
    }
  };

  static Value encode_record(RecordWriter record);

  Value stored_;
  std::unique_ptr<Decoded> decoded_;
};

/// The stores of one device by name, as the device keeps them in stored text. What the text holds besides named
/// stores is kept as it was.
class DeviceImage {
 public:
  DeviceImage() = default;
  /// Unreadable, empty or missing text reads as an empty image.
  static DeviceImage from_value(const Value& stored);
  static DeviceImage read(std::string_view text);

  /// The store of that name, created empty when missing.
  template <HasSavedFields Store>
  Store& store(std::string_view name) {
    return slot(name).as<Store>();
  }
  /// The store of that name as a tree, created empty when missing.
  Value& tree(std::string_view name) { return slot(name).tree(); }
  bool has_store(std::string_view name) const { return stores_.contains(name); }
  bool has_stores() const { return !stores_.empty(); }

  Value value() const;
  std::string write() const;

 private:
  StoreSlot& slot(std::string_view name);

  NameMap<StoreSlot> stores_;
  /// Fields under number keys and listed items.
  Value others_ = Value::record();
};

}  // namespace terravox
