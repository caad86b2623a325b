#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "support/name_map.hpp"

namespace terravox {

/// The translations of one text by form index; form 0 is the singular or only one.
using TranslatedForms = std::map<int, std::string>;

/// By msgid. An entry's plural msgid leads to the same forms.
using CatalogEntries = NameMap<std::shared_ptr<TranslatedForms>>;

/// Throws `CatalogError` with the number of the line, counted without the empty ones.
CatalogEntries parse_po(std::string_view text);

/// The "key: value" lines of a catalog's header.
NameMap<std::string> parse_headers(std::string_view header_text);

/// "\n", "\r" and "\t" become their control characters; before any other character a backslash is dropped.
std::string unescape(std::string_view text);

}  // namespace terravox
