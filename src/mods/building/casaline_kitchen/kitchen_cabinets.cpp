/*
 * Registers the dishwashers and kitchen cabinets, each as a plain node followed by one variant per
 * material. Small helpers build the face lists, in which just the top changes between variants,
 * and cabinet() fills in what the cabinets have in common. The half-height cabinet starts from
 * that same helper and then gets its own shape.
 */
#include <string_view>

#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_common/node_shapes.hpp"
#include "mods/building/casaline_kitchen/kitchen_parts.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

const GroupRatings cabinet_groups{{"snappy", 3}, {"not_cuttable", 1}};

/// Dishwashers and cabinets with a top of their own.
constexpr std::string_view dishwasher_materials[] = {"granite", "marble", "steel", "wood"};
// Each word goes into the node name, the translated title and the texture name: "granite" gives
// "kitchen_cabinet_granite" and "casaline_kitchen_cabinet_top_granite.png". A new word therefore
// needs a texture of that name.
constexpr std::string_view cabinet_materials[] = {"granite", "marble", "steel"};

// The order is fixed: top, bottom, two sides, back, front. The second side is the first one
// mirrored.
std::vector<Tile> dishwasher_faces(std::string top) {
  return {std::move(top),
          "casaline_dishwasher_bottom.png",
          "casaline_dishwasher_sides.png",
          "casaline_dishwasher_sides.png^[transformFX",
          "casaline_dishwasher_back.png",
          "casaline_dishwasher_front.png"};
}

std::vector<Tile> cabinet_faces(std::string top) {
  return {std::move(top), cabinet_bottom, cabinet_side,
          cabinet_side,   cabinet_side,   "casaline_kitchen_cabinet_front.png"};
}

// The title varies with the top, but the infotext stays the same for every cabinet.
DecorNodeDef cabinet(std::string title, std::vector<Tile> faces, const Translator& S) {
  return {.node = {.item = {.item_title = std::move(title), .group_ratings = cabinet_groups},
                   .face_textures = std::move(faces),
                   .node_sound_set = node_sound_wood_defaults()},
          .infotext = S("Kitchen Cabinet")};
}

}  // namespace

void define_dishwashers(const CasalineCommon& casaline, const Translator& S) {
  // The plain dishwasher is a little smaller than its cell: the thin plate on the -z side reaches
  // the full height of 0.5, while the rest ends at 0.4375. The variants below set no shape boxes.
  casaline.register_node("dishwasher", {.node = {
                                            .item = {.item_title = S("Dishwasher"), .group_ratings = cabinet_groups},
                                            .face_textures = dishwasher_faces("casaline_dishwasher_top.png"),
                                            .shape_boxes = NodeBoxes::fixed({
                                                Box(-0.5, -0.5, -0.5, 0.5, -0.4375, 0.5),
                                                Box(-0.5, -0.5, -0.5, 0.5, 0.5, -0.4375),
                                                Box(-0.5, -0.5, -0.5, 0.5, 0.1875, 0.1875),
                                                Box(-0.4375, -0.5, -0.5, 0.4375, 0.4375, 0.4375),
                                            }),
                                            .select_boxes = NodeBoxes{},
                                            .node_sound_set = node_sound_stone_defaults(),
                                        }});
  for (const std::string_view material : dishwasher_materials) {
    casaline.register_node(
        "dishwasher_" + std::string(material),
        {.node = {.item = {.item_title = S("Dishwasher (@1)", S(material)), .group_ratings = cabinet_groups},
                  .face_textures = dishwasher_faces(cabinet_top(material)),
                  .node_sound_set = node_sound_stone_defaults()}});
  }
}

void define_kitchen_cabinets(const CasalineCommon& casaline, const Translator& S) {
  casaline.register_node("kitchen_cabinet", cabinet(S("Kitchen Cabinet"), cabinet_faces(cabinet_top()), S));
  for (const std::string_view material : cabinet_materials) {
    casaline.register_node(
        "kitchen_cabinet_" + std::string(material),
        cabinet(S("Kitchen Cabinet (@1 top)", S(material)), cabinet_faces(cabinet_top(material)), S));
  }

  // The face in the top position is a side picture here, as this cabinet has no worktop.
  DecorNodeDef half = cabinet(S("Half-height Kitchen Cabinet (on ceiling)"),
                              {cabinet_side, cabinet_bottom, cabinet_side, cabinet_side, cabinet_side,
                               "casaline_kitchen_cabinet_front_half.png"},
                              S);
  // Shape and selection are set to the same slab; change them together, or players will point at
  // something other than what they see.
  half.node.shape_boxes = slab_y(0.5, 0.5);
  half.node.select_boxes = slab_y(0.5, 0.5);
  casaline.register_node("kitchen_cabinet_half", std::move(half));
}

}  // namespace terravox
