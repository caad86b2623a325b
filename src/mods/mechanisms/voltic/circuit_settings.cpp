/*
 * Looks up settings under a shared prefix, with the type of the fallback choosing the kind of
 * value read.
 */
#include "mods/mechanisms/voltic/circuit_settings.hpp"

#include "platform/server/settings.hpp"

namespace terravox {
namespace {

// The key "delay" reads "voltic.delay".
std::string full_key(std::string_view key) {
  return "voltic." + std::string(key);
}

}  // namespace

double setting(const Settings& settings, std::string_view key, double fallback) {
  return settings.setting_number(full_key(key)).value_or(fallback);
}

bool setting(const Settings& settings, std::string_view key, bool fallback) {
  return settings.setting_flag(full_key(key)).value_or(fallback);
}

std::string setting(const Settings& settings, std::string_view key, std::string_view fallback) {
  // The fallback is copied, so the result never points into the caller's text.
  return settings.setting_text(full_key(key)).value_or(std::string(fallback));
}

}  // namespace terravox
