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

inline constexpr char INSERTION_CHAR = '@';

/// Replaces "@1" or "@(1)" by the first argument and so on, and by "nil" where there is none. "@@1" gives "@1".
std::string fill_placeholders(std::string_view text, std::span<const TextArgument> arguments);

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
  /// For arguments gathered at run time.
  std::string with_arguments(std::string_view text, std::span<const TextArgument> arguments) const {
    return function_(text, arguments);
  }

 private:
  Function function_;
};

/// The same for a text with a count: `translate("@1 apple", "@1 apples", count, count)`. The count only selects the
/// form, so it is given again to be shown.
class PluralTranslator {
 public:
  using Function = std::function<std::string(std::string_view singular, std::string_view plural, double count,
                                             std::span<const TextArgument> arguments)>;

  explicit PluralTranslator(Function function) : function_(std::move(function)) {}

  template <typename... Arguments>
  std::string operator()(std::string_view singular, std::string_view plural, double count,
                         const Arguments&... arguments) const {
    const std::array<TextArgument, sizeof...(Arguments)> filled{TextArgument(arguments)...};
    return function_(singular, plural, count, filled);
  }

 private:
  Function function_;
};

}  // namespace terravox
