#pragma once

#include "builtin/game.hpp"
#include "mods/world/default/default_mod.hpp"

namespace terravox {

/// Defines all of the families below.
void define_nodes(Game& game, DefaultMod& base);

/// Stone and its worked forms, sandstones, obsidian and bedrock.
void define_stone_nodes(Game& game);
/// Dirt, sand, gravel, clay, snow and ice.
void define_soil_nodes(Game& game);
/// Ores and storage blocks.
void define_mineral_nodes(Game& game, const TextColors& colors);
/// The trunks, planks, leaves and saplings of trees and bushes.
void define_tree_nodes(Game& game, DefaultMod& base);
/// Apples, cactus, sugar cane, shrubs and grasses.
void define_plant_nodes(Game& game);
void define_liquid_nodes(Game& game);
/// Ladders, fences, the grill, glass, brick, glowstone, slime and quartz.
void define_building_nodes(Game& game);
void define_vine(Game& game);

}  // namespace terravox
