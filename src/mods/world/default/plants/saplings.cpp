/*
 * Plants saplings and turns them into trees or bushes once a timer runs out. Placing checks
 * protection for the sapling's own cell and for the space the grown plant may take, and only then
 * writes the node, whose construct handler arms the timer. When it fires, the DefaultMod's growth
 * function either waits for better conditions or calls the Trees method for that sapling. One
 * constant table ties the steps together, with a name, volume, log text and growth method per
 * kind.
 */
#include "mods/world/default/plants/saplings.hpp"

#include <algorithm>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/plants/growth_light.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "platform/players/chat.hpp"
#include "platform/server/log.hpp"
#include "support/errors.hpp"
#include "support/geometry/position_text.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr int min_growth_seconds = 300;
constexpr int max_growth_seconds = 1500;
constexpr double retry_seconds = 300;

/// It begins above the sapling, whose own position is tested apart.
constexpr GrowthVolume tree_volume(int radius, int height) {
  // Both corners are offsets from the sapling and belong to the box. Radius 3 and height 6 span 7
  // by 7 nodes, from 1 to 6 above the sapling.
  return {.area = {{-radius, 1, -radius}, {radius, height, radius}}};
}

// Begins at the sapling's own level, unlike a tree's, and reaches one node out and one up. The
// spacing is handed on to the area protection test.
constexpr GrowthVolume bush_volume{.area = {{-1, 0, -1}, {1, 1, 1}}, .test_spacing = 2};

struct SaplingKind {
  std::string_view name;
  GrowthVolume volume;
  std::string_view log_text;
  void (Trees::*grow)(NodePos);
  /// Null when snow makes no difference.
  void (Trees::*grow_in_snow)(NodePos) = nullptr;
};

constexpr SaplingKind sapling_kinds[] = {
    {"default:sapling", tree_volume(3, 6), "A sapling grows into a tree", &Trees::grow_new_apple_tree},
    {"default:junglesapling", tree_volume(2, 15), "A jungle sapling grows into a tree", &Trees::grow_new_jungle_tree},
    {"default:pine_sapling", tree_volume(2, 14), "A pine sapling grows into a tree", &Trees::grow_new_pine_tree,
     &Trees::grow_new_snowy_pine_tree},
    {"default:acacia_sapling", tree_volume(4, 7), "An acacia sapling grows into a tree", &Trees::grow_new_acacia_tree},
    {"default:birch_sapling", tree_volume(2, 12), "An birch sapling grows into a tree", &Trees::grow_new_birch_tree},
    {"default:cherry_blossom_sapling", tree_volume(3, 6), "An cherry blossom sapling grows into a tree",
     &Trees::grow_new_cherry_blossom_tree},
    {"default:bush_sapling", bush_volume, "A bush sapling grows into a bush", &Trees::grow_bush},
    {"default:acacia_bush_sapling", bush_volume, "An acacia bush sapling grows into a bush", &Trees::grow_acacia_bush},
    {"default:pine_bush_sapling", bush_volume, "A pine bush sapling grows into a bush", &Trees::grow_pine_bush},
};

// The result points into the constant table, so handlers may keep it for good. Null means that the
// name has no row.
const SaplingKind* find_kind(std::string_view name) {
  const auto* kind = std::ranges::find(sapling_kinds, name, &SaplingKind::name);
  return kind == std::end(sapling_kinds) ? nullptr : kind;
}

void start_growth_timer(Game& game, NodePos pos) {
  // Somewhere between 5 and 25 minutes, in whole seconds.
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(min_growth_seconds, max_growth_seconds));
}

bool grow_sapling(Game& game, Trees& trees, const NodeMatcher& snowy, NodePos pos) {
  // The soil may be gone or the place too dark. The timer is set by hand to a fixed 5 minutes, and
  // false leaves it at that instead of repeating the random first delay.
  if (!can_grow(game, pos)) {
    game.map.node_timer_at(pos).timer_arm(retry_seconds);
    return false;
  }

  // The kind is looked up by the node on the map now. If it has no row, nothing grows and nothing
  // is logged.
  if (const SaplingKind* kind = find_kind(game.map.read_node(pos).name())) {
    game.log.action("{} at {}", kind->log_text, format_position(pos));
    // The search covers the adjacent nodes, diagonals included, and is skipped for kinds without a
    // snowy form; of the present rows only the pine tree has one.
    const bool is_snowy = kind->grow_in_snow && game.map.find_nearby_node(pos, 1, snowy);
    std::invoke(is_snowy ? kind->grow_in_snow : kind->grow, trees, pos);
  }
  return true;
}

// The node aimed at comes first, so a replaceable one gives way to the sapling; otherwise the cell
// in front of it is tried. A cell that is not loaded does not qualify, and if neither does, there
// is no result.
std::optional<NodePos> choose_planting_cell(const Map& map, const AimTarget& aim) {
  if (!aim.is_node()) return std::nullopt;
  for (const NodePos pos : {aim.aim_node_pos, aim.aim_place_pos}) {
    const auto node = map.read_node_if_loaded(pos);
    if (node && node->traits().is_replaceable) return pos;
  }
  return std::nullopt;
}

bool refuse_if_growth_is_protected(Game& game, NodePos pos, const GrowthVolume& volume, std::string_view player_name,
                                   const ItemPile& pile) {
  // Moves the offsets to the planting cell. For radius 3 and height 6 at (0, 10, 0) the area runs
  // from (-3, 11, -3) to (3, 16, 3).
  const NodeArea area{pos + volume.area.min, pos + volume.area.max};
  if (!area_protected_for(game, area, player_name, volume.test_spacing)) return false;

  game.handlers.report_protection_violation(pos, player_name);
  // The item may have no definition, in which case the message goes out with an empty title.
  const ItemTypeDef* item = pile.pile_definition();
  game.chat.send_chat_to(player_name,
                         fmt::format("{} will intersect protection on growth", item ? item->item_title : ""));
  return true;
}

/// True when a handler keeps the item.
bool plant(Game& game, const NodePlacement& placement, ItemPile& pile) {
  // Written first, so that the handlers below find the sapling in place.
  game.map.write_node(placement.pos, placement.new_node);

  const NodeTypeDef* type = placement.new_node.definition();
  const bool type_keeps_item = type && type->handle_after_place &&
                               type->handle_after_place(game, placement.pos, placement.placer, pile, placement.aim);
  // Called in a statement of its own and not within the `||` below, which would skip the hooks
  // whenever the type's handler had already kept the item.
  const bool hook_keeps_item = game.handlers.run_node_place_handlers(placement, pile);
  return type_keeps_item || hook_keeps_item;
}

}  // namespace

bool can_grow(const Game& game, NodePos pos) {
  return game.map.read_node(pos.below()).rating("soil") != 0 && has_growth_light(game.map, pos);
}

ItemPile sapling_on_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                          std::string_view sapling_name, const GrowthVolume& volume) {
  // The node pointed at gets the first say; if it answers, nothing is planted and its answer is
  // the result.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return std::move(*answer);

  const std::string& player_name = placer.player_login_name();
  const auto pos = choose_planting_cell(game.map, aim);
  if (!pos || refuse_if_protected(game, *pos, player_name)) return pile;
  // Comes after the test of the cell itself, because a tree's volume leaves that cell out. A
  // refusal up to this point returns the pile with no sapling taken.
  if (refuse_if_growth_is_protected(game, *pos, volume, player_name, pile)) return pile;

  game.log.action("{} places node {} at {}", player_name, sapling_name, format_position(*pos));
  const bool is_creative = game.operations.creative_for(player_name);
  // The node being replaced is read while the placement is put together, before `plant` overwrites
  // it.
  const bool is_kept =
      plant(game, {*pos, game.items.make_node(sapling_name), placer, game.map.read_node(*pos), aim}, pile);
  if (!is_creative && !is_kept) pile.pile_take();
  return pile;
}

void add_sapling_handlers(NodeTypeDef& sapling, std::string_view name, DefaultMod& base) {
  const SaplingKind* kind = find_kind(name);
  // Fails while the nodes are being defined, so a sapling without a row cannot be registered and
  // then never grow.
  if (!kind) throw ModError(fmt::format("No tree grows from {}", name));

  sapling.item.handle_place = [kind](Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
    return sapling_on_place(game, pile, placer, aim, kind->name, kind->volume);
  };
  sapling.handle_construct = start_growth_timer;
  // The growth function is looked up when the timer fires, so `define_sapling_growth` may run
  // after the saplings are defined.
  sapling.handle_node_timer = [&base](Game&, NodePos pos, double) { return base.grow_sapling(pos); };
}

void define_sapling_growth(Game& game, DefaultMod& base) {
  base.grow_sapling = [&game, &base, snowy = game.items.make_matcher({"group:snowy"})](NodePos pos) {
    return grow_sapling(game, base.trees, snowy, pos);
  };

  // Arms timers for saplings found in the map as it loads. The names are listed apart from
  // `sapling_kinds`, so a new row there does not extend this action.
  define_node_load_action(game,
                          {.load_action_name = "default:convert_saplings_to_node_timer",
                           .match_nodes = {"default:sapling", "default:junglesapling", "default:pine_sapling",
                                           "default:acacia_sapling", "default:birch_sapling"},
                           .load_action_fn = [](Game& game, NodePos pos, Node) { start_growth_timer(game, pos); }});
}

}  // namespace terravox
