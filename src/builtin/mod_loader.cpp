/*
 * Brackets each content-only mod between begin_loading and end_loading, and releases the kept mods
 * from last to first.
 */
#include "builtin/mod_loader.hpp"

namespace terravox {

ModLoader::~ModLoader() {
  while (!loaded_.empty()) loaded_.pop_back();
}

void ModLoader::load(std::string_view name, const std::function<void(Game&)>& define_content) {
  game_.mods.begin_loading(name);
  define_content(game_);
  game_.mods.end_loading();
}

}  // namespace terravox
