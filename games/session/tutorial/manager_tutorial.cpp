/*
 * Runs one tutorial at a time from table rows. Registration fills a map from lower-case names to
 * factories; starting a tutorial opens its window and turns the rows into a list of commands, and
 * Update then takes them through condition, start, polling and end, one after the other. Commands
 * and callbacks may end the tutorial, start another or destroy the manager from inside a call. A
 * generation counter, raised at each reset, lets Update notice this and stop before it touches the
 * state of a different run.
 */
#include "games/session/tutorial/manager_tutorial.h"

#include <algorithm>
#include <cctype>

#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/checker_condition.h"
#include "games/session/tutorial/in_game_commands.h"
#include "games/session/tutorial/lobby_commands.h"
#include "games/session/tutorial/tutorial_commands.h"
#include "services/manager_analytics.h"
#include "services/plugins_provider.h"

namespace Corvel::Data {

namespace manager_tutorial {
// Used on both sides of each name comparison, so "SetDim" in a row and "setdim" as a key meet. The
// cast to unsigned char keeps std::tolower defined for non-ASCII bytes.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Keeps empty parts and trims nothing: "a,,b" gives "a", "" and "b". Empty text gives one empty
// part, so the result is never an empty list.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}
// The order the command names are listed in, whichever library registers them and when.
constexpr const char* kListingOrder[] = {"CreateText",
                                         "Text_Destroy",
                                         "Button_Set_Skip",
                                         "SetText",
                                         "Text_Set_Common",
                                         "SetDim",
                                         "Disabler_Add",
                                         "Disabler_Remove",
                                         "TimeScale",
                                         "Tab_Change_Lobby",
                                         "Tab_Change_League",
                                         "Object_Create_Game",
                                         "Object_Destory_Game",
                                         "Focus1",
                                         "FocusObject1",
                                         "FocusObjectRound1",
                                         "Focus2",
                                         "FocusObject2",
                                         "FocusObjectRound2",
                                         "Focus3",
                                         "ClearFocus",
                                         "AddUI",
                                         "StopSound",
                                         "WaitForSeconds",
                                         "WaitForSeconds_Real_Time",
                                         "UI_Wait_Close",
                                         "Touched_Wait_For",
                                         "Focus_Wait_Touch",
                                         "Cursor_Wait_Touch",
                                         "Text_Set_Toast",
                                         "Activity_Run",
                                         "Initialize_Wait_For_Mission",
                                         "Scroll_Mission_Tab",
                                         "Complete_Mission",
                                         "Banner_Create_League",
                                         "Group_Find_League",
                                         "CreateRozedFocus",
                                         "CreateRozedBall",
                                         "Focus_Create_Tile",
                                         "SetCursor",
                                         "Event_Wait_Game",
                                         "CallRozedGameBoard",
                                         "Ball_Call_Choice",
                                         "Ball_Focus_Choice",
                                         "Card_Create_Move",
                                         "Event_Wait_Game_New",
                                         "Stock_Create_Turn",
                                         "Button_Create",
                                         "Deck_Create_Focus",
                                         "BubbleOutline",
                                         "WaitBubbleShoot",
                                         "WaitBubbleChange",
                                         "WaitBubbleGameEnd"};

// A name's place in the listing; names it does not hold come after all of them.
std::size_t ListingIndex(const std::string& lowerName) {
  std::size_t index = 0;
  for (const char* name : kListingOrder) {
    // The argument must already be in lower case, as only the list's entries are lowered here:
    // "createtext" gives 0 and "text_destroy" gives 1. Unlisted names all get the list's length as
    // their common place.
    if (Lower(name) == lowerName) return index;
    ++index;
  }
  return index;
}
}  // namespace manager_tutorial

// Has to run before the first tutorial starts, since commands are found only through what is
// registered here.
void Manager_Tutorial::AwakeInternal() {
  Tutorial::RegisterGeneralCommands(*this);
  Tutorial::RegisterLobbyCommands(*this);
  Tutorial::RegisterSolitaireCommands(*this);
  Tutorial::RegisterRozedCommands(*this);
  Tutorial::RegisterBubbleCommands(*this);
}

void Manager_Tutorial::Register(const std::string& className, CommandFactory factory) {
  std::string key = manager_tutorial::Lower(className);
  // A name registered again, in whatever case, gets the new factory below but keeps its first
  // place and spelling in the listing.
  if (!_commandCreator.contains(key)) {
    // Listed names keep the listing's order; others follow in the order they came.
    const std::size_t place = manager_tutorial::ListingIndex(key);
    // Finds the first name with a greater place: with SetText (3) and SetDim (5) present,
    // Text_Set_Common (4) goes in front of SetDim. The comparison is strict, so an unlisted name
    // finds none greater and goes to the end, behind earlier unlisted ones.
    auto at = std::find_if(
        _registrationOrder.begin(), _registrationOrder.end(), [place](const std::string& name) {
          return manager_tutorial::ListingIndex(manager_tutorial::Lower(name)) > place;
        });
    _registrationOrder.insert(at, className);
  }
  _commandCreator[std::move(key)] = std::move(factory);
}

std::vector<std::string> Manager_Tutorial::RegisteredNames() const {
  return _registrationOrder;
}

// Both parts are needed: when the window is destroyed from outside, the command list stays filled,
// yet such a tutorial no longer counts as running and a new one may start.
bool Manager_Tutorial::IsProgressing() const {
  return !_tutorialCommandList.empty() && _tutorialWindow;
}

// A failed start calls the callback with false, and so does a tutorial played to its end; true
// means it was skipped. Only the return value tells a caller that the start itself failed.
bool Manager_Tutorial::StartTutorial(int32_t tutorialIndex, CompleteCallback onComplete) {
  if (IsProgressing()) {
    eng::Log::Error(
        rt::Format("start tutorial failed, tutorial is progressing ({0})", tutorialIndex));
    if (onComplete) onComplete(false);
    return false;
  }
  const std::vector<std::shared_ptr<Data_Tutorial>>* rows = nullptr;
  if (auto& tables = Manager_Table_Data::Instance(); tables.Container_Tutorial_Data()) {
    rows = tables.Container_Tutorial_Data()->GetDataList(tutorialIndex);
  }
  if (!rows || rows->empty()) {
    eng::Log::Error(
        rt::Format("start tutorial failed, not exist data tutorial index ({0})", tutorialIndex));
    if (onComplete) onComplete(false);
    return false;
  }
  // A copy of the list, which also shares ownership of the records, so a change to the table while
  // the window opens does not pull the rows away.
  const std::vector<std::shared_ptr<Data_Tutorial>> tutorial = *rows;
  // Clears what is left of a tutorial whose window went without a proper end. It must come before
  // the index is set, because it puts the index back to 0.
  ResetManager();
  _currentTutorialIndex = tutorialIndex;
  Window_UI_Tutorial* window = nullptr;
  if (UIManager* ui = UIManager::Instance()) {
    const std::string guid =
        ResourcesLoader::Instance()->GetPathToGUID(Window_UI_Tutorial::PrefabPath);
    window = ui->Add<Window_UI_Tutorial>(guid, eUILayer::BASE, nullptr);
  }
  _tutorialWindow = eng::ObjPtr<Window_UI_Tutorial>(window);
  if (window) window->Open(this);
  // Without a window this logs an error and adds nothing, so that case ends in the empty-list
  // branch below.
  CreateTutorialCommand(tutorial, window);
  if (_tutorialCommandList.empty()) {
    // Nothing would ever end such a tutorial: it fails as one without rows does.
    eng::Log::Error(
        rt::Format("start tutorial failed, no command of tutorial index ({0})", tutorialIndex));
    ResetManager();
    if (onComplete) onComplete(false);
    return false;
  }
  // Stored only once the start has succeeded; the failure paths above call the callback directly.
  _onComplete = std::move(onComplete);
  SendEvent(StartEventName(tutorialIndex));
  eng::Log::Info(rt::Format("Start Tutorial ({0})", tutorialIndex));
  return true;
}

std::string Manager_Tutorial::StartEventName(int32_t tutorialIndex) {
  switch (tutorialIndex) {
    case 1:
      return "first_tutorialgame_start";
    case 2:
      return "enter_game_guide_start1";
    case 3:
      return "enter_game_guide_start2";
    default:
      return "enter_game_guide_start";
  }
}

void Manager_Tutorial::CreateTutorialCommand(
    const std::vector<std::shared_ptr<Data_Tutorial>>& rows, Window_UI_Tutorial* window) {
  if (!window) {
    eng::Log::Error("tutorial window is null");
    return;
  }
  // A null row or one with an unknown command is left out and the rest are kept: five rows with
  // one unknown name give four commands.
  for (const auto& record : rows) {
    if (!record) continue;
    const Data_Tutorial& row = *record;
    if (auto command = CreateCommand(row.Command, row.CommandValue, row, window)) {
      _tutorialCommandList.push_back(std::move(command));
    }
  }
}

std::shared_ptr<Base_Command> Manager_Tutorial::CreateCommand(const std::string& name,
                                                              const std::string& commandValue,
                                                              const Data_Tutorial& row,
                                                              Window_UI_Tutorial* window) {
  const std::string key = manager_tutorial::Lower(name);
  auto it = _commandCreator.find(key);
  // A name registered with an empty factory counts as not found.
  if (it == _commandCreator.end() || !it->second) {
    eng::Log::Error("create command failed, not found name of command(" + key + ")");
    return nullptr;
  }
  std::shared_ptr<Base_Command> command = it->second();
  // Runs before the command joins the list, so it has its window, value and row by the time Update
  // asks for its condition or starts it.
  if (command) command->Init(window, commandValue, &row);
  return command;
}

void Manager_Tutorial::Update() {
  if (_tutorialCommandList.empty() || !_tutorialWindow) return;
  // The end of the list is noticed one update after the last command ended, or after the last row
  // was passed over. It counts as completion, not as a skip.
  if (_currentCommandIndex >= static_cast<int32_t>(_tutorialCommandList.size())) {
    OnCompleteTutorial(false);
    return;
  }
  // The handle notices that the manager was destroyed, the generation that it was reset, even if a
  // new tutorial has started since. The handle is tested first because _generation is a member of
  // the manager.
  const eng::ObjPtr<Manager_Tutorial> self(this);
  const uint64_t generation = _generation;
  const auto stillRunning = [&] { return self && _generation == generation; };
  if (!_currentCommand) {
    std::shared_ptr<Base_Command> next =
        _tutorialCommandList[static_cast<std::size_t>(_currentCommandIndex)];
    // A row whose condition is not met is passed over for good: it is not asked again, and the
    // next row gets its turn in the next update.
    if (!CheckCondition(next->GetData_Tutorial())) {
      ++_currentCommandIndex;
      return;
    }
    _currentCommand = next;
    next->Start();
    if (!stillRunning()) return;
  }
  // Held here: the command may end the tutorial from inside its own calls.
  const std::shared_ptr<Base_Command> current = _currentCommand;
  if (!current) return;
  // A refused row ends its command at once.
  if (!current->IsRefused()) current->Update();
  if (!stillRunning() || _currentCommand != current) return;
  if (!current->IsRefused() && !current->IsEnd()) return;
  // Tested again because IsEnd is a call into the command as well. Going on after a reset would
  // send this row's event and move the index of a tutorial that is no longer this one.
  if (!stillRunning() || _currentCommand != current) return;
  // Sent before End, so the event goes out even when End itself brings the tutorial to a stop.
  OnHandleCommandEnd(current->GetData_Tutorial());
  current->End();
  if (!stillRunning() || _currentCommand != current) return;
  // Reached only when End left the tutorial as it was. After a reset both members already have
  // their starting values, and raising the index would skip the first command of a new run.
  _currentCommand.reset();
  ++_currentCommandIndex;
}

// A row without a condition passes. The value is split first, so "1,5" reaches the checker as "1"
// and "5".
bool Manager_Tutorial::CheckCondition(const Data_Tutorial* row) const {
  if (!row || row->Condition.empty()) return true;
  return ConditionCheck::Checker_Condition::Instance().MeetCondition(
      row->Condition, manager_tutorial::SplitAtCommas(row->ConditionValue));
}

void Manager_Tutorial::OnHandleCommandEnd(const Data_Tutorial* row) {
  if (row && !row->EventLog.empty()) SendEvent(row->EventLog);
}

void Manager_Tutorial::OnSkip() {
  OnCompleteTutorial(true);
}

void Manager_Tutorial::OnCompleteTutorial(bool isSkip) {
  if (isSkip) SendEvent("first_tutorialgame_skip");
  if (_currentTutorialIndex == 201 || _currentTutorialIndex == 2) SendEvent("enter_game_guide_end");
  eng::Log::Info(rt::Format("Complete Tutorial ({0}) isSKip ({1})", _currentTutorialIndex, isSkip));
  // The order matters: the events and the log above need the index, and ResetCommands needs the
  // command list, and ResetManager clears both.
  ResetCommands();
  ResetManager();
  // Taken out first: the callback may start the next tutorial or destroy the manager.
  CompleteCallback onComplete = std::exchange(_onComplete, {});
  if (onComplete) onComplete(isSkip);
}

// Stops the tutorial without sending an event or calling the completion callback, unlike
// OnCompleteTutorial.
void Manager_Tutorial::EndTutorial() {
  ResetCommands();
  ResetManager();
}

void Manager_Tutorial::ResetCommands() {
  // A copy: a command's Reset may reach the manager.
  const std::vector<std::shared_ptr<Base_Command>> commands = _tutorialCommandList;
  for (const auto& command : commands) command->Reset();
}

void Manager_Tutorial::ResetManager() {
  // Raised before anything else, so an Update further up the call stack sees that its run is over.
  ++_generation;
  // Taken out of the member first and removed from the UI last: if closing the window calls back
  // into the manager, it already finds it idle with an empty command list.
  const eng::ObjPtr<Window_UI_Tutorial> window = std::exchange(_tutorialWindow, {});
  _tutorialCommandList.clear();
  _currentCommand.reset();
  _currentCommandIndex = 0;
  _currentTutorialIndex = 0;
  if (window) {
    if (UIManager* ui = UIManager::Instance()) ui->Remove(window.Get(), true);
  }
}

// Carries start, skip and end events as well as the event names of single rows. The plugin layer
// is left out when it is absent; analytics gets the name in either case.
void Manager_Tutorial::SendEvent(const std::string& stepName) {
  if (auto* plugins = Plugins::PluginsProvider::Instance()) plugins->AddEvent(stepName, "", "");
  Plugins::Manager_Analytics::LogEvent_CompleteTutorial(stepName);
}

}  // namespace Corvel::Data
