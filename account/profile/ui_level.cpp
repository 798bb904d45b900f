/*
 * Turns a level record into label text, a slider position and a percentage. Setting a record
 * writes the slider silently and refreshes handle and percentage directly; slider changes that
 * raise the event reach the same two refreshes through the listener added at start. One flag,
 * shared by the start, the fill animation's callbacks and the tap handler, holds the tool tip back
 * while the bar moves.
 */
#include "account/profile/ui_level.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/text_ui_currency.h"

namespace Corvel::Account {

// Both values become floats before the division: 50 of 200 gives 0.25, and 250 of 200 is cut to 1.
float UILevel::ExpRatio(const Shared::InfoLevel& infoLevel) {
  if (infoLevel.maxExp == 0) return 0.0f;
  return std::clamp(static_cast<float>(infoLevel.curExp) / static_cast<float>(infoLevel.maxExp),
                    0.0f, 1.0f);
}

void UILevel::Start() {
  if (eng::Slider* gauge = ExpGauge.Get()) {
    gauge->SetInteractable(false);
    // Removing first keeps a single registration if this runs twice. It relies on two binds of the
    // same object and method comparing equal, as the removal in OnDestroy does.
    gauge->OnValueChanged().RemoveListener(rt::Bind(this, &UILevel::OnSliderMoved));
    gauge->OnValueChanged().AddListener(rt::Bind(this, &UILevel::OnSliderMoved));
  }
  _canShowExpTooltip = true;
}

void UILevel::OnDestroy() {
  if (eng::Slider* gauge = ExpGauge.Get())
    gauge->OnValueChanged().RemoveListener(rt::Bind(this, &UILevel::OnSliderMoved));
}

void UILevel::ShowLevel(int32_t level) {
  eng::Label* text = LevelText.Get();
  if (!text) return;
  // A negative level is shown as 0.
  const std::string number = Util::Extension::ToLevelText(std::max(0, level));
  text->SetText(FormatLevelLocalKey.empty()
                    ? number
                    : Util::FoundationPorts::GetStringFormat(FormatLevelLocalKey, number));
}

void UILevel::ShowHandle(float value) {
  eng::Slider* gauge = ExpGauge.Get();
  eng::LayoutRect* handle = gauge ? gauge->HandleRect() : nullptr;
  if (!handle) return;
  // With the default limits the handle shows at 0 and 0.99 but not at 1, so a full bar has none.
  handle->GetSceneObject()->SetActive(MinExpValueShowHandleInclude <= value &&
                                      value < MaxExpValueShowHandleExclude);
}

void UILevel::ShowRate(float rate) {
  if (eng::Label* text = ExpText.Get()) text->SetText(Util::Extension::ToExpRateText(rate));
}

void UILevel::ShowExp(float current, float maximum) {
  const float rate = maximum == 0 ? 0.0f : current / maximum;
  if (eng::Slider* gauge = ExpGauge.Get()) {
    const float value = rate * SliderMaxValue;
    // The silent write does not reach OnSliderMoved, so the handle is refreshed here and the
    // percentage below, which is written even without a slider.
    gauge->SetValueWithoutNotify(value);
    ShowHandle(value);
  }
  ShowRate(rate);
}

void UILevel::OnSliderMoved(float value) {
  ShowHandle(value);
  // Undoes the scaling of ShowExp: with SliderMaxValue 200, a slider value of 50 gives 0.25.
  ShowRate(SliderMaxValue == 0 ? 0.0f : value / SliderMaxValue);
}

void UILevel::Set(const Shared::InfoLevel& infoLevel) {
  ShowLevel(infoLevel.level);
  // A maximum-level record holds 0 of 0, which ShowExp would draw as an empty bar; passing 1 of 1
  // fills it.
  if (IsMaxLevel(infoLevel)) {
    ShowExp(1, 1);
  } else {
    ShowExp(static_cast<float>(infoLevel.curExp), static_cast<float>(infoLevel.maxExp));
  }
}

void UILevel::Set(const Shared::InfoLevel* infoLevel,
                  const std::vector<Shared::ItemTypeValue>& rewards) {
  if (infoLevel) {
    Set(*infoLevel);
  } else {
    ShowLevel(0);
    // Goes straight to ShowExp, because an all-zero record passed to Set would count as the
    // maximum level and fill the bar.
    ShowExp(0, 0);
  }
  if (UIKit::Text_UI_Currency* reward = Reward_Level_UpText.Get()) reward->Set(rewards);
}

void UILevel::SetUp_Post_Level(const Shared::InfoLevel& infoLevel) {
  ShowLevel(infoLevel.level);
  ShowExp(0, static_cast<float>(infoLevel.maxExp));
}

eng::TweenPtr UILevel::DoUpdateExp(const Shared::InfoLevel& infoLevel) {
  eng::Slider* gauge = ExpGauge.Get();
  if (!gauge) return nullptr;
  ShowLevel(infoLevel.level);
  // The maximum level is tested first, since ExpRatio returns 0 for such a record.
  const float target = IsMaxLevel(infoLevel) ? 1.0f : ExpRatio(infoLevel);
  // The time follows the target share, not the distance from the current position: a target of 0.5
  // at speed 2 takes 0.25 seconds.
  const float duration = SliderExpSpeed > 0 ? target / SliderExpSpeed : 0.0f;
  auto tween = eng::UiTweens::Value(gauge, target * SliderMaxValue, duration);
  // The widget may be gone when the tween starts or ends.
  const eng::ObjPtr<UILevel> self(this);
  // Cleared here as well as in the start callback, so a tap before the tween starts gets no tip
  // either.
  _canShowExpTooltip = false;
  tween->OnStart([self] {
    if (UILevel* level = self.Get()) level->_canShowExpTooltip = false;
  });
  tween->OnComplete([self] {
    if (UILevel* level = self.Get()) level->_canShowExpTooltip = true;
  });
  return tween;
}

void UILevel::OnClicked_ExpBar() {
  if (!_canShowExpTooltip) return;
  const rt::Ref<Shared::InfoLevel>& record =
      Data::Manager_Client_Info::Instance().Info_User_Level().Get();
  std::string text;
  // Tested before the plain text, which would print 0 of 0 for a maximum-level record.
  if (record && IsMaxLevel(*record)) {
    text = Util::FoundationPorts::GetString("avatar_popup_exp_last_tooltip_text");
  } else if (record) {
    text = Util::FoundationPorts::GetStringFormat("account_avatar_popup_exp_tooltip",
                                                  record->curExp, record->maxExp);
  }
  UI::Popup_UI_Tool_Tip* tip =
      UI::Popup_UI_Tool_Tip::GetUITooltip(ExpTooltipRoot.Get(), text, eUILayer::BASE,
                                          eng::HorizontalTextAlignment::Center, true, 0.0f, false);
  // A tap anywhere else closes the tip: the stack's transparent blocker goes under it.
  if (tip && UIManager::IsValidInstance()) {
    if (TransparentInputBG* blocker = UIManager::Instance()->InputBg())
      blocker->SetParent(tip->GetSceneObject(), false, true);
  }
}

void UILevel::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(LevelText);
  remap.Remap(ExpGauge);
  remap.Remap(ExpText);
  remap.Remap(ExpTooltipRoot);
  remap.Remap(Reward_Level_UpText);
}

}  // namespace Corvel::Account
