// The bot strength a league hands to a game: the interface a game's bot parameters implement,
// and the data asset that holds one parameters record.
#pragma once

#include <memory>
#include <string>

namespace ZVM::Leagues {

class ZVMILeaguesBotParameters {
 public:
  virtual ~ZVMILeaguesBotParameters() = default;
};

class Object_ZVM_Leagues_Bot_Parameters_Scriptable {
 public:
  virtual ~Object_ZVM_Leagues_Bot_Parameters_Scriptable() = default;
  // The parameters record the asset holds; none for an asset that holds none.
  virtual std::shared_ptr<ZVMILeaguesBotParameters> GetBotParameters() const = 0;
  // The asset's name, as the debug log shows it.
  std::string name;
};

}  // namespace ZVM::Leagues
