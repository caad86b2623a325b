#pragma once

#include <atomic>
#include <cstddef>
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
/// are copied far more often than changed: a copy costs a count, not the value. It is one pointer, to the value and its
/// count together, since a game holds thousands of definitions with a dozen of these each.
template <typename Value>
class SharedValue {
 public:
  SharedValue() = default;
  SharedValue(std::nullopt_t) {}
  /// As for `std::optional`, from anything that converts to the value.
  template <typename Given = Value>
  requires SourceOfSharedValue<Given, Value> SharedValue(Given&& value) : body_(new Body(std::forward<Given>(value))) {}
  SharedValue(std::optional<Value> value) {
    if (value) body_ = new Body(std::move(*value));
  }

  SharedValue(const SharedValue& other) : body_(other.body_) {
    if (body_) body_->users.fetch_add(1, std::memory_order_relaxed);
  }
  SharedValue(SharedValue&& other) noexcept : body_(std::exchange(other.body_, nullptr)) {}
  SharedValue& operator=(const SharedValue& other) {
    SharedValue copy = other;
    std::swap(body_, copy.body_);
    return *this;
  }
  SharedValue& operator=(SharedValue&& other) noexcept {
    SharedValue taken = std::move(other);
    std::swap(body_, taken.body_);
    return *this;
  }
  ~SharedValue() { release(); }

  /// So that `sound = {"click"}` reads as it does for an optional.
  template <typename Given = Value>
  requires SourceOfSharedValue<Given, Value> SharedValue& operator=(Given&& value) {
    return *this = SharedValue(std::forward<Given>(value));
  }

  bool has_value() const { return body_ != nullptr; }
  explicit operator bool() const { return has_value(); }

  const Value& operator*() const { return body_->value; }
  const Value* operator->() const { return body_ ? &body_->value : nullptr; }
  /// Takes a copy of its own first if the value is shared, reading too: read through a const one.
  Value& operator*() { return own(); }
  Value* operator->() { return &own(); }

  void reset() { *this = SharedValue(); }

  friend bool operator==(const SharedValue& first, const SharedValue& second) {
    if (first.body_ == second.body_) return true;
    return first.body_ && second.body_ && first.body_->value == second.body_->value;
  }

 private:
  struct Body {
    template <typename Given>
    explicit Body(Given&& given) : value(std::forward<Given>(given)) {}

    std::atomic<std::size_t> users = 1;
    Value value;
  };

  Value& own() {
    // Acquire pairs with the release of the last other user, whose reads then happen before this change.
    if (body_->users.load(std::memory_order_acquire) > 1) *this = SharedValue(std::as_const(body_->value));
    return body_->value;
  }

  void release() {
    // The last user deletes: acquire makes every other user's last reads happen before the value goes.
    if (body_ && body_->users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete body_;
  }

  Body* body_ = nullptr;
};

}  // namespace terravox
