// The reader of stored player records: the record is read, the player joins with it, plays a step and leaves.

#include "platform/players/accounts/player_record.hpp"

#include <cstdlib>

#include "builtin/game.hpp"
#include "platform/items/item_table.hpp"
#include "platform/server/server.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr std::string_view player_name = "recorded";

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  Platform& platform = fuzz_game().platform;
  const std::string_view record = fuzz_text(data, size);
  try {
    decode_player_record(platform.item_table, record);
  } catch (const StorageError&) {
    // A damaged record keeps the player out, and stops the game from saving anything: no more to try here.
    return 0;
  }

  platform.store.write(RecordKind::player, player_name, std::string(record));
  Client client(platform, [](const ClientEvent&) {});
  fuzz_guarded([&] {
    if (!client.join(player_name)) std::abort();
    fuzz_game().server.step();
    client.leave_server();
  });

  // The game reads back the record that it wrote.
  const std::optional<std::string> written = read_stored_player(platform, player_name);
  if (!written) std::abort();
  try {
    decode_player_record(platform.item_table, *written);
  } catch (const StorageError&) {
    std::abort();
  }
  return 0;
}
