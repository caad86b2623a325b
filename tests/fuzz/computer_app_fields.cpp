// Submissions of a computer's screen and drags on its board, which come from clients. The first line names the app
// to start from the desktop; then each line is a field, "name=value", or a bare name, and an empty line sends the
// fields so far; "move A B" drags between two slots of the board, counted from 0, and "step" lets a server step
// pass, which runs the computer's timer and the refresh after a drag.

#include "builtin/game.hpp"
#include "platform/map/map.hpp"
#include "platform/players/client.hpp"
#include "platform/server/server.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// A desktop that starts cold, so every input begins on a fresh desktop with empty memory.
NodePos computer() {
  const Vec3 position = fuzz_player().player().obj_position();
  return NodePos{floor_to_int(position.x) + 2, floor_to_int(position.y), floor_to_int(position.z)};
}

void drag(NodePos pos, std::string_view line) {
  const std::vector<std::string_view> words = split_text(line, ' ');
  if (words.size() != 3) return;
  const std::optional<int> from = parse_integer(words[1]);
  const std::optional<int> to = parse_integer(words[2]);
  if (from && to) fuzz_player().move_items({pos, "board", *from}, {pos, "board", *to});
}

void play(NodePos pos, std::string_view text) {
  NameMap<std::optional<std::string>> fields;
  const auto send = [&] {
    if (!fields.empty()) fuzz_player().submit_form(fields);
    fields.clear();
  };
  for (const std::string_view line : split_text(text, '\n', EmptyFields::keep)) {
    if (line.empty()) {
      send();
    } else if (line.starts_with("move ")) {
      send();
      drag(pos, line);
    } else if (line == "step") {
      send();
      fuzz_game().server.step();
    } else {
      const std::size_t equals = line.find('=');
      fields[std::string(line.substr(0, equals))] =
          equals == std::string_view::npos ? std::nullopt : std::optional<std::string>(line.substr(equals + 1));
    }
  }
  send();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view text = fuzz_text(data, size);
  fuzz_guarded([&] {
    fuzz_player_comes_back();
    const NodePos pos = computer();
    fuzz_game().map.write_node(pos, "air");
    fuzz_game().map.write_node(pos, "laptop:fruit_zero_on");
    fuzz_player().right_click(AimTarget::at_node(pos, pos.above()));
    play(pos, text);
    fuzz_player().close_form();
    fuzz_game().server.step();
  });
  return 0;
}
