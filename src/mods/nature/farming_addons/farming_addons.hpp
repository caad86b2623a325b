#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Farming;

/// More crops on the farming machinery: carrots, corn and potatoes, pumpkins and watermelons on stems, cocoa pods
/// on jungle trees, the seeds that wild plants drop, and the food made of them.
class FarmingAddons {
 public:
  FarmingAddons(Game& game, Farming& farming);
  FarmingAddons(const FarmingAddons&) = delete;
  FarmingAddons& operator=(const FarmingAddons&) = delete;
};

/// Grasses and shrubs that sometimes give a seed in place of themselves.
void define_wild_seed_drops(Game& game);
/// Carrots, corn and potatoes, which are eaten or planted, with the food cooked or crafted of them.
void define_field_crops(Game& game, Farming& farming);
/// The watermelon and the pumpkin.
void define_stem_crops(Game& game, Farming& farming);

}  // namespace terravox
