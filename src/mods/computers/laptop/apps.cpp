/*
 * Keeps apps and views in one map, so both share a single set of names and differ only in the
 * `view` flag.
 */
#include "mods/computers/laptop/apps.hpp"

namespace terravox {

void Apps::register_app(std::string name, AppInfo info, std::shared_ptr<const App> handlers) {
  store({.name = std::move(name), .info = std::move(info), .handlers = std::move(handlers)});
}

void Apps::register_view(std::string name, AppInfo info, std::shared_ptr<const App> handlers) {
  store({.name = std::move(name), .view = true, .info = std::move(info), .handlers = std::move(handlers)});
}

void Apps::store(AppDefinition definition) {
  auto& slot = apps_[definition.name];
  // Assigning into the existing object, instead of allocating a new one, keeps pointers from
  // `find` valid.
  if (slot) {
    *slot = std::move(definition);
  } else {
    slot = std::make_unique<AppDefinition>(std::move(definition));
  }
}

const AppDefinition* Apps::find(std::string_view name) const {
  const auto* found = find_entry(apps_, name);
  return found ? found->get() : nullptr;
}

}  // namespace terravox
