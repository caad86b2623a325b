/*
 * Holds the fixed table of building kinds and hands out references and pointers into it. The
 * planner counts placed buildings by comparing entry addresses, so callers must pass on these
 * entries and not copies.
 */
#include "mods/creatures/villages/planning/building_table.hpp"

#include <algorithm>
#include <array>

namespace terravox {
namespace {

// With a goal of 20, the hut's 900 thousandths allow 18 huts. The well's 45 still allow one, since
// a kind with none placed passes for any quota above 0.
constexpr std::array<BuildingEntry, 7> buildings{{
    {"townhall", 10, 11, 12, 15, 0, false},
    {"well", 5, 5, 13, 11, 45, false},
    {"hut", 7, 7, 13, 11, 900, true},
    {"garden", 7, 7, 13, 11, 100, false},
    {"lamp", 3, 3, 13, 10, 100, false},
    {"tower", 7, 7, 13, 11, 55, false},
    {"blacksmith", 7, 7, 13, 11, 50, false},
}};

}  // namespace

std::span<const BuildingEntry> building_table() {
  return buildings;
}

const BuildingEntry& townhall_entry() {
  return buildings.front();
}

const BuildingEntry* find_building(std::string_view name) {
  const auto found = std::ranges::find(buildings, name, &BuildingEntry::name);
  return found == buildings.end() ? nullptr : &*found;
}

}  // namespace terravox
