#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace terravox {

/// What fills a placeholder such as "@1".
struct TextArgument {
  std::variant<std::string_view, double, bool> value;

  TextArgument(std::string_view text) : value(text) {}
  TextArgument(const std::string& text) : value(std::string_view(text)) {}
  TextArgument(const char* text) : value(std::string_view(text)) {}
  TextArgument(bool flag) : value(flag) {}
  TextArgument(double number) : value(number) {}
  TextArgument(std::integral auto number) : value(static_cast<double>(number)) {}
};

/// Translates a text and fills its placeholders: `translate("Owned by @1", name)`. It is valid as long as the game.
class Translator {
 public:
  using Function = std::function<std::string(std::string_view text, std::span<const TextArgument> arguments)>;

  explicit Translator(Function function) : function_(std::move(function)) {}

  template <typename... Arguments>
  std::string operator()(std::string_view text, const Arguments&... arguments) const {
    const std::array<TextArgument, sizeof...(Arguments)> filled{TextArgument(arguments)...};
    return function_(text, filled);
  }

 private:
  Function function_;
};

}  // namespace terravox
