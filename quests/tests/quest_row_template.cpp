#include "quests/tests/quest_row_template.h"

namespace quest_row_template {

eng::SceneObject* Child(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}

eng::SceneObject* RowTemplate() {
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

std::string BackgroundOf(const Corvel::Quest::Renewal_UI_Quest_Sub_Component& row, bool* seasonal) {
  std::string shown;
  for (const auto& layout : row.BgLayoutList) {
    if (!layout.Root->GetSceneObject()->ActiveSelf()) continue;
    shown += rt::ToString(layout.Type);
    if (seasonal) *seasonal = layout.SeasonalRewardBg->ActiveSelf() && !layout.NormalRewardBg->ActiveSelf();
  }
  return shown;
}

}  // namespace quest_row_template
