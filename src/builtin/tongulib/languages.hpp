#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace terravox {

/// The languages whose catalogs are asked, in order: from the setting "language", the variables LANGUAGE and LANG,
/// and last "en". A language may stand in it twice.
std::vector<std::string> detect_languages(const Settings& settings, const Environment& environment);

/// The one language of the string tables: the setting "language", else the variable LANG, else "en".
std::string string_table_language(const Settings& settings, const Environment& environment);

/// The locales whose string tables serve a language, the most exact first.
std::vector<std::string> string_table_locales(std::string_view language);

}  // namespace terravox
