/*
 * Passes commits from the caller to a worker thread, which packs each one, puts the packed form in
 * its place in the queue, applies it and only then removes it. Until then `unfinished` still shows
 * it. `mutex_` guards the queue, the failure and the closing flag, and `changed_` wakes both
 * sides.
 */
#include "platform/storage/commit_queue.hpp"

#include <chrono>
#include <thread>

#include "platform/storage/record_packing.hpp"
#include "support/threads/background_priority.hpp"

namespace terravox {
namespace {

constexpr std::size_t max_unfinished_commits = 4;
/// Packing a checkpoint takes the worker several milliseconds. On a machine with no core to spare it shares the
/// step's, which would wait all that time; so it lets the step go on after each slice of this length.
constexpr auto packing_slice = std::chrono::milliseconds(1);

RecordChanges packed(const PendingChanges::Entries& changes, RecordPacker& packer) {
  RecordChanges frames;
  auto slice_start = std::chrono::steady_clock::now();
  for (const auto& [id, record] : changes) {
    std::optional<std::string> frame;
    // A change without a record keeps an empty frame, which stands for a deletion.
    if (record) record->use_bytes([&](std::string_view bytes) { frame = packer.pack(bytes); });
    frames.insert_or_assign(id, std::move(frame));
    if (std::chrono::steady_clock::now() - slice_start >= packing_slice) {
      std::this_thread::yield();
      slice_start = std::chrono::steady_clock::now();
    }
  }
  return frames;
}

}  // namespace

CommitQueue::~CommitQueue() {
  {
    const std::scoped_lock lock(mutex_);
    is_closing_ = true;
  }
  changed_.notify_all();
  // The worker uses the members, so it must end before they do. Without a push there is none to
  // join.
  if (worker_.joinable()) worker_.join();
}

void CommitQueue::push(Commit commit) {
  {
    const std::scoped_lock lock(mutex_);
    unfinished_.push_back(std::move(commit));
  }
  changed_.notify_all();
  // A worker that ended in failure stays joinable, so no second one is started.
  if (!worker_.joinable()) worker_ = std::thread(&CommitQueue::work, this);
  // With four commits unfinished, a fifth push waits here until one is done.
  wait_until_at_most(max_unfinished_commits);
}

void CommitQueue::wait_until_empty() {
  wait_until_at_most(0);
}

std::vector<CommitQueue::Unfinished> CommitQueue::unfinished() const {
  const std::scoped_lock lock(mutex_);
  return unfinished_;
}

void CommitQueue::wait_until_at_most(std::size_t count) {
  std::unique_lock lock(mutex_);
  // A failure must end the wait too, since the queue no longer shrinks after it.
  changed_.wait(lock, [&] { return failure_ || unfinished_.size() <= count; });
  if (failure_) std::rethrow_exception(failure_);
}

void CommitQueue::work() {
  take_background_priority();
  try {
    RecordPacker packer;
    for (Commit commit = wait_for_commit(); commit; commit = wait_for_commit()) {
      const PackedCommit frames = std::make_shared<const RecordChanges>(packed(*commit, packer));
      // Drops the worker's own share; the next line drops the queue's, so the records can be freed
      // before the medium is written.
      commit.reset();
      replace_with_packed(frames);
      // Runs without the lock, so `push` and `unfinished` can go on meanwhile.
      medium_.apply(*frames);
      finish_commit();
    }
  } catch (...) {
    const std::scoped_lock lock(mutex_);
    failure_ = std::current_exception();
    changed_.notify_all();
  }
}

CommitQueue::Commit CommitQueue::wait_for_commit() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return is_closing_ || !unfinished_.empty(); });
  // The front is never a packed commit here, because the worker removes that before it asks for
  // the next.
  return unfinished_.empty() ? nullptr : std::get<Commit>(unfinished_.front());
}

void CommitQueue::replace_with_packed(PackedCommit packed) {
  const std::scoped_lock lock(mutex_);
  // Still the commit just packed: pushes append at the back, and only the worker removes.
  unfinished_.front() = std::move(packed);
}

void CommitQueue::finish_commit() {
  const std::scoped_lock lock(mutex_);
  unfinished_.erase(unfinished_.begin());
  changed_.notify_all();
}

}  // namespace terravox
