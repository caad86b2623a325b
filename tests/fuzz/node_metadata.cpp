// The fields that a node keeps in its metadata, as its own type reads them back: when its timer and its periodic
// actions run, when it is punched and right-clicked, and when it is dug. The first line names the node; each further
// line is a field, its key before the first "=" and its text after it.

#include <algorithm>
#include <cstdlib>

#include "builtin/game.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "platform/server/server.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr double timer_elapsed_seconds = 1;

/// Beside the player, in the active land and within reach.
NodePos site() {
  return nearest_node(fuzz_player().player().obj_position()) + NodePos{2, 0, 0};
}

/// The node afresh, with the fields; false when it could not be written.
bool put_with_fields(std::string_view name, std::string_view fields) {
  Game& game = fuzz_game();
  if (!game.map.write_node(site(), name)) return false;

  const NodeMetadata metadata = game.map.node_metadata_at(site());
  for (const std::string_view line : split_text(fields, '\n')) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    metadata.meta_put_text(line.substr(0, equals), line.substr(equals + 1));
  }
  return true;
}

void run_timer(std::string_view name, std::string_view fields) {
  Game& game = fuzz_game();
  const NodeTypeDef* definition = game.items.find_node(name);
  if (!definition->handle_node_timer || !put_with_fields(name, fields)) return;
  definition->handle_node_timer(game, site(), timer_elapsed_seconds);
}

void run_periodic_actions(std::string_view name, std::string_view fields) {
  Game& game = fuzz_game();
  for (const PeriodicNodeAction& action : game.platform.node_actions.periodic_node_action_list()) {
    if (std::ranges::find(action.match_nodes, name) == action.match_nodes.end()) continue;
    if (!put_with_fields(name, fields)) return;
    action.periodic_action_fn(game, {site(), game.map.read_node(site())});
  }
}

void punch_and_click(std::string_view name, std::string_view fields) {
  if (!put_with_fields(name, fields)) return;
  const AimTarget aim = AimTarget::at_node(site(), site().above());
  fuzz_player().punch(aim);
  if (put_with_fields(name, fields)) fuzz_player().right_click(aim);
}

void dig(std::string_view name, std::string_view fields) {
  Game& game = fuzz_game();
  if (!put_with_fields(name, fields)) return;
  game.operations.dig_node_default(site(), game.map.read_node(site()), fuzz_player().player());
}

void visit(std::string_view name, std::string_view fields) {
  Game& game = fuzz_game();
  run_timer(name, fields);
  run_periodic_actions(name, fields);
  punch_and_click(name, fields);
  dig(name, fields);
  game.server.step();
  game.map.write_node(site(), "air");
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  if (!fuzz_game().items.find_node(input.first_line)) return 0;
  fuzz_guarded([&] {
    fuzz_player_comes_back();
    visit(input.first_line, input.rest);
  });
  return 0;
}
