// The quest row's template as the quest pages' tests build it: every view of the row set, its
// reward animator with the "Progress", "Received" and "ClickComplete" states (each a 0.1 s clip
// with an event named after the state) and one background per place in a list, each with its
// normal and seasonal reward pieces.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"

namespace quest_row_template {

inline eng::SceneObject* Child(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}
template <class T>
T* ChildWith(const char* name, eng::SceneObject* parent) {
  return Child(name, parent)->AddComponent<T>();
}

inline eng::SceneObject* RowTemplate() {
  namespace Q = Corvel::Quest;
  using Row = Q::Renewal_UI_Quest_Sub_Component;
  eng::SceneObject* root = Child("Row", nullptr);
  auto* row = root->AddComponent<Row>();
  row->ProgressBar = ChildWith<eng::Slider>("Bar", root);
  row->ProgressText = ChildWith<eng::Label>("Progress", root);
  row->DescText = ChildWith<eng::Label>("Desc", root);
  row->QuestStepText = ChildWith<eng::Label>("Step", root);
  row->CurrencyRewardRoot = Child("Currency", root);
  row->SeasonalEventRewardRoot = Child("Seasonal", root);
  row->SeasonalEventRewardIcon = ChildWith<eng::Image>("PointIcon", row->SeasonalEventRewardRoot.Get());
  row->SeasonalEventRewardText = ChildWith<eng::Label>("Points", root);
  row->CollectButtonRoot = Child("CollectRoot", root);
  row->CollectButton = ChildWith<eng::Button>("Collect", row->CollectButtonRoot.Get());
  row->ShortCutButtonRoot = Child("GoRoot", root);
  row->ShortCutButton = ChildWith<eng::Button>("Go", row->ShortCutButtonRoot.Get());
  row->DoubleAdButtonRoot = Child("AdRoot", root);
  row->DoubleAdButton = ChildWith<eng::Button>("Ad", row->DoubleAdButtonRoot.Get());
  row->DoubleAdIcon = ChildWith<eng::Image>("AdIcon", root);
  row->DoubleAdCountText = ChildWith<eng::Label>("AdCount", root);
  row->CollectCountText = ChildWith<eng::Label>("CollectCount", root);
  row->Complete = Child("Complete", root);
  row->CollectRootLayout = ChildWith<eng::LayoutElement>("CollectArea", root);
  eng::Animator* animator = nullptr;
  minigame_popup_fixture::RecordedAnimator(Child("Anim", root), {"Progress", "Received", "ClickComplete"}, &animator);
  row->RewardAnim = animator;
  for (auto type : {Q::BgLayoutType::Top, Q::BgLayoutType::Middle, Q::BgLayoutType::Bottom, Q::BgLayoutType::Single}) {
    Row::BgLayout layout;
    layout.Type = type;
    layout.Root = ChildWith<eng::Image>(("Bg" + rt::ToString(type)).c_str(), root);
    layout.NormalRewardBg = Child("Normal", layout.Root->GetSceneObject());
    layout.SeasonalRewardBg = Child("SeasonalBg", layout.Root->GetSceneObject());
    row->BgLayoutList.push_back(layout);
  }
  return root;
}

// The background the row shows ("Top", "Middle", "Bottom", "Single"; "" for none) and whether
// its reward piece is the seasonal one.
inline std::string BackgroundOf(const Corvel::Quest::Renewal_UI_Quest_Sub_Component& row, bool* seasonal = nullptr) {
  std::string shown;
  for (const auto& layout : row.BgLayoutList) {
    if (!layout.Root->GetSceneObject()->ActiveSelf()) continue;
    shown += rt::ToString(layout.Type);
    if (seasonal) *seasonal = layout.SeasonalRewardBg->ActiveSelf() && !layout.NormalRewardBg->ActiveSelf();
  }
  return shown;
}

}  // namespace quest_row_template
