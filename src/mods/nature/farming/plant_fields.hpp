#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// How a crop node grows, as an extension of its definition. Seeds, stages, stems and cocoa pods carry it.
struct PlantGrowth {
  /// What the node becomes at its next growth step. A node without it is fully grown.
  std::optional<std::string> next_plant;
  /// Groups of which the ground under a seed must rate in one. Its presence, even empty, marks a seed.
  std::optional<std::vector<std::string>> fertility;
  std::optional<int> minlight;
  std::optional<int> maxlight;
};

/// What a ground node becomes when it is tilled, wetted, dried or left alone.
struct SoilRecord {
  /// The untilled ground that farmland goes back to.
  std::string base;
  std::string dry;
  std::string wet;
};

/// Null for a node that does not grow.
inline const PlantGrowth* plant_growth(const ItemTypeDef& item) {
  return item.extensions.find<PlantGrowth>();
}

/// Null for ground that no hoe tills.
inline const SoilRecord* soil_record(const ItemTypeDef& item) {
  return item.extensions.find<SoilRecord>();
}

}  // namespace terravox
