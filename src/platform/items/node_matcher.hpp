#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/type_cache.hpp"

namespace terravox {

/// The groups of a term such as "group:a,b", as views into it; none for a name.
std::vector<std::string_view> groups_of_term(std::string_view term);
/// A rating of 0 does not count.
bool is_rated_in_all(const ItemType& type, std::span<const std::string_view> groups);

/// Whether the type is what a term names: a name (aliases resolve), or "group:a,b" for a rating in each group.
bool matches_term(const ItemTable& items, const ItemType& type, std::string_view term);

/// A list of such terms, compiled so that a test is one array read. It takes in nodes that are registered later.
/// Make it once and keep it: the first test of each type is the slow one.
class NodeMatcher {
  enum Verdict : std::uint8_t { unknown, no, yes };

 public:
  /// Tests the contents of many cells in a row, such as a whole block's, while the item table stays as it is. Each
  /// test reads one byte of a table that stays in the processor's cache; only an id not judged before takes longer.
  class Scan {
   public:
    explicit Scan(const NodeMatcher& matcher);

    bool matches(ContentId content) {
      if (content < size_ && verdicts_[content] != unknown) return verdicts_[content] == yes;
      return judge(content);
    }
    /// Whether any of the contents matches, such as the list of those a block holds.
    bool matches_any(std::span<const ContentId> contents) {
      return std::ranges::any_of(contents, [this](ContentId content) { return matches(content); });
    }

   private:
    bool judge(ContentId content);

    const NodeMatcher* matcher_;
    const Verdict* verdicts_;
    std::size_t size_;
  };

  NodeMatcher(const ItemTable& items, std::vector<std::string> terms);

  Scan scan() const { return Scan(*this); }

  bool matches(const ItemType& type) const { return verdicts_.of(type); }
  bool matches(Node node) const { return matches(*node.type); }
  /// The same for a stored cell's content, without going through its type: what a scan of a block tests.
  bool matches(ContentId content) const {
    if (content_revision_ == items_->revision() && content < by_content_.size() && by_content_[content] != unknown) {
      return by_content_[content] == yes;
    }
    return judge_and_keep(content);
  }

 private:
  bool judge_and_keep(ContentId content) const;
  /// Forgets the verdicts by content when the item table has changed since they were given.
  void follow_revision() const;

  const ItemTable* items_;
  TypeCache<bool> verdicts_;
  mutable std::vector<Verdict> by_content_;
  mutable std::uint64_t content_revision_ = 0;
};

}  // namespace terravox
