/*
 * Places a banister so that it carries on the run of those around it. The pointed node may answer
 * first; then the chosen cell and the one above it are checked for room and protection. The
 * neighbours then decide the name, the facing and the cell, and sneaking can still change the
 * name. The map and the pile are touched only at the end, so a refusal before that costs no item.
 */
#include <optional>
#include <string>

#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/interaction/facing_offsets.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_common/two_cell_placement.hpp"
#include "platform/map/map.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/player_handle.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view horizontal = "_horizontal";

/// `first`, then later `second`.
bool contains_in_order(std::string_view text, std::string_view first, std::string_view second) {
  // The second search starts behind the first match, so the two parts cannot overlap.
  const std::size_t at = text.find(first);
  return at != std::string_view::npos && text.find(second, at + first.size()) != std::string_view::npos;
}

/// What a banister becomes beside others: its name, its facing and its cell.
struct BanisterShape {
  std::string name;
  int facing;
  NodePos pos;
};

/// A diagonal banister there continues as a horizontal one with its facing.
std::optional<BanisterShape> continue_diagonal(Game& game, NodePos neighbour, NodePos pos) {
  const Node node = game.map.read_node(neighbour);
  // Both the prefix and "_diagonal" are required, so a horizontal banister or some other node
  // gives nothing.
  if (!contains_in_order(node.name(), "casaline:banister_", "_diagonal")) return std::nullopt;
  std::string name = node.name();
  // Everything from "_diagonal_" on is cut: "casaline:banister_x_diagonal_left" becomes
  // "casaline:banister_x_horizontal".
  if (const std::size_t at = name.find("_diagonal_"); at != std::string::npos)
    name.replace(at, std::string::npos, horizontal);
  return BanisterShape{std::move(name), node.param2, pos};
}

BanisterShape shape_banister(Game& game, std::string_view player_name, const std::string& item, NodePos base,
                             int facing) {
  // The facing indexes these tables unchecked, so a caller must pass one that lies within them.
  const NodePos left = fdir_to_left[facing];
  const NodePos right = fdir_to_right[facing];
  const NodePos forward = fdir_to_fwd[facing];
  const NodePos down{0, -1, 0};
  const NodePos up{0, 1, 0};
  const auto name_at = [&](NodePos offset) { return game.map.read_node(base + offset).name(); };
  const auto buildable = [&](NodePos offset) { return is_buildable_to(game, player_name, base + offset); };

  // A right diagonal comes about in two ways: one already stands a step to the left and down while
  // the cell below the base can be built in, or the cell to the right, forward and up is blocked.
  // This is tested before the mirrored left case, so right wins when both hold.
  if ((contains_in_order(name_at(left + down), "banister_", "_diagonal_right") && buildable(down)) ||
      !buildable(right + forward + up)) {
    // An item whose name lacks "_horizontal" keeps its name here.
    return {replace_all(item, horizontal, "_diagonal_right"), facing, base};
  }
  if ((contains_in_order(name_at(right + down), "banister_", "_diagonal_left") && buildable(down)) ||
      !buildable(left + forward + up)) {
    return {replace_all(item, horizontal, "_diagonal_left"), facing, base};
  }
  const struct {
    NodePos neighbour;
    bool moves_forward;
  } followers[] = {
      {left + down, false}, {right + down, false}, {left + down + forward, true}, {right + down + forward, true},
      {left, false},        {right, false},        {left + forward, true},        {right + forward, true},
  };
  // The first diagonal found decides. Neighbours one step down come before those on the same
  // level, and within each level those beside the base come before those beside the cell in front.
  for (const auto& [neighbour, moves_forward] : followers) {
    // These entries put the banister into the cell in front instead of the base, so they count
    // only while that cell can be built in.
    if (moves_forward && !buildable(forward)) continue;
    const NodePos pos = moves_forward ? base + forward : base;
    if (auto shape = continue_diagonal(game, base + neighbour, pos)) return *shape;
  }
  return {item, facing, base};
}

std::string turned_by_sneaking(const std::string& name) {
  if (contains_in_order(name, "banister_", "_diagonal")) return replace_all(name, "_left", "_right");
  return replace_all(name, "_right", "_left");
}

}  // namespace

PileResult CasalineCommon::place_banister(ItemPile& pile, PlayerHandle placer, const AimTarget& aim) const {
  if (auto answer = let_pointed_node_answer(game_, pile, placer, aim, Sneaking::is_ignored)) return answer;
  const std::optional<NodePos> base = select_node(game_, aim);
  if (!base) return std::nullopt;

  const std::string& player_name = placer.player_login_name();
  // A node without a definition counts as occupied, which also keeps its traits from being asked
  // for.
  const Node above = game_.map.read_node(base->above());
  if (!above.definition() || !above.traits().is_replaceable) {
    game_.chat.send_chat_to(player_name, S("Not enough room - the upper space is occupied!"));
    return std::nullopt;
  }
  if (game_.operations.position_protected(base->above(), player_name) ||
      game_.operations.position_protected(*base, player_name)) {
    game_.chat.send_chat_to(player_name, S("Someone already owns that spot."));
    return std::nullopt;
  }

  const int facing = facing_from_direction(placer.player_look_vector());
  BanisterShape shape = shape_banister(game_, player_name, pile.pile_item_name(), *base, facing);
  // This comes after the neighbours have been weighed, so the player can override the side they
  // led to.
  if (placer.player_controls().sneak) shape.name = turned_by_sneaking(shape.name);
  const int palette_index = pile.metadata().meta_read_int("palette_index");
  // The facing and the colour share one number: facing 2 with palette index 32 is written as 34.
  game_.map.write_node(shape.pos, shape.name, shape.facing + palette_index);
  pile.pile_take();
  return pile;
}

}  // namespace terravox
