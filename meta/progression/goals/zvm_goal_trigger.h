// The game events that goals and their stats are evaluated on: a game dealt, a game won, a
// game lost (both game-over events). Plain objects; a stat recognises one by its type.
#pragma once

#include <string>

namespace ZVM::Goals {

class Trigger_ZVM_Goal {
 public:
  virtual ~Trigger_ZVM_Goal() = default;
  virtual std::string GetDebugDescription() const = 0;
};

class Dealt_ZVM_Goal_Trigger_Game : public Trigger_ZVM_Goal {
 public:
  std::string GetDebugDescription() const override { return "Game Dealt"; }
};

class Over_ZVM_Goal_Trigger_Game : public Trigger_ZVM_Goal {};

class Won_ZVM_Goal_Trigger_Game : public Over_ZVM_Goal_Trigger_Game {
 public:
  std::string GetDebugDescription() const override { return "Game Won"; }
};

class Lost_ZVM_Goal_Trigger_Game : public Over_ZVM_Goal_Trigger_Game {
 public:
  std::string GetDebugDescription() const override { return "Game Lost"; }
};

template <class T>
bool IsTrigger(const Trigger_ZVM_Goal* trigger) {
  return dynamic_cast<const T*>(trigger) != nullptr;
}

}  // namespace ZVM::Goals
