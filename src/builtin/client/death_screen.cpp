/*
 * Announces a player's death in the chat and in a form, and asks for the respawn once that form
 * sends input. Both handlers keep a reference to the environment, so it has to outlive them. The
 * form's name links the two: the input handler recognizes its own form by it.
 */
#include "builtin/client/death_screen.hpp"

#include "builtin/client/client_environment.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/players/client.hpp"

namespace terravox {
namespace {

constexpr std::string_view death_form_name = "bultin:death";

void show_death_screen(ClientEnvironment& environment) {
  environment.client().show_chat_line(environment.translate_for_form("You died."));

  FormMarkup form;
  form.form_size(11, 5.5)
      .form_bg_color("#320000b4", true)
      .form_label({5, 2}, environment.translate_client_text("You died."))
      .form_exit_button({3.5, 3, 4, 0.5}, "btn_respawn", environment.translate_client_text("Respawn"));
  environment.client().show_local_form(death_form_name, form);
}

}  // namespace

void define_death_screen(ClientEnvironment& environment) {
  environment.add_client_death_handler([&environment] { show_death_screen(environment); });
  environment.add_client_form_input_handler([&environment](std::string_view form_name, const FormFields&) {
    if (form_name != death_form_name) return false;

    // The fields go unread, so the button and any other input from this form lead to the same
    // request.
    environment.client().request_respawn();
    return true;
  });
}

}  // namespace terravox
