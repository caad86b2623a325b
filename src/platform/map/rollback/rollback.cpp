/*
 * Records node changes made in a player's name and undoes them from the journal. An `ActorScope`
 * sets the name, and while it is set `append_to_journal` stores each real change together with the
 * encoded metadata and timer of the cell. A revert walks from the newest entry back and lets
 * `undo` restore one cell at a time, then marks the undone entries. An undo is refused when the
 * cell no longer holds the kind of node that the entry left there, liquid in a dug cell aside, or
 * when piles now in it would find no slot.
 */
#include "platform/map/rollback/rollback.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/items/item_table.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/liquids/liquid_rules.hpp"
#include "platform/map/map.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/settings.hpp"
#include "support/geometry/position_text.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

using Walk = ChangeJournal::Walk;

std::string encode_contents(const Map& map, NodePos pos) {
  const ExportedMetadata metadata = map.node_metadata_at(pos).meta_export();
  const NodeTimer timer = map.node_timer_at(pos);

  ByteWriter writer;
  metadata.exported_fields.write_to(writer);
  metadata.exported_lists.write_to(writer);
  // Only an armed timer is written, last of all, so that `decode_contents` can tell from leftover
  // bytes whether there was one.
  if (timer.timer_is_armed()) {
    writer.write_double(timer.timer_timeout());
    writer.write_double(timer.timer_elapsed());
  }
  return writer.take();
}

struct TimerState {
  double timeout = 0;
  double elapsed = 0;
};

struct NodeContents {
  ExportedMetadata metadata;
  std::optional<TimerState> timer;
};

NodeContents decode_contents(ItemTable& items, std::string_view bytes) {
  ByteReader reader(bytes);
  NodeContents contents;
  contents.metadata.exported_fields = Metadata::read_from(reader);
  contents.metadata.exported_lists = Inventory::read_from(reader, items);
  // Braces evaluate from left to right, so the timeout is read before the elapsed time, as they
  // were written.
  if (!reader.at_end()) contents.timer = TimerState{reader.read_double(), reader.read_double()};
  return contents;
}

/// The recorded lists with the piles that the cell holds now, or nothing when one of those would have no slot.
/// The recorded piles never come back: they were spilled or taken, and are somewhere else in the world.
std::optional<Inventory> with_present_piles(const Inventory& recorded, const Inventory& present) {
  // Starts with the recorded lists at their recorded sizes, but with empty slots.
  Inventory lists;
  for (const InventoryList& list : recorded.lists()) lists.set_list_size(list.name, std::ssize(list.slots));

  for (const InventoryList& list : present.lists()) {
    if (list.is_empty()) continue;
    InventoryList* target = lists.find(list.name);
    // Compares whole sizes, not the slots in use: a present list of 4 slots fits a recorded one of
    // 8 and keeps its slot positions, while one of 9 does not fit, even with a single pile in it.
    if (!target || target->slots.size() < list.slots.size()) return std::nullopt;
    std::ranges::copy(list.slots, target->slots.begin());
  }
  return lists;
}

/// False, and nothing is changed, when items in the cell would be lost.
bool restore_node(Map& map, NodePos pos, Node node, NodeContents contents) {
  // Worked out before the node is exchanged, so that a refusal leaves the cell untouched.
  std::optional<Inventory> lists =
      with_present_piles(contents.metadata.exported_lists, map.node_metadata_at(pos).meta_export().exported_lists);
  if (!lists || !map.exchange_node(pos, node)) return false;

  contents.metadata.exported_lists = std::move(*lists);
  map.node_metadata_at(pos).meta_import(std::move(contents.metadata));
  if (contents.timer) {
    map.node_timer_at(pos).timer_restore(contents.timer->timeout, contents.timer->elapsed);
  } else {
    // Otherwise a timer started for the newer node would run on under the restored one.
    map.node_timer_at(pos).timer_disarm();
  }
  return true;
}

Node make_node(ItemTable& items, const JournalEntry::StoredNode& node) {
  return items.make_node(node.name, node.param2);
}

}  // namespace

// The outer name is taken away even when no new one is set, so a scope with an empty name suspends
// recording inside another scope until it ends. The setting is looked at only here: switching it
// takes effect with the next scope.
Rollback::ActorScope::ActorScope(Rollback& rollback, std::string_view player_name)
    : rollback_(rollback), outer_actor_(std::exchange(rollback.actor_, {})) {
  if (!player_name.empty() && rollback.is_enabled()) rollback.actor_ = fmt::format("player:{}", player_name);
}

Rollback::ActorScope::~ActorScope() {
  rollback_.actor_ = std::move(outer_actor_);
}

Rollback::Rollback(Platform& platform) : platform_(platform), journal_(platform.store) {}

std::optional<std::vector<RollbackAction>> Rollback::rollback_actions_at(NodePos pos, int range, double seconds,
                                                                         int limit) const {
  if (!is_enabled()) return std::nullopt;

  const NodeArea area = NodeArea::around(pos, std::min(range, 2 * world_limit));
  std::vector<RollbackAction> actions;
  journal_.walk_back([&](const JournalEntry& entry, std::uint64_t) {
    // Ends at the first entry that is too old, without looking at those behind it. Entries already
    // reverted are listed and count towards the limit.
    if (std::ssize(actions) >= limit || !is_recent(entry, seconds)) return Walk::stop;
    if (area.contains(entry.pos)) {
      actions.push_back({entry.pos, entry.actor, make_node(platform_.item_table, entry.old_node),
                         make_node(platform_.item_table, entry.new_node), entry.time});
    }
    return Walk::go_on;
  });
  return actions;
}

RevertReport Rollback::rollback_revert_actor(std::string_view actor, double seconds) {
  if (!is_enabled()) return {.succeeded = false, .log_lines = {"Rollback recording is off"}};

  // Keeps the exchanges made by `undo` out of the journal, which is being walked meanwhile.
  const ActorScope unrecorded(*this, {});
  RevertReport report{.succeeded = true};
  // Cells whose older entries must stay. If A places stone, B digs it and A places dirt, the dirt
  // is undone, B's entry puts the cell in here, and A's stone entry is then left alone.
  std::set<NodePos> changed_since;
  std::vector<std::uint64_t> reverted;
  journal_.walk_back([&](const JournalEntry& entry, std::uint64_t number) {
    if (!is_recent(entry, seconds)) return Walk::stop;
    // A reverted change no longer shows in the cell, so it does not block the older ones there.
    if (entry.is_reverted) return Walk::go_on;

    if (entry.actor != actor) {
      changed_since.insert(entry.pos);
    } else if (!changed_since.contains(entry.pos) && undo(entry)) {
      // The cell is not added to `changed_since`: it is back in the state before this entry, so
      // the actor's next older change there can be undone in turn.
      reverted.push_back(number);
      report.log_lines.push_back(
          fmt::format("Reverted {}: {} -> {}", format_position(entry.pos), entry.new_node.name, entry.old_node.name));
    } else {
      // Once a cell is refused, the actor's older entries for it are refused too, each with its
      // own log line.
      changed_since.insert(entry.pos);
      report.succeeded = false;
      report.log_lines.push_back(fmt::format("Left {} alone: it has changed since", format_position(entry.pos)));
    }
    return Walk::go_on;
  });
  journal_.mark_reverted(reverted);
  return report;
}

void Rollback::save() {
  journal_.save();
}

bool Rollback::is_enabled() const {
  return platform_.settings.setting_flag("enable_rollback_recording").value_or(false);
}

// With `seconds` at 60 and the clock at 1000, an entry of 940 is recent and one of 939 is not. A
// time ahead of the clock counts as recent.
bool Rollback::is_recent(const JournalEntry& entry, double seconds) const {
  // A stored time may be any number, whose difference to now would overflow as an integer.
  return static_cast<double>(platform_.clock.wall_seconds()) - static_cast<double>(entry.time) <= seconds;
}

void Rollback::append_to_journal(NodePos pos, Node old_node, Node new_node) {
  // `param1` is left out of the comparison, so a change of light alone is not recorded.
  if (old_node.type == new_node.type && old_node.param2 == new_node.param2) return;

  journal_.append({.pos = pos,
                   .actor = actor_,
                   .time = platform_.clock.wall_seconds(),
                   .old_node = {old_node.name(), old_node.param2},
                   .new_node = {new_node.name(), new_node.param2},
                   .old_contents = encode_contents(platform_.map, pos)});
}

/// Runs no handlers: whatever they did to other nodes at the time is in the journal too.
bool Rollback::undo(const JournalEntry& entry) {
  // Loaded first, since an unloaded cell would read as a placeholder and never match the recorded
  // node.
  platform_.blocks.load_block(BlockPos::of(entry.pos));
  const Node present = platform_.map.read_node(entry.pos);
  const Node old_node = make_node(platform_.item_table, entry.old_node);
  const Node new_node = make_node(platform_.item_table, entry.new_node);

  // Liquid that flowed into a dug cell does not count as a later change. Otherwise only the type
  // is compared, so a node that was merely turned since can still be undone.
  const bool has_only_filled_up = new_node.is_air() && is_liquid(present);
  if (present.type != new_node.type && !has_only_filled_up) return false;

  // A node that was only turned keeps its metadata and its timer.
  if (old_node.type == new_node.type) return platform_.map.exchange_node(entry.pos, old_node);
  return restore_node(platform_.map, entry.pos, old_node, decode_contents(platform_.item_table, entry.old_contents));
}

}  // namespace terravox
