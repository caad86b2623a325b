/*
 * Turns the platform's calls into walks over the game's handler lists, or passes them to the
 * accounts and the operations. The hooks object keeps nothing but a reference to the game and
 * looks up the service it needs on each call. Where handlers give a result, the walk mode chosen
 * here decides whether the first true answer ends the walk or all handlers still run. With an
 * empty list those walks give false, or no text.
 */
#include "builtin/core_hooks.hpp"

#include "builtin/client/client_environment.hpp"
#include "builtin/common/handler_walk.hpp"
#include "builtin/common/startup.hpp"
#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/entities/dropped_item.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/operations.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

class CoreHooks final : public GameHooks {
 public:
  // Only binds the reference. The services behind it are first touched when a hook is called, so
  // they must exist by then.
  explicit CoreHooks(Game& game) : game_(game) {}

  void on_step(double seconds) override { run_handler_list(game_.mods, game_.handlers.tick_callbacks, seconds); }

  void on_checkpoint() override { run_handler_list(game_.mods, game_.handlers.checkpoint_handlers); }

  void on_shutdown() override { run_handler_list(game_.mods, game_.handlers.shutdown_handlers); }

  void on_shutdown_saved() override { run_handler_list(game_.mods, game_.handlers.shutdown_saved_handlers); }

  void on_map_generated(const NodeArea& chunk) override {
    run_handler_list(game_.mods, game_.handlers.map_generated_handlers, chunk);
  }

  void on_metadata_wanted(NodePos pos) override {
    run_handler_list(game_.mods, game_.handlers.metadata_wanted_handlers, pos);
  }

  std::optional<std::string> account_hash(std::string_view name) override { return game_.accounts.account_hash(name); }

  void create_account(std::string_view name, std::string_view password_hash) override {
    game_.accounts.create_account(name, password_hash);
  }

  bool has_privilege(std::string_view name, std::string_view privilege) override {
    return game_.accounts.player_has_privileges(name, privilege);
  }

  std::optional<std::string> on_pre_join(std::string_view name) override {
    // The first handler that gives a text ends the walk, and that text is the answer. Even an
    // empty text counts, since an optional is true as soon as it holds something.
    return run_handler_list(game_.mods, game_.handlers.pre_join_handlers, WalkMode::until_true, name);
  }

  std::unique_ptr<ClientHooks> make_client_hooks(Client& client) override {
    // Stays null until the "client" hook below fills it. The hook runs before start_environment
    // returns, so the dereference after it is valid; a kind that selected another hook would leave
    // the pointer null.
    std::unique_ptr<ClientEnvironment> environment;
    start_environment("client", {.client = [&] { environment = std::make_unique<ClientEnvironment>(game_, client); }});
    // The handlers get the finished environment before the platform does. Returning it only hands
    // over ownership: the object keeps its address.
    run_handler_list(game_.mods, game_.handlers.client_start_handlers, *environment);
    return environment;
  }

  void on_new_player(PlayerHandle player) override {
    run_handler_list(game_.mods, game_.handlers.new_player_handlers, player);
  }

  void on_join(PlayerHandle player) override {
    run_handler_list(game_.mods, game_.handlers.player_join_handlers, player);
  }

  void on_leave(PlayerHandle player) override {
    run_handler_list(game_.mods, game_.handlers.player_leave_handlers, player);
  }

  void on_death(PlayerHandle player) override {
    run_handler_list(game_.mods, game_.handlers.player_death_handlers, player);
  }

  bool on_respawn(PlayerHandle player) override {
    // Every handler runs even after one has answered true. The answers false, true, false give
    // true, since a later false does not replace a true one.
    return run_handler_list(game_.mods, game_.handlers.player_respawn_handlers, WalkMode::any_true, player);
  }

  int on_health_change(PlayerHandle player, int change, const HealthChangeReason& reason) override {
    // Not a plain walk: the handlers' own method works out the resulting change from the proposed
    // one.
    return game_.handlers.apply_hp_change_handlers(player, change, reason);
  }

  void on_player_event(PlayerHandle player, PlayerEvent event) override {
    // The combined answer is dropped; the mode matters only because it lets all handlers see the
    // event.
    run_handler_list(game_.mods, game_.handlers.player_event_handlers, WalkMode::any_true, player, event);
  }

  bool on_player_punch(PlayerHandle player, const Punch& punch) override {
    return run_handler_list(game_.mods, game_.handlers.player_punch_handlers, WalkMode::any_true, player, punch);
  }

  void on_cheat(PlayerHandle player, std::string_view kind) override {
    run_handler_list(game_.mods, game_.handlers.cheat_handlers, player, kind);
  }

  void dig_unregistered_node(NodePos pos, PlayerHandle digger) override {
    // The node is read at the moment of digging, so the default dig works on what the map holds
    // now.
    game_.operations.dig_node_default(pos, game_.map.read_node(pos), digger);
  }

  bool on_chat_message(std::string_view name, std::string_view message) override {
    // A handler that answers true keeps the message from the handlers after it, so their order in
    // the list matters.
    return run_handler_list(game_.mods, game_.handlers.chat_message_handlers, WalkMode::until_true, name, message);
  }

  void on_form_input(PlayerHandle player, std::string_view form_name, const FormFields& fields) override {
    // The first handler that answers true ends the walk, so handlers should answer false for forms
    // that are not theirs. The platform learns nothing of the outcome.
    run_handler_list(game_.mods, game_.handlers.form_input_handlers, WalkMode::until_true, player, form_name, fields);
  }

  void on_client_message(PlayerHandle player, std::string_view channel, const Value& message) override {
    run_handler_list(game_.mods, game_.handlers.client_message_handlers, player, channel, message);
  }

  ItemPile on_craft(ItemPile result, PlayerHandle player, std::span<const ItemPile> old_grid,
                    InventoryHandle inventory) override {
    // The pile is moved in, and what the handlers make of it is the answer. The player, the old
    // grid and the inventory travel along as one context.
    return game_.handlers.apply_craft_handlers(std::move(result), {player, old_grid, std::move(inventory)});
  }

  ItemPile on_craft_preview(ItemPile result, PlayerHandle player, std::span<const ItemPile> grid,
                            InventoryHandle inventory) override {
    return game_.handlers.apply_craft_preview_handlers(std::move(result), {player, grid, std::move(inventory)});
  }

  bool creative_for(std::string_view name) override { return game_.operations.creative_for(name); }

  ObjectHandle make_item_entity(Vec3 position, const ItemPile& pile) override {
    // The qualification is needed: inside the class the plain name would find this method, which
    // hides the free function.
    return terravox::make_item_entity(game_, position, pile);
  }

 private:
  Game& game_;
};

}  // namespace

std::unique_ptr<GameHooks> make_core_hooks(Game& game) {
  return std::make_unique<CoreHooks>(game);
}

}  // namespace terravox
