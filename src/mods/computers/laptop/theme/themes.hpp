#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mods/computers/laptop/theme/theme.hpp"
#include "mods/computers/laptop/theme/theme_def.hpp"

namespace terravox {

/// The registered themes, by name. It holds the default theme from the start and stays open to callers.
class Themes {
 public:
  Themes();

  /// A second registration under a name replaces the first.
  void register_theme(std::string name, ThemeDef theme);
  const ThemeDef* find(std::string_view name) const;

  /// The named theme over the default one; the default look, named "default", for a name that is not registered.
  Theme get_theme(std::string_view name = "Freedom") const;

  /// Every registered name, "default" among them, in bytewise order.
  std::vector<std::string> names() const;

 private:
  NameMap<ThemeDef> themes_;
};

}  // namespace terravox
