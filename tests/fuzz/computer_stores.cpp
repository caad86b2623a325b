// The stores that a computer keeps in its node, on a medium, in the world's shared storage and in the item of a dug
// computer.

#include <cstdlib>

#include "mods/computers/laptop/apps/calculator_app.hpp"
#include "mods/computers/laptop/apps/calculator_tape.hpp"
#include "mods/computers/laptop/apps/chess_app.hpp"
#include "mods/computers/laptop/apps/chess_rules.hpp"
#include "mods/computers/laptop/apps/sweeper_app.hpp"
#include "mods/computers/laptop/apps/sweeper_game.hpp"
#include "mods/computers/laptop/apps/tilefall_app.hpp"
#include "mods/computers/laptop/apps/tilefall_game.hpp"
#include "mods/computers/laptop/disks/device_image.hpp"
#include "mods/computers/laptop/disks/file_dialog_records.hpp"
#include "mods/computers/laptop/os/os_records.hpp"
#include "mods/computers/laptop/system_apps/settings_app.hpp"
#include "support/records/value_text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// Each store of the memory under the name that its owner gives it.
void decode_memory_stores(DeviceImage& image) {
  image.store<OsRuntime>(os_store);
  image.store<LauncherSettings>(settings_app_name);
  image.store<FileSelectStore>(file_dialog_view);
  image.store<PrintDialogParam>(print_dialog_view);
  image.store<CalculatorStore>(calculator_app_name);
  image.store<ChessState>(chess_app_name);
  image.store<SweeperState>(sweeper_app_name);
  image.store<TilefallStore>(tilefall_app_name);
}

/// The same for the device that a computer starts from; some names are those of memory stores of other types.
void decode_boot_stores(DeviceImage& image) {
  image.store<OsSystem>(os_store);
  image.store<PrintDialogChoice>(print_dialog_view);
}

/// An image is written back as it was read, also after its owners have decoded their stores from it.
void check_image(std::string_view stored, void (*decode_known_stores)(DeviceImage&)) {
  DeviceImage image = DeviceImage::read(stored);
  const std::string untouched = image.write();
  if (DeviceImage::read(untouched).write() != untouched) std::abort();

  decode_known_stores(image);
  const std::string decoded = image.write();
  DeviceImage again = DeviceImage::read(decoded);
  decode_known_stores(again);
  if (again.write() != decoded) std::abort();
}

/// The games' rules hold over whatever a stored game says: a game that does not fit is no game, and the rest plays.
void play_stored_games(std::string_view stored) {
  DeviceImage image = DeviceImage::read(stored);
  SeededRandom random(1);

  CalcTape& tape = image.store<CalculatorStore>(calculator_app_name).tab;
  ensure_current_line(tape);
  for (const char key : std::string_view("+=-=*^=/=")) operate(tape, key);
  change_sign(tape);
  delete_character(tape);
  delete_line(tape);

  Sweeper sweeper(image.store<SweeperState>(sweeper_app_name));
  if (const SweeperLevel* level = sweeper.level()) {
    sweeper.toggle_bomb_mark(1, level->height);
    sweeper.reveal(level->width, 1);
  }

  std::optional<TilefallState>& falling = image.store<TilefallStore>(tilefall_app_name).t;
  if (falling && Tilefall::is_playable(*falling)) {
    Tilefall game(*falling, random);
    game.key({.left = true, .rotate_left = true, .down = true, .drop = true, .rotate_right = true, .right = true});
    for (int step = 0; step < 25 && game.tick(); ++step) {
    }
  }
}

/// The memory and hard disk that a dug computer carries in its item read as images of their own.
void check_carried_record(std::string_view stored) {
  const Value record = deserialize_value(stored);
  for (const std::string_view device : {"ram_disk", "hard_disk"}) {
    const std::string written = DeviceImage::from_value(record[device]).write();
    if (DeviceImage::read(written).write() != written) std::abort();
  }
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = terravox::fuzz_text(data, size);
  terravox::check_image(text, terravox::decode_memory_stores);
  terravox::check_image(text, terravox::decode_boot_stores);
  terravox::check_carried_record(text);
  terravox::play_stored_games(text);
  return 0;
}
