#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace terravox {

template <typename Signature>
class SharedFunction;

namespace detail {

template <typename Type>
inline constexpr bool is_std_function = false;
template <typename Signature>
inline constexpr bool is_std_function<std::function<Signature>> = true;

/// Callables that may hold nothing; the others, lambdas among them, always hold something.
template <typename Callable>
constexpr bool holds_nothing(const Callable& callable) {
  if constexpr (std::is_pointer_v<Callable> || std::is_member_pointer_v<Callable> || is_std_function<Callable>) {
    return !callable;
  } else {
    return false;
  }
}

}  // namespace detail

/// A callable that its copies share: one pointer, null when empty, so that an empty one costs nothing but its place.
/// For the handler slots of definitions, which are copied far more often than set, and are mostly empty. What it holds
/// is never changed, and is called as const.
template <typename Result, typename... Arguments>
class SharedFunction<Result(Arguments...)> {
 public:
  SharedFunction() = default;
  SharedFunction(std::nullptr_t) {}

  /// Empty for a null function pointer or an empty `std::function`.
  template <typename Callable>
  requires(!std::is_same_v<std::decay_t<Callable>, SharedFunction> &&
           std::is_invocable_r_v<Result, const std::decay_t<Callable>&, Arguments...>)
      SharedFunction(Callable&& callable) {
    if (detail::holds_nothing(callable)) return;
    body_ = new Holder<std::decay_t<Callable>>(std::forward<Callable>(callable));
  }

  SharedFunction(const SharedFunction& other) : body_(other.body_) {
    if (body_) body_->users.fetch_add(1, std::memory_order_relaxed);
  }
  SharedFunction(SharedFunction&& other) noexcept : body_(std::exchange(other.body_, nullptr)) {}
  SharedFunction& operator=(SharedFunction other) noexcept {
    std::swap(body_, other.body_);
    return *this;
  }
  ~SharedFunction() { release(); }

  explicit operator bool() const { return body_ != nullptr; }

  /// Must not be empty, as for `std::function`.
  Result operator()(Arguments... arguments) const { return body_->call(std::forward<Arguments>(arguments)...); }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual Result call(Arguments... arguments) const = 0;

    std::atomic<std::size_t> users = 1;
  };

  template <typename Callable>
  struct Holder final : Body {
    template <typename Given>
    explicit Holder(Given&& given) : callable(std::forward<Given>(given)) {}

    Result call(Arguments... arguments) const override {
      return static_cast<Result>(std::invoke(callable, std::forward<Arguments>(arguments)...));
    }

    Callable callable;
  };

  void release() {
    // The last user deletes: acquire makes every other user's last reads happen before the body goes.
    if (body_ && body_->users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete body_;
  }

  Body* body_ = nullptr;
};

}  // namespace terravox
