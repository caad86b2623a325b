/*
 * Gives the path that the macro `TERRAVOX_DATA_FOLDER` holds at compile time.
 */
#include "tests/support/data_folder.hpp"

namespace terravox {

std::filesystem::path game_data_folder() {
  return TERRAVOX_DATA_FOLDER;
}

}  // namespace terravox
