#include "mods/building/walls/mask_walls.hpp"

#include <array>

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/building/walls/wall_boxes.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr Box pillar = sixteenths(-4, -8, -4, 4, 8, 4);
constexpr Box x_bar = sixteenths(-8, -8, -3, 8, 5, 3);
constexpr Box z_bar = sixteenths(-3, -8, -8, 3, 5, 8);
/// Only the pillar collides, whatever the shape, and too high to jump over.
constexpr Box collision_pillar = sixteenths(-4, -8, -4, 4, 16, 4);

/// A neighbour that a wall joins, as a bit of the shape's mask.
struct Side {
  int bit;
  NodePos offset;
  Box arm;
};

constexpr std::array<Side, 4> sides{{
    {1, {1, 0, 0}, sixteenths(4, -8, -3, 8, 5, 3)},
    {2, {0, 0, 1}, sixteenths(-3, -8, 4, 3, 5, 8)},
    {4, {-1, 0, 0}, sixteenths(-8, -8, -3, -4, 5, 3)},
    {8, {0, 0, -1}, sixteenths(-3, -8, -8, 3, 5, -4)},
}};

constexpr int x_line = 1 | 4;
constexpr int z_line = 2 | 8;
constexpr int all_sides = x_line | z_line;
/// Added to a straight wall's mask when something solid stands on it, which then needs its pillar.
constexpr int loaded_line = 11;

/// A stone of the older walls: the item node, and the prefix of its shape nodes.
struct MaskWallFamily {
  const char* name;
  const char* title;
  const char* texture;
  const char* material;
};

constexpr MaskWallFamily families[] = {
    {"wallet:wall", "Cobblestone Wall", "default_cobble.png", "default:cobble"},
    {"wallet:wallmossy", "Mossy Cobblestone Wall", "default_mossycobble.png", "default:mossycobble"},
};

/// Of the families whose names the node's name begins with, the last listed: the longest, as one name begins with the
/// other.
const MaskWallFamily* family_of(std::string_view node_name) {
  const MaskWallFamily* found = nullptr;
  for (const MaskWallFamily& family : families) {
    if (node_name.starts_with(family.name)) found = &family;
  }
  return found;
}

/// A pair of opposite sides is a bar through the cell, each other side an arm, and any arm needs the pillar.
std::vector<Box> shape_of(int mask) {
  if (mask == x_line + loaded_line) return {pillar, x_bar};
  if (mask == z_line + loaded_line) return {pillar, z_bar};
  if (mask == 0) return {pillar};

  std::vector<Box> boxes;
  int arms = mask;
  if ((mask & x_line) == x_line) {
    boxes.push_back(x_bar);
    arms &= ~x_line;
  }
  if ((mask & z_line) == z_line) {
    boxes.push_back(z_bar);
    arms &= ~z_line;
  }
  for (const Side& side : sides) {
    if (arms & side.bit) boxes.push_back(side.arm);
  }
  if (arms != 0 || mask == all_sides) boxes.push_back(pillar);
  return boxes;
}

bool is_solid_registered(Node node) {
  return node.definition() && node.definition()->is_solid;
}

int connection_mask(const Map& map, NodePos pos) {
  int mask = 0;
  for (const Side& side : sides) {
    const Node neighbour = map.read_node(pos + side.offset);
    if (is_solid_registered(neighbour) && neighbour.rating("wall") > 0) mask += side.bit;
  }
  if ((mask == x_line || mask == z_line) && is_solid_registered(map.read_node(pos.above()))) mask += loaded_line;
  return mask;
}

/// Gives a wall of the older kind the shape of its neighbours. A joining wall stays as it is.
void update_wall(Game& game, NodePos pos) {
  const Node node = game.map.read_node(pos);
  if (node.rating("wall") == 0) return;

  const MaskWallFamily* family = family_of(node.name());
  if (!family) return;
  game.map.write_node(pos, fmt::format("{}_{}", family->name, connection_mask(game.map, pos)));
}

/// The neighbours whose shape may have changed; the cell itself is shaped by its own construct handler.
void update_wall_global(Game& game, NodePos pos) {
  for (const Side& side : sides) update_wall(game, pos + side.offset);
  update_wall(game, pos.below());
}

GroupRatings mask_wall_groups() {
  return {{"cracky", 3}, {"wall", 1}, {"stone", 2}, {"wall_not_full", 1}};
}

NodeTypeDef shape_node(const MaskWallFamily& family, int mask) {
  return {.item = {.group_ratings = mask_wall_groups()},
          .render_style = RenderStyle::box_shape,
          .face_textures = {family.texture},
          .shape_boxes = NodeBoxes::fixed(shape_of(mask)),
          .collide_boxes = NodeBoxes::fixed({collision_pillar}),
          .light_param_mode = LightParamMode::stores_light,
          .passes_sunlight = true,
          .is_ground_material = false,
          .dig_yield = std::string(family.name)};
}

NodeTypeDef item_node(const MaskWallFamily& family, const Translator& S) {
  return {.item = {.item_title = S(family.title), .group_ratings = mask_wall_groups()},
          .render_style = RenderStyle::box_shape,
          .face_textures = {family.texture},
          .shape_boxes = NodeBoxes::fixed({pillar, sides[0].arm, sides[2].arm}),
          .light_param_mode = LightParamMode::stores_light,
          .passes_sunlight = true,
          .is_ground_material = false,
          .handle_construct = update_wall};
}

void define_family(Game& game, const MaskWallFamily& family, const Translator& S) {
  constexpr int plain_shapes = 16;
  for (int mask = 0; mask < plain_shapes; ++mask) {
    game.items.define_node(fmt::format(":{}_{}", family.name, mask), shape_node(family, mask));
  }
  for (const int mask : {x_line + loaded_line, z_line + loaded_line}) {
    game.items.define_node(fmt::format(":{}_{}", family.name, mask), shape_node(family, mask));
  }
  game.items.define_node(fmt::format(":{}", family.name), item_node(family, S));

  const RecipeRow row{family.material, family.material, family.material};
  game.crafts.define_recipe(ShapedRecipe{fmt::format("{} 6", family.name), {row, row}});
}

}  // namespace

void define_mask_walls(Game& game, const Translator& S) {
  for (const MaskWallFamily& family : families) define_family(game, family, S);

  game.handlers.add_node_place_handler([&game](const NodePlacement& placement, ItemPile&) {
    update_wall_global(game, placement.pos);
    return false;
  });
  game.handlers.add_node_dig_handler([&game](NodePos pos, Node, PlayerHandle) { update_wall_global(game, pos); });
}

}  // namespace terravox
