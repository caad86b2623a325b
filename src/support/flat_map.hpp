#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace terravox {

/// A map kept as one sorted vector, for maps of up to a few thousand small entries that are walked often: a walk reads
/// memory in order, where the nodes of a tree lie scattered. Changes move the entries after them.
template <typename Key, typename Mapped>
class FlatMap {
 public:
  using value_type = std::pair<Key, Mapped>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(const Key& key) { return entries_.begin() + (std::as_const(*this).find(key) - entries_.cbegin()); }
  const_iterator find(const Key& key) const {
    const auto place = lower_bound(key);
    return place != entries_.end() && place->first == key ? place : entries_.end();
  }

  /// As `std::map` does, it leaves an entry that is there already.
  std::pair<iterator, bool> emplace(const Key& key, Mapped mapped) {
    const auto place = entries_.begin() + (lower_bound(key) - entries_.cbegin());
    if (place != entries_.end() && place->first == key) return {place, false};
    return {entries_.emplace(place, key, std::move(mapped)), true};
  }
  Mapped& operator[](const Key& key) { return emplace(key, Mapped{}).first->second; }

  void erase(const_iterator entry) { entries_.erase(entry); }

  friend bool operator==(const FlatMap&, const FlatMap&) = default;

 private:
  const_iterator lower_bound(const Key& key) const {
    return std::ranges::lower_bound(entries_, key, {}, &value_type::first);
  }

  std::vector<value_type> entries_;
};

}  // namespace terravox
