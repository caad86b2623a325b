#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/node_look.hpp"
#include "platform/items/digging/dig_yield.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Farming;

/// Stem crops are 8-stage plants, whose last stage is the stem.
inline constexpr int stem_crop_steps = 8;
inline constexpr int stem_crop_minlight = 12;

/// A fruit block that grows beside the last stage of its crop, the stem.
struct StemFruit {
  std::string_view stem;
  std::string_view fruit;
  std::string title;
  /// Followed by "_top.png" and "_side.png".
  std::string_view texture_prefix;
  /// Unset, a full cube.
  std::optional<NodeBoxes> shape;
  /// Unset, the fruit itself.
  DigYield dig_yield;
  /// In place of the drops of the stem's stage.
  std::optional<DigYield> stem_yield;
};

/// A stem crop "mod:melon" whose fruit breaks into slices that are eaten, and nine slices make up a fruit again.
/// The titles are translated.
struct SlicedStemCrop {
  std::string_view mod;
  std::string seed_title;
  /// Of the harvest item before it is cut into slices.
  std::string harvest_title;
  std::string slice_title;
  std::string fruit_title;
  std::optional<NodeBoxes> fruit_shape;
};

/// The timer of a stem: it puts its fruit on a free side in daylight, and then waits until that fruit is dug.
bool grow_block(Game& game, NodePos pos, double elapsed);

/// Registers the fruit block, and makes the stem grow it.
void define_stem_fruit(Game& game, const StemFruit& stem_fruit);

/// Registers the plant, turns its harvest item into an eaten slice, and adds the fruit with its recipes and its wild
/// form in the rainforest.
void define_sliced_stem_crop(Game& game, Farming& farming, const SlicedStemCrop& crop);

/// A fruit that the map generator scatters over grassland, in any biome when none is given.
void define_wild_fruit(Game& game, std::string_view fruit, std::optional<std::string_view> biome);

}  // namespace terravox
