#pragma once

#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "platform/items/definitions/node_look.hpp"
#include "platform/items/definitions/sound_spec.hpp"

namespace terravox {

/// A wall whose post the renderer joins to its neighbours, as `register_wall` takes it.
struct JoiningWallDef {
  /// The post; "_full" and "_inv" are added to it for the other two forms.
  std::string wall_name;
  /// Already translated.
  std::string wall_desc;
  std::vector<Tile> wall_texture_table;
  /// What the recipe is made of.
  std::string wall_mat;
  NodeSoundSet wall_sounds;
  /// Hides the item from the creative inventory.
  bool not_in_cinv = false;
};

/// Stone walls of two kinds that join each other: posts that the renderer joins to their neighbours, and the older
/// walls of the "wallet:" names, one node per shape, which are reshaped whenever a node is placed or dug beside them.
class Walls {
 public:
  explicit Walls(Game& game);
  Walls(const Walls&) = delete;
  Walls& operator=(const Walls&) = delete;

  /// The post, its full-height form for under another wall, the item that turns into the post, and the recipe.
  void register_wall(const JoiningWallDef& wall);

  /// The text domain "walls".
  const Translator& S;

 private:
  Game& game_;
};

}  // namespace terravox
