#pragma once

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "platform/forms/form_fields.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Translator;

/// Wooden signs on a post or on a wall, on which players write a short text that the sign shows.
class Signs {
 public:
  explicit Signs(Game& game);
  Signs(const Signs&) = delete;
  Signs& operator=(const Signs&) = delete;

 private:
  void show_editor(NodePos pos, PlayerHandle player);
  void handle_editor_fields(PlayerHandle player, const FormFields& fields);
  void save_text(NodePos pos, std::string_view text, PlayerHandle writer);

  Game& game_;
  const Translator& translate_;
  /// The sign whose editor each player saw last: only that sign takes what the editor sends back.
  PerPlayer<NodePos> edited_;
};

}  // namespace terravox
