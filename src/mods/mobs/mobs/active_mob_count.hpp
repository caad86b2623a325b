#pragma once

namespace terravox {

/// How many mobs are active, under a limit. Without a limit nothing is counted.
class ActiveMobCount {
 public:
  explicit ActiveMobCount(int limit) : limit_(limit) {}

  int count() const { return count_; }
  int limit() const { return limit_; }
  bool is_at_limit() const { return limit_ > 0 && count_ >= limit_; }

  void add() { count_ += limit_ > 0 ? 1 : 0; }
  void remove() { count_ -= limit_ > 0 ? 1 : 0; }

 private:
  int limit_;
  int count_ = 0;
};

}  // namespace terravox
