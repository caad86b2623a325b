#pragma once

#include "platform/objects/object_table.hpp"

namespace terravox {

/// Leaves an earlier parent first. Does nothing when it would close a ring, or when either is on its way out.
void attach(ObjectTable& table, ModRoster& mods, ObjectRecord& child, ObjectRecord& parent, AttachmentPose pose);

/// Leaves the child where it is, and tells the parent.
void detach(ObjectTable& table, ModRoster& mods, ObjectRecord& child);

}  // namespace terravox
