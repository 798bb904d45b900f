// Records the popups a flow opens on the window stack, for flow tests: each showing of a
// popup is written down once with its class, the GUID of its template (a template built by
// PopupRecorder::Template), its layer and its parameters as text; a result scripted for its
// class is then given to it and it is closed, as a player's choice would.
//
//   testing_support::PopupRecorder popups;
//   Template("g-rate", "Popup_UI_Rate_Us_Open", testing_support::PopupRecorder::Template("g-rate"));
//   popups.Script("Popup_UI_Waiting_Advertisement", [](UIBase& window) { ... SetResult(true); window.Remove(); });
//   driver.TickUntil([&] { popups.Watch(); return done; });
//   EXPECT_EQ(popups.Opened()[0].className, "Popup_UI_Waiting_Advertisement");
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"

namespace testing_support {

// Carries the GUID its template was listed under.
class TemplateGuid final : public eng::Component {
 public:
  std::string guid;
};

struct OpenedWindow {
  std::string className;  // without namespaces
  std::string guid;
  eUILayer layer = eUILayer::BASE;
  // "key=value" per parameter, in key order; values as RenderParam writes them.
  std::vector<std::string> params;
  eng::ObjPtr<UIBase> window;
};

class PopupRecorder {
 public:
  using Script = std::function<void(UIBase&)>;

  // A template builder: an empty object that remembers its GUID (the stack adds the window).
  static std::function<eng::SceneObject*()> Template(std::string guid, std::string name = "Window") {
    return [guid, name] {
      eng::SceneObject* object = eng::SceneObject::Create(name);
      object->AddComponent<TemplateGuid>()->guid = guid;
      return object;
    };
  }

  // What happens to a window of the class once it is seen open.
  void SetScript(const std::string& className, Script script) { scripts_[className] = std::move(script); }

  // Looks at the open popups of every layer; call it each frame.
  void Watch() {
    std::set<int64_t> nowOpen;
    if (!UIManager::IsValidInstance()) {
      open_.clear();
      return;
    }
    std::vector<eng::ObjPtr<UIBase>> open;
    for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) open.emplace_back(window);
    for (const eng::ObjPtr<UIBase>& held : open) {
      UIBase* window = held.Get();
      if (!window) continue;
      nowOpen.insert(window->InstanceId());
      // A window reused for a new showing is written down again.
      if (open_.count(window->InstanceId())) continue;
      OpenedWindow opened;
      opened.className = ClassName(*window);
      if (auto* tag = window->GetSceneObject()->GetComponent<TemplateGuid>()) opened.guid = tag->guid;
      opened.layer = window->Layer;
      if (window->Params) {
        for (const auto& [key, value] : *window->Params) opened.params.push_back(key + "=" + RenderParam(value));
      }
      opened.window = held;
      opened_.push_back(opened);
      auto script = scripts_.find(opened.className);
      if (script != scripts_.end() && script->second) script->second(*window);
    }
    open_ = std::move(nowOpen);
  }

  const std::vector<OpenedWindow>& Opened() const { return opened_; }
  // The class names in the order the windows were seen.
  std::vector<std::string> OpenedClasses() const {
    std::vector<std::string> names;
    for (const auto& opened : opened_) names.push_back(opened.className);
    return names;
  }

  static std::string ClassName(const UIBase& window) {
    int status = 0;
    const char* mangled = typeid(window).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }

  // A boxed parameter as text: bools, integers, strings; other values by their type.
  static std::string RenderParam(const rt::Box& value) {
    if (value.Is<bool>()) return value.Get<bool>() ? "true" : "false";
    if (value.Is<int32_t>()) return std::to_string(value.Get<int32_t>());
    if (value.Is<int64_t>()) return std::to_string(value.Get<int64_t>());
    if (value.Is<std::string>()) return "\"" + value.Get<std::string>() + "\"";
    return "<value>";
  }

 private:
  std::map<std::string, Script> scripts_;
  std::set<int64_t> open_;
  std::vector<OpenedWindow> opened_;
};

}  // namespace testing_support
