#pragma once

#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace terravox {

// The circuit's own settings, named "voltic." and a key. Each gives the fallback when the setting is unset, and a
// number setting whose text is no finite number gives it too.

double setting(const Settings& settings, std::string_view key, double fallback);
inline double setting(const Settings& settings, std::string_view key, int fallback) {
  return setting(settings, key, static_cast<double>(fallback));
}
bool setting(const Settings& settings, std::string_view key, bool fallback);
std::string setting(const Settings& settings, std::string_view key, std::string_view fallback);
inline std::string setting(const Settings& settings, std::string_view key, const char* fallback) {
  return setting(settings, key, std::string_view(fallback));
}

}  // namespace terravox
