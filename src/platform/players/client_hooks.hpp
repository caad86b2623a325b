#pragma once

#include <string_view>

#include "platform/forms/form_fields.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// How a client calls the script environment that runs inside it. The core layer implements it.
class ClientHooks {
 public:
  virtual ~ClientHooks() = default;

  virtual void on_step(double seconds) = 0;
  /// True keeps the line on the client.
  virtual bool on_outgoing_chat(std::string_view line) = 0;
  virtual void on_death() = 0;
  /// True when the environment has shown a form of its own in place of the server's inventory form.
  virtual bool on_inventory_key() = 0;
  virtual void on_local_form_input(std::string_view form_name, const FormFields& fields) = 0;
  virtual void on_server_message(std::string_view channel, const Value& message) = 0;
};

}  // namespace terravox
