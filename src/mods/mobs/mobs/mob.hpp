#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "mods/mobs/mobs/mob_extension.hpp"
#include "mods/mobs/mobs/mob_record.hpp"
#include "mods/mobs/mobs/types/mob_type.hpp"
#include "platform/objects/entity.hpp"
#include "support/records/written_fields.hpp"

namespace terravox {

class Mobs;

/// What a mob reaches through at every turn. Kept apart from the record, between it and the entity, so that it lies
/// on the entity's first cache lines rather than past the long record.
struct MobLinks {
  Mobs& mobs;
  Game& game;
  const MobType& type;
};

/// The state that only some kinds of creature keep. A creature's own step may read it in every turn, so it is held
/// between the links and the record, on the lines that every turn reads, rather than past the long record.
class MobExtensionSlot {
 protected:
  explicit MobExtensionSlot(std::unique_ptr<MobExtension> extension) : extension_(std::move(extension)) {}

  std::unique_ptr<MobExtension> extension_;
};

/// One live creature: its record, its type, and the way from the platform's handlers to the units of the framework.
/// What a mob does is in those units (movement, senses, targeting and so on), as free functions over a `Mob&`.
///
/// A mob may be removed in the middle of any of them. It stays in memory until the end of the step, so code goes on
/// and asks `exists` where it matters; a delayed call goes through `run_for_mob_after`.
class Mob final : public Entity, public MobLinks, private MobExtensionSlot, public MobRecord {
 public:
  Mob(Mobs& framework, const MobType& mob_type);

  ObjectHandle object() const { return entity_object_handle(); }
  bool exists() const { return static_cast<bool>(object()); }
  Vec3 position() const { return object().obj_position(); }

  // The mob's own value, else that of its type. Write them through `own`.
  MobKind kind() const { return own.type.value_or(type.type); }
  bool passive() const { return own.passive.value_or(type.passive); }
  MobOrder order() const { return own.order.value_or(type.order); }
  bool randomly_turn() const { return own.randomly_turn.value_or(type.randomly_turn); }
  DogshootPhase dogshoot_switch() const { return own.dogshoot_switch.value_or(type.dogshoot_switch); }
  double walk_velocity() const { return own.walk_velocity.value_or(type.walk_velocity); }
  double stepheight() const { return own.stepheight.value_or(type.stepheight); }
  double jump_height() const { return own.jump_height.value_or(type.jump_height); }
  double lifetimer() const { return own.lifetimer.value_or(*type.lifetimer); }
  /// In radians.
  double rotate() const { return own.rotate.value_or(type.rotate_radians); }
  const std::string& owner() const { return own.owner ? *own.owner : type.owner; }
  const NameList& follow() const { return own.follow ? *own.follow : type.follow; }
  const MobArmor& armor() const { return own.armor ? *own.armor : type.armor; }

  /// Whether `follow` takes in the item.
  bool likes(const ItemType& item) const { return own.follow ? is_food_in(*own.follow, item) : type.is_food.of(item); }

  /// The state that the type's `make_extension` made. Asking for any other throws.
  template <typename State>
  State& extension() {
    State* state = find_extension<State>();
    if (!state) throw std::bad_cast();
    return *state;
  }
  /// Null when the type keeps no state of that kind. Its holder is final, so its exact type answers what a dynamic
  /// cast would, without a walk of the class tree in every turn that asks.
  template <typename State>
  State* find_extension() {
    MobExtension* const held = extension_.get();
    if (!held || typeid(*held) != typeid(MobExtensionOf<State>)) return nullptr;
    return &static_cast<MobExtensionOf<State>*>(held)->state;
  }

  void handle_activate(std::string_view static_data, double seconds_stored) override;
  void handle_step(double seconds) override;
  bool handle_entity_punch(const Punch& punch, int damage) override;
  void handle_entity_right_click(PlayerHandle clicker) override;
  void handle_deactivate() override;
  void clear_rider() override { riding.driver = {}; }
  std::string snapshot_static_data() const override;
  std::string_view write_static_data(StaticDataRoom& room) const override;
  void prefetch_static_data() const override;
  std::size_t bytes_read_each_turn() const override;
  /// Asks for the rest of the record, which a behaviour pass reads beyond what every step does, so that its lines
  /// arrive together rather than one wait after another.
  void prefetch_for_pass() const;
  /// Also ends whatever the mob is doing.
  std::string save_static_data() override;
  std::string describe_contents() const override;

 private:
  void restore(const Value& record);

  /// The looks and the riding are the same at most checkpoints, while a record's other fields change at every step.
  mutable WrittenFields<MobLook> written_look_;
  mutable WrittenFields<MobRiding> written_riding_;
  /// It has its place in the count of active mobs.
  bool is_counted_ = false;
};

/// Null unless the entity is a mob. A mob is final, so its exact type answers what a dynamic cast would, and a search
/// that passes over many dropped items does not walk their class trees.
inline Mob* as_mob(Entity* entity) {
  return entity && typeid(*entity) == typeid(Mob) ? static_cast<Mob*>(entity) : nullptr;
}

/// Null unless the object is a mob that still exists.
inline Mob* as_mob(ObjectHandle object) {
  return as_mob(object.obj_entity_table());
}

/// Runs the job that much later, if the mob still exists then.
void run_for_mob_after(const Mob& mob, double seconds, std::function<void(Mob&)> job);

}  // namespace terravox
