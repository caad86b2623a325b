/*
 * Compares whole names, case included, by scanning the list in order.
 */
#include "mods/mobs/mobs/types/mob_traits.hpp"

#include <algorithm>

namespace terravox {

bool check_for(std::string_view name, const NameList& names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace terravox
