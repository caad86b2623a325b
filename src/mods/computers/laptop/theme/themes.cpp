/*
 * Keeps the definitions by name and hands out Theme objects that point into its map, so the map
 * must outlive them.
 */
#include "mods/computers/laptop/theme/themes.hpp"

#include "mods/computers/laptop/theme/theme_table.hpp"

namespace terravox {

Themes::Themes() {
  themes_.emplace(default_theme_name, default_theme());
}

void Themes::register_theme(std::string name, ThemeDef theme) {
  themes_.insert_or_assign(std::move(name), std::move(theme));
}

const ThemeDef* Themes::find(std::string_view name) const {
  return find_entry(themes_, name);
}

Theme Themes::get_theme(std::string_view name) const {
  // The constructor adds this entry and nothing here erases it, so the lookup finds it;
  // registering "default" again changes the fallback.
  const ThemeDef& fallback = themes_.find(default_theme_name)->second;
  if (const ThemeDef* theme = find(name)) return Theme(std::string(name), *theme, fallback);
  return Theme(std::string(default_theme_name), fallback, fallback);
}

std::vector<std::string> Themes::names() const {
  std::vector<std::string> names;
  for (const auto& [name, theme] : themes_) names.push_back(name);
  return names;
}

}  // namespace terravox
