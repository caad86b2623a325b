#pragma once

#include <array>
#include <vector>

#include "platform/map/block_cells.hpp"
#include "platform/mapgen/features/schematic.hpp"
#include "support/function_ref.hpp"

namespace terravox {

int quarter_turns_of(SchematicRotation rotation, SeededRandom& random);

/// A schematic made ready for placing: its names resolved, and its facings worked out for each quarter turn.
class Stamp {
 public:
  using Writer = FunctionRef<void(NodePos pos, NodeCell cell, bool is_forced)>;

  Stamp(const Schematic& schematic, ItemTable& items, const NameMap<std::string>& replacements = {});

  /// Before it is turned.
  NodePos size() const { return size_; }
  /// Where a cell of the schematic lies once it is turned, counted from the lowest corner.
  NodePos turned_offset(NodePos offset, int quarter_turns) const;

  /// Hands over the cells that chance lets appear. The draws do not depend on what the writer does with them.
  void press(NodePos corner, int quarter_turns, SeededRandom& random, Writer write) const;

 private:
  struct Ink {
    std::array<NodeCell, 4> by_quarter_turns;
    double probability = 0;
    bool is_forced = false;
  };

  struct Mark {
    int x;
    int z;
    std::uint16_t ink;
  };

  /// Without the cells that leave the map as it is.
  struct Layer {
    double probability;
    std::vector<Mark> marks;
  };

  NodePos size_;
  std::vector<Ink> inks_;
  std::vector<Layer> layers_;
};

}  // namespace terravox
