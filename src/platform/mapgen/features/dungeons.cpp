/*
 * Builds masonry dungeons into a canvas. The chunk's position seeds the choice of whether to try
 * and the layout of rooms and corridors, and the stone around the first room decides the masonry.
 * The spaces are then lined, emptied and given their stairs, in that order, and the middles of the
 * rooms are reported. Bedrock stays as it is throughout.
 */
#include "platform/mapgen/features/dungeons.hpp"

#include "platform/mapgen/features/dungeon_layout.hpp"
#include "platform/mapgen/node_names.hpp"
#include "platform/mapgen/noise/noise_math.hpp"

namespace terravox {
namespace {

/// Of the chunks that try, those whose first room comes to lie above the ground get none.
constexpr int chunks_per_attempt = 2;
/// Walls weather where it is above zero.
constexpr NoiseSpec dampness_noise = uniform_noise(-0.1, 1, 7, 7301, 2, 0.8);

}  // namespace

Dungeons::Dungeons(std::uint64_t world_seed, const ItemTable& items)
    : seed_(feature_seed(world_seed, Feature::dungeon)),
      dampness_(dampness_noise, world_seed),
      cobble_(find_masonry(items, "mapgen_cobble", "mapgen_mossycobble", "mapgen_stair_cobble")),
      sandstone_brick_(
          find_masonry(items, "mapgen_sandstonebrick", "mapgen_sandstonebrick", "mapgen_stair_sandstonebrick")),
      desert_stone_(find_masonry(items, "mapgen_desert_stone", "mapgen_desert_stone", "mapgen_desert_stone")),
      sandstone_(registered_node(items, "mapgen_sandstone")),
      bedrock_(registered_node(items, "mapgen_bedrock")) {}

void Dungeons::build(Canvas& canvas, const NodeArea& chunk, const BiomeTable& biomes,
                     MapGeneratorOutput& output) const {
  SeededRandom random = random_at(seed_, chunk.min);
  // Cobble is the fallback for the other masonries, so without it nothing is built, even where
  // desert stone is registered.
  if (!cobble_ || !random.one_in(chunks_per_attempt)) return;

  const DungeonLayout layout = lay_out_dungeon(chunk.clipped_to(world_area), canvas.columns(), random);
  if (layout.rooms.empty()) return;

  const NodePos start = middle_of_floor(layout.rooms.front());
  // Asks the biome at the first room's depth rather than the node there, which may be air. The
  // whole dungeon gets this one masonry, even if other rooms lie in different stone.
  const ContentId stone = biomes[biomes.stratum_at(canvas.column(start.x, start.z).climate, start.y).biome].stone;
  const bool is_temple = desert_stone_ && stone == desert_stone_->wall;
  // An unregistered sandstone is an empty optional, which equals no stone.
  const bool is_sandstone = sandstone_brick_ && stone == sandstone_;
  build_layout(canvas, layout, is_temple ? *desert_stone_ : is_sandstone ? *sandstone_brick_ : *cobble_);

  for (const NodeArea& room : layout.rooms) {
    const NodePos middle = middle_of_floor(room);
    // A middle that is bedrock was not hollowed out, and such a room is not reported.
    if (canvas.is_air(middle)) (is_temple ? output.temple_rooms : output.dungeon_rooms).push_back(middle);
  }
}

// Without a wall node there is no masonry. A missing weathered or stair node becomes the wall
// node, so build_layout can tell from equal ids that there is no stair.
std::optional<Dungeons::Masonry> Dungeons::find_masonry(const ItemTable& items, std::string_view wall,
                                                        std::string_view weathered_wall, std::string_view stair) {
  const std::optional<ContentId> plain = registered_node(items, wall);
  if (!plain) return std::nullopt;
  return Masonry{*plain, registered_node(items, weathered_wall).value_or(*plain),
                 registered_node(items, stair).value_or(*plain)};
}

bool Dungeons::may_replace(const Canvas& canvas, NodePos pos) const {
  // An empty optional differs from every id, so in a game without bedrock everything may be
  // replaced.
  return canvas.content(pos) != bedrock_;
}

/// The floor is always whole. Walls and ceiling stay open where a cave passes, which is how a dungeon is found.
void Dungeons::build_walls(Canvas& canvas, const NodeArea& space, const Masonry& masonry) const {
  space.grown_by({1, 1, 1}).for_each([&](NodePos pos) {
    const bool is_floor = pos.y < space.min.y;
    // The space itself is left for build_layout to empty. Only the layer below it is laid across
    // air.
    if (space.contains(pos) || !may_replace(canvas, pos) || (!is_floor && canvas.is_air(pos))) return;
    canvas[pos] = {dampness_.noise_value_3d(pos.center()) > 0 ? masonry.weathered_wall : masonry.wall};
  });
}

void Dungeons::build_layout(Canvas& canvas, const DungeonLayout& layout, const Masonry& masonry) const {
  std::vector<NodeArea> spaces = layout.rooms;
  spaces.insert(spaces.end(), layout.corridor_slices.begin(), layout.corridor_slices.end());

  // All walls come before any hollowing, because the spaces overlap each other's walls. Where a
  // corridor climbs from 0 to 1, the floor of the second slice covers the lowest cell of the
  // first, and the walls of rooms cross the doorways. The second pass clears both.
  for (const NodeArea& space : spaces) build_walls(canvas, space, masonry);
  for (const NodeArea& space : spaces) {
    space.for_each([&](NodePos pos) {
      if (may_replace(canvas, pos)) canvas[pos] = {CONTENT_ID_AIR};
    });
  }

  const bool has_stair_node = masonry.stair != masonry.wall;
  // Set after the hollowing, which would erase them. Without a stair node, as in desert stone
  // where all names are the same, a full wall node without a facing makes the step.
  for (const DungeonStair& stair : layout.stairs) {
    if (!may_replace(canvas, stair.pos)) continue;
    canvas[stair.pos] =
        has_stair_node ? NodeCell{.content = masonry.stair, .param2 = stair.facing} : NodeCell{masonry.wall};
  }
}

}  // namespace terravox
