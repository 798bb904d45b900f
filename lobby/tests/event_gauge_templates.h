// The templates of the lobby's multi-round event gauge area for tests: the area with the root
// its gauges are made under, and a gauge as an event's template holds it.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "lobby/container_ui_lobby_event_gauge.h"
#include "lobby/lobby_currency_effects.h"
#include "lobby/lobby_popup_templates.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/target_ui_currency.h"

namespace event_gauge_templates {

inline eng::LayoutRect* Rect(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  return object->AddComponent<eng::LayoutRect>();
}

// The area ("Container_UI_Lobby_Event_Gauge") with its gauge root, as the client ships it.
inline eng::SceneObject* AreaTemplate() {
  return Corvel::UI::Templates::EventGaugeArea();
}

// A gauge as its template holds it: the three backgrounds, glow, bar, text, the collect
// call-out with its two states, the prize amount and a currency target.
inline eng::SceneObject* GaugeTemplate() {
  eng::SceneObject* root = Rect(nullptr, "Gauge")->GetSceneObject();
  auto* gauge = root->AddComponent<Corvel::UI::Gauge_UI_Lobby_Event>();
  root->AddComponent<Corvel::UIKit::Target_UI_Currency>();
  gauge->LobbyTabBgRoot = Rect(root, "LobbyBg")->GetSceneObject();
  gauge->LeaderboardBgRoot = Rect(root, "LeaderboardBg")->GetSceneObject();
  gauge->ResultTabBgRoot = Rect(root, "ResultBg")->GetSceneObject();
  gauge->GaugeFx = Rect(root, "GaugeFx")->GetSceneObject();
  gauge->GaugeSlider = Rect(root, "Slider")->GetSceneObject()->AddComponent<eng::Slider>();
  gauge->ProgressText = Rect(root, "Progress")->GetSceneObject()->AddComponent<eng::Label>();
  eng::SceneObject* collect = Rect(root, "Collect")->GetSceneObject();
  gauge->CollectMessageRoot = collect;
  auto* animator = collect->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("Collect");
  controller->AddState("Default", std::make_shared<eng::AnimationClip>("Default"));
  controller->AddState("Notice", std::make_shared<eng::AnimationClip>("Notice"));
  animator->SetRuntimeAnimatorController(controller);
  gauge->CollectAnim = animator;
  gauge->CollectDefaultAnimKey = "Default";
  gauge->CollectNoticeAnimKey = "Notice";
  eng::SceneObject* prize = Rect(root, "Prize")->GetSceneObject();
  auto* amount = prize->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
  amount->Text = Rect(prize, "Amount")->GetSceneObject()->AddComponent<eng::Label>();
  gauge->PrizeCurrencyAmount = amount;
  gauge->GemPrizeFx = Rect(root, "GemFx")->GetSceneObject();
  gauge->CashPrizeFx = Rect(root, "CashFx")->GetSceneObject();
  return root;
}

}  // namespace event_gauge_templates
