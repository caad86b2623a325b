#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace terravox {

/// Gives the index of the form for a count; nothing when the rule's result is no whole number.
using PluralRule = std::function<std::optional<int>(double count)>;

/// Compiles the value of a "Plural-Forms" header, or throws `CatalogError`.
PluralRule compile_plural_forms(std::string_view header_value);

}  // namespace terravox
