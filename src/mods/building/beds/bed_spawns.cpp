#include "builtin/game/operations.hpp"
#include "mods/building/beds/bed_facing.hpp"
#include "mods/building/beds/sleeping.hpp"
#include "platform/players/players.hpp"
#include "platform/server/log.hpp"
#include "platform/storage/world_files.hpp"

// The respawn points of the players who lay down in a bed, and the world file that keeps them.

namespace terravox {
namespace {

constexpr std::string_view spawn_file_name = "beds_spawns";

}  // namespace

void Sleeping::set_spawns() {
  if (!spawns_) return;

  for (const auto& [name, use] : in_bed_) {
    const PlayerHandle player = game_.players.find_online_player(name);
    if (!player) continue;

    const Vec3 position = player.obj_position();
    if (!game_.operations.position_protected(nearest_node(position), name)) spawns_->insert_or_assign(name, position);
  }
  save_spawns();
}

void Sleeping::remove_spawns_at(NodePos bed) {
  if (!spawns_) return;

  std::erase_if(*spawns_, [&](const auto& entry) { return lies_on_bed(entry.second, bed); });
  save_spawns();
}

SpawnPoints Sleeping::spawns_on(NodePos bed) const {
  SpawnPoints on_bed;
  if (!spawns_) return on_bed;

  for (const auto& [name, point] : *spawns_) {
    if (lies_on_bed(point, bed)) on_bed.emplace(name, point);
  }
  return on_bed;
}

void Sleeping::follow_moved_bed(NodePos from, NodePos to, const SpawnPoints& carried) {
  for (auto& [name, use] : in_bed_) {
    if (use.bed == from) use.bed = to;
  }
  if (!spawns_ || carried.empty()) return;

  const Vec3 offset = (to - from).center();
  for (const auto& [name, point] : carried) spawns_->insert_or_assign(name, point + offset);
  save_spawns();
}

/// The bed's own cell or the one its model reaches into, as the point rounds.
bool Sleeping::lies_on_bed(Vec3 point, NodePos bed) const {
  const NodePos rounded = nearest_node(point);
  return rounded == bed || rounded == bed + bed_facing_at(game_.map, bed).along;
}

void Sleeping::read_spawns() {
  const FileContents file = game_.world_files.read_world_file(spawn_file_name);
  if (file.error == std::errc::no_such_file_or_directory) {
    spawns_.emplace();
    return;
  }
  if (file.error) {
    // Taken as empty, the file would lose every point at the next save, so nothing is saved this run.
    game_.log.error("[beds] The respawn points cannot be read, and are not kept this run: {}", file.error.message());
    return;
  }

  SpawnFileReading reading = read_spawn_file(file.bytes);
  for (const int line : reading.damaged_lines) {
    game_.log.warning("[beds] Line {} of the file {} is damaged, and its respawn point is skipped.", line,
                      spawn_file_name);
  }
  spawns_ = std::move(reading.points);
}

void Sleeping::save_spawns() {
  if (!spawns_) return;

  const std::error_code error = game_.world_files.write_world_file(spawn_file_name, write_spawn_file(*spawns_));
  if (error) game_.log.error("[beds] The respawn points could not be saved: {}", error.message());
}

}  // namespace terravox
