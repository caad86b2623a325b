#pragma once

#include <string>

#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

class Bucket;

/// The place handler of a full bucket of the liquid whose source node is given.
ItemHandler make_pour_handler(const Bucket& bucket, std::string source);

}  // namespace terravox
