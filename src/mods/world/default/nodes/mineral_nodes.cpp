/*
 * Defines the ores that lie in stone and the solid blocks of each mineral, both from tables. A
 * row's mineral name yields the node's name and its texture, so most of a new entry is one line.
 * The tables are built inside the functions because some titles need the game's translator or the
 * text colors, which exist only at run time.
 */
#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/node_forms.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

using namespace node_forms;

struct Ore {
  // "coal" becomes "default:stone_with_coal", drawn as "default_mineral_coal.png" over plain
  // stone. The map generator's deposits use these node names, so the two must agree.
  std::string_view mineral;
  std::string title;
  int cracky;
  /// An ore that drops itself is smelted.
  DigYield drop;
};

void define_ores(Game& game, const TextColors& colors) {
  const Translator& translate = game.tongulib.translator_for("default");
  // Entries are tried in order until two have dropped. The last has a chance of 1 in 1, so a dig
  // gives at least one dye; the most is 5 + 4 = 9, once in 16 * 12 = 192 digs.
  const YieldTable lapis =
      at_most(2, {{"dye:blue 5", 16}, {"dye:blue 4", 12}, {"dye:blue 3", 8}, {"dye:blue 2", 6}, {"dye:blue 1", 1}});
  const Ore ores[] = {
      {"coal", "Coal Ore", 3, "default:coal_lump"},
      {"iron", "Iron Ore", 2},
      {"bluestone", "Bluestone Ore", 2, "voltics:wire_00000000_off 8"},
      {"lapis", "Lapis Lazuli Ore", 2, lapis},
      {"gold", "Gold Ore", 2},
      {"copper", translate("Copper Ore"), 2},
      {"tin", translate("Tin Ore"), 2},
      {"silver", translate("Silver Ore"), 2},
      {"emerald", colors.emerald + game.tongulib.Sl()("Emerald Ore"), 2, "default:emerald"},
      {"diamond", "Diamonds in Stone", 1},
  };
  for (const Ore& ore : ores) {
    NodeTypeDef node{
        .item = {.item_title = ore.title, .group_ratings = {{"cracky", ore.cracky}, {"not_cuttable", 1}}},
        .face_textures = {fmt::format("default_stone.png^default_mineral_{}.png", ore.mineral)},
        .dig_yield = ore.drop,
        .node_sound_set = node_sound_stone_defaults(),
    };
    game.items.define_node(fmt::format("default:stone_with_{}", ore.mineral), std::move(node));
  }
}

struct StorageBlock {
  // The node's name and the texture are spelt differently: "coal" gives "default:coalblock" but
  // "default_coal_block.png".
  std::string_view mineral;
  std::string title;
  GroupRatings groups;
  // Natural blocks count as ground material and built ones don't. Lapis, emerald and ruby are the
  // natural ones.
  Origin origin;
};

void define_storage_blocks(Game& game, const TextColors& colors) {
  const Translator& translate = game.tongulib.translator_for("default");
  const StorageBlock blocks[] = {
      {"coal", "Coal Block", {{"cracky", 3}}, Origin::built},
      {"steel", "Steel Block", {{"cracky", 1}, {"level", 2}}, Origin::built},
      {"lapis", "Lapis Lazuli Block", {{"cracky", 1}}, Origin::natural},
      {"gold", "Gold Block", {{"cracky", 1}}, Origin::built},
      {"copper", translate("Copper Block"), {{"cracky", 1}}, Origin::built},
      {"tin", translate("Tin Block"), {{"cracky", 1}}, Origin::built},
      {"silver", translate("Silver Block"), {{"cracky", 1}}, Origin::built},
      {"emerald", colors.emerald + game.tongulib.Sl()("Emerald Block"), {{"cracky", 1}}, Origin::natural},
      {"ruby", colors.ruby + game.tongulib.Sl()("Ruby Block"), {{"cracky", 1}}, Origin::natural},
      {"diamond", "Diamond Block", {{"cracky", 1}, {"level", 3}}, Origin::built},
  };
  for (const StorageBlock& block : blocks) {
    NodeTypeDef node{
        .item = {.item_title = block.title, .group_ratings = block.groups},
        .face_textures = {fmt::format("default_{}_block.png", block.mineral)},
        .is_ground_material = block.origin == Origin::natural,
        .node_sound_set = node_sound_stone_defaults(),
    };
    game.items.define_node(fmt::format("default:{}block", block.mineral), std::move(node));
  }
}

}  // namespace

void define_mineral_nodes(Game& game, const TextColors& colors) {
  define_ores(game, colors);
  define_storage_blocks(game, colors);
}

}  // namespace terravox
