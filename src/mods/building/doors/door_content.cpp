/*
 * Holds the table of doors and turns each row into a DoorDef for the door registry. A row gives
 * the texts, the burning time, the recipe pattern and the kind of material; make_door expands
 * these into dig groups, sounds, protection and a crafting grid. What a row leaves unset, such as
 * the sound set of wooden doors, is filled in by Doors::register_door. The table is constant data,
 * so a new door needs only a new row as long as its texture name keeps the usual prefix.
 */
#include "mods/building/doors/door_content.hpp"

#include "mods/building/doors/doors.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

/// How a door's recipe mixes glass into its material, from the top row down.
enum class DoorRecipe { plain, glass, interior, interior_glass };

/// What a door is made of decides its dig groups, sounds and ownership.
enum class DoorMaterial { wood, metal, glass };

// The views point at string literals, so rows can be constexpr and stay valid for the whole run.
struct DoorRow {
  // Written without a prefix; register_door puts "doors:" before it and adds "_a" and "_b" for the
  // two placed nodes. Worlds store those names, so changing one cuts off the doors already placed.
  std::string_view name;
  // Untranslated; register_door passes it through the translator.
  std::string_view title;
  // Must begin with "doors_door_", because item_icon overwrites that many characters without
  // looking at them.
  std::string_view texture;
  /// Seconds; 0 for a door that does not burn.
  double fuel;
  DoorRecipe recipe;
  // The item that fills the recipe cells not taken by glass. It has no bearing on groups or
  // sounds, which follow made_of.
  std::string_view material;
  // The wooden rows rely on this default and leave the field out.
  DoorMaterial made_of = DoorMaterial::wood;
};

// The cherry blossom interior glass door keeps the short name that worlds store it by.
constexpr DoorRow door_rows[] = {
    {"door_wood", "Apple Wood Door", "doors_door_wood.png", 14, DoorRecipe::plain, "default:wood"},
    {"door_wood_glass", "Apple Wood Door with Glass", "doors_door_wood_glass.png", 10, DoorRecipe::glass,
     "default:wood"},
    {"door_wood_room_medium", "Apple Wood Interior Door", "doors_door_wood_room_glass_medium.png", 6,
     DoorRecipe::interior, "default:wood"},
    {"door_wood_room_big", "Apple Wood Interior Glass Door", "doors_door_wood_room_glass_big.png", 3,
     DoorRecipe::interior_glass, "default:wood"},
    {"door_acacia_wood", "Acacia Wood Door", "doors_door_acacia_wood.png", 14, DoorRecipe::plain,
     "default:acacia_wood"},
    {"door_acacia_wood_glass", "Acacia Wood Door with Glass", "doors_door_acacia_wood_glass.png", 10, DoorRecipe::glass,
     "default:acacia_wood"},
    {"door_acacia_wood_room_glass", "Acacia Wood Interior Door", "doors_door_acacia_wood_room_glass_medium.png", 6,
     DoorRecipe::interior, "default:acacia_wood"},
    {"door_acacia_wood_room_glass_big", "Acacia Wood Interior Glass Door", "doors_door_acacia_wood_room_glass_big.png",
     3, DoorRecipe::interior_glass, "default:acacia_wood"},
    {"door_birch_wood", "Birch Wood Door", "doors_door_birch_wood.png", 14, DoorRecipe::plain, "default:birch_wood"},
    {"door_birch_wood_glass", "Birch Wood Door with Glass", "doors_door_birch_wood_glass.png", 10, DoorRecipe::glass,
     "default:birch_wood"},
    {"door_birch_wood_room_glass", "Birch Wood Interior Door", "doors_door_birch_wood_room_glass_medium.png", 6,
     DoorRecipe::interior, "default:birch_wood"},
    {"door_birch_wood_room_glass_big", "Birch Wood Interior Glass Door", "doors_door_birch_wood_room_glass_big.png", 3,
     DoorRecipe::interior_glass, "default:birch_wood"},
    {"door_jungle_wood", "Jungle Wood Door", "doors_door_jungle_wood.png", 14, DoorRecipe::plain, "default:junglewood"},
    {"door_jungle_wood_glass", "Jungle Wood Door with Glass", "doors_door_jungle_wood_glass.png", 10, DoorRecipe::glass,
     "default:junglewood"},
    {"door_jungle_wood_room_glass", "Jungle Wood Interior Door", "doors_door_jungle_wood_room_glass_medium.png", 6,
     DoorRecipe::interior, "default:junglewood"},
    {"door_jungle_wood_room_glass_big", "Jungle Wood Interior Glass Door", "doors_door_jungle_wood_room_glass_big.png",
     3, DoorRecipe::interior_glass, "default:junglewood"},
    {"door_pine_wood", "Pine Wood Door", "doors_door_pine_wood.png", 14, DoorRecipe::plain, "default:pine_wood"},
    {"door_pine_wood_glass", "Pine Wood Door with Glass", "doors_door_pine_wood_glass.png", 10, DoorRecipe::glass,
     "default:pine_wood"},
    {"door_pine_wood_room_glass", "Pine Wood Interior Door", "doors_door_pine_wood_room_glass_medium.png", 6,
     DoorRecipe::interior, "default:pine_wood"},
    {"door_pine_wood_room_glass_big", "Pine Wood Interior Glass Door", "doors_door_pine_wood_room_glass_big.png", 3,
     DoorRecipe::interior_glass, "default:pine_wood"},
    {"door_cherry_blossom_wood", "Cherry Blossom Wood Door", "doors_door_cherry_blossom_wood.png", 14,
     DoorRecipe::plain, "default:cherry_blossom_wood"},
    {"door_cherry_blossom_wood_glass", "Cherry Blossom Wood Door with Glass",
     "doors_door_cherry_blossom_wood_glass.png", 10, DoorRecipe::glass, "default:cherry_blossom_wood"},
    {"door_cherry_blossom_wood_room_glass", "Cherry Blossom Wood Interior Door",
     "doors_door_cherry_blossom_wood_room_glass_medium.png", 6, DoorRecipe::interior, "default:cherry_blossom_wood"},
    {"door_blossom_wood_room_glass_big", "Cherry Blossom Wood Interior Glass Door",
     "doors_door_cherry_blossom_wood_room_glass_big.png", 3, DoorRecipe::interior_glass, "default:cherry_blossom_wood"},
    {"door_steel", "Steel Door", "doors_door_steel.png", 0, DoorRecipe::plain, "default:steel_ingot",
     DoorMaterial::metal},
    {"door_gold", "Gold Door", "doors_door_gold.png", 0, DoorRecipe::plain, "default:gold_ingot", DoorMaterial::metal},
    {"door_glass", "Glass Interior Door", "doors_door_glass.png", 0, DoorRecipe::plain, "default:glass",
     DoorMaterial::glass},
    {"door_grill", "Grilled Door", "doors_door_grill.png", 0, DoorRecipe::plain, "default:grill_bar",
     DoorMaterial::metal},
};

// The grid is two wide and three high, top row first. From plain to interior_glass, the material
// fills 6, 4, 2 and 1 cells and glass takes the others. The local called wood holds whatever the
// row names, steel ingots included.
std::vector<RecipeRow> door_recipe(DoorRecipe kind, std::string_view material) {
  const std::string wood(material);
  const std::string glass = "default:glass";
  switch (kind) {
    case DoorRecipe::plain:
      return {{wood, wood}, {wood, wood}, {wood, wood}};
    case DoorRecipe::glass:
      return {{glass, glass}, {wood, wood}, {wood, wood}};
    case DoorRecipe::interior:
      return {{glass, glass}, {glass, glass}, {wood, wood}};
    // The single material cell keeps this grid different from one made wholly of glass, which is
    // the recipe of the glass door.
    case DoorRecipe::interior_glass:
      return {{glass, glass}, {glass, glass}, {wood, glass}};
  }
  // Reached only by a value outside the enum; register_door defines no crafting recipe for an
  // empty grid.
  return {};
}

std::string item_icon(std::string_view texture) {
  std::string icon(texture);
  constexpr std::string_view node_prefix = "doors_door_";
  // Swaps the first 11 characters, so "doors_door_wood.png" becomes "doors_item_wood.png".
  icon.replace(0, node_prefix.size(), "doors_item_");
  return icon;
}

// The result is complete enough for register_door but not a finished node: mesh, boxes and
// handlers are added there.
DoorDef make_door(const DoorRow& row) {
  DoorDef door{
      .node = {.item = {.item_title = std::string(row.title), .icon_texture = item_icon(row.texture)},
               .face_textures = {Tile(std::string(row.texture), {.cull_back_faces = true})}},
      .recipe = door_recipe(row.recipe, row.material),
  };
  // The fuel stays unset for 0, because register_door adds a burning recipe whenever a value is
  // present, even a zero.
  if (row.fuel > 0) door.fuel = row.fuel;
  // A reference into the door being built, so each case below writes straight into the result. The
  // carried item and the placed nodes both take these groups.
  GroupRatings& groups = door.node.item.group_ratings;
  switch (row.made_of) {
    // No sounds are set here, since register_door falls back to the wooden sound set.
    case DoorMaterial::wood:
      groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}};
      break;
    case DoorMaterial::metal:
      groups = {{"cracky", 1}, {"level", 2}};
      // Makes register_door guard the node against strangers and explosions, and makes placement
      // record the owner. Steel, gold and grilled doors all come this way.
      door.is_protected = true;
      door.node_sound_set = node_sound_metal_defaults();
      door.sound_open = "doors_steel_door_open";
      door.sound_close = "doors_steel_door_close";
      break;
    // Glass doors have no owner. They open with the steel door's sound but close with that of the
    // fence gate.
    case DoorMaterial::glass:
      groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}};
      door.node_sound_set = node_sound_glass_defaults();
      door.sound_open = "doors_steel_door_open";
      door.sound_close = "doors_fencegate_close";
      break;
  }
  return door;
}

}  // namespace

void define_doors(Doors& doors) {
  for (const DoorRow& row : door_rows) doors.register_door(row.name, make_door(row));
}

}  // namespace terravox
