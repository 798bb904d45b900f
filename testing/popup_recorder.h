// Records the popups a flow opens on the window stack, for flow tests: each showing of a
// popup is written down once with its class, the GUID of its template (a template built by
// PopupRecorder::Template), its layer and its parameters as text; a result scripted for its
// class is then given to it and it is closed, as a player's choice would.
//
//   testing_support::PopupRecorder popups;
//   Template("g-rate", "Popup_UI_Rate_Us_Open",
//   testing_support::PopupRecorder::Template("g-rate"));
//   popups.Script("Popup_UI_Waiting_Advertisement", [](UIBase& window) { ... SetResult(true);
//   window.Remove(); }); driver.TickUntil([&] { popups.Watch(); return done; });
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
  static std::function<eng::SceneObject*()> Template(std::string guid, std::string name = "Window");

  // What happens to a window of the class once it is seen open.
  void SetScript(const std::string& className, Script script) {
    scripts_[className] = std::move(script);
  }

  // Looks at the open popups of every layer; call it each frame.
  void Watch();

  const std::vector<OpenedWindow>& Opened() const { return opened_; }
  // The class names in the order the windows were seen.
  std::vector<std::string> OpenedClasses() const;

  static std::string ClassName(const UIBase& window);

  // A boxed parameter as text: bools, integers, strings; other values by their type.
  static std::string RenderParam(const rt::Box& value);

 private:
  std::map<std::string, Script> scripts_;
  std::set<int64_t> open_;
  std::vector<OpenedWindow> opened_;
};

}  // namespace testing_support
