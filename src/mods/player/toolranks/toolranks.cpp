/*
 * Replaces the after-use handler of registered tools, so that digging with one counts a use in its
 * item metadata and slows its wear by level. The first scheduler step installs the handler and
 * saves the plain titles; from then on a dig runs through new_afteruse, which counts, derives the
 * level from the count, notifies the player, rewrites the title and adds the wear. The tool's
 * metadata holds the count and the last announced level, while its definition holds the plain
 * name.
 */
#include "mods/player/toolranks/toolranks.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/effects.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

/// The counted uses from which the levels 2 to 8 hold.
constexpr int level_thresholds[] = {256, 512, 1024, 2048, 4096, 8192, 16384};
constexpr int first_level = 1;
constexpr int almost_broken_wear = 63500;

constexpr std::string_view uses_key = "dug";
constexpr std::string_view announced_level_key = "lastlevel";

/// Two thirds at level 2, falling to one third at level 8.
double wear_at_level(int wear, int level) {
  // At level 4 the factor is 4 / (4 + 4), so a wear of 300 becomes 150. Level 1 is left out
  // because the formula would already give it 4 / 5.
  constexpr double halving_level = 4;
  return level == first_level ? wear : wear * halving_level / (halving_level + level);
}

int count_use(ItemMetadata& metadata) {
  const int uses = truncate_to_int(metadata.meta_read_number(uses_key) + 1);
  metadata.meta_put_int(uses_key, uses);
  return uses;
}

// Takes the title saved at take-over and not the one in the metadata, which already carries the
// level and uses. Unless there is no definition, the view points into it.
std::string_view name_of(const ItemPile& tool) {
  const ItemTypeDef* definition = tool.pile_definition();
  if (!definition) return "Tool";
  const auto* ranked = definition->extensions.find<RankedTool>();
  return ranked ? ranked->original_description : definition->item_title;
}

}  // namespace

ToolRanks::ToolRanks(Game& game, const DefaultMod& base)
    : game_(game), colors_(base.colors), translate_(game.tongulib.translator_for("toolranks")) {
  game.scheduler.run_after(0, [this] { take_over_tools(); });
}

int ToolRanks::get_level(int uses) {
  // 1024 uses reach the thresholds 256, 512 and 1024, which makes level 1 + 3 = 4; 255 reach none
  // and stay at level 1.
  const auto reached = std::ranges::count_if(level_thresholds, [uses](int threshold) { return uses >= threshold; });
  return first_level + static_cast<int>(reached);
}

void ToolRanks::new_afteruse(ItemPile& tool, PlayerHandle user, int dig_wear_amount) const {
  if (dig_wear_amount <= 0 || tool.pile_is_empty()) return;

  ItemMetadata& metadata = tool.metadata();
  const std::string_view name = name_of(tool);
  const int uses = count_use(metadata);
  const int level = get_level(uses);

  // The wear of this dig is added further down, so the warning goes by the wear from before it.
  if (tool.pile_wear() > almost_broken_wear) warn_of_breaking(user, name);
  // The stored level keeps a level from being announced twice, and the maximum keeps level 1 from
  // being announced at all.
  if (level > std::max(first_level, metadata.meta_read_int(announced_level_key))) {
    announce_level(user, name);
    metadata.meta_put_int(announced_level_key, level);
  }
  metadata.meta_put_text(item_meta_title, ranked_title(name, level, uses));

  // In creative mode the use still counts towards the level; just the wear is left out.
  if (!game_.operations.creative_for(user.player_login_name()))
    tool.pile_add_wear(wear_at_level(dig_wear_amount, level));
}

void ToolRanks::take_over_tools() const {
  // Made into a slot once, so that every tool shares it.
  const decltype(ItemTypeDef::handle_after_use) after_use = [this](Game&, ItemPile& tool, PlayerHandle digger, Node,
                                                                   const DigParameters& dig) {
    new_afteruse(tool, digger, dig.dig_wear_amount);
    return PileResult(tool);
  };
  for (const ToolTypeDef* tool : game_.items.tool_registry()) {
    if (tool->group_ratings.has("armor_use")) continue;

    game_.items.amend_item(tool->registered_name, [&after_use](ItemTypeDef& definition) {
      definition.extensions.set(RankedTool{.original_description = definition.item_title});
      definition.handle_after_use = after_use;
    });
  }
}

void ToolRanks::warn_of_breaking(PlayerHandle user, std::string_view tool_name) const {
  // Going back to gold after the name keeps the rest of the sentence in the color it began with.
  const std::string name = fmt::format("{}{}{}", colors_.ruby, tool_name, colors_.gold);
  notify(user, colors_.gold + translate_("Your tool \"@1\" is almost broken!", name), "default_tool_breaks");
}

void ToolRanks::announce_level(PlayerHandle user, std::string_view tool_name) const {
  const std::string name = fmt::format("{}{}{}", colors_.green, tool_name, colors_.white);
  notify(user, translate_("Your tool \"@1\" got a new level!", name), "toolranks_levelup");
}

void ToolRanks::notify(PlayerHandle user, std::string_view line, std::string_view sound) const {
  // A sound for nobody in particular would be heard by everyone.
  if (!user) return;

  game_.chat.send_chat_to(user.player_login_name(), line);
  game_.effects.play_sound({.sound_file = std::string(sound)}, {.only_player = user.player_login_name()});
}

std::string ToolRanks::ranked_title(std::string_view tool_name, int level, int uses) const {
  return fmt::format("{}{}\n{}{}\n{}{}", colors_.green, tool_name, colors_.gold, translate_("Level: @1", level),
                     colors_.grey, translate_("Uses: @1", uses));
}

}  // namespace terravox
