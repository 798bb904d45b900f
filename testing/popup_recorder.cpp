#include "testing/popup_recorder.h"

namespace testing_support {

std::function<eng::SceneObject*()> PopupRecorder::Template(std::string guid, std::string name) {
  return [guid, name] {
    eng::SceneObject* object = eng::SceneObject::Create(name);
    object->AddComponent<TemplateGuid>()->guid = guid;
    return object;
  };
}

void PopupRecorder::Watch() {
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
      for (const auto& [key, value] : *window->Params)
        opened.params.push_back(key + "=" + RenderParam(value));
    }
    opened.window = held;
    opened_.push_back(opened);
    auto script = scripts_.find(opened.className);
    if (script != scripts_.end() && script->second) script->second(*window);
  }
  open_ = std::move(nowOpen);
}

std::vector<std::string> PopupRecorder::OpenedClasses() const {
  std::vector<std::string> names;
  for (const auto& opened : opened_) names.push_back(opened.className);
  return names;
}

std::string PopupRecorder::ClassName(const UIBase& window) {
  int status = 0;
  const char* mangled = typeid(window).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string PopupRecorder::RenderParam(const rt::Box& value) {
  if (value.Is<bool>()) return value.Get<bool>() ? "true" : "false";
  if (value.Is<int32_t>()) return std::to_string(value.Get<int32_t>());
  if (value.Is<int64_t>()) return std::to_string(value.Get<int64_t>());
  if (value.Is<std::string>()) return "\"" + value.Get<std::string>() + "\"";
  return "<value>";
}

}  // namespace testing_support
