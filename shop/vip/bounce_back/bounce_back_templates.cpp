#include "shop/vip/bounce_back/bounce_back_templates.h"

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "shop/vip/bounce_back/back_ui_vip_cash_bounce.h"

namespace Corvel::UI::VIP::Templates {

eng::SceneObject* AddBounceBackButton(eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(BounceBackButtonName, parent);
  // A 160 by 160 button at the page's right edge, below its top.
  object->AddComponent<eng::LayoutRect>()->SetLayout({1, 1}, {1, 1}, {1, 1}, {-20, -220}, {160, 160});
  auto* button = object->AddComponent<Back_UI_Vip_Cash_Bounce>();
  eng::SceneObject* root = eng::SceneObject::Create("Root", object);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  button->Root = root;
  button->ClickButton = root->AddComponent<eng::Button>();
  auto controller = std::make_shared<eng::AnimatorController>(BounceBackButtonName);
  for (const char* state : {"Idle", Back_UI_Vip_Cash_Bounce::CollectState}) {
    controller->AddState(state, std::make_shared<eng::AnimationClip>(state), false);
  }
  auto* animator = object->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  button->Animator = animator;
  return object;
}

}  // namespace Corvel::UI::VIP::Templates
