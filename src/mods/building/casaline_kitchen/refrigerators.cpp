/*
 * Registers a refrigerator for each finish in a small table, then maps the names that older worlds
 * stored onto the present ones. Each refrigerator is a single node whose shape and boxes reach
 * into the cell above, and that upper cell is taken up by a placeholder. The finish word alone
 * decides the node name and the texture files.
 */
#include <string_view>

#include "builtin/game/items/item_registry.hpp"
#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_common/node_shapes.hpp"
#include "mods/building/casaline_common/two_cell_placement.hpp"
#include "mods/building/casaline_kitchen/kitchen_parts.hpp"
#include "mods/protocols/rotation.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

// One row for each node; everything the rows do not mention, such as mesh, boxes and sounds, is
// shared.
struct Refrigerator {
  // Becomes part of the node name and of the texture names, so it must match the image files.
  std::string_view finish;
  // The untranslated item title; it passes through the translator at registration.
  std::string_view title;
};

constexpr Refrigerator refrigerators[] = {
    {"steel", "Refrigerator (stainless steel)"},
    {"white", "Refrigerator"},
};

/// Older worlds stored both cells of a refrigerator, and locked ones; the locked names lead nowhere now.
constexpr std::pair<std::string_view, std::string_view> refrigerator_aliases[] = {
    {"casaline:refrigerator_white_bottom", "casaline:refrigerator_white"},
    {"casaline:refrigerator_white_top", "air"},
    {"casaline:refrigerator_steel_bottom", "casaline:refrigerator_steel"},
    {"casaline:refrigerator_steel_top", "air"},
    {"casaline:refrigerator_white_bottom_locked", "casaline:refrigerator_white_locked"},
    {"casaline:refrigerator_white_top_locked", "air"},
    {"casaline:refrigerator_locked", "casaline:refrigerator_white_locked"},
    {"casaline:refrigerator_steel_bottom_locked", "casaline:refrigerator_steel_locked"},
    {"casaline:refrigerator_steel_top_locked", "air"},
};

}  // namespace

void define_refrigerators(Game& game, const CasalineCommon& casaline, const Translator& S) {
  for (const auto& [finish, title] : refrigerators) {
    // For "steel" this is casaline_refrigerator_steel, which gives casaline_refrigerator_steel.png
    // for the mesh and casaline_refrigerator_steel_inv.png for the icon.
    const std::string texture = "casaline_refrigerator_" + std::string(finish);
    casaline.register_node("refrigerator_" + std::string(finish),
                           {.node = {.item = {.item_title = S(title),
                                              .icon_texture = texture + "_inv.png",
                                              .group_ratings = {{"snappy", 3}},
                                              .extensions = Extensions::of(Rotation{RotateHandler(rotate_simple)})},
                                     .mesh_file = "casaline_refrigerator.obj",
                                     .face_textures = {texture + ".png"},
                                     .collide_boxes = slab_y(2),
                                     .select_boxes = slab_y(2),
                                     .node_sound_set = node_sound_stone_defaults()},
                            .infotext = S("Refrigerator"),
                            .expand = Expansion{.top = std::string(expansion_placeholder)}});
  }
  // An old bottom cell turns into the whole refrigerator and an old top cell into air, because one
  // node now covers what two nodes used to.
  for (const auto& [old_name, new_name] : refrigerator_aliases) game.items.define_alias(old_name, new_name);
}

}  // namespace terravox
