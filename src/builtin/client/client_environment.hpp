#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/common/command_registry.hpp"
#include "builtin/common/handler_list.hpp"
#include "builtin/common/scheduler.hpp"
#include "builtin/game.hpp"
#include "platform/players/client_hooks.hpp"

namespace terravox {

class Client;
class ClientEnvironment;
class Translator;

/// A "." command, which runs inside the client and needs no privileges.
struct ClientCommandDef {
  std::string command_syntax;
  std::string command_summary;
  std::function<CommandResult(ClientEnvironment&, std::string_view parameters)> command_fn;

  ModName origin_mod = unknown_mod;
};

/// What runs inside one player's client: the local commands and the death screen, and whatever client modules add
/// from their `add_client_start_handler`. It knows the server only through `client()`.
class ClientEnvironment : public ClientHooks {
 public:
  using Tick = HandlerList<void(double seconds)>;
  using OutgoingChat = HandlerList<bool(std::string_view line)>;
  using Death = HandlerList<void()>;
  using FormInput = HandlerList<bool(std::string_view form_name, const FormFields&)>;
  using InventoryKey = HandlerList<bool()>;
  using ServerMessage = HandlerList<void(std::string_view channel, const Value&)>;

  ClientEnvironment(Game& game, Client& client);
  ClientEnvironment(const ClientEnvironment&) = delete;
  ClientEnvironment& operator=(const ClientEnvironment&) = delete;

  Client& client() const { return client_; }
  Scheduler& scheduler() { return scheduler_; }

  /// Makes a client module live as long as this client.
  template <typename Module>
  Module& keep(std::shared_ptr<Module> module) {
    modules_.push_back(module);
    return *module;
  }

  const Translator& translator_for(std::string_view domain) const;
  std::string translate_client_text(std::string_view text) const;
  /// The same, escaped for form markup. `FormMarkup` escapes by itself and takes the plain translation.
  std::string translate_for_form(std::string_view text) const;

  void add_tick_callback(Tick::Handler callback);
  /// True keeps the line on the client, and ends the walk.
  void add_outgoing_chat_handler(OutgoingChat::Handler handler);
  void add_client_death_handler(Death::Handler handler);
  /// Gets the submissions of local forms. True ends the walk.
  void add_client_form_input_handler(FormInput::Handler handler);
  /// True says that the handler has shown a form in place of the inventory, and ends the walk.
  void add_inventory_key_handler(InventoryKey::Handler handler);
  void add_server_message_handler(ServerMessage::Handler handler);

  void define_chat_command(std::string_view name, ClientCommandDef definition);
  const NameMap<const ClientCommandDef*>& chat_command_registry() const { return commands_.by_name(); }
  void run_server_chat_command(std::string_view command, std::string_view parameters);

  void on_step(double seconds) override;
  bool on_outgoing_chat(std::string_view line) override;
  void on_death() override;
  bool on_inventory_key() override;
  void on_local_form_input(std::string_view form_name, const FormFields& fields) override;
  void on_server_message(std::string_view channel, const Value& message) override;

 private:
  bool dispatch_chat_line(std::string_view line);
  CommandResult run_local_command(std::string_view line);

  // First, so that a step with nothing due reads only the environment's first 64 bytes.
  ModRoster& mods_;
  Tick tick_callbacks_;
  Scheduler scheduler_;
  Tongulib& tongulib_;
  Client& client_;
  std::vector<std::shared_ptr<void>> modules_;
  CommandRegistry<ClientCommandDef> commands_;

  OutgoingChat outgoing_chat_handlers_;
  Death death_handlers_;
  FormInput form_input_handlers_;
  InventoryKey inventory_key_handlers_;
  ServerMessage server_message_handlers_;
};

}  // namespace terravox
