/*
 * Keeps a version text in each node's metadata and uses it to rewrite a node once. A load action
 * compares the stored text with the wanted one, rewrites on a difference and then marks the node.
 */
#include "mods/world/default/layout_version.hpp"

#include "builtin/game/registration.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

// All updaters share this key, so a node should belong to only one of them; two with different
// versions would undo each other's mark.
constexpr std::string_view version_key = "version";

}  // namespace

void mark_layout_version(Game& game, NodePos pos, std::string_view version) {
  game.map.node_metadata_at(pos).meta_put_text(version_key, version);
}

void define_layout_updater(Game& game, const LayoutUpdater& updater) {
  // Copies the version and the function, so the updater may be gone when blocks load.
  const auto update = [version = updater.version, rewrite = updater.rewrite](Game& game, NodePos pos, Node node) {
    if (game.map.node_metadata_at(pos).meta_read_text(version_key) == version) return;
    rewrite(game, pos, node);
    // Marked last, so that a rewrite which resets the metadata does not wipe the mark.
    mark_layout_version(game, pos, version);
  };
  define_node_load_action(game, {.load_action_name = updater.name,
                                 .action_label = updater.label,
                                 .match_nodes = updater.nodes,
                                 .load_action_fn = update});
}

}  // namespace terravox
