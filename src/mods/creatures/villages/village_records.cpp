/*
 * Converts village centres to stored text and back, as a list of records whose keys x, y and z
 * must match in both directions.
 */
#include "mods/creatures/villages/village_records.hpp"

#include <optional>

#include "support/records/value.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

std::optional<Vec3> read_centre(const Value& entry) {
  const std::optional<double> x = entry["x"].number();
  const std::optional<double> y = entry["y"].number();
  const std::optional<double> z = entry["z"].number();
  // Tests for presence, not value, so a coordinate of zero is kept.
  if (!x || !y || !z) return std::nullopt;
  return Vec3{*x, *y, *z};
}

}  // namespace

VillageCentres read_village_centres(std::string_view stored) {
  const Value list = deserialize_value(stored);
  VillageCentres centres;
  for (const Value& entry : list.items()) {
    // A skipped entry also vanishes from the store once the list read here is written back.
    if (const std::optional<Vec3> centre = read_centre(entry)) centres.push_back(*centre);
  }
  return centres;
}

std::string write_village_centres(const VillageCentres& centres) {
  Value list = Value::list();
  for (const Vec3& centre : centres) list.append(Value::record({{"x", centre.x}, {"y", centre.y}, {"z", centre.z}}));
  return serialize_value(list);
}

}  // namespace terravox
