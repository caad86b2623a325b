// Form submissions, which come from clients: to the inventory form with its pages, and to every form that a node of
// the game shows when it is right-clicked.
//
// The first line names the node, or is empty for the inventory form. Each further line is a field, "name=value", or
// a bare name, which the client fills in as a real one would; an empty line sends the fields so far.

#include <string>

#include "builtin/game.hpp"
#include "platform/items/item_table.hpp"
#include "platform/map/map.hpp"
#include "platform/server/server.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// Where the node of the form stands: beside the player, within reach.
NodePos form_spot() {
  static const NodePos spot = nearest_node(fuzz_player().player().obj_position()) + NodePos{1, 0, 0};
  return spot;
}

AimTarget top_face(NodePos pos) {
  return AimTarget::at_node(pos, pos + NodePos{0, 1, 0});
}

/// As a player places it, so that the handlers after placing run too: they give some nodes their form.
void place_form_node(std::string_view name) {
  Game& game = fuzz_game();
  const PlayerHandle player = fuzz_player().player();
  game.map.write_node(form_spot(), "air");
  player.player_set_wielded_pile(game.platform.item_table.make_item_pile(name));
  fuzz_player().right_click(AimTarget::at_node(form_spot() + NodePos{0, -1, 0}, form_spot()));
  player.player_set_wielded_pile({});
}

/// The registered nodes that open a form of their own when they are right-clicked, found once by trying each.
const NameSet& form_nodes() {
  static const NameSet found = [] {
    Game& game = fuzz_game();
    Client& client = fuzz_player();
    NameSet names;
    fuzz_guarded([&] {
      for (const ItemType* type : game.platform.item_table.registered_types()) {
        const std::string& name = type->name;
        if (!type->node) continue;
        place_form_node(name);
        client.right_click(top_face(form_spot()));
        if (client.open_form() && client.open_form()->origin == FormOrigin::node) names.insert(name);
        client.close_form();
      }
      game.map.write_node(form_spot(), "air");
    });
    return names;
  }();
  return found;
}

void open_form(std::string_view node_name) {
  if (node_name.empty()) {
    fuzz_player().open_inventory();
    return;
  }
  place_form_node(node_name);
  fuzz_player().right_click(top_face(form_spot()));
}

void submit_fields(std::string_view text) {
  NameMap<std::optional<std::string>> fields;
  for (const std::string_view line : split_text(text, '\n', EmptyFields::keep)) {
    if (line.empty()) {
      fuzz_player().submit_form(fields);
      fuzz_game().server.step();
      fields.clear();
      continue;
    }
    const std::size_t equals = line.find('=');
    fields[std::string(line.substr(0, equals))] =
        equals == std::string_view::npos ? std::nullopt : std::optional<std::string>(line.substr(equals + 1));
  }
  fuzz_player().submit_form(fields);
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  if (!input.first_line.empty() && !form_nodes().contains(input.first_line)) return 0;
  fuzz_guarded([&] {
    fuzz_player_comes_back();
    open_form(input.first_line);
    submit_fields(input.rest);
    fuzz_player().close_form();
    fuzz_game().map.write_node(form_spot(), "air");
    fuzz_game().server.step();
  });
  return 0;
}
