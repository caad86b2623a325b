#include "platform/players/accounts/player_record.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/map/block_pos.hpp"
#include "platform/players/online_player.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

constexpr std::uint64_t record_version = 1;

std::string encode_player_record(const OnlinePlayer& player) {
  ByteWriter writer;
  writer.write_unsigned(record_version);
  writer.write_vector(player.handle.obj_position());
  writer.write_double(player.yaw);
  writer.write_double(player.pitch);
  writer.write_signed(player.handle.obj_health());
  writer.write_signed(player.breath);
  writer.write_signed(player.wield_slot);
  player.inventory.write_to(writer);
  player.attributes.write_to(writer);
  return writer.take();
}

int read_bounded(ByteReader& reader, int lowest, int highest, std::string_view field) {
  const std::int64_t number = reader.read_signed();
  require_sound_record(number >= lowest && number <= highest, fmt::format("its {} is out of range", field));
  return static_cast<int>(number);
}

PlayerRecord read_player_fields(ByteReader& reader, ItemTable& items) {
  PlayerRecord record;
  record.position = reader.read_vector();
  require_sound_record(position_usable(record.position), "its position is outside the world");
  record.yaw = reader.read_double();
  record.pitch = reader.read_double();
  require_sound_record(std::isfinite(record.yaw) && std::isfinite(record.pitch), "its direction is not a number");
  record.health = read_bounded(reader, 0, full_health, "health");
  record.breath = read_bounded(reader, 0, full_breath, "breath");
  record.wield_slot = read_bounded(reader, 0, max_hotbar_slots - 1, "wield slot");
  record.inventory = Inventory::read_from(reader, items);
  record.attributes = Metadata::read_from(reader);
  require_sound_record(reader.at_end(), "bytes follow its end");
  return record;
}

}  // namespace

std::optional<std::string> read_stored_player(Platform& platform, std::string_view name) {
  return platform.store.read(RecordKind::player, name);
}

PlayerRecord decode_player_record(ItemTable& items, std::string_view bytes) {
  ByteReader reader(bytes);
  reader.read_format(record_version);
  return read_player_fields(reader, items);
}

void save_player(OnlinePlayer& player) {
  std::string record = encode_player_record(player);
  if (player.stored_record == record) return;

  player.platform.store.write(RecordKind::player, player.name, record);
  player.stored_record = std::move(record);
}

}  // namespace terravox
