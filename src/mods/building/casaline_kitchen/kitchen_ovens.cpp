/*
 * Registers two full-sized ovens and a microwave through register_furnace, which makes an idle and
 * a burning node of each. The full-sized ones come from a table and get their faces from a file
 * name pattern, while the microwave lists its faces outright.
 */
#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_kitchen/kitchen_parts.hpp"

namespace terravox {
namespace {

constexpr double oven_cook_speed = 1.25;
constexpr double microwave_cook_speed = 1.5;

// Idle and active microwaves share the first five faces, all turned copies of the top picture, and
// differ in the front passed in.
std::vector<Tile> microwave_faces(const std::string& front) {
  const std::string top = "casaline_microwave_top.png";
  return {top,  top + "^[transformR180", top + "^[transformR270", top + "^[transformR90", top + "^[transformR180",
          front};
}

/// The full-sized ovens, which differ only in their finish.
struct Oven {
  std::string_view name;
  std::string_view title;
  std::string_view tile_format;
};

// The first slot of each pattern takes the face and the second the state, so both must be present
// and in this order.
constexpr Oven ovens[] = {
    {"oven", "Oven", "casaline_oven_%s%s.png"},
    {"oven_steel", "Oven (stainless steel)", "casaline_oven_steel_%s%s.png"},
};

}  // namespace

void define_kitchen_ovens(const CasalineCommon& casaline, const Translator& S) {
  for (const auto& [name, title, tile_format] : ovens) {
    casaline.register_furnace(name, {.item_title = S(title),
                                     .tile_format = std::string(tile_format),
                                     .cook_speed = oven_cook_speed,
                                     .group_ratings = GroupRatings{{"cracky", 2}, {"not_cuttable", 1}}});
  }
  // Without a pattern, both face lists are needed, one per state. With no ratings given, the
  // defaults from oven_groups apply.
  casaline.register_furnace("microwave_oven", {.item_title = S("Microwave Oven"),
                                               .face_textures = microwave_faces("casaline_microwave_front.png"),
                                               .tiles_active = microwave_faces("casaline_microwave_front_active.png"),
                                               .output_slots = 2,
                                               .cook_speed = microwave_cook_speed,
                                               .extra_nodedef_fields = [](NodeTypeDef& node) {
                                                 // Applied to both states, so the microwave keeps its
                                                 // low shape, 0.625 high, when it starts to burn.
                                                 node.shape_boxes =
                                                     NodeBoxes::fixed({Box(-0.5, -0.5, -0.125, 0.5, 0.125, 0.5)});
                                               }});
}

}  // namespace terravox
