/*
 * Records which mods have been loaded and which is loading or running, and finds their data
 * folders.
 */
#include "platform/server/mod_roster.hpp"

#include "support/files.hpp"

namespace terravox {

ModRoster::ModRoster(std::filesystem::path data_folder) : data_folder_(std::move(data_folder)) {}

void ModRoster::begin_loading(std::string_view name) {
  // The views must point at the stored name, since the caller's string may not last. A name
  // entered before keeps its place in the load order.
  const auto [stored_name, is_new] = names_.emplace(name);
  if (is_new) load_order_.emplace_back(name);
  loading_mod_ = *stored_name;
  running_mod_ = *stored_name;
}

void ModRoster::begin_loading_core() {
  loading_mod_ = core_layer_mod;
  running_mod_ = core_layer_mod;
}

void ModRoster::end_loading() {
  loading_mod_.reset();
  running_mod_ = unknown_mod;
}

std::optional<std::filesystem::path> ModRoster::mod_folder(std::string_view name) const {
  std::filesystem::path folder = data_folder_ / name;
  if (names_.contains(name)) return folder;

  std::error_code unreadable;
  // The error code keeps an unreadable folder from throwing: it counts as none.
  if (is_plain_file_name(name) && std::filesystem::is_directory(folder, unreadable)) return folder;
  return std::nullopt;
}

}  // namespace terravox
