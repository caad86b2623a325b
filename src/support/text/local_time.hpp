#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace terravox {

/// The moment, given in whole seconds since the epoch, as the local date and time in a C library format such as
/// "%c" or "%H:%M:%S", written the same whatever the process's language.
std::string local_time_text(std::int64_t seconds, std::string_view format);

}  // namespace terravox
