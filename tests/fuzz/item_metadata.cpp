// The fields that an item keeps in its metadata, as the item's own handlers and those of what it touches read them
// back: when it is used, placed, punched into a running computer, swung at a node, dropped and picked up. The first
// line names the item; each further line is a field, its key before the first "=" and its text after it.

#include "builtin/game.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/server.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr std::string_view computer_node = "laptop:fruit_zero_on";
constexpr int steps_to_pick_up = 3;

NodePos player_node() {
  return nearest_node(fuzz_player().player().obj_position());
}

/// Beside the player: a running computer to punch, and a free cell to place into.
NodePos computer_spot() {
  return player_node() + NodePos{2, 0, 0};
}

NodePos free_spot() {
  return player_node() + NodePos{0, 0, 2};
}

AimTarget top_face(NodePos pos) {
  return AimTarget::at_node(pos, pos.above());
}

ItemPile pile_with_fields(std::string_view name, std::string_view fields) {
  ItemPile pile = fuzz_game().items.make_item_pile(name);
  for (const std::string_view line : split_text(fields, '\n')) {
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos)
      pile.metadata().meta_put_text(line.substr(0, equals), line.substr(equals + 1));
  }
  return pile;
}

/// Each way in starts again with the item in hand, since the last one may have used it up or changed it.
void handle(std::string_view name, std::string_view fields) {
  Game& game = fuzz_game();
  Client& client = fuzz_player();
  const PlayerHandle player = client.player();
  const auto take = [&] { player.player_set_wielded_pile(pile_with_fields(name, fields)); };

  game.map.write_node(computer_spot(), "air");
  game.map.write_node(computer_spot(), computer_node);
  game.map.write_node(free_spot(), "air");

  take();
  client.use({});
  take();
  client.use(top_face(computer_spot()));
  take();
  client.punch(top_face(computer_spot()));
  take();
  client.right_click(top_face(free_spot().below()));
  client.close_form();
  take();
  client.drop_wielded();
  for (int step = 0; step < steps_to_pick_up; ++step) game.server.step();

  player.player_set_wielded_pile({});
  game.map.write_node(computer_spot(), "air");
  game.map.write_node(free_spot(), "air");
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzHeading input = fuzz_heading(fuzz_text(data, size));
  if (!fuzz_game().items.find_item(input.first_line)) return 0;
  fuzz_guarded([&] {
    fuzz_player_comes_back();
    handle(input.first_line, input.rest);
    fuzz_player().close_form();
  });
  return 0;
}
