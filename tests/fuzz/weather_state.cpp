// The weather that the server stores at shutdown, and the messages in which a client learns it.

#include "mods/nature/weather/weather_state.hpp"

#include <cstdlib>

#include "mods/nature/weather/weather_message.hpp"
#include "support/records/value_text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// Whatever was read is written and read back as the same.
void check_state(std::string_view stored) {
  const WeatherState state = read_weather_state(stored);
  if (read_weather_state(write_weather_state(state)) != state) std::abort();
}

void check_message(std::string_view text) {
  const Value sent = weather_message_value(read_weather_message(deserialize_value(text)));
  if (weather_message_value(read_weather_message(sent)) != sent) std::abort();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view text = fuzz_text(data, size);
  check_state(text);
  check_message(text);
  return 0;
}
