#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class DefaultMod;
class Translator;
struct TextColors;

/// The extension on the definition of every tool that gains levels.
struct RankedTool {
  /// The tool's title when it was taken over.
  std::string original_description;
};

/// Tools gain levels with use, and wear more slowly for them. The first server step takes over all tools but armor.
class ToolRanks {
 public:
  ToolRanks(Game& game, const DefaultMod& base);

  /// From 1 to 8.
  static int get_level(int uses);

  /// Counts one use, announces, retitles and wears the tool, all in place. A use without wear does not count.
  void new_afteruse(ItemPile& tool, PlayerHandle user, int dig_wear_amount) const;

 private:
  void take_over_tools() const;
  void warn_of_breaking(PlayerHandle user, std::string_view tool_name) const;
  void announce_level(PlayerHandle user, std::string_view tool_name) const;
  void notify(PlayerHandle user, std::string_view line, std::string_view sound) const;
  std::string ranked_title(std::string_view tool_name, int level, int uses) const;

  Game& game_;
  const TextColors& colors_;
  const Translator& translate_;
};

}  // namespace terravox
