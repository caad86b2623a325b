#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "mods/computers/laptop/app.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The registered apps and views by name. It stays open to callers; a second registration under a name replaces the
/// first, and addresses of definitions stay valid.
class Apps {
 public:
  void register_app(std::string name, AppInfo info, std::shared_ptr<const App> handlers);
  void register_view(std::string name, AppInfo info, std::shared_ptr<const App> handlers);

  /// Null for a name that is not registered.
  const AppDefinition* find(std::string_view name) const;
  /// Sorted by name.
  const NameMap<std::unique_ptr<AppDefinition>>& all() const { return apps_; }

 private:
  void store(AppDefinition definition);

  NameMap<std::unique_ptr<AppDefinition>> apps_;
};

}  // namespace terravox
