/*
 * Keeps the records of a world without a folder in a sorted map. One mutex guards the map, so a
 * reader on another thread sees a set of changes either whole or not at all.
 */
#include <mutex>

#include "platform/storage/record_medium.hpp"

namespace terravox {
namespace {

class MemoryMedium final : public RecordMedium {
 public:
  const std::string& medium_name() const override {
    static const std::string name = "in memory";
    return name;
  }

  std::optional<std::string> read(const RecordId& id) override {
    const std::scoped_lock lock(mutex_);
    return find(id);
  }

  std::vector<std::optional<std::string>> read_all(std::span<const RecordId> ids) override {
    const std::scoped_lock lock(mutex_);
    std::vector<std::optional<std::string>> found;
    found.reserve(ids.size());
    // Gives one result for each id, in the order asked, empty where there is no record.
    for (const RecordId& id : ids) found.push_back(find(id));
    return found;
  }

  NameSet keys(RecordKind kind) override {
    const std::scoped_lock lock(mutex_);
    NameSet found;
    // Records of one kind lie side by side in the map, so the scan starts at the first and ends at
    // another kind.
    for (auto record = records_.lower_bound({kind}); record != records_.end() && record->first.kind == kind; ++record) {
      found.insert(record->first.key);
    }
    return found;
  }

  void apply(const RecordChanges& changes) override {
    const std::scoped_lock lock(mutex_);
    for (const auto& [id, bytes] : changes) {
      if (bytes) {
        records_.insert_or_assign(id, *bytes);
      } else {
        records_.erase(id);
      }
    }
  }

 private:
  // The caller must hold `mutex_`, which cannot be locked twice by one thread.
  std::optional<std::string> find(const RecordId& id) const {
    const std::string* bytes = find_entry(records_, id);
    return bytes ? std::optional(*bytes) : std::nullopt;
  }

  std::mutex mutex_;
  std::map<RecordId, std::string> records_;
};

}  // namespace

std::unique_ptr<RecordMedium> make_memory_medium() {
  return std::make_unique<MemoryMedium>();
}

}  // namespace terravox
