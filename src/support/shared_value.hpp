#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace terravox {

template <typename Value>
class SharedValue;

/// What a `SharedValue` can be made from besides another one.
template <typename Given, typename Value>
concept SourceOfSharedValue =
    std::is_convertible_v<Given, Value> && !std::is_same_v<std::remove_cvref_t<Given>, SharedValue<Value>>;

/// An optional value whose copies share it until one of them is changed. For the large parts of definitions, which
/// are copied far more often than changed: a copy costs a count, not the value.
template <typename Value>
class SharedValue {
 public:
  SharedValue() = default;
  SharedValue(std::nullopt_t) {}
  /// As for `std::optional`, from anything that converts to the value.
  template <typename Given = Value>
  requires SourceOfSharedValue<Given, Value> SharedValue(Given&& value)
      : value_(std::make_shared<Value>(std::forward<Given>(value))) {}
  SharedValue(std::optional<Value> value) {
    if (value) value_ = std::make_shared<Value>(std::move(*value));
  }

  /// So that `sound = {"click"}` reads as it does for an optional.
  template <typename Given = Value>
  requires SourceOfSharedValue<Given, Value> SharedValue& operator=(Given&& value) {
    value_ = std::make_shared<Value>(std::forward<Given>(value));
    return *this;
  }

  bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return has_value(); }

  const Value& operator*() const { return *value_; }
  const Value* operator->() const { return value_.get(); }
  /// Takes a copy of its own first if the value is shared, reading too: read through a const one.
  Value& operator*() { return own(); }
  Value* operator->() { return &own(); }

  void reset() { value_.reset(); }

  friend bool operator==(const SharedValue& first, const SharedValue& second) {
    if (first.value_ == second.value_) return true;
    return first.value_ && second.value_ && *first.value_ == *second.value_;
  }

 private:
  Value& own() {
    if (value_.use_count() > 1) value_ = std::make_shared<Value>(std::as_const(*value_));
    return *value_;
  }

  std::shared_ptr<Value> value_;
};

}  // namespace terravox
