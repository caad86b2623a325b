/*
 * Turns suitable blocks into carved node types, one for each pair of block and shape in the table.
 * define_shape_nodes first collects the cuttable blocks with their groups, then goes through the
 * shapes, works out what the nodes of a shape have in common in a ShapeKind, and combines both in
 * make_shape_node. The names it returns are those of the blocks, and shape_node_name builds the
 * matching node name from a block's name later on.
 */
#include "mods/player/workbench/carved_shapes.hpp"

#include <algorithm>

#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/player/workbench/shape_rotation.hpp"
#include "mods/protocols/circuit_spec.hpp"
#include "platform/items/definitions/cube_styles.hpp"

namespace terravox {
namespace {

// The position in this table is also the slot of the shape in the workbench's offer, by which
// carving looks up the yield. The yield is a number of its own and does not follow from the
// volume: a cube fills an eighth of a node, yet a block gives 4.
const CarvedShape shapes[] = {
    {"micropanel", "Micropanel", 8, {{0, 0, 0, 16, 1, 8}}},
    {"microslab", "Microslab", 4, {{0, 0, 0, 16, 1, 16}}},
    {"thinstair", "Thinstair", 4, {{0, 7, 0, 16, 1, 8}, {0, 15, 8, 16, 1, 8}}},
    {"cube", "Cube", 4, {{0, 0, 0, 8, 8, 8}}},
    {"panel", "Panel", 4, {{0, 0, 0, 16, 8, 8}}},
    {"slab", "Slab", 2, {{0, 0, 0, 16, 8, 16}}},
    {"doublepanel", "Doublepanel", 2, {{0, 0, 0, 16, 8, 8}, {0, 8, 8, 16, 8, 8}}},
    {"halfstair", "Halfstair", 2, {{0, 0, 0, 8, 8, 16}, {0, 8, 8, 8, 8, 8}}},
    {"outerstair", "Outerstair", 1, {{0, 0, 0, 16, 8, 16}, {0, 8, 8, 8, 8, 8}}},
    {"innerstair", "Innerstair", 1, {{0, 0, 0, 16, 8, 16}, {0, 8, 8, 16, 8, 8}, {0, 8, 0, 8, 8, 8}}},
    {"stair", "Stair", 1, {{0, 0, 0, 16, 8, 16}, {0, 8, 8, 16, 8, 8}}},
    {"slope", "Slope", 2, {}},
};

/// The slope collides as three steps.
constexpr CarvedShape::Part slope_steps[] = {{0, 0, 0, 16, 5, 16}, {0, 5, 5, 16, 6, 11}, {0, 11, 11, 16, 5, 5}};

/// A shape is too little of these to stand in for the block in a recipe, and any tool may dig it.
constexpr std::string_view groups_of_whole_blocks[] = {"wood", "stone", "wool", "level", "hardened_clay"};

// The emptiness test must come before front(), which needs at least one texture.
bool looks_like_plain_block(const NodeTypeDef& node) {
  return is_block_style(node.render_style) && !node.face_textures.empty() && !node.face_textures.front().options;
}

// A shape takes over none of these handlers, so a carved device would no longer work as one.
bool is_device(const NodeTypeDef& node) {
  return node.handle_node_right_click || node.permit_inventory_put || node.handle_inventory_put || voltics(node.item);
}

bool is_cuttable(const NodeTypeDef& node) {
  const GroupRatings& groups = node.item.group_ratings;
  return looks_like_plain_block(node) && !is_device(node) && groups.rating("not_in_creative_inventory") != 1 &&
         groups.rating("not_cuttable") != 1 && !groups.has("colorglass");
}

NodeBoxes boxes_of(std::span<const CarvedShape::Part> parts) {
  // Moves the origin from the lowest corner to the middle of the node: a slab from 0, 0, 0 to 16,
  // 8, 16 becomes a box from -0.5, -0.5, -0.5 to 0.5, 0, 0.5.
  const auto corner = [](int x, int y, int z) { return NodePos{x, y, z}.center() * (1.0 / 16) - 0.5; };
  std::vector<Box> boxes;
  boxes.reserve(parts.size());
  for (const auto& [x, y, z, width, height, length] : parts) {
    boxes.emplace_back(corner(x, y, z), corner(x + width, y + height, z + length));
  }
  return NodeBoxes::fixed(std::move(boxes));
}

/// What every shape of one block takes from it, worked out once for all of them.
struct CuttableBlock {
  // Points at the registered definition, which must stay in place until the last shape is defined.
  const NodeTypeDef* node;
  GroupRatings shape_groups;
};

GroupRatings shape_groups(const NodeTypeDef& block) {
  GroupRatings groups = block.item.group_ratings;
  for (const std::string_view group : groups_of_whole_blocks) groups.erase(group);
  if (!groups.has("stairs")) groups.set("stairs", 1);
  return groups;
}

bool yields_nothing(const NodeTypeDef& block) {
  // An explicitly empty item name is what counts; a yield of another kind gives a null pointer
  // here.
  const auto* item = std::get_if<std::string>(&block.dig_yield);
  return item && item->empty();
}

std::string shape_title(std::string_view block_title, std::string_view shape_title) {
  std::string title;
  title.reserve(block_title.size() + 1 + shape_title.size());
  return title.append(block_title).append(" ").append(shape_title);
}

/// Appends such as "stairs:slab_default_stone". Thousands of names are made at once, so this does without formatting.
void append_shape_node_name(std::string& name, std::string_view shape_name, std::string_view block_name) {
  name.append("stairs:").append(shape_name).append("_");
  // Kept as an offset because append may move the text. Replacing from here on turns
  // "default:stone" into "default_stone" and spares the colon of "stairs:".
  const std::size_t block_start = name.size();
  name.append(block_name);
  std::replace(name.begin() + static_cast<std::ptrdiff_t>(block_start), name.end(), ':', '_');
}

/// What the nodes of one shape have alike whatever their block: made once, so that all of them share it.
struct ShapeKind {
  std::string title;
  SharedValue<NodeBoxes> boxes;
  ItemHandler place = place_rotated;
  decltype(NodeTypeDef::handle_node_punch) punch = rotate_punched_shape;
};

ShapeKind kind_of(const CarvedShape& shape, const Translator& translate) {
  // A shape without parts is the slope model, which borrows the steps as its boxes.
  const std::span<const CarvedShape::Part> parts = shape.parts.empty() ? slope_steps : std::span(shape.parts);
  return {.title = translate(shape.title), .boxes = boxes_of(parts)};
}

NodeTypeDef make_shape_node(const CarvedShape& shape, const ShapeKind& kind, const CuttableBlock& cuttable) {
  const NodeTypeDef& block = *cuttable.node;
  NodeTypeDef node{
      .item = {.item_title = shape_title(block.item.item_title, kind.title),
               .group_ratings = cuttable.shape_groups,
               .handle_place = kind.place},
      .face_textures =
          is_glass_style(block.render_style) ? std::vector{block.face_textures.front()} : block.face_textures,
      .texture_alpha_mode = block.texture_alpha_mode,
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .light_emission = block.light_emission / 2,
      .param2_mode = Param2Mode::turn_facing,
      .is_solid = block.is_solid,
      .is_ground_material = false,
      .node_sound_set = block.node_sound_set,
      .handle_node_punch = kind.punch,
  };
  // Other yields are not copied, or digging a shape could hand out what the whole block gives.
  if (yields_nothing(block)) node.dig_yield = "";

  // The model brings its own look, so its boxes serve for collision, while the other shapes are
  // drawn from theirs.
  if (shape.parts.empty()) {
    node.render_style = RenderStyle::model_shape;
    node.mesh_file = "workbench_slope.b3d";
    node.collide_boxes = kind.boxes;
  } else {
    node.render_style = RenderStyle::box_shape;
    node.shape_boxes = kind.boxes;
  }
  return node;
}

}  // namespace

std::span<const CarvedShape> carved_shapes() {
  return shapes;
}

std::string shape_node_name(const CarvedShape& shape, std::string_view block_name) {
  return shape_node_name(shape.name, block_name);
}

std::string shape_node_name(std::string_view shape_name, std::string_view block_name) {
  std::string name;
  append_shape_node_name(name, shape_name, block_name);
  return name;
}

NameSet define_shape_nodes(Game& game, const Translator& translate) {
  std::vector<CuttableBlock> blocks;
  // Collected before anything is defined, since define_node adds to the registry that this loop
  // walks, and the new shapes must not be cut in turn.
  for (const NodeTypeDef* node : game.items.node_registry()) {
    if (is_cuttable(*node)) blocks.push_back({.node = node, .shape_groups = shape_groups(*node)});
  }

  game.items.table().reserve_names(std::size(shapes) * blocks.size());
  // Reused for every name, so that its buffer need not be allocated anew each time.
  std::string name;
  for (const CarvedShape& shape : shapes) {
    const ShapeKind kind = kind_of(shape, translate);
    for (const CuttableBlock& block : blocks) {
      // The colon skips the check that a name begins with the loading mod's.
      name.assign(":");
      append_shape_node_name(name, shape.name, block.node->item.registered_name);
      game.items.define_node(name, make_shape_node(shape, kind, block));
    }
  }

  NameSet names;
  for (const CuttableBlock& block : blocks) names.insert(block.node->item.registered_name);
  return names;
}

}  // namespace terravox
