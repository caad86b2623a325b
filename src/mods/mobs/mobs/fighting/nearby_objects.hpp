#pragma once

#include <vector>

#include "platform/objects/objects.hpp"

namespace terravox {

/// The objects around a point, for a range-for. It borrows its list from a stock and hands it back, so a search
/// allocates nothing, and a handler that runs inside the loop may search too.
class NearbyObjects {
 public:
  using Stock = std::vector<std::vector<ObjectHandle>>;

  NearbyObjects(Stock& stock, const Objects& objects, Vec3 center, double radius) : stock_(stock) {
    if (!stock.empty()) {
      found_ = std::move(stock.back());
      stock.pop_back();
    }
    objects.nearby_objects(center, radius, found_);
  }

  ~NearbyObjects() { stock_.push_back(std::move(found_)); }
  NearbyObjects(const NearbyObjects&) = delete;
  NearbyObjects& operator=(const NearbyObjects&) = delete;

  auto begin() const { return found_.begin(); }
  auto end() const { return found_.end(); }

 private:
  Stock& stock_;
  std::vector<ObjectHandle> found_;
};

}  // namespace terravox
