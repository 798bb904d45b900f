// Fills the client records' ports from the out-game settings asset and the location
// allowance at start-up.
#pragma once

#include <functional>
#include <memory>

#include "data/client/client_ports.h"

namespace Corvel::App {

struct Settings_Outgame;

// The league settings' default fold flag of the out-game settings; false while no asset is
// loaded. source gives the asset (Settings_Outgame::Instance() unless given).
class OutgameLeagueFoldSettings final : public Data::ILeagueFoldSettings {
 public:
  explicit OutgameLeagueFoldSettings(
      std::function<std::shared_ptr<Settings_Outgame>()> source = {});
  bool DefaultFoldValue() override;

 private:
  std::function<std::shared_ptr<Settings_Outgame>()> source_;
};

// Fills the client records' ports: the out-game settings' default fold flag and league group
// order, and the location allowance's contents test.
void RegisterClientDataPorts();

}  // namespace Corvel::App
