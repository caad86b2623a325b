/*
 * Resolves an id to its record in the object table at the time of use, so that a handle never
 * keeps a pointer that could outlive the object. Getters read through a blank record when the
 * lookup fails, while setters test the lookup and then do nothing. Position, collision box and
 * attachment go through the table or its helpers, which keep the grids and riders in step; plain
 * values such as heading or animation are written straight into the record. Punches and clicks run
 * an entity's handlers, whereas a player's damage and health changes are passed to the platform's
 * players.
 */
#include "platform/objects/object_handle.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/objects/attachment.hpp"
#include "platform/objects/entity_call.hpp"
#include "platform/players/players.hpp"
#include "support/text/numbers.hpp"

namespace terravox {

ObjectRecord* ObjectHandle::record() const {
  // The table compares the whole id, not just the slot. If serial 7 in slot 3 is freed and serial
  // 9 takes that slot, a handle to serial 7 finds null rather than the newcomer.
  return platform_ ? platform_->objects.table_->find(id_) : nullptr;
}

const ObjectRecord& ObjectHandle::state() const {
  if (const ObjectRecord* object = record()) return *object;
  // One shared blank that lasts for the whole run, so references taken from it by getters never
  // dangle. Its position is `nowhere` and its health 0.
  static const ObjectRecord blank;
  return blank;
}

ObjectHandle::operator bool() const {
  return record() != nullptr;
}

void ObjectHandle::obj_prefetch_lookup() const {
  if (platform_) platform_->objects.table_->prefetch_slot(id_);
}

void ObjectHandle::obj_prefetch() const {
  if (platform_) platform_->objects.table_->prefetch_record(id_);
}

bool ObjectHandle::obj_is_player() const {
  const ObjectRecord* object = record();
  return object && !object->entity;
}

PlayerHandle ObjectHandle::as_player() const {
  // Dereferencing the platform is sound here, because a record can only have been found through a
  // platform that is not null.
  return obj_is_player() ? PlayerHandle(*platform_, id_) : PlayerHandle{};
}

Entity* ObjectHandle::obj_entity_table() const {
  return state().entity.get();
}

void ObjectHandle::obj_despawn() const {
  if (ObjectRecord* object = record(); object && object->entity) platform_->objects.remove(*object);
}

// Motion

Vec3 ObjectHandle::obj_position() const {
  return state().position;
}

void ObjectHandle::obj_place_at(Vec3 position) const {
  if (ObjectRecord* object = record(); object && position.is_finite()) {
    platform_->objects.table_->move(*object, position);
  }
}

void ObjectHandle::obj_shift_to(Vec3 position) const {
  obj_place_at(position);
}

Vec3 ObjectHandle::obj_velocity() const {
  return state().velocity;
}

void ObjectHandle::obj_set_velocity(Vec3 velocity) const {
  if (ObjectRecord* object = record(); object && velocity.is_finite()) {
    object->velocity = velocity;
    // A resting entity's full turns are put off, so without this the new velocity would wait until
    // something else woke it.
    object->is_resting = false;
  }
}

Vec3 ObjectHandle::obj_acceleration() const {
  return state().acceleration;
}

void ObjectHandle::obj_set_acceleration(Vec3 acceleration) const {
  if (ObjectRecord* object = record(); object && acceleration.is_finite()) {
    object->acceleration = acceleration;
    object->is_resting = false;
  }
}

double ObjectHandle::obj_heading() const {
  return state().heading;
}

void ObjectHandle::obj_set_heading(double heading) const {
  if (ObjectRecord* object = record(); object && std::isfinite(heading)) object->heading = heading;
}

// Health and hits

int ObjectHandle::obj_health() const {
  return state().health;
}

void ObjectHandle::obj_set_health(int health) const {
  if (const PlayerHandle player = as_player()) {
    // The players take a difference, not a target: going from 20 to 5 passes -15. Subtracting as
    // doubles keeps a far-off target from overflowing int.
    platform_->players.change_health(player, truncate_to_int(static_cast<double>(health) - obj_health()), {});
  } else if (ObjectRecord* object = record()) {
    object->health = health;
  }
}

const ArmorRatings& ObjectHandle::obj_armor_ratings() const {
  return state().armor;
}

void ObjectHandle::obj_set_armor_ratings(ArmorRatings ratings) const {
  if (ObjectRecord* object = record()) object->armor = std::move(ratings);
}

int ObjectHandle::obj_strike(const Punch& punch) const {
  ObjectRecord* object = record();
  if (!object) return 0;

  // Worked out before any handler runs, so armor that a handler changes counts only from the next
  // punch.
  const PunchEffect effect = punch_effect(punch, object->armor);
  if (!object->entity) {
    platform_->players.receive_punch(as_player(), punch, effect.damage);
    return effect.wear;
  }

  bool was_handled = false;
  call_entity(platform_->mods, *object->entity,
              [&](Entity& entity) { was_handled = entity.handle_entity_punch(punch, effect.damage); });
  // A handler that returns true replaces the default damage, and the puncher's tool then takes no
  // wear.
  if (was_handled) return 0;

  if (effect.damage > 0) {
    // Stops at zero without going below: health 3 with damage 5 gives 5 - 5 = 0, and health 10
    // with damage 4 gives 10 - 4 = 6.
    object->health = std::max(object->health, effect.damage) - effect.damage;
    // The despawn looks the record up again, so it does nothing if the handler has already removed
    // the entity.
    if (object->health == 0) obj_despawn();
  }
  return effect.wear;
}

void ObjectHandle::obj_interact_by(PlayerHandle clicker) const {
  if (Entity* clicked = obj_entity_table()) {
    call_entity(platform_->mods, *clicked, [&](Entity& entity) { entity.handle_entity_right_click(clicker); });
  }
}

// Body and look

const ObjectProperties& ObjectHandle::obj_properties() const {
  return state().properties;
}

void ObjectHandle::obj_apply_properties(FunctionRef<void(ObjectProperties&)> change) const {
  if (ObjectRecord* object = record()) {
    // A copy, since the change edits the properties in place. The table compares the two boxes to
    // tell whether searches for solid bodies must be told.
    const Box box_before = object->properties.ent_collision_box;
    change(object->properties);
    platform_->objects.table_->note_body(*object, box_before);
  }
}

void ObjectHandle::obj_mark_changed() const {
  if (ObjectRecord* object = record()) platform_->objects.table_->note_change(*object);
}

void ObjectHandle::obj_rest(const RestingWatch& watch) const {
  if (ObjectRecord* object = record()) platform_->objects.rest(*object, watch);
}

NameTag ObjectHandle::obj_name_tag() const {
  const ObjectProperties& properties = obj_properties();
  return {properties.ent_name_tag, properties.ent_name_tag_color};
}

void ObjectHandle::obj_set_name_tag(NameTag tag) const {
  if (ObjectRecord* object = record()) {
    object->properties.ent_name_tag = std::move(tag.text);
    object->properties.ent_name_tag_color = tag.tag_color;
  }
}

const std::string& ObjectHandle::obj_texture_modifier() const {
  return state().texture_modifier;
}

void ObjectHandle::obj_set_texture_modifier(std::string_view modifier) const {
  if (ObjectRecord* object = record()) object->texture_modifier = modifier;
}

const Animation& ObjectHandle::obj_animation() const {
  return state().animation;
}

void ObjectHandle::obj_play_animation(const Animation& animation) const {
  if (ObjectRecord* object = record()) object->animation = animation;
}

// Attachment

void ObjectHandle::obj_attach_to(ObjectHandle parent, AttachmentPose pose) const {
  // The offset is checked here because seating a rider adds it to the parent's position, and the
  // table's move does not test for finite numbers.
  if (!record() || !parent || !pose.offset.is_finite()) return;
  attach(*platform_->objects.table_, platform_->mods, *record(), *parent.record(), std::move(pose));
}

void ObjectHandle::obj_detach() const {
  if (ObjectRecord* object = record()) detach(*platform_->objects.table_, platform_->mods, *object);
}

ObjectHandle ObjectHandle::obj_attachment_parent() const {
  const ObjectRecord* parent = state().parent;
  // An object that is gone reads as one without a parent, so both cases give an empty handle.
  return parent ? parent->handle : ObjectHandle{};
}

}  // namespace terravox
