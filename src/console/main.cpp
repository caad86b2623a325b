/*
 * Hands the arguments, mods and data folder to the console program.
 */
#include "console/command_line.hpp"
#include "mods/load_order.hpp"

int main(int argument_count, char** arguments) {
  return terravox::run_command_line(argument_count, arguments, terravox::load_all_mods, TERRAVOX_DATA_FOLDER);
}
