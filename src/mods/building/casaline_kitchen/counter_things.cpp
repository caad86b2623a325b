/*
 * Registers two small mesh nodes, copper pans and paper towels, each with an inventory icon and a
 * hand-set selection box. The boxes are independent of the mesh files, so a changed mesh needs its
 * box adjusted too.
 */
#include "builtin/game/interaction/placing.hpp"
#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_kitchen/kitchen_parts.hpp"

namespace terravox {

void define_counter_things(const CasalineCommon& casaline, const Translator& S) {
  // Placed through place_rotated, unlike the towels below. The box lies on the cell's floor and is
  // 3/16 high, from -0.5 to -0.3125.
  casaline.register_node("copper_pans",
                         {.node = {.item = {.item_title = S("Copper pans"),
                                            .icon_texture = "casaline_copper_pans_inv.png",
                                            .group_ratings = {{"snappy", 3}},
                                            .handle_place = place_rotated},
                                   .mesh_file = "casaline_copper_pans.obj",
                                   .face_textures = {"casaline_polished_copper.png"},
                                   .select_boxes = NodeBoxes::fixed({Box(-0.375, -0.5, -0.5, 0.375, -0.3125, 0.3125)}),
                                   .is_solid = false}});

  // This box sits in the upper half of the cell and against its +z side, from 0.0625 to 0.5,
  // leaving the floor free.
  casaline.register_node("paper_towel",
                         {.node = {.item = {.item_title = S("Paper towels"),
                                            .icon_texture = "casaline_paper_towel_inv.png",
                                            .group_ratings = {{"snappy", 3}}},
                                   .mesh_file = "casaline_paper_towel.obj",
                                   .face_textures = {"casaline_generic_quilted_paper.png", "default_wood.png"},
                                   .select_boxes = NodeBoxes::fixed({Box(-0.4375, 0.125, 0.0625, 0.4375, 0.4375, 0.5)}),
                                   .is_solid = false}});
}

}  // namespace terravox
