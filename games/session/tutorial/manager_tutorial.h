// Runs scripted tutorials: the rows of one tutorial index in the tutorial table become command
// objects, the tutorial window opens over the current screen, and the commands run strictly one
// after another, one step per frame, until the last has finished or the player skips. The
// window then closes and the starter's end callback learns whether it was a skip.
//
//   Manager_Tutorial::Instance()->StartTutorial(index, [](bool isSkip) { ... });
//
// The manager keeps its state in memory only; what a finished tutorial changes elsewhere is the
// end callback's work. Commands, callbacks and the window may tear the tutorial (or the manager)
// down from inside; the per-frame step notices and stops.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/content_tables.h"
#include "foundation/core/singleton_mono.h"
#include "games/session/tutorial/window_ui_tutorial.h"

namespace Corvel::Data {

class Base_Command;

class Manager_Tutorial : public ::Util::Runtime::SceneSingletonMono<Manager_Tutorial>,
                         public Window_UI_Tutorial::IListener {
 public:
  using CommandFactory = std::function<std::shared_ptr<Base_Command>()>;
  using CompleteCallback = std::function<void(bool isSkip)>;

  // False (the callback told false) while another tutorial runs or when the index has no
  // rows or no row makes a command.
  bool StartTutorial(int32_t tutorialIndex, CompleteCallback onComplete);
  bool IsProgressing() const;
  // Drops the running tutorial: no end callback, no analytics.
  void EndTutorial();
  void OnSkip() override;

  const std::vector<std::shared_ptr<Base_Command>>& TutorialCommandList() const {
    return _tutorialCommandList;
  }
  Window_UI_Tutorial* TutorialWindow() const { return _tutorialWindow.Get(); }
  int32_t CurrentTutorialIndex() const { return _currentTutorialIndex; }
  int32_t CurrentCommandIndex() const { return _currentCommandIndex; }
  const std::shared_ptr<Base_Command>& CurrentCommand() const { return _currentCommand; }

  // Registers a command class under its name in lower case; a second registration replaces.
  void Register(const std::string& className, CommandFactory factory);
  // The registered names: the tutorial commands in their fixed listing order (the
  // general and lobby commands, then the in-game ones), any other name after them in the
  // order registered.
  std::vector<std::string> RegisteredNames() const;

  std::shared_ptr<Base_Command> CreateCommand(const std::string& name,
                                              const std::string& commandValue,
                                              const Data_Tutorial& row, Window_UI_Tutorial* window);

 protected:
  void AwakeInternal() override;
  void Update() override;

 private:
  void CreateTutorialCommand(const std::vector<std::shared_ptr<Data_Tutorial>>& rows,
                             Window_UI_Tutorial* window);
  bool CheckCondition(const Data_Tutorial* row) const;
  void OnHandleCommandEnd(const Data_Tutorial* row);
  void OnCompleteTutorial(bool isSkip);
  void ResetManager();
  void ResetCommands();
  static void SendEvent(const std::string& stepName);
  static std::string StartEventName(int32_t tutorialIndex);

  std::map<std::string, CommandFactory> _commandCreator;
  std::vector<std::string> _registrationOrder;
  std::vector<std::shared_ptr<Base_Command>> _tutorialCommandList;
  eng::ObjPtr<Window_UI_Tutorial> _tutorialWindow;
  int32_t _currentTutorialIndex = 0;
  int32_t _currentCommandIndex = 0;
  std::shared_ptr<Base_Command> _currentCommand;
  CompleteCallback _onComplete;
  // Changes whenever the running tutorial is torn down, so a step that called out can tell.
  uint64_t _generation = 0;
};

}  // namespace Corvel::Data
