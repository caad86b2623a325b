/*
 * Gives a placed building's reach along x and z after its turn: 90 and 270 degrees swap width and
 * depth, while no turn and 180 leave them as the table has them.
 */
#include "mods/creatures/villages/planning/site_plan.hpp"

namespace terravox {
namespace {

bool is_quarter_turned(SchematicRotation rotation) {
  return rotation == SchematicRotation::by_90 || rotation == SchematicRotation::by_270;
}

}  // namespace

int PlannedBuilding::extent_x() const {
  return is_quarter_turned(rotation) ? building->depth : building->width;
}

int PlannedBuilding::extent_z() const {
  return is_quarter_turned(rotation) ? building->width : building->depth;
}

}  // namespace terravox
