/*
 * Places chests in the rooms that the generator reports for a chunk. The constructor asks for
 * these reports and hooks into chunk generation; furnish_rooms then scans the rooms for walls,
 * samples those fit for a chest, picks a wall and a cell in each, and has populate_chest fill it.
 * One generator, seeded at the first reported room, decides on rooms and cells, and each chest has
 * another for its contents.
 */
#include "mods/nature/dungeon_loot/dungeon_loot.hpp"

#include <cmath>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/facing.hpp"
#include "mods/nature/dungeon_loot/random_sample.hpp"
#include "mods/nature/dungeon_loot/room_scan.hpp"
#include "platform/map/map.hpp"
#include "platform/mapgen/map_generator.hpp"

namespace terravox {
namespace {

constexpr std::size_t rooms_scanned_max = 8;
constexpr int fewest_walls = 3;
constexpr int narrowest_room = 2;

constexpr NoiseSpec loot_noise = uniform_noise(0, 1, 1, 10115, 4, 0.5);
constexpr double seed_factor = 2147483647;

/// The noise can pass 1, so the seed can pass 32 bits.
SeededRandom seeded_at(const NoiseSource& noise, NodePos pos) {
  // A noise value of -0.5 is floored to -1073741824, and its sign is dropped to give the seed
  // 1073741824.
  const double value = noise.noise_value_3d(pos.center());
  const auto seed = static_cast<std::int64_t>(std::floor(value * seed_factor));
  return make_seeded_random(static_cast<std::uint64_t>(seed < 0 ? -seed : seed));
}

bool takes_a_chest(const DungeonRoom& room) {
  // The least width matters to chest_cell: a size of 2 leaves it the single offset 0, while a size
  // of 1 would give it an empty range to draw from.
  return std::min(room.size_x, room.size_z) >= narrowest_room && static_cast<int>(room.walls.size()) >= fewest_walls;
}

/// Somewhere in front of the wall, short of the corners.
NodePos chest_cell(const DungeonRoom& room, const RoomWall& wall, SeededRandom& random) {
  // A wall that faces along x extends along z, so the chest is shifted along z by the room's z
  // size. With size 7 the half is 3 and the offset lies between -2 and 2.
  const bool wall_runs_along_z = wall.facing.x != 0;
  const NodePos along = wall_runs_along_z ? NodePos{0, 0, 1} : NodePos{1, 0, 0};
  const int half_size = (wall_runs_along_z ? room.size_z : room.size_x) / 2;
  const int offset = random.random_int_between(-half_size + 1, half_size - 1);
  return wall.pos + wall.facing + along * offset;
}

}  // namespace

DungeonLoot::DungeonLoot(Game& game) : game_(game) {
  game.mapgen.request_generation_notices();
  game.handlers.add_map_generated_handler([this](const NodeArea&) {
    const MapGeneratorOutput* output = game_.mapgen.map_generator_output();
    if (!output) return;
    std::vector<NodePos> reported = output->dungeon_rooms;
    // Temples come after dungeons, so they are the first to fall outside the limit on scanned
    // rooms.
    reported.insert(reported.end(), output->temple_rooms.begin(), output->temple_rooms.end());
    if (!reported.empty()) furnish_rooms(reported);
  });
}

void DungeonLoot::register_(LootEntry entry) {
  registered_loot.push_back(std::move(entry));
}

void DungeonLoot::register_(std::vector<LootEntry> entries) {
  for (LootEntry& entry : entries) register_(std::move(entry));
}

std::vector<LootEntry> DungeonLoot::_internal_get_loot(int y, RoomKind kind) const {
  std::vector<LootEntry> applying;
  for (const LootEntry& entry : registered_loot) {
    if (entry.applies_to(y, kind)) applying.push_back(entry);
  }
  return applying;
}

void DungeonLoot::furnish_rooms(const std::vector<NodePos>& reported) const {
  const NoiseSource noise = game_.mapgen.make_noise_source(loot_noise);
  SeededRandom random = seeded_at(noise, reported.front());

  const DungeonMasonry masonry = DungeonMasonry::current(game_);
  std::vector<DungeonRoom> candidates;
  for (std::size_t index = 0; index < std::min(reported.size(), rooms_scanned_max); ++index) {
    DungeonRoom room = find_walls(game_, masonry, reported[index]);
    if (takes_a_chest(room)) candidates.push_back(std::move(room));
  }

  // The count is capped by the fit rooms, so with no candidates nothing is placed.
  const int chests = std::min(random.random_int_between(CHESTS_MIN, CHESTS_MAX), static_cast<int>(candidates.size()));
  for (const DungeonRoom& room : random_sample(random, candidates, chests)) {
    const RoomWall& wall = room.walls[random.random_int_between(1, static_cast<int>(room.walls.size())) - 1];
    const NodePos chest = chest_cell(room, wall, random);
    // An occupied cell is skipped without another try, so a chunk can end up with fewer chests
    // than drawn.
    if (!game_.map.read_node(chest).is("air")) continue;

    // The chest must stand before it is filled, as populate_chest works on the inventory of the
    // node at that cell.
    game_.map.put_node(chest, "default:chest", facing_from_direction((-wall.facing).center()));
    // Seeding by the chest's own position keeps its contents independent of the draws made for
    // other rooms.
    SeededRandom chest_random = seeded_at(noise, chest);
    populate_chest(chest, chest_random, room.type);
  }
}

}  // namespace terravox
