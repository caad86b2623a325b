// The stores that a computer keeps in its node, on a medium and in the world's shared storage.

#include <cstdlib>

#include "mods/computers/laptop/device_image.hpp"
#include "mods/computers/laptop/os_records.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// An image is written back as it was read, also after its owners have decoded their stores from it.
void check_image(std::string_view stored) {
  DeviceImage image = DeviceImage::read(stored);
  const std::string untouched = image.write();
  if (DeviceImage::read(untouched).write() != untouched) std::abort();

  image.store<OsRuntime>(os_store);
  const std::string decoded = image.write();
  DeviceImage again = DeviceImage::read(decoded);
  again.store<OsRuntime>(os_store);
  if (again.write() != decoded) std::abort();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  terravox::check_image(terravox::fuzz_text(data, size));
  return 0;
}
