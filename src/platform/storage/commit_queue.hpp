#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "platform/storage/pending_changes.hpp"

namespace terravox {

/// Encodes and packs commits, and applies them to a medium, in order, on a thread that starts with the first one.
/// A commit waits packed while it is applied, so that the copies which its encoders hold are let go early.
/// After a failure it applies no more, and `push` and `wait_until_empty` throw that failure.
class CommitQueue {
 public:
  using Commit = std::shared_ptr<const PendingChanges::Entries>;
  using PackedCommit = std::shared_ptr<const RecordChanges>;
  /// A commit as it was pushed, or packed.
  using Unfinished = std::variant<Commit, PackedCommit>;

  explicit CommitQueue(RecordMedium& medium) : medium_(medium) {}
  /// Finishes the queued commits.
  ~CommitQueue();

  /// Waits only when the medium has fallen several commits behind, so that memory stays bounded.
  void push(Commit commit);
  void wait_until_empty();

  /// The commits that may not have reached the medium yet, oldest first.
  std::vector<Unfinished> unfinished() const;

 private:
  void wait_until_at_most(std::size_t count);
  void work();
  /// Null when the queue is closing and nothing is left.
  Commit wait_for_commit();
  void replace_with_packed(PackedCommit packed);
  void finish_commit();

  RecordMedium& medium_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Unfinished> unfinished_;
  std::exception_ptr failure_;
  bool is_closing_ = false;
  std::thread worker_;
};

}  // namespace terravox
