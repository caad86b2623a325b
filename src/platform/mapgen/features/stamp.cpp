/*
 * Places a schematic in the map in two stages. Building a `Stamp` resolves the palette's names and
 * works out every node for all four quarter turns, so `press` only has to draw chances and look
 * cells up. `press` never touches the map itself: it hands each cell to a writer, and the one from
 * `stamp_schematic` loads blocks and decides what may be overwritten. The turn is drawn before the
 * cells, from the same random source.
 */
#include "platform/mapgen/features/stamp.hpp"

#include "platform/items/item_table.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/map/shapes/orientation.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr NodePos quarter_turned(NodePos direction) {
  return {direction.z, direction.y, -direction.x};
}

/// The colour bits of the second byte stay.
Node quarter_turned(Node node) {
  if (const auto old = Orientation::of_facing(node.param2); old && has_facing(node)) {
    const Orientation turned{quarter_turned(old->up), quarter_turned(old->forward)};
    return node.with_param2(node.param2 - node.param2 % facing_modulus + turned.facing());
  }
  if (const auto old = direction_from_wall_mount(node.param2); old && is_wall_mounted(node)) {
    // The search has no bound of its own, so it relies on some mount pointing in the turned
    // direction.
    int mount = 0;
    while (direction_from_wall_mount(mount) != quarter_turned(*old)) ++mount;
    return node.with_param2(node.param2 - node.param2 % wall_mount_modulus + mount);
  }
  return node;
}

std::array<NodeCell, 4> all_turns_of(Node node) {
  std::array<NodeCell, 4> cells;
  for (NodeCell& cell : cells) {
    // Stored before turning, so index 0 holds the node as given and index 3 the node after three
    // quarter turns.
    cell = {.content = node.type->content_id, .param2 = node.param2};
    node = quarter_turned(node);
  }
  return cells;
}

// A probability of 1 or more takes no draw, so lowering one entry from 1 to 0.9 shifts the draws
// of everything after it.
bool happens(double probability, SeededRandom& random) {
  return probability >= 1 || random.fraction() < probability;
}

void overwrite(Map& map, NodePos pos, Node node) {
  if (!map.read_node(pos).is_air()) {
    map.node_metadata_at(pos).meta_import({});
    map.node_timer_at(pos).timer_disarm();
  }
  map.exchange_node(pos, node);
}

}  // namespace

// The cast needs `none` to `by_270` to keep the values 0 to 3, which `press` uses as an index.
int quarter_turns_of(SchematicRotation rotation, SeededRandom& random) {
  return rotation == SchematicRotation::random ? random.random_int_between(0, 3) : static_cast<int>(rotation);
}

Stamp::Stamp(const Schematic& schematic, ItemTable& items, const NameMap<std::string>& replacements)
    : size_(schematic.size) {
  for (const SchematicNode& node : schematic.palette) {
    const std::string* replacement = find_entry(replacements, node.name);
    const std::string& name = replacement ? *replacement : node.name;
    // Inks keep the order of the palette because cells refer to them by index. An empty name, even
    // one that comes from a replacement, gets probability 0 and so leaves no marks below.
    inks_.push_back(
        name.empty() ? Ink{} : Ink{all_turns_of(items.make_node(name, node.param2)), node.probability, node.is_forced});
  }

  layers_.resize(size_.y, {.probability = 1});
  for (std::size_t y = 0; y < std::min(layers_.size(), schematic.layer_probabilities.size()); ++y) {
    layers_[y].probability = schematic.layer_probabilities[y];
  }

  // The area must be walked in the order in which the cells are stored. `at` throws for a missing
  // cell or an index outside the palette.
  std::size_t index = 0;
  NodeArea{{}, size_ - NodePos{1, 1, 1}}.for_each([&](NodePos offset) {
    const std::uint16_t ink = schematic.cells.at(index++);
    if (inks_.at(ink).probability > 0) layers_[offset.y].marks.push_back({offset.x, offset.z, ink});
  });
}

// Counting from the far side keeps turned offsets from going negative. With a size of 3 along x
// and 5 along z, one quarter turn takes (0, 0, 4) to (4, 0, 2).
NodePos Stamp::turned_offset(NodePos offset, int quarter_turns) const {
  const int x_from_far_side = size_.x - 1 - offset.x;
  const int z_from_far_side = size_.z - 1 - offset.z;
  switch (quarter_turns) {
    case 1:
      return {offset.z, offset.y, x_from_far_side};
    case 2:
      return {x_from_far_side, offset.y, z_from_far_side};
    case 3:
      return {z_from_far_side, offset.y, offset.x};
    default:
      return offset;
  }
}

void Stamp::press(NodePos corner, int quarter_turns, SeededRandom& random, Writer write) const {
  int y = 0;
  for (const Layer& layer : layers_) {
    // `y` stays put for a layer that is left out: when the second of three is missing, the third
    // is written at height 1.
    if (!happens(layer.probability, random)) continue;

    for (const Mark& mark : layer.marks) {
      const Ink& ink = inks_[mark.ink];
      if (!happens(ink.probability, random)) continue;
      write(corner + turned_offset({mark.x, y, mark.z}, quarter_turns), ink.by_quarter_turns[quarter_turns],
            ink.is_forced);
    }
    ++y;
  }
}

void stamp_schematic(Platform& platform, NodePos corner, const Schematic& schematic, const StampOptions& options) {
  const Stamp stamp(schematic, platform.item_table, options.replacements);
  const int quarter_turns = quarter_turns_of(options.rotation, platform.random);

  stamp.press(corner, quarter_turns, platform.random, [&](NodePos pos, NodeCell cell, bool is_forced) {
    if (!platform.blocks.load_block(BlockPos::of(pos))) return;
    if (!options.force && !is_forced && !platform.map.read_node(pos).is_air()) return;
    overwrite(platform.map, pos, {.type = &platform.item_table.type_of(cell.content), .param2 = cell.param2});
  });
}

}  // namespace terravox
