/*
 * Moves a device's three cooking times between its node's metadata and a plain value; reading and
 * writing share one key per number, so a renamed key would drop the progress of devices that
 * already stand in a world.
 */
#include "mods/world/default/furnace/cooking_times.hpp"

#include <string_view>

namespace terravox {
namespace {

constexpr std::string_view fuel_time_key = "fuel_time";
constexpr std::string_view fuel_total_time_key = "fuel_totaltime";
constexpr std::string_view source_time_key = "src_time";

}  // namespace

CookingTimes CookingTimes::read(const NodeMetadata& meta) {
  return {.fuel_time = meta.meta_read_number(fuel_time_key),
          .fuel_total_time = meta.meta_read_number(fuel_total_time_key),
          .source_time = meta.meta_read_number(source_time_key)};
}

void CookingTimes::write(const NodeMetadata& meta) const {
  meta.meta_put_number(fuel_total_time_key, fuel_total_time);
  meta.meta_put_number(fuel_time_key, fuel_time);
  meta.meta_put_number(source_time_key, source_time);
}

}  // namespace terravox
