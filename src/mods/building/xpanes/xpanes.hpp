#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "platform/items/crafting/recipe.hpp"
#include "platform/items/definitions/sound_spec.hpp"
#include "support/ratings.hpp"

namespace terravox {

class PaneUpdater;

/// What `register_pane` takes for the flat pane and its joined form.
struct PaneDef {
  /// Already translated.
  std::string item_title;
  /// The face, then the edge. Required.
  std::vector<std::string> textures;
  /// Of the flat pane as an item; unset, the node itself is drawn.
  std::string icon_texture;
  std::string held_texture;
  /// Of both forms. Required.
  GroupRatings group_ratings;
  NodeSoundSet node_sound_set;
  /// Unset, either form yields the flat pane; the empty text yields nothing.
  std::optional<std::string> dig_yield;
  /// Rows that give flat panes; none for no recipe.
  std::vector<RecipeRow> recipe;
  /// How many flat panes the recipe gives. Required with a recipe.
  std::optional<int> recipe_items;
};

/// Thin panes that stand flat between at most two neighbours in a line, and join at corners, junctions and crossings.
/// Each placement and dig beside a pane, and the first load of a block stored before the panes kept step, sets it.
class Xpanes {
 public:
  explicit Xpanes(Game& game);
  ~Xpanes();
  Xpanes(const Xpanes&) = delete;
  Xpanes& operator=(const Xpanes&) = delete;

  /// Defines "xpanes:<name>_flat", the pane that players hold, and the joined form "xpanes:<name>", for any mod.
  /// Throws `ModError` for a definition without textures or groups, or with a recipe but no count.
  void register_pane(std::string_view name, const PaneDef& definition);

 private:
  Game& game_;
  std::unique_ptr<PaneUpdater> updater_;
};

}  // namespace terravox
