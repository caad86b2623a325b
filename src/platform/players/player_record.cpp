/*
 * Turns a player into a versioned record of bytes and back, and keeps it in the world store under
 * the player's name. Saving encodes the whole player but writes only when the bytes differ from
 * those last stored. Loading takes two steps: the bytes are fetched, then decoded into a separate
 * `PlayerRecord`, without touching an online player.
 */
#include "platform/players/player_record.hpp"

#include <fmt/format.h>

#include "platform/players/online_player.hpp"
#include "platform/storage/world_store.hpp"
#include "support/bytes.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

// Decoding accepts this number alone, so raising it makes the records already stored unreadable
// unless the decoder learns to read them.
constexpr std::uint64_t record_version = 1;

// The fields are written without names, so their order and types must match `decode_player_record`
// exactly. Position and health come from the body, the rest from the player's state.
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

}  // namespace

std::optional<std::string> read_stored_player(Platform& platform, std::string_view name) {
  return platform.store.read(RecordKind::player, name);
}

PlayerRecord decode_player_record(Platform& platform, std::string_view name, std::string_view bytes) {
  ByteReader reader(bytes);
  // Checked before anything else is read, as the bytes that follow have a meaning only in a known
  // format.
  if (const std::uint64_t version = reader.read_unsigned(); version != record_version) {
    throw StorageError(fmt::format("The player {} is stored in format {}, and this version reads only format {}", name,
                                   version, record_version));
  }

  PlayerRecord record;
  record.position = reader.read_vector();
  record.yaw = reader.read_double();
  record.pitch = reader.read_double();
  record.health = static_cast<int>(reader.read_signed());
  record.breath = static_cast<int>(reader.read_signed());
  record.wield_slot = static_cast<int>(reader.read_signed());
  record.inventory = Inventory::read_from(reader, platform.item_table);
  record.attributes = Metadata::read_from(reader);
  return record;
}

void save_player(OnlinePlayer& player) {
  std::string record = encode_player_record(player);
  // A new player has no stored record yet, so the first save is sure to write.
  if (player.stored_record == record) return;

  player.platform.store.write(RecordKind::player, player.name, record);
  // Set only after the write, so that if it throws, the next save tries again.
  player.stored_record = std::move(record);
}

}  // namespace terravox
