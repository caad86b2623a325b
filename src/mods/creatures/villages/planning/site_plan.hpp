#pragma once

#include <string>
#include <vector>

#include "mods/creatures/villages/planning/building_table.hpp"
#include "platform/mapgen/features/schematic.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// One building of a village as the planner placed it.
struct PlannedBuilding {
  /// The surface node that the building stands on, and the minimum corner of its schematic.
  NodePos pos;
  /// Points into the building table, which lasts as long as the program.
  const BuildingEntry* building;
  SchematicRotation rotation = SchematicRotation::none;
  /// The name of the surface node found at `pos`, which the building's ground takes.
  std::string surface_node;

  /// The extents along x and z: a quarter turn swaps them.
  int extent_x() const;
  int extent_z() const;
};

/// A whole village, handed from the planner to the ground work and on to building placement.
struct SitePlan {
  /// The townhall at the centre first, then the ring buildings in the order they were planned.
  std::vector<PlannedBuilding> buildings;
  /// How many buildings, the townhall among them, the village was meant to have.
  int building_goal = 0;

  const PlannedBuilding& townhall() const { return buildings.front(); }
};

}  // namespace terravox
