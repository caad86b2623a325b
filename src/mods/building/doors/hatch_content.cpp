/*
 * Describes the stock trapdoors and fence gates as tables of rows and turns each row into a
 * definition for Doors to register. make_trapdoor() and make_gate() fill in only what differs
 * between the pieces; node shapes, handlers and crafting recipes are added by register_trapdoor()
 * and register_fencegate(). Fuel takes two paths: a wooden trapdoor carries its own burn time,
 * while the wooden gates share one recipe through a group.
 */
#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/building/doors/door_content.hpp"
#include "mods/building/doors/doors.hpp"
#include "mods/building/doors/hatch_boxes.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr double wooden_trapdoor_fuel = 7;
constexpr double wooden_gate_fuel = 10;

// One trapdoor as text. The handle is kept apart from the stem because the wooden rows share a
// single handle texture, and the material is the item that fills all six slots of the recipe.
struct TrapdoorRow {
  std::string_view name;
  std::string_view title;
  /// The texture stem: "doors_trapdoor_" + stem.
  std::string_view stem;
  std::string_view handle;
  std::string_view material;
  // Left out in the wooden rows, which then take the wooden branch of make_trapdoor().
  bool is_metal = false;
};

constexpr TrapdoorRow trapdoor_rows[] = {
    {"doors:trapdoor", "Apple Wood Trapdoor", "wood", "wood", "default:wood"},
    {"doors:trapdoor_acacia_wood", "Acacia Wood Trapdoor", "acacia_wood", "wood", "default:acacia_wood"},
    {"doors:trapdoor_birch_wood", "Birch Wood Trapdoor", "birch_wood", "wood", "default:birch_wood"},
    {"doors:trapdoor_jungle_wood", "Jungle Wood Trapdoor", "jungle_wood", "wood", "default:junglewood"},
    {"doors:trapdoor_pine_wood", "Pine Wood Trapdoor", "pine_wood", "wood", "default:pine_wood"},
    {"doors:trapdoor_cherry_blossom_wood", "Cherry Blossom Wood Trapdoor", "cherry_blossom_wood", "wood",
     "default:cherry_blossom_wood"},
    {"doors:trapdoor_steel", "Steel Trapdoor", "steel", "steel", "default:steel_ingot", true},
    {"doors:trapdoor_gold", "Gold Trapdoor", "gold", "gold", "default:gold_ingot", true},
};

TrapdoorDef make_trapdoor(const TrapdoorRow& row) {
  const std::string texture = fmt::format("doors_trapdoor_{}.png", row.stem);
  // The handle is laid over the plate, so the steel row gives
  // "doors_trapdoor_steel.png^doors_trapdoor_steel_handle.png". The underside uses the plain plate
  // without it.
  const std::string front = fmt::format("{}^doors_trapdoor_{}_handle.png", texture, row.handle);
  TrapdoorDef trapdoor{
      .node = {.item = {.item_title = std::string(row.title), .held_texture = front}},
      .tile_front = front,
      .tile_bottom = texture,
      .tile_side = fmt::format("doors_trapdoor_{}_side.png", row.stem),
      .material = std::string(row.material),
  };
  // A reference into the definition that is returned, so the assignments below write straight to
  // it.
  GroupRatings& groups = trapdoor.node.item.group_ratings;
  if (!row.is_metal) {
    groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}, {"door", 1}};
    // Metal rows leave the fuel unset, and register_trapdoor() then defines no burning recipe for
    // them.
    trapdoor.fuel = wooden_trapdoor_fuel;
    return trapdoor;
  }
  // Metal hatches are solid plates rather than a frame and cross.
  groups = {{"cracky", 1}, {"level", 2}, {"door", 1}};
  // Makes register_trapdoor() record the placer as owner.
  trapdoor.is_protected = true;
  trapdoor.node_sound_set = node_sound_metal_defaults();
  trapdoor.sound_open = "doors_steel_door_open";
  trapdoor.sound_close = "doors_steel_door_close";
  // Unset boxes would fall back to the frame and cross. Closed, the plate covers the cell's floor
  // from y -8 to -6, two sixteenths thick; open, it stands at the back from z 6 to 8. Both match
  // the selection outlines that register_trapdoor() sets.
  trapdoor.node_box_close = sixteenths({{-8, -8, -8, 8, -6, 8}});
  trapdoor.node_box_open = sixteenths({{-8, -8, 6, 8, 8, 8}});
  return trapdoor;
}

struct GateRow {
  std::string_view name;
  std::string_view title;
  std::string_view texture;
  std::string_view item_texture;
  std::string_view material;
};

// "doors:gate_wood" and its open node are also targets in the table of old names, so a renamed row
// has to be renamed there too.
constexpr GateRow wooden_gate_rows[] = {
    {"doors:gate_wood", "Apple Wood Fence Gate", "default_wood.png", "doors_fencegate_wood.png", "default:wood"},
    {"doors:gate_acacia_wood", "Acacia Wood Fence Gate", "default_acacia_wood.png", "doors_fencegate_acacia_wood.png",
     "default:acacia_wood"},
    {"doors:gate_birch_wood", "Birch Wood Fence Gate", "default_birch_wood.png", "doors_fencegate_birch_wood.png",
     "default:birch_wood"},
    {"doors:gate_jungle_wood", "Jungle Wood Fence Gate", "default_junglewood.png", "doors_fencegate_jungle_wood.png",
     "default:junglewood"},
    {"doors:gate_pine_wood", "Pine Wood Fence Gate", "default_pine_wood.png", "doors_fencegate_pine_wood.png",
     "default:pine_wood"},
    {"doors:gate_cherry_blossom_wood", "Cherry Blossom Fence Gate", "default_cherry_blossom_wood.png",
     "doors_fencegate_cherry_blossom_wood.png", "default:cherry_blossom_wood"},
};

// Kept out of the wooden table because it must not get the fencegate_wood group.
constexpr GateRow ice_gate_row{"doors:gate_ice", "Ice Fence Gate", "default_ice.png", "doors_fencegate_ice.png",
                               "default:ice"};

// The groups come from the caller, since they decide whether the gate counts as fuel. One item
// texture serves as both the icon and the held look.
FenceGateDef make_gate(const GateRow& row, GroupRatings groups) {
  const std::string item_texture(row.item_texture);
  return {
      .node = {.item = {.item_title = std::string(row.title),
                        .icon_texture = item_texture,
                        .held_texture = item_texture,
                        .group_ratings = std::move(groups)}},
      .texture = Tile(std::string(row.texture)),
      .material = std::string(row.material),
  };
}

}  // namespace

void define_trapdoors(Doors& doors) {
  for (const TrapdoorRow& row : trapdoor_rows) doors.register_trapdoor(row.name, make_trapdoor(row));
}

void define_fence_gates(Game& game, Doors& doors) {
  for (const GateRow& row : wooden_gate_rows) {
    doors.register_fencegate(
        row.name,
        make_gate(row, {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}, {"fencegate_wood", 1}}));
  }
  // It is flammable, but burns in no furnace.
  FenceGateDef ice_gate = make_gate(ice_gate_row, {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}});
  ice_gate.sound_open = "doors_steel_door_open";
  doors.register_fencegate(ice_gate_row.name, std::move(ice_gate));

  // Matches by group, so a new row in the wooden table burns without a recipe of its own.
  game.crafts.define_recipe(BurnableRecipe{"group:fencegate_wood", wooden_gate_fuel});
}

}  // namespace terravox
