/*
 * Builds every combination of tool kind and material from constant tables. A kind supplies the
 * noun, recipe shape and dig group, while its table supplies one row of figures per material. For
 * each pair the code derives the item name, title, texture and capabilities, then registers the
 * tool and its recipe. Wooden tools also become fuel. The tables refer to each other by reference
 * and span, so they must stay objects of static storage.
 */
#include "mods/world/default/items/tools.hpp"

#include <span>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/crafting/recipe_marks.hpp"

namespace terravox {
namespace {

// The key goes into item names and texture names, and the ingredient, which may be a group, into
// the recipe. The title colour is a pointer to a member because the colours themselves arrive only
// at run time; null means a plain title.
struct Material {
  std::string_view key;
  std::string_view adjective;
  std::string_view ingredient;
  /// The colour of a precious tool's title.
  const std::string TextColors::*title_color = nullptr;
};

constexpr Material wood{"wood", "Wooden", "group:wood"};
constexpr Material stone{"stone", "Stone", "group:stone"};
constexpr Material steel{"steel", "Steel", "default:steel_ingot"};
constexpr Material gold{"gold", "Gold", "default:gold_ingot"};
constexpr Material diamond{"diamond", "Diamond", "default:diamond"};
constexpr Material emerald{"emerald", "Emerald", "default:emerald", &TextColors::emerald};
constexpr Material ruby{"ruby", "Ruby", "default:ruby", &TextColors::ruby};

// One row of figures for a material. The reference binds to one of the constants above, so a
// temporary material would not do here. Without digging figures, as for swords, the tool gets no
// entry for a dig group.
struct Tool {
  const Material& material;
  double punch_interval;
  int drop_level;
  double damage;
  /// Seconds for the ratings 1, 2 and 3, then uses and the highest level.
  std::optional<GroupDigging> digging;
};

// Stands in a list of times for a rating that the tool has no time for.
constexpr std::nullopt_t cannot = std::nullopt;
// Zero means no wear here, not a tool that breaks at once.
constexpr int unlimited_uses = 0;

// The wooden row reads: only nodes rated 3 can be dug, in 2.5 seconds, with 20 uses, up to level
// 1. Ruby digs a little slower than diamond, 2.3 against 2.0 seconds at rating 1, but does not
// wear out.
constexpr Tool pickaxes[] = {
    {wood, 1.2, 0, 2, GroupDigging{{cannot, cannot, 2.5}, 20, 1}},
    {stone, 1.3, 0, 3, GroupDigging{{cannot, 2.5, 2.0}, 40, 1}},
    {steel, 1.0, 1, 4, GroupDigging{{4.0, 2.0, 1.75}, 40, 2}},
    {gold, 0.9, 3, 4, GroupDigging{{2.4, 1.8, 1.5}, 40, 3}},
    {diamond, 0.9, 3, 5, GroupDigging{{2.0, 1.5, 1.0}, 60, 3}},
    {emerald, 0.9, 3, 5, GroupDigging{{2.0, 1.5, 1.0}, 80, 3}},
    {ruby, 0.9, 3, 5, GroupDigging{{2.3, 1.7, 1.4}, unlimited_uses, 3}},
};

constexpr Tool shovels[] = {
    {wood, 1.2, 0, 2, GroupDigging{{3.0, 2.5, 1.5}, 20, 1}},
    {stone, 1.4, 0, 2, GroupDigging{{2.0, 1.75, 1.25}, 40, 1}},
    {steel, 1.1, 1, 3, GroupDigging{{1.8, 1.5, 1.1}, 60, 2}},
    {gold, 1.0, 3, 3, GroupDigging{{1.5, 1.2, 1.0}, 40, 3}},
    {diamond, 1.0, 1, 4, GroupDigging{{1.3, 1.0, 0.9}, 60, 3}},
    {emerald, 1.0, 1, 4, GroupDigging{{1.3, 1.0, 0.9}, 80, 3}},
    {ruby, 1.0, 1, 4, GroupDigging{{1.4, 1.1, 1.0}, unlimited_uses, 3}},
};

constexpr Tool axes[] = {
    {wood, 1.0, 0, 2, GroupDigging{{cannot, 4.0, 3.0}, 20, 1}},
    {stone, 1.2, 0, 3, GroupDigging{{3.5, 2.5, 1.75}, 40, 1}},
    {steel, 1.0, 1, 4, GroupDigging{{3.25, 2.0, 1.5}, 40, 2}},
    {gold, 0.9, 1, 5, GroupDigging{{3.0, 1.75, 1.25}, 40, 3}},
    {diamond, 0.9, 1, 6, GroupDigging{{2.5, 1.5, 1.0}, 60, 3}},
    {emerald, 0.9, 1, 6, GroupDigging{{2.5, 1.5, 1.0}, 80, 3}},
    {ruby, 0.9, 1, 6, GroupDigging{{2.9, 1.65, 1.15}, unlimited_uses, 3}},
};

// The last field is left out, so swords have no digging figures, and their kind needs no dig
// group.
constexpr Tool swords[] = {
    {wood, 1.0, 0, 3},    {stone, 1.2, 0, 4},   {steel, 0.8, 1, 6}, {gold, 0.7, 1, 7},
    {diamond, 0.7, 1, 8}, {emerald, 0.7, 1, 8}, {ruby, 0.7, 1, 7},
};

// What all tools of one shape share. The span only points at a table and does not own it.
struct ToolKind {
  std::string_view key;
  std::string_view noun;
  std::span<const Tool> tools;
  std::string_view dig_group;
  /// The recipe's rows: "#" is the material and "|" a stick.
  std::array<std::string_view, 3> pattern;
  /// How long the wooden one burns.
  double burn_seconds;
  /// Turns the icon into the picture in the hand.
  std::string_view held_modifier;
};

// Fields left off the end of a row take their defaults, so only the shovel has a modifier for the
// held picture. Spaces in a pattern keep the sticks in line with the head.
constexpr ToolKind tool_kinds[] = {
    {"pick", "Pickaxe", pickaxes, "cracky", {"###", " | ", " | "}, 6},
    {"shovel", "Shovel", shovels, "crumbly", {"#", "|", "|"}, 4, "^[transformR90"},
    {"axe", "Axe", axes, "choppy", {"##", "#|", " |"}, 6},
    {"sword", "Sword", swords, {}, {"#", "#", "|"}, 5},
};

// Steel gives "Steel Pickaxe" as it is. For a material with a title colour, the member pointer
// picks that colour from `colors` and puts it in front of the title.
std::string tool_title(Game& game, const TextColors& colors, const ToolKind& kind, const Material& material) {
  const std::string title = fmt::format("{} {}", material.adjective, kind.noun);
  return material.title_color ? colors.*material.title_color + game.tongulib.Sl()(title) : title;
}

// Every tool deals "fleshy" damage, but only those with digging figures get a group entry.
DigCapabilities tool_capabilities(const ToolKind& kind, const Tool& tool) {
  DigCapabilities capabilities{.cap_punch_interval = tool.punch_interval,
                               .cap_drop_level = tool.drop_level,
                               .cap_damage_groups = {{"fleshy", tool.damage}}};
  if (tool.digging) capabilities.cap_group_digging.emplace(kind.dig_group, *tool.digging);
  // The uses in the digging figures cover digging alone, so punches need their own setting to make
  // ruby tools last. Materials are told apart by key, not by address.
  if (tool.material.key == ruby.key) capabilities.cap_punch_uses = unlimited_uses;
  return capabilities;
}

// The marks are a local array, needed only until the rows are built. For a steel axe, "#|" becomes
// a steel ingot and a stick.
std::vector<RecipeRow> recipe_rows(const ToolKind& kind, const Material& material) {
  const RecipeMark key[] = {{'#', material.ingredient}, {'|', "default:stick"}};
  return rows_from_marks(kind.pattern, key);
}

// Name and texture join the same two keys in opposite order: a steel pickaxe is
// "default:pick_steel" with the picture "default_tool_steelpick.png". A new material or kind
// therefore needs pictures named in the second way.
void define_tool(Game& game, const TextColors& colors, const ToolKind& kind, const Tool& tool) {
  const std::string name = fmt::format("default:{}_{}", kind.key, tool.material.key);
  ToolTypeDef definition{
      .item_title = tool_title(game, colors, kind, tool.material),
      .icon_texture = fmt::format("default_tool_{}{}.png", tool.material.key, kind.key),
      .dig_capabilities = tool_capabilities(kind, tool),
      .item_sounds = {.break_sound = SoundSpec{"default_tool_breaks"}},
  };
  // Built from the icon, which must be set by now. A steel shovel gets
  // "default_tool_steelshovel.png^[transformR90", the icon turned a quarter.
  if (!kind.held_modifier.empty()) definition.held_texture = definition.icon_texture + std::string(kind.held_modifier);
  // Only wood burns. This has to come before the definition is moved into the registry, since it
  // adds a group to it.
  if (tool.material.key == wood.key) {
    definition.group_ratings.set("flammable", 2);
    game.crafts.define_recipe(BurnableRecipe{name, kind.burn_seconds});
  }
  // The definition is moved away here and must not be used afterwards.
  game.items.define_tool(name, std::move(definition));
  game.crafts.define_recipe(ShapedRecipe{name, recipe_rows(kind, tool.material)});
}

}  // namespace

// Four kinds with seven materials each make 28 tools, and four of them, the wooden ones, are fuel.
void define_tools(Game& game, const TextColors& colors) {
  for (const ToolKind& kind : tool_kinds) {
    for (const Tool& tool : kind.tools) define_tool(game, colors, kind, tool);
  }
}

}  // namespace terravox
