#include "platform/players/players.hpp"

#include <algorithm>
#include <utility>

#include "platform/game_hooks.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/accounts/player_record.hpp"
#include "platform/players/actions/request_checks.hpp"
#include "platform/players/body/hazards.hpp"
#include "platform/players/body/movement.hpp"
#include "platform/players/body/player_health.hpp"
#include "platform/players/online_player.hpp"
#include "platform/players/player_forms.hpp"
#include "platform/players/serving.hpp"
#include "platform/storage/world_store.hpp"
#include "support/prefetch.hpp"

namespace terravox {
namespace {

constexpr std::size_t max_name_length = 20;
/// The part of a player's state that every step reads, up to the end of its link to the client.
constexpr std::size_t player_front_bytes = 448;
/// A block's position and its cells' places.
constexpr std::size_t block_bytes_read_first = 128;
/// From the node under the feet up to the eyes.
constexpr int footing_rows = 4;

bool is_name_character(char character) {
  const bool is_letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
  const bool is_digit = character >= '0' && character <= '9';
  return is_letter || is_digit || character == '-' || character == '_';
}

void step_client(ClientLink& client, double seconds) {
  if (!client.hooks) return;

  for (const ChannelMessage& message : std::exchange(client.messages_to_client, {})) {
    client.hooks->on_server_message(message.channel, message.value);
  }
  client.hooks->on_step(seconds);
}

}  // namespace

bool is_valid_player_name(std::string_view name) {
  return !name.empty() && name.size() <= max_name_length && std::ranges::all_of(name, is_name_character);
}

Players::Players(Platform& platform) : platform_(platform) {}

Players::~Players() = default;

std::vector<PlayerHandle> Players::online_players() const {
  return handles_;
}

std::span<const PlayerHandle> Players::online_player_view() const {
  return handles_;
}

PlayerHandle Players::find_online_player(std::string_view name) const {
  const OnlinePlayer* player = find_state(name);
  return player ? player->handle : PlayerHandle{};
}

bool Players::disconnect_player(std::string_view name, std::string_view reason) {
  OnlinePlayer* player = find_state(name);
  if (!player) return false;

  ask_to_leave(*player, reason.empty() ? "Kicked." : reason);
  return true;
}

AccountRemoval Players::delete_player_account(std::string_view name) {
  if (find_state(name)) return AccountRemoval::connected;
  if (!read_stored_player(platform_, name)) return AccountRemoval::no_such_player;

  platform_.store.erase(RecordKind::player, name);
  return AccountRemoval::removed;
}

void Players::signal_auth_changed(std::optional<std::string_view> name) {
  // Every request asks for its privileges afresh, so only what is already under way needs to hear of it.
  for (const auto& player : online_) {
    const bool is_concerned = !name || *name == player->name;
    if (is_concerned && player->dig && !check_may_interact(*player)) player->dig.reset();
  }
}

void Players::send_client_message(PlayerHandle player, std::string_view channel, Value message) {
  if (OnlinePlayer* state = find_state(player.id())) {
    state->client.messages_to_client.push_back({std::string(channel), std::move(message)});
  }
}

Inventory* Players::find_inventory(ObjectId player) {
  OnlinePlayer* state = find_state(player);
  return state ? &state->inventory : nullptr;
}

void Players::change_health(PlayerHandle player, int change, const HealthChangeReason& reason) {
  if (OnlinePlayer* state = find_state(player.id()))
    serve(*state, [&] { apply_health_change(*state, change, reason); });
}

void Players::receive_punch(PlayerHandle player, const Punch& punch, int damage) {
  OnlinePlayer* state = find_state(player.id());
  if (!state || state->is_dead()) return;

  serve(*state, [&] {
    if (platform_.hooks.on_player_punch(player, punch)) return;
    apply_health_change(*state, -damage, {HealthChangeKind::punch, punch.puncher});
  });
}

/// Those who left in this step see it no more.
void Players::node_form_changed(NodePos pos) {
  for (OnlinePlayer* viewer : viewed_node_forms_.viewers_of(pos)) {
    if (by_object_slot_[viewer->handle.id().slot] == viewer) follow_node_form(*viewer, pos);
  }
}

void Players::step_controls(double seconds) {
  for (const auto& player : departed_) viewed_node_forms_.replace(*player, player->screen.form, std::nullopt);
  departed_.clear();
  for (std::size_t index = 0; index < online_.size(); ++index) {
    prefetch_player(index);
    prefetch_footing(index);
    steer_body(*online_[index], seconds);
  }
}

void Players::step(double seconds) {
  const bool hazards_apply = damage_is_enabled(platform_);
  const std::vector<PlayerHandle> players = online_players();
  for (std::size_t index = 0; index < players.size(); ++index) {
    // Handlers may have let players leave, so this only follows the players as they were, and only as a hint.
    prefetch_player(index);
    prefetch_craft_grid(index);
    prefetch_footing(index);
    OnlinePlayer* player = find_state(players[index].id());
    if (!player) continue;

    serve(*player, [&] {
      if (hazards_apply) face_hazards(*player, seconds);
      step_client(player->client, seconds);
    });
  }
}

void Players::save() {
  for (const auto& player : online_) save_player(*player);
}

void Players::disconnect_all(std::string_view reason) {
  for (const PlayerHandle& handle : online_players()) {
    if (OnlinePlayer* player = find_state(handle.id())) ask_to_leave(*player, reason);
  }
}

/// A player's state and body lie apart in memory, and a large world keeps few players in the processor's cache.
/// Their states are found by their records' slots, as the records are, and read with them.
void Players::prefetch_player(std::size_t index) const {
  prefetch_objects_ahead(std::span<const PlayerHandle>(handles_), index);
  if (const std::size_t later = index + ObjectHandle::lookups_ahead; later < handles_.size()) {
    const std::uint32_t slot = handles_[later].id().slot;
    if (slot < by_object_slot_.size()) prefetch_memory(&by_object_slot_[slot]);
  }
  if (const std::size_t sooner = index + ObjectHandle::records_ahead; sooner < handles_.size()) {
    prefetch_memory(online_[sooner].get(), player_front_bytes);
  }
}

/// Each link of the chain from a state to its grid is asked for a player before it is followed: that gap is far longer
/// than a wait on memory.
void Players::prefetch_craft_grid(std::size_t index) const {
  if (const std::size_t later = index + 2; later < online_.size()) online_[later]->inventory.prefetch();
  if (const std::size_t next = index + 1; next < online_.size()) {
    const OnlinePlayer& player = *online_[next];
    if (const InventoryList* grid = player.inventory.find(player_craft_list)) grid->prefetch_slots();
    prefetch_memory(player.previewed_grid.data(), player.previewed_grid.size() * sizeof(ItemPile));
  }
}

/// The chain from a body's position to its nodes goes through the table's slot and entry, the block's first lines and
/// its rows, each asked for a player after the link before it.
void Players::prefetch_footing(std::size_t index) {
  const Map& map = platform_.map;
  const auto ground_of = [&](std::size_t later) { return nearest_node(handles_[later].obj_position()).below(); };
  feet_blocks_.resize(online_.size());
  if (const std::size_t later = index + 3; later < handles_.size()) {
    map.loaded_blocks().prefetch_look_up(BlockPos::of(ground_of(later)));
  }
  if (const std::size_t later = index + 2; later < handles_.size()) {
    const BlockPos block = BlockPos::of(ground_of(later));
    map.loaded_blocks().prefetch_entry(block);
    if (const MapBlock* found = map.find_block(block, feet_blocks_[later])) {
      prefetch_memory(found, block_bytes_read_first);
    }
  }
  if (const std::size_t next = index + 1; next < handles_.size()) {
    const NodePos ground = ground_of(next);
    const MapBlock* block = map.find_block(BlockPos::of(ground), feet_blocks_[next]);
    if (!block) return;
    const NodeArea column = NodeArea{ground, ground + NodePos{0, footing_rows - 1, 0}}.clipped_to(block->pos.area());
    column.for_each([&](NodePos pos) { block->cells.prefetch_cell(cell_index(pos)); });
  }
}

OnlinePlayer* Players::find_state(ObjectId player) const {
  OnlinePlayer* state = player.slot < by_object_slot_.size() ? by_object_slot_[player.slot] : nullptr;
  return state && state->handle.id() == player ? state : nullptr;
}

void Players::candidates_near(Vec3 source, double range, std::vector<const OnlinePlayer*>& found) const {
  found.clear();
  std::vector<ObjectHandle> bodies;
  if (!platform_.objects.nearby_players(source, range, online_.size(), bodies)) {
    for (const auto& player : online_) found.push_back(player.get());
    return;
  }
  for (const ObjectHandle body : bodies) {
    if (const OnlinePlayer* player = find_state(body.id())) found.push_back(player);
  }
  std::ranges::sort(found, {}, &OnlinePlayer::arrival);
}

OnlinePlayer* Players::find_state(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

OnlinePlayer& Players::add(std::string_view name, ObjectHandle body) {
  const std::string& lasting_name = *names_.emplace(name).first;
  const PlayerHandle& handle = handles_.emplace_back(platform_, body.id());
  OnlinePlayer& player = *online_.emplace_back(
      std::make_unique<OnlinePlayer>(platform_, lasting_name, handle, arrivals_++, viewed_node_forms_));

  const std::size_t slot = body.id().slot;
  if (slot >= by_object_slot_.size()) by_object_slot_.resize(slot + 1);
  by_object_slot_[slot] = &player;
  by_name_.emplace(player.name, &player);
  return player;
}

void Players::remove(OnlinePlayer& player) {
  player.client.sink = nullptr;
  // The body goes first, so that whatever the player rides can still ask who is getting off.
  platform_.objects.remove_player_body(player.handle);

  const auto found = std::ranges::find(online_, &player, &std::unique_ptr<OnlinePlayer>::get);
  departed_.push_back(std::move(*found));
  online_.erase(found);
  std::erase(handles_, player.handle);
  by_object_slot_[player.handle.id().slot] = nullptr;
  by_name_.erase(player.name);
}

}  // namespace terravox
