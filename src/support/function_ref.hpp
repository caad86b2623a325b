/*
 * Passes a callable as two pointers, one to the object and one to a function that knows its type.
 * The object is not copied, so it must outlive each call.
 */
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace terravox {

template <typename Signature>
class FunctionRef;

/// A borrowed lambda for parameters that are called before the function returns. It never allocates.
template <typename Result, typename... Arguments>
class FunctionRef<Result(Arguments...)> {
 public:
  template <typename Callable>
  FunctionRef(const Callable& callable) requires std::is_invocable_r_v<Result, const Callable&, Arguments...>
      : callable_(std::addressof(callable)), call_(&call<Callable>) {}

  Result operator()(Arguments... arguments) const { return call_(callable_, std::forward<Arguments>(arguments)...); }

 private:
  template <typename Callable>
  static Result call(const void* callable, Arguments... arguments) {
    // Restores the type that the constructor erased. The outer cast also lets a `void` signature
    // discard what the callable returns.
    return static_cast<Result>((*static_cast<const Callable*>(callable))(std::forward<Arguments>(arguments)...));
  }

  const void* callable_;
  Result (*call_)(const void*, Arguments...);
};

}  // namespace terravox
