#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/map/node.hpp"
#include "platform/map/rollback/change_journal.hpp"
#include "platform/platform.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// A recorded change of a node.
struct RollbackAction {
  NodePos pos;
  /// "player:" and a name.
  std::string actor;
  Node old_node;
  Node new_node;
  /// By the wall clock.
  std::int64_t time = 0;
};

/// Whether a revert undid all that it was asked to, and the lines that it logged.
struct RevertReport {
  bool succeeded = false;
  std::vector<std::string> log_lines;
};

/// Records what players do to the map, while the setting "enable_rollback_recording" is on, and undoes it.
class Rollback {
 public:
  /// Node changes count as this player's for as long as it lives.
  class ActorScope {
   public:
    ActorScope(Rollback& rollback, std::string_view player_name);
    ~ActorScope();
    ActorScope(const ActorScope&) = delete;
    ActorScope& operator=(const ActorScope&) = delete;

   private:
    Rollback& rollback_;
    std::string outer_actor_;
  };

  explicit Rollback(Platform& platform);

  /// The map calls this for every node that it writes or exchanges, while the old metadata is still there.
  void record_change(NodePos pos, Node old_node, Node new_node) {
    if (!actor_.empty()) append_to_journal(pos, old_node, new_node);
  }

  /// Newest first. Nothing when recording is off.
  std::optional<std::vector<RollbackAction>> rollback_actions_at(NodePos pos, int range, double seconds,
                                                                 int limit) const;
  /// A cell that has changed since is left alone, and then the revert as a whole has not succeeded.
  RevertReport rollback_revert_actor(std::string_view actor, double seconds);

  void save();

 private:
  bool is_enabled() const;
  bool is_recent(const JournalEntry& entry, double seconds) const;
  void append_to_journal(NodePos pos, Node old_node, Node new_node);
  bool undo(const JournalEntry& entry);

  Platform& platform_;
  ChangeJournal journal_;
  /// Empty while nothing is being recorded.
  std::string actor_;
};

}  // namespace terravox
