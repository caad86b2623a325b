#pragma once

#include <stdexcept>

namespace terravox {

/// Why the text or the plural rule of a catalog cannot be used.
class CatalogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace terravox
