#pragma once

#include <span>
#include <string_view>

namespace terravox {

/// One kind of village building: its footprint, how far other buildings keep off, and its share of a village.
struct BuildingEntry {
  std::string_view name;
  /// The footprint along x and z while the building is not turned.
  int width;
  int depth;
  /// The space kept free above the footprint is three times this.
  int height;
  /// No other planned building may stand closer, measured across the ground.
  int spacing;
  /// Thousandths of the village's building count that this kind may take; 0 keeps it off the rings. Whole
  /// thousandths keep the quota test exact: a tenth of ten buildings is one, never a little more.
  int quota_thousandths;
  /// Whether the building's walls take the village's wall material.
  bool takes_wall_material;
};

/// In their fixed order; the first, the townhall, stands at every village's centre and nowhere else.
std::span<const BuildingEntry> building_table();

const BuildingEntry& townhall_entry();

/// Null for a name that is not in the table.
const BuildingEntry* find_building(std::string_view name);

}  // namespace terravox
