#pragma once

#include <stdexcept>

namespace terravox {

/// A mistake in a mod, such as a bad name or a missing field. It stops start-up, or ends the run in order.
class ModError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Stored data is damaged, too new or locked, or cannot be written. What is on disk is never overwritten after one.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace terravox
