#pragma once

#include "mods/player/inventory/survival/survival_form.hpp"
#include "platform/forms/form_fields.hpp"

namespace terravox {

class BundleClient;
class ClientPageDeck;

/// The survival page inside a client. It sends only button presses, so it leaves the craft grid as it is.
class ClientSurvivalPage {
 public:
  explicit ClientSurvivalPage(BundleClient& client);
  ClientSurvivalPage(const ClientSurvivalPage&) = delete;
  ClientSurvivalPage& operator=(const ClientSurvivalPage&) = delete;

 private:
  FormMarkup build_form() const;
  void receive_fields(const FormFields& fields) const;

  BundleClient& client_;
  ClientPageDeck& pages_;
  SurvivalLayout layout_;
};

}  // namespace terravox
