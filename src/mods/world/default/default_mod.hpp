#pragma once

#include <functional>
#include <string>

#include "builtin/game.hpp"
#include "mods/world/default/plants/trees.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/map/node.hpp"
#include "platform/players/player_handle.hpp"
#include "support/text/color.hpp"

namespace terravox {

/// Codes that colour all the text after them.
struct TextColors {
  std::string grey = color_escape("#9d9d9d");
  std::string green = color_escape("#1eff00");
  std::string gold = color_escape("#ffdf00");
  std::string white = color_escape("#ffffff");
  std::string emerald = color_escape("#00e87e");
  std::string ruby = color_escape("#d80a1b");
};

/// The button in the corner of a window that closes it.
inline constexpr ImageButton close_button{.texture = "close.png",
                                          .name = "exit",
                                          .no_clip = true,
                                          .draw_border = false,
                                          .pressed_texture = "close_pressed.png"};

/// What came of an attempt to grow a cactus or a sugar cane.
struct ColumnGrowth {
  bool grew = false;
  /// Where the attempt ended: the cell above the column, or the soil that would not do.
  NodePos end;
};

/// The base world: its nodes, items, recipes, containers, growth rules and map generation.
/// What needs no state is a plain function in one of the headers beside this one.
class DefaultMod {
 public:
  explicit DefaultMod(Game& game);
  /// Its nodes' handlers refer to it.
  DefaultMod(const DefaultMod&) = delete;
  DefaultMod& operator=(const DefaultMod&) = delete;

  const TextColors colors;

  /// A dark backdrop over the whole screen.
  const FormMarkup gui_bg;
  const FormMarkup listcolors;
  /// The standard container window, 9 by 8.75, with the viewer's inventory from row 4.5 down.
  const FormMarkup gui;

  /// An empty window in the game's colours, over that backdrop.
  FormMarkup plain_window(double width, double height) const;

  Trees trees;

  // A mod may replace these rules, so always call them through the member.

  std::function<void(NodePos, Node lava)> cool_lava;
  std::function<ColumnGrowth(NodePos, Node cactus)> grow_cactus;
  std::function<ColumnGrowth(NodePos, Node cane)> grow_sugarcane;
  /// False when the sapling has to wait.
  std::function<bool(NodePos)> grow_sapling;
  std::function<void(NodePos, PlayerHandle placer)> after_place_leaves;
};

}  // namespace terravox
