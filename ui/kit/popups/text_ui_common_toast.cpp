/*
 * Opens a short notice, fades it out and removes it, with the fade's completion as its clock. Open
 * packs the key and times into window parameters, and OnEnter reads them back. For a delay of 1
 * and a fade of 0.5, the toast is opaque for one second and removed after about one and a half.
 */
#include "ui/kit/popups/text_ui_common_toast.h"

#include "appcore/services/manager_localize.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"

namespace UI::Popup {

namespace {

// Accepts float, double or int, so a caller may set a plain 2; a missing value or another type
// gives the fallback.
float FloatParam(const UIBase& window, const char* key, float fallback) {
  if (!window.Params) return fallback;
  const rt::Box* value = window.Params->Find(key);
  if (!value) return fallback;
  if (const float* f = value->TryGet<float>()) return *f;
  if (const double* d = value->TryGet<double>()) return static_cast<float>(*d);
  if (const int* i = value->TryGet<int>()) return static_cast<float>(*i);
  return fallback;
}

}  // namespace

Text_UI_Common_Toast* Text_UI_Common_Toast::Open(const std::string& localKey, float delay,
                                                 float fadeOutDuration) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  UIManager* manager = UIManager::Instance();
  if (!loader || !manager) return nullptr;
  UIParams params;
  // Open sets no position, so POS_X and POS_Y fall back to 0.
  params.Set(TEXT_KEY, localKey);
  params.Set(DELAY, delay);
  params.Set(FADEOUT_DURATION, fadeOutDuration);
  return manager->Add<Text_UI_Common_Toast>(loader->GetPathToGUID(Path), eUILayer::SYSTEM, &params);
}

void Text_UI_Common_Toast::OnEnter() {
  UICorvelPopup::OnEnter();
  const std::string key = GetParam<std::string>(TEXT_KEY);
  std::string text;
  if (!key.empty()) {
    text = Corvel::Manager_Localize::Instance().GetString(key);
    if (!text.empty() && text.front() == '@') text.clear();  // a missing key shows nothing
  }
  if (_Text) _Text->SetText(text);
  if (auto* rect = GetComponent<eng::LayoutRect>())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  eng::CanvasGroup* group = CG();
  // An earlier fade may have left this group transparent.
  if (group) group->SetAlpha(1.0f);
  if (_Root)
    _Root->SetAnchoredPosition({FloatParam(*this, POS_X, 0.0f), FloatParam(*this, POS_Y, 0.0f)});
  // Without a canvas group there is no fade, and so no removal is scheduled here.
  if (!group) return;
  // Ends a fade still running on the group, which would otherwise compete with the new one.
  eng::TweenManager::Kill(group);
  // The completion runs later, when the toast may already be destroyed, so it goes through a
  // handle.
  eng::ObjPtr<Text_UI_Common_Toast> self(this);
  auto fade = eng::UiTweens::Fade(group, 0.0f, FloatParam(*this, FADEOUT_DURATION, 2.0f));
  fade->SetDelay(FloatParam(*this, DELAY, 0.0f)).SetEase(eng::Ease::Linear);
  fade->OnComplete([self] {
    if (self.IsAlive()) self->Remove();
  });
}

void Text_UI_Common_Toast::OnExit() {
  // Stops a running fade when the toast leaves early, so it no longer acts on the group.
  if (eng::CanvasGroup* group = CG()) eng::TweenManager::Kill(group);
  UICorvelPopup::OnExit();
}

}  // namespace UI::Popup
