/*
 * Runs a real game inside the test process: options become a server configuration, a GameHost is
 * built from it, and the helpers reach the map, items and objects through that host. Options, log,
 * players and the temporary folder belong to the fixture and outlive the host, so a restart
 * replaces the host alone. Tests move the game forward by server steps.
 */
#include "tests/support/test_world.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "support/text/text.hpp"
#include "tests/support/data_folder.hpp"

namespace terravox {
namespace {

constexpr double noon = 0.5;
constexpr NodeArea preloaded_area{{-32, -32, -32}, {47, 47, 47}};

}  // namespace

TestWorld::TestWorld(WorldOptions options) : options_(std::move(options)) {
  // `try_emplace` leaves a key that is already there, so a test that passes its own "mg_name"
  // keeps it.
  options_.settings.try_emplace("mg_name", "flat");
  options_.settings.try_emplace("time_speed", "0");
  // Made before `open()`, which hands the path to the host, and kept for later openings, so a
  // restarted world finds the same files.
  if (options_.on_disk) folder_.emplace();

  open();
  // Set here and not in `open()`, so a restart does not put the clock back to noon.
  game().clock.set_day_fraction(noon);
}

TestWorld::~TestWorld() {
  close();
}

// Needs `options_` intact afterwards, since a restart builds the next configuration from it; hence
// the copies.
void TestWorld::open() {
  ServerConfig config{
      .data_folder = options_.data_folder.value_or(game_data_folder()),
      .seed = options_.seed,
      .multiplayer = options_.multiplayer,
      .settings = options_.settings,
      .environment = Environment(options_.environment),
      .log_sink =
          [this](LogLevel level, std::string_view text) {
            // The text arrives as a view, so the line takes its own copy. Lines from before a
            // restart stay in the log.
            log_.push_back({level, std::string(text)});
          },
  };
  if (folder_) config.world_folder = folder_->path();

  host_ = std::make_unique<GameHost>(std::move(config), [this](ModLoader& mods) {
    if (options_.mods) options_.mods(mods);
  });
  for_each_block(preloaded_area, [this](BlockPos block) { game().blocks.load_block(block); });
}

// Players let go of their clients while the host still exists; the player entries themselves stay
// for the next host.
void TestWorld::close() {
  for (TestPlayer& player : players_) player.forget_client();
  host_.reset();
}

// `change` runs between shutdown and reopening. Turning on `on_disk` there has no effect, because
// the folder is made in the constructor only. The failure check has to come before the host is
// destroyed.
void TestWorld::restart(const std::function<void(WorldOptions&)>& change) {
  host_->server().shut_down();
  EXPECT_FALSE(host_->server().has_failed());
  if (change) change(options_);
  crash_and_restart();
}

void TestWorld::crash_and_restart() {
  EXPECT_TRUE(folder_) << "only a world with `on_disk` can be restarted";
  close();
  open();
}

// The deque keeps references to earlier players valid when a new one is appended, so tests can
// hold several at once.
TestPlayer& TestWorld::player(std::string_view name) {
  const auto known = std::ranges::find(players_, name, &TestPlayer::name);
  return known != players_.end() ? *known : players_.emplace_back(*this, std::string(name));
}

TestPlayer& TestWorld::join(std::string_view name, std::string_view password) {
  TestPlayer& joining = player(name);
  EXPECT_EQ(joining.join(password).refusal, std::nullopt);
  return joining;
}

void TestWorld::step(int count) {
  for (int done = 0; done < count; ++done) host_->server().step();
}

void TestWorld::run_for(std::chrono::duration<double> time) {
  step(host_->server().steps_in(time.count()));
}

// The condition is tested before each step and once after the last: a limit of 3 steps gives up to
// 4 tests, and a condition that already holds costs no step.
bool TestWorld::run_until(FunctionRef<bool()> condition, std::chrono::duration<double> limit) {
  for (int left = host_->server().steps_in(limit.count()); left > 0; --left) {
    if (condition()) return true;
    step();
  }
  return condition();
}

// `param2` is narrowed to a byte, so 256 would be stored as 0.
void TestWorld::put(NodePos pos, std::string_view name, int param2) {
  game().blocks.load_block(BlockPos::of(pos));
  map().write_node(pos, name, static_cast<std::uint8_t>(param2));
}

void TestWorld::fill(const NodeArea& area, std::string_view name) {
  area.for_each([&](NodePos pos) { put(pos, name); });
}

const std::string& TestWorld::name_at(NodePos pos) {
  return map().read_node(pos).name();
}

std::string TestWorld::meta(NodePos pos, std::string_view key) {
  return map().node_metadata_at(pos).meta_read_text(key);
}

std::string TestWorld::slot(NodePos pos, std::string_view list, int index) {
  return map().node_metadata_at(pos).meta_node_inventory().inv_slot(list, index).pile_to_text();
}

ItemPile TestWorld::pile(std::string_view item_string) {
  return game().items.make_item_pile(item_string);
}

std::vector<ObjectHandle> TestWorld::entities(std::string_view type_name) {
  std::vector<ObjectHandle> found;
  for (const Entity* entity : game().objects.live_entity_tables()) {
    if (entity->registered_name() == type_name) found.push_back(entity->entity_object_handle());
  }
  return found;
}

std::vector<std::string> TestWorld::dropped_items() {
  std::vector<std::string> items;
  for (const ObjectHandle& object : entities("__builtin:item")) {
    items.push_back(object.obj_entity_table()->describe_contents());
  }
  // Sorting frees expected lists from the order of the entity tables; equal piles stay as separate
  // entries.
  std::ranges::sort(items);
  return items;
}

bool TestWorld::logged(std::string_view part) const {
  return std::ranges::any_of(log_, [part](const LogLine& line) { return text_contains(line.text, part); });
}

}  // namespace terravox
