/*
 * Builds the table of furniture shapes and recipes once and hands out a view of it. Boxes are
 * measured in nodes from the cell's centre, so the floor lies at -0.5 and the top of the cell at
 * 0.5. Pieces that stand on four equal legs get them from a helper and add boards and shelves
 * through joined, while the others spell out each box.
 */
#include "mods/building/furniture/plankwork_kinds.hpp"

namespace terravox {
namespace {

constexpr double leg_width = 0.1;

/// The four table legs, 0.1 inside each corner, up to that height.
std::vector<Box> table_legs(double top) {
  return {{-0.4, -0.5, -0.4, -0.3, top, -0.3},
          {0.3, -0.5, -0.4, 0.4, top, -0.3},
          {-0.4, -0.5, 0.3, -0.3, top, 0.4},
          {0.3, -0.5, 0.3, 0.4, top, 0.4}};
}

/// Four legs in the very corners, from the floor up to that height.
std::vector<Box> corner_legs(double top) {
  std::vector<Box> legs;
  // A leg starts at -0.5 or at 0.5 - 0.1 = 0.4, so it ends flush with the cell's edge on either
  // side: -0.5 to -0.4 and 0.4 to 0.5.
  for (const double x : {-0.5, 0.5 - leg_width}) {
    for (const double z : {-0.5, 0.5 - leg_width}) legs.push_back({x, -0.5, z, x + leg_width, top, z + leg_width});
  }
  return legs;
}

// Takes the legs by value, so a temporary list is extended and handed on; the extra boxes follow
// the legs.
std::vector<Box> joined(std::vector<Box> boxes, std::initializer_list<Box> more) {
  boxes.insert(boxes.end(), more);
  return boxes;
}

// The height given to table_legs has to match the underside of the board: 0.4 for the table, whose
// board fills 0.4 to 0.5, and 0.1 for the small one.
std::vector<FurnitureKind> make_kinds() {
  return {
      {"chair",
       "Chair",
       true,
       {{-0.3, -0.5, 0.2, -0.2, 0.5, 0.3},
        {0.2, -0.5, 0.2, 0.3, 0.5, 0.3},
        {0.2, -0.5, -0.3, 0.3, -0.1, -0.2},
        {-0.3, -0.5, -0.3, -0.2, -0.1, -0.2},
        {-0.3, -0.1, -0.3, 0.3, 0, 0.2},
        {-0.2, 0.1, 0.25, 0.2, 0.4, 0.26}},
       {"-S", "WW", "SS"}},
      {"table", "Table", false, joined(table_legs(0.4), {{-0.5, 0.4, -0.5, 0.5, 0.5, 0.5}}), {"WWW", "S-S", "S-S"}},
      {"small_table",
       "Small Table",
       false,
       joined(table_legs(0.1), {{-0.5, 0.1, -0.5, 0.5, 0.2, 0.5}}),
       {"WWW", "S-S"}},
      {"tiny_table",
       "Tiny Table",
       false,
       {{-0.5, -0.1, -0.5, 0.5, 0, 0.5}, {-0.4, -0.5, -0.5, -0.3, -0.1, 0.5}, {0.3, -0.5, -0.5, 0.4, -0.1, 0.5}},
       {"BB"}},
      {"bench",
       "Bench",
       true,
       {{-0.5, -0.1, 0, 0.5, 0, 0.5}, {-0.4, -0.5, 0, -0.3, -0.1, 0.5}, {0.3, -0.5, 0, 0.4, -0.1, 0.5}},
       {"WW", "SS"}},
      {"bedsidetable",
       "Bedside Table",
       false,
       {{-0.5, -0.5, -0.5, -0.4, 0.5, 0.5},
        {0.4, -0.5, -0.5, 0.5, 0.5, 0.5},
        {-0.5, 0.4, -0.5, 0.5, 0.5, 0.5},
        {-0.5, 0, -0.5, 0.5, 0.1, 0.5},
        {-0.5, -0.5, 0.4, 0.5, 0.5, 0.5}},
       {"WW", "SS", "SS"}},
      {"endtable",
       "End Table",
       false,
       joined(corner_legs(0.5), {{-0.5, 0.4, -0.5, 0.5, 0.5, 0.5}, {-0.5, -0.3, -0.5, 0.5, -0.2, 0.5}}),
       {"W-W", "S-S", "W-W"}},
      {"coffeetable",
       "Coffee Table",
       false,
       joined(corner_legs(0), {{-0.5, 0, -0.5, 0.5, 0.1, 0.5}, {-0.5, -0.4, -0.5, 0.5, -0.3, 0.5}}),
       {"W-W", "S-S"}},
  };
}

}  // namespace

std::span<const FurnitureKind> furniture_kinds() {
  // Built at the first call and kept until the program ends, so spans handed out earlier stay
  // valid.
  static const std::vector<FurnitureKind> kinds = make_kinds();
  return kinds;
}

}  // namespace terravox
