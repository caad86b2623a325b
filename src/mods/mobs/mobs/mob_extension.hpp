#pragma once

#include <memory>

#include "support/records/saved_fields.hpp"

namespace terravox {

/// State that only one kind of creature has. It is saved in the same record as the framework's own fields.
class MobExtension {
 public:
  virtual ~MobExtension() = default;

  virtual void save(RecordWriter& record) const = 0;
  virtual void load(const Value& record) = 0;
};

/// Holds a plain struct that lists its `saved_fields`.
template <HasSavedFields State>
class MobExtensionOf final : public MobExtension {
 public:
  void save(RecordWriter& record) const override { record.write_fields(state); }
  void load(const Value& record) override { RecordReader::read_fields(record, state); }

  State state;
};

/// For a definition, `.make_extension = make_mob_extension<Tack>`; its handlers then use `mob.extension<Tack>()`.
template <HasSavedFields State>
std::unique_ptr<MobExtension> make_mob_extension() {
  return std::make_unique<MobExtensionOf<State>>();
}

}  // namespace terravox
