/*
 * Turns the general rows of a tutorial script into command objects. RegisterGeneralCommands gives
 * the manager a factory for each row name; a command's Start reads the row's values by position
 * and mostly acts on the tutorial window, and IsEnd tells when the step is over. Steps that act at
 * once derive from Instant_Command, while the waits and the time ramp keep state that a clock or a
 * touch changes. What a wait hangs on the window's dim or on a focus hole is taken off again when
 * it ends.
 */
#include "games/session/tutorial/tutorial_commands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/format.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_focus.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "shop/vip/vip_setting.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/text_ui_common_toast.h"
#include "ui/kit/text_currency.h"

namespace Corvel::Data::Tutorial {

namespace tutorial_commands {

// Looks the object up by name in the world; an empty name gives null without a search. The found
// pointer lets a caller tell a missing object from one that has no rectangle, since both return
// null.
eng::LayoutRect* RectOf(const std::string& name, eng::SceneObject** found = nullptr) {
  eng::SceneObject* object = name.empty() ? nullptr : eng::SceneObject::FindInWorld(name);
  if (found) *found = object;
  return object ? eng::LayoutRect::Of(object) : nullptr;
}

// True for the word in any letter case, such as "NULL" or "Null". An empty anchor is not a match,
// so it goes on to the overloads that take an anchor.
bool IsNullAnchor(const std::string& anchor) {
  if (anchor.size() != 4) return false;
  std::string lower = anchor;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes outside ASCII can be where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "null";
}

// A text step takes the place of a toast still fading on the system layer.
void RemoveCommonToast() {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!ui) return;
  if (auto* toast = ui->GetUIBase<::UI::Popup::Text_UI_Common_Toast>(eUILayer::SYSTEM))
    toast->Remove();
}

// A command that has finished on the frame it started.
class Instant_Command : public Base_Command {
 public:
  // Whatever such a command does has to be complete when Start returns, as nothing holds the step
  // open after that.
  bool IsEnd() override { return true; }
};

}  // namespace tutorial_commands

// Fixes its end on the game clock at Start. A value of 0 is over at the first check, because the
// comparison includes the end time itself.
class WaitForSeconds : public Base_Command {
 public:
  void Start() override { _endTime = eng::Time::TimeSinceStart() + GetValueSeconds(0, 0); }
  bool IsEnd() override { return eng::Time::TimeSinceStart() >= _endTime; }

 private:
  double _endTime = 0;
};

// The same wait on the real-time clock, for pauses that must not depend on the game's time scale.
class WaitForSeconds_Real_Time : public Base_Command {
 public:
  void Start() override { _endTime = eng::Time::RealtimeSinceStartup() + GetValueSeconds(0, 0); }
  bool IsEnd() override { return eng::Time::RealtimeSinceStartup() >= _endTime; }

 private:
  double _endTime = 0;
};

// The ramp's own timer runs on scaled time, and the game stands while the scale is 0: a start
// or end scale of 0 or less (or none at all) would freeze the game, one below kMinTimeScale
// all but freeze it, one past kMaxTimeScale race it, and a ramp past kMaxSeconds never end;
// such a row is refused with an error and finishes at once, the scale unchanged.
class TimeScale : public Base_Command {
 public:
  void Start() override {
    _start = GetValueFloat(0, 0);
    _end = GetValueFloat(1, 0);
    _timer = 0;
    // Written as a negated comparison so that a NaN is refused too: NaN > 0 is false, while a
    // plain test for 0 or less would let it through.
    if (!(_start > 0) || !(_end > 0)) {
      RefuseRow("a time scale of 0 or less would freeze the game");
    } else if (!(_start >= kMinTimeScale && _start <= kMaxTimeScale) ||
               !(_end >= kMinTimeScale && _end <= kMaxTimeScale)) {
      RefuseRow("a time scale outside 0.05 to 20 would stand or race the game");
    }
    // Read last, because reading the seconds can itself refuse the row. The result is therefore
    // taken from IsRefused only after this line, and the scale is not touched before that.
    if (!IsRefused()) _duration = GetValueSeconds(2, 0);
    _refused = IsRefused();
    if (_refused) return;
    _ramping = true;
    // The scaler keeps the scale it finds first as the normal one: it must see the one before
    // the ramp.
    ::Game::TimeScaler::Instance();
    eng::Time::SetTimeScale(_start);
  }
  void Update() override {
    if (_refused) return;
    _timer += eng::Time::DeltaTime();
    // A ramp from 1 to 0.2 over 2 seconds has t = 0.25 after 0.5 seconds and sets 1 + (0.2 - 1) *
    // 0.25 = 0.8. A duration of 0 goes straight to the end scale instead of dividing by zero.
    const float t = _duration > 0 ? std::clamp(_timer / _duration, 0.0f, 1.0f) : 1.0f;
    eng::Time::SetTimeScale(_start + (_end - _start) * t);
  }
  // A refused row counts as finished, so it cannot hold up the tutorial.
  bool IsEnd() override { return _refused || _timer >= _duration; }
  void End() override {
    Base_Command::End();
    if (_refused) return;
    // Clearing the flag here makes a later Reset leave the reached scale alone; only a ramp that
    // was cut short goes back to the normal scale.
    _ramping = false;
    // Sets the exact end scale, which also covers a ramp that finishes before any Update has run.
    eng::Time::SetTimeScale(_end);
  }
  // A tutorial torn down mid-ramp must not leave the game slowed or frozen.
  void Reset() override {
    Base_Command::Reset();
    if (_ramping) ::Game::TimeScaler::Instance().SetNormalTimeScale();
    _ramping = false;
  }

 private:
  float _start = 0, _end = 0, _duration = 0, _timer = 0;
  bool _ramping = false;
  bool _refused = false;
};

class SetDim : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    if (auto* window = TutorialWindow()) {
      window->SetDim(GetValueBool(0, false), GetValueBool(1, false), GetValueFloat(2, 0),
                     GetValueFloat(3, 0));
    }
  }
};

// Waits for a touch on the dim. The window is handed a plain pointer to this command, so both End
// and Reset take it back before the command can go away.
class Touched_Wait_For : public Base_Command, public Window_UI_Tutorial::IDimClickHandler {
 public:
  void Start() override {
    if (auto* window = TutorialWindow()) window->SetDimHandler(this);
  }
  bool IsEnd() override { return _touched; }
  void OnDim() override { _touched = true; }
  void End() override {
    Base_Command::End();
    Release();
  }
  void Reset() override {
    Base_Command::Reset();
    Release();
  }

 private:
  void Release() {
    auto* window = TutorialWindow();
    // Clears the handler only while it is still this command; if a later wait has put itself
    // there, that one must keep its touches.
    if (window && window->DimHandler() == this) window->SetDimHandler(nullptr);
  }
  bool _touched = false;
};

class Disabler_Add : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    if (auto* window = TutorialWindow()) window->Disabler_Add(GetValueFloat(0, 0));
  }
};

class Disabler_Remove : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    if (auto* window = TutorialWindow()) window->Disabler_Remove();
  }
};

class Button_Set_Skip : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    if (auto* window = TutorialWindow()) window->Button_Set_Skip(GetValueBool(0, false));
  }
};

// Key is the number of the focus hole, so one class serves Focus1, Focus2 and Focus3. The
// rectangle comes straight from the row's four values.
template <int Key>
class FocusN : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    auto* window = TutorialWindow();
    if (!window || !window->Focus) return;
    window->Focus->TryFocus(Key, GetValueFloat(0, 0), GetValueFloat(1, 0), GetValueFloat(2, 0),
                            GetValueFloat(3, 0));
  }
};

// Places hole Key on a named object in the world, round or not by the second argument. Value 0 is
// the object's name, so the four numbers start at position 1 here and not at 0 as in FocusN.
template <int Key, bool Round>
class FocusObjectN : public tutorial_commands::Instant_Command {
 public:
  explicit FocusObjectN(const char* name) : _name(name) {}
  void Start() override {
    const std::string objectName = GetValueString(0, "");
    eng::SceneObject* object = nullptr;
    eng::LayoutRect* rect = tutorial_commands::RectOf(objectName, &object);
    // The two failures are logged apart, under the row's own name, so a table error shows whether
    // the object is absent or merely has no rectangle. Either way the focus stays as it was.
    if (!object) {
      eng::Log::Error("[" + _name + "] not found object (" + objectName + ")");
      return;
    }
    if (!rect) {
      eng::Log::Error("[" + _name + "] not found rect transform (" + objectName + ")");
      return;
    }
    auto* window = TutorialWindow();
    if (!window || !window->Focus) return;
    const float x = GetValueFloat(1, 0), y = GetValueFloat(2, 0), w = GetValueFloat(3, 0),
                h = GetValueFloat(4, 0);
    if (Round) {
      window->Focus->TryFocusRound(Key, rect, x, y, w, h);
    } else {
      window->Focus->TryFocus(Key, rect, x, y, w, h);
    }
  }

 private:
  std::string _name;
};

class ClearFocus : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    if (auto* window = TutorialWindow(); window && window->Focus) window->Focus->ClearFocus();
  }
};

// Waits for a touch in the hole whose number is value 0.
class Focus_Wait_Touch : public Base_Command {
 public:
  void Start() override {
    _key = GetValueInt(0, 0);
    auto* window = TutorialWindow();
    // The flag lives apart from the command: the hole keeps the action after the command goes.
    auto touched = _touched;
    // With no window, no focus part or a hole that refuses the action, no touch could ever arrive,
    // so the step counts as touched and the tutorial moves on.
    if (!window || !window->Focus ||
        !window->Focus->TrySetCallback(_key, [touched] { *touched = true; })) {
      *_touched = true;
    }
  }
  bool IsEnd() override { return *_touched; }
  void End() override {
    Base_Command::End();
    if (auto* window = TutorialWindow(); window && window->Focus)
      window->Focus->TrySetCallback(_key, {});
  }

 private:
  int32_t _key = 0;
  std::shared_ptr<bool> _touched = std::make_shared<bool>(false);
};

// Value 0 decides between hiding and showing; when it is false the remaining values are not read.
// If the named object or its rectangle is not found, the cursor stays as it was.
class SetCursor : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    auto* window = TutorialWindow();
    if (!window) return;
    if (!GetValueBool(0, false)) {
      window->SetCursor(false, nullptr);
      return;
    }
    if (eng::LayoutRect* rect = tutorial_commands::RectOf(GetValueString(1, ""))) {
      window->SetCursor(true, rect, GetValueFloat(2, 0), GetValueFloat(3, 0));
    }
  }
};

// Waits for a click on the cursor, with the flag shared between the command and the callback as in
// Focus_Wait_Touch. It relies on an earlier step having shown the cursor.
class Cursor_Wait_Touch : public Base_Command {
 public:
  void Start() override {
    auto* window = TutorialWindow();
    auto touched = _touched;
    if (!window || !window->Cursor ||
        !window->Cursor->TrySetClickCallback([touched] { *touched = true; })) {
      // A cursor that takes no callback would never be clicked, so the step logs the error and
      // finishes at once.
      eng::Log::Error("[Cursor_Wait_Touch] cursor is not shown");
      *_touched = true;
    }
  }
  bool IsEnd() override { return *_touched; }

 private:
  std::shared_ptr<bool> _touched = std::make_shared<bool>(false);
};

// The row holds show, text key, anchor, x, y and arrow, in that order. The word null as anchor
// picks the overload without one.
class SetText : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    tutorial_commands::RemoveCommonToast();
    auto* window = TutorialWindow();
    if (!window) return;
    const bool show = GetValueBool(0, false);
    const std::string key = GetValueString(1, "");
    const std::string anchor = GetValueString(2, "");
    const float x = GetValueFloat(3, 0), y = GetValueFloat(4, 0);
    const ArrowDir arrow = GetValueEnum(5, ArrowDir::None);
    if (tutorial_commands::IsNullAnchor(anchor)) {
      window->SetText(show, x, y, key, arrow);
    } else {
      window->SetText(show, anchor, x, y, key, arrow);
    }
  }
};

// Laid out like SetText, but value 1 may carry names of values after the key, so the finished text
// is built here and passed on instead of the key.
class Text_Set_Common : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    tutorial_commands::RemoveCommonToast();
    auto* window = TutorialWindow();
    if (!window) return;
    const bool show = GetValueBool(0, false);
    const std::string text = BuildText(GetValueString(1, ""));
    const std::string anchor = GetValueString(2, "");
    const float x = GetValueFloat(3, 0), y = GetValueFloat(4, 0);
    const ArrowDir arrow = GetValueEnum(5, ArrowDir::None);
    if (tutorial_commands::IsNullAnchor(anchor)) {
      window->Text_Set_Common(show, x, y, text, arrow);
    } else {
      window->Text_Set_Common(show, anchor, x, y, text, arrow);
    }
  }

 private:
  // Gives the text for one named value of the VIP warning. An unknown name, or no warning info at
  // present, gives an empty string, so the message is still formatted, with a gap in that place.
  static std::string PartValue(const std::string& name) {
    const auto& info = Manager_Client_Info::Instance().Info_User_Vip_Tier_Down().Get();
    if (!info) return {};
    if (name == "LimitDay") return info->warningLimitDay;
    const VIP::Define_Vip_Warning& define = VIP::VIPSetting::Get().WarningDefine;
    if (name == "Deposit") {
      return UIKit::Text_Currency::Create(
          Shared::REWARD_TYPE::CASH, info->needKeepPurchase, nullptr,
          UIKit::Info_Text_Tag::Create(static_cast<float>(define.DepositFontSizeR), true,
                                       define.DepositVOffset, true),
          nullptr);
    }
    if (name == "PreTier") {
      // The tier shown is the one below the current one: at tier 5 this is 4, used for both the
      // sprite and the styled name.
      const int32_t below = static_cast<int32_t>(info->currentTier) - 1;
      const std::string size = rt::Format("{0}%", define.PreTierFontSizeR);
      return VIP::Extension::GetTMPSpriteRichText(static_cast<Shared::VIP_TIER>(below),
                                                  define.PreTierVerticalOffset, size) +
             " " +
             VIP::VIPSetting::Get().GetTMPFontMaterialRichText(VIP::Extension::ToVIPRankType(below),
                                                               "NotGlow");
    }
    return {};
  }
  // Splits "KEY:LimitDay:Deposit" at the colons into the key and two value names, then formats the
  // key's text with both values. With one name the second value is empty, and names after the
  // second are ignored.
  static std::string BuildText(const std::string& keyAndValues) {
    if (keyAndValues.empty()) return {};
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
      const std::size_t colon = keyAndValues.find(':', start);
      // For "K:A" the first pass takes one character and moves start to 2; the second finds no
      // colon and takes the rest. A colon at the very end yields an empty last part.
      parts.push_back(keyAndValues.substr(
          start, colon == std::string::npos ? std::string::npos : colon - start));
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
    const Manager_Localize& localize = Manager_Localize::Instance();
    // A key alone is only looked up and never goes through the formatter.
    if (parts.size() == 1) return localize.GetString(parts[0]);
    const std::string first = PartValue(parts[1]);
    const std::string second = parts.size() > 2 ? PartValue(parts[2]) : std::string();
    return localize.GetStringFormat(parts[0], first, second);
  }
};

// Value 0 is the number by which Text_Destroy later names this text. The anchor is passed on as
// written: the word null gets no special treatment here, unlike in SetText.
class CreateText : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    tutorial_commands::RemoveCommonToast();
    if (auto* window = TutorialWindow()) {
      window->CreateText(GetValueInt(0, 0), GetValueString(2, ""), GetValueFloat(3, 0),
                         GetValueFloat(4, 0), GetValueString(1, ""),
                         GetValueEnum(5, ArrowDir::None));
    }
  }
};

class Text_Destroy : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    if (auto* window = TutorialWindow()) window->DestoryText(GetValueInt(0, 0));
  }
};

// Shows a toast on the system layer and does not need the tutorial window. Value 0 is an asset
// path, which is turned into the GUID that the UI manager is given.
class Text_Set_Toast : public tutorial_commands::Instant_Command {
 public:
  void Start() override {
    tutorial_commands::RemoveCommonToast();
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const std::string guid = ResourcesLoader::Instance()->GetPathToGUID(GetValueString(0, ""));
    const std::string key = GetValueString(1, "");
    const float delay = GetValueFloat(2, 0), fade = GetValueFloat(3, 0), x = GetValueFloat(4, 0),
                y = GetValueFloat(5, 0);
    ui->AddWithParam<UIBase>(
        guid,
        [&](UIParams& params) {
          params.Set("TEXT_KEY", rt::Box(key));
          params.Set("DELAY", rt::Box(delay));
          params.Set("FADEOUT_DURATION", rt::Box(fade));
          params.Set("POS_X", rt::Box(x));
          params.Set("POS_Y", rt::Box(y));
        },
        eUILayer::SYSTEM);
  }
};

class StopSound : public tutorial_commands::Instant_Command {
 public:
  void Start() override { UIKit::Manager_Sound::Instance().StopEfx(GetValueString(0, "")); }
};

// Each call makes a new command, so state such as a touched flag or a timer never carries over
// from one step to the next.
template <class T>
Manager_Tutorial::CommandFactory Make() {
  return [] { return std::make_shared<T>(); };
}

// For commands that need their row name in messages. The lambda keeps only the pointer, so the
// name must outlive the manager's factories, as a string literal does.
template <class T>
Manager_Tutorial::CommandFactory MakeNamed(const char* name) {
  return [name] { return std::make_shared<T>(name); };
}

// The first string is the name under which the manager finds the factory. The digit in it must
// match the Key argument, and for the object variants the name is given twice, the second time for
// their error messages.
void RegisterGeneralCommands(Manager_Tutorial& manager) {
  manager.Register("CreateText", Make<CreateText>());
  manager.Register("Text_Destroy", Make<Text_Destroy>());
  manager.Register("Button_Set_Skip", Make<Button_Set_Skip>());
  manager.Register("SetText", Make<SetText>());
  manager.Register("Text_Set_Common", Make<Text_Set_Common>());
  manager.Register("SetDim", Make<SetDim>());
  manager.Register("Disabler_Add", Make<Disabler_Add>());
  manager.Register("Disabler_Remove", Make<Disabler_Remove>());
  manager.Register("TimeScale", Make<TimeScale>());
  manager.Register("Focus1", Make<FocusN<1>>());
  manager.Register("FocusObject1", MakeNamed<FocusObjectN<1, false>>("FocusObject1"));
  manager.Register("FocusObjectRound1", MakeNamed<FocusObjectN<1, true>>("FocusObjectRound1"));
  manager.Register("Focus2", Make<FocusN<2>>());
  manager.Register("FocusObject2", MakeNamed<FocusObjectN<2, false>>("FocusObject2"));
  manager.Register("FocusObjectRound2", MakeNamed<FocusObjectN<2, true>>("FocusObjectRound2"));
  manager.Register("Focus3", Make<FocusN<3>>());
  manager.Register("ClearFocus", Make<ClearFocus>());
  manager.Register("StopSound", Make<StopSound>());
  manager.Register("WaitForSeconds", Make<WaitForSeconds>());
  manager.Register("WaitForSeconds_Real_Time", Make<WaitForSeconds_Real_Time>());
  manager.Register("Touched_Wait_For", Make<Touched_Wait_For>());
  manager.Register("Focus_Wait_Touch", Make<Focus_Wait_Touch>());
  manager.Register("Cursor_Wait_Touch", Make<Cursor_Wait_Touch>());
  manager.Register("Text_Set_Toast", Make<Text_Set_Toast>());
  manager.Register("SetCursor", Make<SetCursor>());
}

}  // namespace Corvel::Data::Tutorial
