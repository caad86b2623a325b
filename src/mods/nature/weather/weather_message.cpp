#include "mods/nature/weather/weather_message.hpp"

#include "support/records/saved_fields.hpp"
#include "support/records/value_text.hpp"

namespace terravox {

// The message is sent at a change of the weather and once a login, so the way through text costs nothing that shows.
Value weather_message_value(const WeatherMessage& message) {
  RecordWriter writer;
  writer.write_fields(message);
  return deserialize_value(std::move(writer).finish());
}

WeatherMessage read_weather_message(const Value& value) {
  WeatherMessage message;
  RecordReader::read_fields(value, message);
  return message;
}

}  // namespace terravox
