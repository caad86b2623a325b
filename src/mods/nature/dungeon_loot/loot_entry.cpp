/*
 * Holds the standard loot table and the test of whether a row applies to a chest. A row gives an
 * item name and a chance, then optionally a count range, a height range and the room kinds.
 * DungeonLoot starts with its own copy of the table, appends registered rows to it, and filters it
 * through applies_to for each chest.
 */
#include "mods/nature/dungeon_loot/loot_entry.hpp"

#include <algorithm>

namespace terravox {
namespace {

constexpr std::nullopt_t any = std::nullopt;
// These vectors are filled during program start, so standard_loot must not be called while a
// global of another source file is being initialised.
const std::vector<RoomKind> normal_rooms{RoomKind::normal};
const std::vector<RoomKind> sandstone_rooms{RoomKind::sandstone};
const std::vector<RoomKind> desert_rooms{RoomKind::desert};
const std::vector<RoomKind> sandy_rooms{RoomKind::sandstone, RoomKind::desert};

constexpr LootRange near_the_surface{0, 256};
// It ends just where near_the_surface begins: in a normal room a chest at height 10 may hold a
// water bucket and one at -20 a lava bucket, never both from this table.
constexpr LootRange just_below_the_surface{-64, -1};
constexpr LootRange upper_world{-64, 256};
constexpr LootRange deep_down{-64, -32};

}  // namespace

// A missing range or list sets no limit, whereas a list that is present but empty would match no
// room. Obsidian, limited to deep_down, applies at -40 but not at -10.
bool LootEntry::applies_to(int chest_y, RoomKind kind) const {
  if (y && !y->contains(chest_y)) return false;
  return !types || std::ranges::find(*types, kind) != types->end();
}

// Fields are given by position, so "any" fills a count or height that is skipped before a later
// field. A row without a count gives one item. Water has two rows since its height limit holds for
// normal rooms only; no chest matches both. Samples are drawn from the rows in this order, so
// moving or adding one can change the loot of chunks generated afterwards.
std::vector<LootEntry> standard_loot() {
  return {
      {"bucket:bucket_empty", 0.55},
      {"bucket:bucket_water", 0.45, any, any, sandy_rooms},
      {"bucket:bucket_water", 0.45, any, near_the_surface, normal_rooms},
      {"bucket:bucket_lava", 0.45, any, just_below_the_surface, normal_rooms},
      {"default:stick", 0.6, LootRange{3, 6}},
      {"default:flint", 0.4, LootRange{1, 3}},
      {"vessels:glass_bottle", 0.35, LootRange{1, 4}},
      {"carts:rail", 0.35, LootRange{1, 6}},
      {"farming:string", 0.5, LootRange{1, 8}},
      {"farming:wheat", 0.5, LootRange{2, 5}},
      {"farming_addons:seed_carrot", 0.5, LootRange{2, 4}},
      {"farming_addons:cocoa_3", 0.5, LootRange{2, 4}},
      {"farming_addons:corn", 0.5, LootRange{1, 2}},
      {"farming_addons:melon", 0.5, LootRange{1, 2}},
      {"farming_plants:melon", 0.5, LootRange{1, 2}},
      {"farming_addons:seed_potato", 0.5, LootRange{2, 4}},
      {"farming_addons:pumpkin", 0.5, LootRange{1, 2}},
      {"default:apple", 0.4, LootRange{1, 4}},
      {"default:cactus", 0.4, LootRange{1, 4}, any, sandy_rooms},
      {"default:sapling", 0.5, LootRange{1, 2}},
      {"default:pine_sapling", 0.5, LootRange{1, 2}},
      {"default:junglesapling", 0.5, LootRange{1, 2}},
      {"default:acacia_sapling", 0.5, LootRange{1, 2}},
      {"default:coal_lump", 0.9, LootRange{1, 12}},
      {"default:gold_ingot", 0.5},
      {"default:steel_ingot", 0.4, LootRange{1, 6}},
      {"default:diamond", 0.15, LootRange{1, 2}},
      {"default:emerald", 0.1, LootRange{1, 2}},
      {"default:sword_steel", 0.6},
      {"default:sword_gold", 0.3},
      {"default:sword_diamond", 0.05},
      {"default:pick_steel", 0.3},
      {"default:pick_gold", 0.2},
      {"default:pick_diamond", 0.05},
      {"default:shovel_steel", 0.3},
      {"default:shovel_gold", 0.2},
      {"default:shovel_diamond", 0.05},
      {"default:axe_steel", 0.4},
      {"default:axe_gold", 0.2},
      {"default:axe_diamond", 0.05},
      {"default:sand", 0.8, LootRange{4, 32}, upper_world, normal_rooms},
      {"default:sandstonesmooth", 0.8, LootRange{4, 32}, upper_world, sandstone_rooms},
      {"default:mossycobble", 0.8, LootRange{4, 32}, any, desert_rooms},
      {"default:dirt", 0.6, LootRange{2, 16}, upper_world},
      {"default:obsidian", 0.25, LootRange{1, 3}, deep_down},
      {"default:ruby", 0.2, LootRange{1, 2}},
  };
}

}  // namespace terravox
