#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// One kind of cell in a schematic.
struct SchematicNode {
  /// The empty name leaves the map as it is.
  std::string name;
  double probability = 1;
  std::uint8_t param2 = 0;
  /// It overwrites what is there even when the stamp is not forced.
  bool is_forced = false;
};

/// A small building or plant, as read from a ".tvs" file.
struct Schematic {
  NodePos size;
  std::vector<SchematicNode> palette;
  /// Indices into the palette, in the order of `RegionIndexer`.
  std::vector<std::uint16_t> cells;
  /// For each layer, the chance that it is there; when it is not, those above move down.
  std::vector<double> layer_probabilities;
};

/// Throws `ModError`, naming the file and the line.
Schematic read_schematic(const std::filesystem::path& file);
Schematic parse_schematic(std::string_view text, std::string_view source_name);

/// Clockwise, seen from above: a quarter turn takes +z to +x.
enum class SchematicRotation { none, by_90, by_180, by_270, random };

/// How a schematic is written: turned, with some names replaced, and whether it overwrites more than air.
struct StampOptions {
  SchematicRotation rotation = SchematicRotation::none;
  NameMap<std::string> replacements;
  /// Otherwise only air is overwritten.
  bool force = false;
};

/// Writes the schematic with its lowest corner there, loading blocks as needed. Facings turn with it; no handlers run.
/// A node that is overwritten loses its metadata and its timer.
void stamp_schematic(Platform& platform, NodePos corner, const Schematic& schematic, const StampOptions& options);

}  // namespace terravox
