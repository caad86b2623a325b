#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Kernova;
class Laptop;

/// Keeps the operating system objects of recently used computers in memory, so that an event does not read and
/// write the node's stores. An object is written back to its node and dropped after 5 seconds without use or 15
/// seconds after it was cached, however busy; so a node's stored state lags at most about 16 seconds behind.
class OsCache {
 public:
  static constexpr std::int64_t idle_seconds = 5;
  static constexpr std::int64_t longest_seconds = 15;

  explicit OsCache(Laptop& laptop) : laptop_(laptop) {}

  std::shared_ptr<Kernova> get(NodePos pos) const;
  /// Stamps the object with the current second and keeps it.
  void set(const std::shared_ptr<Kernova>& os);
  /// Drops without writing.
  void free(NodePos pos);
  /// Writes the object's devices, when a computer still stands there, and drops what is cached there.
  void sync_and_free(Kernova& os);
  /// The same for whatever is cached at the position.
  void sync_and_free_at(NodePos pos);
  /// Writes every cached object and keeps them.
  void sync_all();
  void sync_and_free_all();

  bool empty() const { return list_.empty(); }

 private:
  void check_free_step();
  void free_expired();

  Laptop& laptop_;
  std::map<NodePos, std::shared_ptr<Kernova>> list_;
  bool is_running_ = false;
};

}  // namespace terravox
