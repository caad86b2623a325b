/*
 * Ties objects into trees of parents and children, keeping the child's parent pointer and the
 * parent's list of children in step. Changing parent goes through a full detach, whose handler can
 * run mod code.
 */
#include "platform/objects/attachment.hpp"

#include <utility>

#include "platform/objects/entity_call.hpp"

namespace terravox {
namespace {

bool can_attach(const ObjectRecord& child, const ObjectRecord& parent) {
  // Starting at the parent itself also refuses attaching an object to itself.
  for (const ObjectRecord* carrier = &parent; carrier; carrier = carrier->parent) {
    if (carrier == &child) return false;
  }
  return child.is_live() && parent.is_live();
}

}  // namespace

void attach(ObjectTable& table, ModRoster& mods, ObjectRecord& child, ObjectRecord& parent, AttachmentPose pose) {
  if (!can_attach(child, parent)) return;

  // With the same parent only the pose changes, and no handler runs.
  if (child.parent != &parent) {
    detach(table, mods, child);
    // The old parent's handler may have attached or removed anything.
    if (child.parent || !can_attach(child, parent)) return;
    child.parent = &parent;
    parent.children.push_back(&child);
    parent.is_resting = false;
    table.note_parent(child);
  }
  child.pose = std::move(pose);
  child.velocity = {};
  child.is_resting = false;
  table.move_to_seat(child);
}

void detach(ObjectTable& table, ModRoster& mods, ObjectRecord& child) {
  // Both links are cut before the handler runs, so it already finds the child free.
  ObjectRecord* parent = std::exchange(child.parent, nullptr);
  if (!parent) return;
  child.is_resting = false;
  table.note_parent(child);

  std::erase(parent->children, &child);
  if (!parent->entity) return;
  call_entity(mods, *parent->entity, [&](Entity& entity) { entity.handle_child_detached(child.handle); });
}

}  // namespace terravox
