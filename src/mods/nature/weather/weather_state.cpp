#include "mods/nature/weather/weather_state.hpp"

#include <cmath>

#include "support/records/saved_fields.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

bool is_finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

WeatherState read_weather_state(std::string_view stored) {
  WeatherState state;
  RecordReader::read_fields(deserialize_value(stored), state);
  // A wind beyond all numbers would put the downfall nowhere.
  if (!is_finite(state.wind)) state.wind = {};
  return state;
}

// Both fields always, also where they hold their first values, so that the stored text says the whole state.
std::string write_weather_state(const WeatherState& state) {
  RecordWriter writer;
  writer.write_field("type", state.type);
  writer.write_field("wind", state.wind);
  return std::move(writer).finish();
}

}  // namespace terravox
