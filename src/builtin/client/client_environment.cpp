#include "builtin/client/client_environment.hpp"

#include "builtin/client/death_screen.hpp"
#include "builtin/client/local_commands.hpp"
#include "builtin/common/command_help.hpp"
#include "builtin/common/handler_walk.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/players/client.hpp"
#include "platform/server/settings.hpp"
#include "support/text/text.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {
namespace {

constexpr char local_command_prefix = '.';
/// Lets a chat line begin with a dot.
constexpr std::string_view plain_chat_prefix = "..";

/// The part of a command line that may be shown in the chat window.
std::string_view without_password(std::string_view line) {
  const std::string_view command = TextScanner(line).take_word();
  const std::string_view name = command.substr(1);
  const bool holds_password = name == "setpassword" || (name == "set" && text_contains(line, default_password_setting));
  return holds_password ? command : line;
}

}  // namespace

ClientEnvironment::ClientEnvironment(Game& game, Client& client)
    : mods_(game.mods), scheduler_(game.mods), tongulib_(game.tongulib), client_(client) {
  const auto help = [this](ClientEnvironment&, std::string_view topic) {
    return command_help(commands_, local_command_prefix, topic, [](const ClientCommandDef&) { return true; });
  };
  define_chat_command("help", {help_syntax, translate_client_text(help_summary), help});
  add_outgoing_chat_handler([this](std::string_view line) { return dispatch_chat_line(line); });
  define_local_commands(*this);
  define_death_screen(*this);
}

const Translator& ClientEnvironment::translator_for(std::string_view domain) const {
  return tongulib_.translator_for(domain);
}

std::string ClientEnvironment::translate_client_text(std::string_view text) const {
  return tongulib_.Sl()(text);
}

std::string ClientEnvironment::translate_for_form(std::string_view text) const {
  return escape_form_text(translate_client_text(text));
}

// A client starts long after the mods have loaded, so what it registers belongs to the mod that is running.

void ClientEnvironment::add_tick_callback(Tick::Handler callback) {
  tick_callbacks_.append(std::move(callback), mods_.running_mod());
}

void ClientEnvironment::add_outgoing_chat_handler(OutgoingChat::Handler handler) {
  outgoing_chat_handlers_.append(std::move(handler), mods_.running_mod());
}

void ClientEnvironment::add_client_death_handler(Death::Handler handler) {
  death_handlers_.append(std::move(handler), mods_.running_mod());
}

void ClientEnvironment::add_client_form_input_handler(FormInput::Handler handler) {
  form_input_handlers_.append(std::move(handler), mods_.running_mod());
}

void ClientEnvironment::add_inventory_key_handler(InventoryKey::Handler handler) {
  inventory_key_handlers_.append(std::move(handler), mods_.running_mod());
}

void ClientEnvironment::add_server_message_handler(ServerMessage::Handler handler) {
  server_message_handlers_.append(std::move(handler), mods_.running_mod());
}

void ClientEnvironment::define_chat_command(std::string_view name, ClientCommandDef definition) {
  commands_.define(name, std::move(definition), mods_.running_mod());
}

void ClientEnvironment::run_server_chat_command(std::string_view command, std::string_view parameters) {
  client_.send_chat_line(fmt::format("/{} {}", command, parameters));
}

// Every client steps in every step and most have nothing due, so the delayed calls run ahead of the tick callbacks
// without a walk of their own: reading the walk's list and each entry's count had cost each player a wait on memory.
void ClientEnvironment::on_step(double seconds) {
  // As in any walk, the callbacks that are added meanwhile wait for the next step.
  const std::size_t callbacks = tick_callbacks_.size();
  scheduler_.step(seconds);
  run_first_handlers(mods_, tick_callbacks_, callbacks, seconds);
}

bool ClientEnvironment::on_outgoing_chat(std::string_view line) {
  return run_handler_list(mods_, outgoing_chat_handlers_, WalkMode::until_true, line);
}

void ClientEnvironment::on_death() {
  run_handler_list(mods_, death_handlers_);
}

bool ClientEnvironment::on_inventory_key() {
  return run_handler_list(mods_, inventory_key_handlers_, WalkMode::until_true);
}

void ClientEnvironment::on_local_form_input(std::string_view form_name, const FormFields& fields) {
  run_handler_list(mods_, form_input_handlers_, WalkMode::until_true, form_name, fields);
}

void ClientEnvironment::on_server_message(std::string_view channel, const Value& message) {
  run_handler_list(mods_, server_message_handlers_, channel, message);
}

bool ClientEnvironment::dispatch_chat_line(std::string_view line) {
  if (line.starts_with(plain_chat_prefix)) return false;

  const bool is_local = line.starts_with(local_command_prefix);
  if (is_local || line.starts_with('/')) {
    client_.show_chat_line(translate_client_text("issued command: ").append(without_password(line)));
  }
  if (!is_local) return false;

  const CommandResult result = run_local_command(line.substr(1));
  if (result.message) client_.show_chat_line(*result.message);
  return true;
}

CommandResult ClientEnvironment::run_local_command(std::string_view line) {
  TextScanner scanner(line);
  const std::string_view name = scanner.take_word();
  if (name.empty()) return CommandResult::failure(translate_client_text("-!- Empty command"));

  const ClientCommandDef* command = commands_.find(name);
  if (!command) return fail_with("{}{}", translate_client_text("-!- Invalid command: "), name);

  mods_.set_running_mod(command->origin_mod);
  return command->command_fn(*this, scanner.rest());
}

}  // namespace terravox
