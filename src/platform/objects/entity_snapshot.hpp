#pragma once

#include <exception>
#include <string>

#include "platform/server/mod_roster.hpp"
#include "support/records/saved_fields.hpp"

namespace terravox {

/// What the writers of the entities' texts write into while a checkpoint takes them: one for each thread that takes a
/// share of them, kept from one entity to the next and from one checkpoint to the next, so that its texts grow once.
/// Each begins a cache line, so that two threads never write to the same one.
struct alignas(64) StaticDataRoom {
  std::string text;
  RecordWriter record;
  /// For a writer's own use within one call.
  std::string scratch;
};

/// An entity's writer that threw while its share was taken, on whatever thread: the error comes out on the step's
/// own, as the error of the entity's mod.
struct EntityWriteFailure {
  ModName mod;
  std::exception_ptr error;

  /// Makes the mod the running one, as if its code had thrown right there, and throws the error again.
  [[noreturn]] void raise(ModRoster& mods) const {
    mods.set_running_mod(mod);
    std::rethrow_exception(error);
  }
};

}  // namespace terravox
