#include "ui/kit/ui_text.h"

#include "appcore/services/manager_localize.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "ui/kit/widgets/meta_localize.h"

namespace Corvel::UI {

namespace ui_text {

eng::task::Task<void> WriteNextFrame(eng::ObjPtr<eng::Label> label, std::string str) {
  co_await eng::task::NextFrame();
  if (label) label->SetText(std::move(str));
}

}  // namespace ui_text

eng::Label* UIText::Label() const {
  return dynamic_cast<eng::Label*>(_textComponent.Get());
}

eng::TextMesh* UIText::Mesh() const {
  return dynamic_cast<eng::TextMesh*>(_textComponent.Get());
}

std::string UIText::GetText() const {
  if (const eng::Label* label = Label()) return label->Text();
  if (const eng::TextMesh* mesh = Mesh()) return mesh->Text();
  return std::string();
}

void UIText::SetText(std::string str) {
  if (eng::Label* label = Label()) {
    label->SetText(std::move(str));
  } else if (eng::TextMesh* mesh = Mesh()) {
    mesh->SetText(std::move(str));
  }
}

void UIText::SetActive(bool active) {
  if (Label() || Mesh()) _textComponent->GetSceneObject()->SetActive(active);
}

void UIText::SetTextDelayed(std::string str, bool isCleanBeforeSet) {
  eng::Label* label = Label();
  if (!label) return;
  if (isCleanBeforeSet) label->SetText("");
  eng::task::StartRoutine(label, [label, &str] {
    return ui_text::WriteNextFrame(eng::ObjPtr<eng::Label>(label), std::move(str));
  });
}

void UIText::SetMetaKey(const std::string& localizeKey) {
  eng::Component* component = _textComponent.Get();
  if (!component) return;
  if (auto* meta = component->GetComponent<Component::Meta_Localize>())
    meta->LocalizeKey = localizeKey;
}

void UIText::SetLocalizeKey(const std::string& localizeKey) {
  if (!_textComponent) {
    eng::Log::Write(eng::LogLevel::Warning,
                    rt::Format("Not found component. (SetLocalizeKey: {0})", localizeKey));
    return;
  }
  SetMetaKey(localizeKey);
  SetText(Manager_Localize::Instance().GetString(localizeKey));
}

void UIText::SetLocalizeKey(const std::string& localizeKey, std::span<const rt::FormatArg> args) {
  if (!_textComponent) {
    eng::Log::Write(eng::LogLevel::Warning,
                    rt::Format("Not found component. (SetLocalizeKey: {0})", localizeKey));
    return;
  }
  SetMetaKey("");
  SetText(Manager_Localize::Instance().GetString(localizeKey, args));
}

}  // namespace Corvel::UI
