#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/map/block_pos.hpp"
#include "platform/mapgen/features/schematic.hpp"
#include "platform/mapgen/noise/noise.hpp"

namespace terravox {

// Names in these entries resolve when generation starts. Unknown biome and ground names are harmless.

/// The layers of a landscape, and the climate and heights at which it lies. An empty name leaves the default.
struct BiomeDef {
  std::string biome_name;
  std::string dust_node;
  std::string biome_surface_node;
  int top_depth = 0;
  std::string filler_node;
  int filler_depth = 0;
  std::string stone_node;
  std::string water_surface_node;
  int water_surface_depth = 0;
  std::string river_water_node;
  std::string riverbed_node;
  int riverbed_depth = 0;
  int lowest_y = -world_limit;
  int highest_y = world_limit;
  double heat_value = 0;
  double humidity_value = 0;
};

/// The shape in which an ore lies in its host.
enum class OreKind { scattered, blob_shaped, layered_band };

/// Ores apply in the order they were defined, and replace only their host nodes.
struct OreDef {
  std::string ore_name;
  OreKind ore_kind = OreKind::scattered;
  std::string ore_node;
  std::vector<std::string> host_nodes;
  /// One cluster in this many nodes of volume.
  int cluster_rarity = 1;
  int cluster_ore_count = 1;
  int cluster_span = 1;
  int lowest_y = -world_limit;
  int highest_y = world_limit;
  std::optional<NoiseSpec> noise_spec;
  double noise_cutoff = 0;
  int layer_thickness = 1;
  std::vector<std::string> only_biomes;
};

/// Whether a decoration is a column of nodes or a schematic.
enum class DecorationKind { single_nodes, whole_structure };

/// How a schematic decoration is placed: centred on its spot along x or z, and whether it overwrites what stands there.
struct PlacementFlags {
  bool center_x = false;
  bool center_z = false;
  bool overwrite_existing = false;
};

/// What stands on the ground once terrain, biomes and ores are there.
struct DecorationDef {
  std::string deco_id;
  DecorationKind deco_kind = DecorationKind::single_nodes;
  std::vector<std::string> placed_on_nodes;
  /// The density is the fraction of ground positions, taken once for each square of this edge.
  int cell_size = 8;
  double fill_fraction = 0.02;
  /// In place of `fill_fraction`.
  std::optional<NoiseSpec> noise_spec;
  std::vector<std::string> only_biomes;
  int lowest_y = -world_limit;
  int highest_y = world_limit;
  std::vector<std::string> near_nodes;
  int near_count = 0;

  std::vector<std::string> deco_nodes;
  int deco_height = 1;
  std::optional<int> deco_height_max;
  std::uint8_t deco_param2 = 0;

  std::filesystem::path deco_schematic;
  SchematicRotation deco_rotation = SchematicRotation::none;
  PlacementFlags placement_flags;
  int vertical_offset = 0;
};

/// A decoration as the generator keeps it, with its schematic read.
struct DecorationEntry {
  DecorationDef definition;
  /// Read from `deco_schematic`; empty for single nodes.
  Schematic schematic;
};

/// All that the mods have asked of the generator, in the order they asked.
struct GenerationEntries {
  std::vector<BiomeDef> biomes;
  std::vector<OreDef> ores;
  std::vector<DecorationEntry> decorations;
  bool reports_rooms = false;
};

}  // namespace terravox
