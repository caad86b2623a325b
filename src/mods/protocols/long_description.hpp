#pragma once

#include <string>

namespace terravox {

/// An extension of an item's definition: what the craft guide says about the item, already translated.
struct LongDescription {
  std::string _doc_items_longdesc;
};

}  // namespace terravox
