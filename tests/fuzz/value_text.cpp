// The reader of serialized values, which stored metadata, entity data and mod stores go through.

#include "support/records/value_text.hpp"

#include <cstdlib>

#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// Read, write, read again: the second reading writes the same text.
void check_round_trip(const Value& value) {
  const std::string written = serialize_value(value);
  if (serialize_value(deserialize_value(written)) != written) std::abort();

  const std::string described = describe_value(value);
  if (describe_value(parse_value(described)) != described) std::abort();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view text = fuzz_text(data, size);
  check_round_trip(deserialize_value(text));
  check_round_trip(parse_value(text));
  return 0;
}
