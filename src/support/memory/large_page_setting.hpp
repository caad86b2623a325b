#pragma once

#include <string_view>

namespace terravox {

/// Whether the system acts on advice to move memory onto large pages, as its setting of them reads: the modes it
/// knows, with the one in force in brackets, such as "always [madvise] never". Advice is taken where that mode is
/// "always" or "madvise"; text that names no mode in force takes none.
bool takes_large_page_advice(std::string_view setting);

/// The same for this system, whose setting is read once. A system without the setting, or whose setting cannot be
/// read, takes none.
bool system_takes_large_page_advice();

}  // namespace terravox
