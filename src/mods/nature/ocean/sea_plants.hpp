#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

/// A sea grass stays low; a seaweed rises as high as the water lets it, up to eight nodes.
enum class SeaPlantKind { seagrass, seaweed };

/// One of the plants that grow out of the sand of the sea floor. Its node is "ocean:<name>".
struct SeaPlant {
  std::string_view name;
  std::string_view title;
  SeaPlantKind kind;
  /// The seed of the noise that spreads it over the sea floor.
  int wild_seed;
};

inline constexpr SeaPlant sea_plants[] = {
    {"ammania_bonsai", "Ammania Bonsai", SeaPlantKind::seagrass, 4},
    {"ceramium", "Ceramium", SeaPlantKind::seagrass, 8},
    {"phyllophora", "Phyllophora", SeaPlantKind::seagrass, 16},
    {"posidonia", "Posidonia", SeaPlantKind::seagrass, 24},
    {"codium", "Codium", SeaPlantKind::seaweed, 32},
    {"inky_algae", "Inky Algae", SeaPlantKind::seaweed, 48},
    {"macrocystis", "Macrocystis", SeaPlantKind::seaweed, 56},
    {"nitella", "Nitella", SeaPlantKind::seaweed, 64},
};

/// The mesh of a sea grass.
inline constexpr std::uint8_t seagrass_param2 = 4;
/// A seaweed's second byte over this is its height in nodes.
inline constexpr int seaweed_height_unit = 16;

/// Roots the sea grass in the pointed sand when water lies in front of it.
PileResult seagrass_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);
/// Roots the seaweed in the pointed sand, as tall as the highest water from eight nodes up down to four.
PileResult seaweed_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim);

void define_sea_plants(Game& game);

}  // namespace terravox
