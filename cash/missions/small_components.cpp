/*
 * Keeps a language button in step with the current language and remaps the object references of
 * the bingo-ball components. Show registers a callback with Manager_Localize, and the next Show or
 * the button's destruction removes it.
 */
#include "cash/missions/small_components.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace Corvel {

void Botton_SelectLanguage::Show(const Data::Info_Localize& entry, std::function<void()> action) {
  // Has to run before GetAction is replaced, because the old callback is removed by passing that
  // stored handler.
  Unregister();
  _localizeInfos = entry;
  GetAction = ChangeLanguageEventHandler(std::move(action));
  Manager_Localize::Instance().AddChangeLanguageListener(GetAction);
  _registered = true;
  Renewal();
}

void Botton_SelectLanguage::Renewal() {
  // Without an entry the mark is hidden and the texts are left as they are.
  const bool current = _localizeInfos && _localizeInfos->SystemLanguage ==
                                             Manager_Localize::Instance().CurrentLanguage();
  if (eng::SceneObject* mark = select.Get()) mark->SetActive(current);
  if (!_localizeInfos) return;
  for (const auto& label : text) {
    if (eng::Label* target = label.Get()) target->SetText(_localizeInfos->Language);
  }
}

void Botton_SelectLanguage::OnClick() {
  if (_localizeInfos) Manager_Localize::Instance().ChangeLanguage(_localizeInfos->SystemLanguage);
}

void Botton_SelectLanguage::Unregister() {
  if (!_registered) return;
  _registered = false;
  // The localize manager may already be gone when the button is destroyed; there is then nothing
  // to remove the callback from.
  if (Manager_Localize::IsValidInstance())
    Manager_Localize::Instance().RemoveChangeLanguageListener(GetAction);
}

void Botton_SelectLanguage::OnDestroy() {
  Unregister();
}

void Botton_SelectLanguage::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(select);
  for (auto& label : text) remap.Remap(label);
}

void UI_Event_RozedBall::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Animator);
  remap.Remap(Bg);
  remap.Remap(Text);
}

void UI_Event_Bingoball_ToolTip::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(StarCount);
}

}  // namespace Corvel
