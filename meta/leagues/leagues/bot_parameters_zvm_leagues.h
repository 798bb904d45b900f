// The bot strength a league hands to a game: the interface a game's bot parameters implement,
// and the data asset that holds one parameters record; and a whole bot as a game may define it
// (its id, its avatar and its parameters), with the data asset that holds one.
#pragma once

#include <cstdint>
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

// One bot as a game defines it.
class ZVMILeaguesBotDefinition {
 public:
  virtual ~ZVMILeaguesBotDefinition() = default;
  virtual int32_t GetUniqueId() const = 0;
  // The avatar sprite's name.
  virtual std::string GetAvatar() const = 0;
  virtual std::shared_ptr<ZVMILeaguesBotParameters> GetBotParameters() const = 0;
};

class Object_ZVM_Leagues_Bot_Definition_Scriptable {
 public:
  virtual ~Object_ZVM_Leagues_Bot_Definition_Scriptable() = default;
  virtual std::shared_ptr<ZVMILeaguesBotDefinition> GetBotDefinition() const = 0;
};

}  // namespace ZVM::Leagues
