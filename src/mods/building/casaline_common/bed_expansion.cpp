/*
 * Completes a bed that already stands in the map and turns a bunk bed back into a single one. The
 * bed's second byte gives its direction, from which the cells for the headboard and the neighbours
 * follow. The headboard's cell is checked before it is cleared; joining and stacking come after
 * that. Changed beds keep the second byte of the bed they were made from.
 */
#include <string>

#include "builtin/game/interaction/facing_offsets.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/casaline_common/casaline_common.hpp"
#include "mods/building/casaline_common/two_cell_placement.hpp"
#include "platform/map/map.hpp"
#include "platform/players/chat.hpp"

namespace terravox {
namespace {

constexpr char single_bed[] = "casaline:bed_regular";
constexpr char bunk_bed[] = "casaline:bed_extended";
constexpr int wall_mount_bits = 8;

/// The name with its first "_regular" replaced.
std::string bed_form(const std::string& name, std::string_view form) {
  // "casaline:bed_regular" with "_kingsize" gives "casaline:bed_kingsize"; a name without
  // "_regular" comes back unchanged.
  std::string changed = name;
  constexpr std::string_view regular = "_regular";
  if (const std::size_t at = changed.find(regular); at != std::string::npos) changed.replace(at, regular.size(), form);
  return changed;
}

/// A single bed beside this one becomes one wide bed with it, unless its cell is protected.
void join_with_neighbour(Game& game, NodePos pos, const Node& bed, std::string_view player_name, int mount) {
  const std::string wide = bed_form(bed.name(), "_kingsize");
  // The mount is not checked here: the caller has already found a forward offset for it.
  const NodePos left = pos + wall_fdir_to_left[mount];
  const NodePos right = pos + wall_fdir_to_right[mount];
  const auto is_free_single = [&](NodePos cell) {
    return game.map.read_node(cell).is(single_bed) && !game.operations.position_protected(cell, player_name);
  };
  // The wide bed ends up in the left cell of the pair, whichever of the two was placed last. The
  // left neighbour is tried first, so a bed set between two single ones joins the left one and
  // leaves the right one alone.
  if (is_free_single(left)) {
    game.map.clear_node(pos);
    game.map.exchange_node(left, wide, bed.param2);
  } else if (is_free_single(right)) {
    game.map.clear_node(right);
    game.map.exchange_node(pos, wide, bed.param2);
  }
}

}  // namespace

bool CasalineCommon::bed_expansion(NodePos pos, PlayerHandle placer, ItemPile& pile, bool try_bunks) const {
  const Node bed = game_.map.read_node(pos);
  // The remainder leaves only the mount, without the rest of the second byte: 35 gives 3.
  // Subtracting the first wall mount then makes it an index into the offset tables.
  const int mount = bed.param2 % wall_mount_bits - first_wall_mount;
  const std::optional<NodePos> forward = offset_for_facing(wall_fdir_to_fwd, mount);
  // A mount outside the table, such as a bed on a floor or ceiling mount, is left as it stands and
  // does not count as refused.
  if (!forward) return false;
  const std::string& name = placer.player_login_name();

  const NodePos headboard = pos + *forward;
  const Node head_cell = game_.map.read_node(headboard);
  if (!head_cell.definition() || !head_cell.traits().is_replaceable) {
    game_.chat.send_chat_to(name, S("Not enough room - the space for the headboard is occupied!"));
    game_.map.clear_node(pos);
    return true;
  }
  if (game_.operations.position_protected(headboard, name)) {
    game_.chat.send_chat_to(name, S("Someone already owns the spot where the headboard goes."));
    return true;
  }
  game_.map.clear_node(headboard);
  join_with_neighbour(game_, pos, bed, name, mount);

  // The upper bed needs two cells as well, its own and the one for its headboard. It takes the
  // name the placed bed had at the start, and the pile pays for it.
  if (try_bunks && is_buildable_to(game_, name, pos.above()) && is_buildable_to(game_, name, pos.above() + *forward)) {
    game_.map.exchange_node(pos.above(), bed.name(), bed.param2);
    game_.map.exchange_node(pos, bed_form(bed.name(), "_extended"), bed.param2);
    pile.pile_take();
  }
  return false;
}

void CasalineCommon::unextend_bed(NodePos pos) const {
  const Node below = game_.map.read_node(pos.below());
  // Only a bunk bed is changed, so the call does no harm above another node.
  if (below.is(bunk_bed)) game_.map.exchange_node(pos.below(), single_bed, below.param2);
}

}  // namespace terravox
