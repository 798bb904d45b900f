/*
 * Makes the icons and fly windows of the currencies and points out of plain coloured squares and
 * widget trees, and registers them. The two look tables drive it: RegisterLook turns each entry
 * into a sprite, a flying icon template that loads that sprite, and a window template whose
 * emitter is given the flying icon. These pieces find each other by the paths the path functions
 * derive from the look's name, so RegisterCurrencyEffects has to run before a builder that loads
 * by path is used. It also registers the region icons, the event points' temporary counter and the
 * exchange window, and installs the display settings.
 */
#include "ui/kit/popups/currency_effect_templates.h"

#include <cstdint>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/currency_amount_settings.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/emitter_object.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/popups/effect_ui_currency.h"
#include "ui/kit/settings_currency_amount.h"

namespace Corvel::UI::Templates {

namespace currency_effect_templates_detail {

using App::CurrencyEffectType;
using Shared::REWARD_TYPE;

// The lowering ignores the device's language, so a name gives the same path and GUID everywhere:
// "VipPoint" becomes "vippoint".
std::string Lower(const char* name) {
  return rt::u16::ToLowerInvariant(name);
}

// Each icon a plain square of the currency's colour, so two currencies never look alike.
eng::Color32 ColourOf(CurrencyEffectType kind) {
  switch (kind) {
    case CurrencyEffectType::Cash:
      return {46, 176, 84, 255};
    case CurrencyEffectType::Gem:
      return {64, 156, 240, 255};
    case CurrencyEffectType::Ticket:
      return {240, 176, 48, 255};
    case CurrencyEffectType::Exp:
      return {176, 96, 224, 255};
    case CurrencyEffectType::VipPoint:
      return {224, 64, 96, 255};
    case CurrencyEffectType::EventPoint:
      return {240, 112, 32, 255};
    case CurrencyEffectType::SeasonalQuest:
      return {32, 200, 200, 255};
    // A kind without a colour of its own gets white, so a new look needs a case here to be told
    // apart.
    default:
      return {255, 255, 255, 255};
  }
}

// Adds the rect itself, so it is meant for an object that has none yet.
eng::LayoutRect* Sized(eng::SceneObject* object, eng::Vector2 size) {
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta(size);
  return rect;
}

UIKit::Amount_UI_Currency* AmountWidget(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Sized(object, {320, 96});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  eng::SceneObject* icon = eng::SceneObject::Create("Icon", object);
  // Anchors and pivot both sit at the middle of the left edge, so the 80 by 80 icon fills x from 0
  // to 80 of the widget.
  icon->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                                                   {80, 80});
  auto* image = icon->AddComponent<eng::Image>();
  image->SetRaycastTarget(false);
  amount->Icon = image;
  eng::SceneObject* text = eng::SceneObject::Create("Text", object);
  // Stretched over the widget, then narrowed by 96 and shifted by 48: in a width of 320 the text
  // is 224 wide and runs from 96 to 320, which leaves 16 between it and the icon.
  text->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {48, 0}, {-96, 0});
  amount->Text = text->AddComponent<eng::Label>();
  return amount;
}

// The icon, the flying icon and the fly window of one currency or point.
void RegisterLook(const CurrencyLook& look) {
  auto texture = std::make_shared<eng::Texture2D>(64, 64);
  texture->Fill(ColourOf(look.Kind));
  texture->Apply();
  auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 64, 64));
  sprite->SetName("Icon_Currency_" + std::string(look.Name));
  // Registered ahead of the templates because FlyingIcon loads the sprite by this path.
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(CurrencyIconPath(look), sprite);
  // The look is captured by value, so the builder does not lean on the caller's reference. Its
  // Name is still only a pointer, which holds because the tables use string literals.
  eng::AssetRegistry::RegisterTemplate(FlyingIconPath(look), [look] { return FlyingIcon(look); });
  const std::string iconPath = FlyingIconPath(look);
  // The window's builder keeps just the path and loads the flying icon's template when it runs.
  eng::AssetRegistry::RegisterTemplate(FlyWindowPath(look), [iconPath] {
    return FlyWindow(eng::AssetRegistry::LoadBuiltIn<eng::ObjectTemplate>(iconPath));
  });
}

// The VIP exchange's gems fly out with the gem icon.
eng::SceneObject* ExchangeGemWindow() {
  for (const CurrencyLook& look : CurrencyLooks()) {
    if (look.Kind != CurrencyEffectType::Gem) continue;
    return FlyWindow(eng::AssetRegistry::LoadBuiltIn<eng::ObjectTemplate>(FlyingIconPath(look)));
  }
  // Reached only if the table loses its Gem entry.
  return nullptr;
}

// One region icon: a flat picture of its own colour, named for the screens' lookup.
void RegisterRegionIcon(const std::string& spriteName, eng::Color32 colour) {
  auto texture = std::make_shared<eng::Texture2D>(64, 64);
  texture->Fill(colour);
  texture->Apply();
  auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 64, 64));
  // The sprite keeps the name's capitals while path and GUID are lowered: "PaymentPlatform2us" is
  // registered at "ui/region/paymentplatform2us".
  sprite->SetName(spriteName);
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(RegionIconPath(spriteName), sprite);
  eng::AssetRegistry::RegisterGuid(RegionIconGuid(spriteName), RegionIconPath(spriteName));
}

}  // namespace currency_effect_templates_detail

namespace detail = currency_effect_templates_detail;

const std::vector<std::string>& RegionIconNames() {
  static const std::vector<std::string> names = {"ui_Gameplay_banner", "PaymentPlatform2",
                                                 "PaymentPlatform3"};
  return names;
}

std::string RegionIconPath(const std::string& spriteName) {
  return "ui/region/" + rt::u16::ToLowerInvariant(spriteName);
}

std::string RegionIconGuid(const std::string& spriteName) {
  return "region-icon-" + rt::u16::ToLowerInvariant(spriteName);
}

// Made on the first call and kept for the rest of the run, so the returned reference stays valid.
// An entry added here gets its icon and window from RegisterCurrencyEffects and its line in
// CurrencyDisplaySettings.
const std::vector<CurrencyLook>& CurrencyLooks() {
  static const std::vector<CurrencyLook> looks{
      {App::CurrencyEffectType::Cash, Shared::REWARD_TYPE::CASH, "Cash"},
      {App::CurrencyEffectType::Gem, Shared::REWARD_TYPE::GEM, "Gem"},
      {App::CurrencyEffectType::Ticket, Shared::REWARD_TYPE::TICKET, "Ticket"},
      {App::CurrencyEffectType::Exp, Shared::REWARD_TYPE::EXP, "Exp"},
      {App::CurrencyEffectType::VipPoint, Shared::REWARD_TYPE::VIP_POINT, "VipPoint"},
  };
  return looks;
}

// Kept apart from CurrencyLooks because CurrencyDisplaySettings reads only that table; the
// _UNKNOWN reward of the seasonal quest thus never becomes a key of the display settings.
const std::vector<CurrencyLook>& PointLooks() {
  static const std::vector<CurrencyLook> looks{
      {App::CurrencyEffectType::EventPoint, Shared::REWARD_TYPE::EVENTPOINT, "EventPoint"},
      {App::CurrencyEffectType::SeasonalQuest, Shared::REWARD_TYPE::_UNKNOWN, "SeasonalQuest"},
  };
  return looks;
}

std::string CurrencyIconPath(const CurrencyLook& look) {
  return "ui/currency/icon_currency_" + detail::Lower(look.Name);
}
std::string FlyingIconPath(const CurrencyLook& look) {
  return "ui/prefabs/currency_fly_icon_" + detail::Lower(look.Name);
}
// For "Gem" this gives "ui/prefabs/common_money_effect_gem".
std::string FlyWindowPath(const CurrencyLook& look) {
  return "ui/prefabs/common_money_effect_" + detail::Lower(look.Name);
}
// Only forms the string. RegisterLook ties no GUID to the icon, so the content's resource map has
// to use exactly this form.
std::string CurrencyIconGuid(const CurrencyLook& look) {
  return "currency-icon-" + detail::Lower(look.Name);
}
std::string FlyWindowGuid(const CurrencyLook& look) {
  return "currency-fly-" + detail::Lower(look.Name);
}

eng::SceneObject* FlyingIcon(const CurrencyLook& look) {
  eng::SceneObject* root = eng::SceneObject::Create("Icon_" + std::string(look.Name));
  detail::Sized(root, {80, 80});
  auto* image = root->AddComponent<eng::Image>();
  image->SetRaycastTarget(false);
  // Looks the sprite up by path, so RegisterLook must have registered this look's icon before.
  image->SetSprite(eng::AssetRegistry::LoadBuiltIn<eng::Sprite>(CurrencyIconPath(look)));
  return root;
}

// The advertisement amount pops up over the amount, holds while it reads, and shrinks away;
// its end event starts the copies with the base amount.
std::shared_ptr<eng::AnimatorController> AdsAnimationController() {
  constexpr float kLength = 1.0f;
  auto clip = std::make_shared<eng::AnimationClip>(UIKit::Effect_UI_Currency::AdsAnimationState);
  // The scale reaches 1.2 at 0.2 seconds, settles at 1 by 0.3, holds until 0.8 and falls to 0 at
  // 1.0; at 0.9 it is 0.5.
  const eng::AnimationCurve pop = eng::AnimationCurve::LinearKeys(
      {{0.0f, 0.0f}, {0.2f, 1.2f}, {0.3f, 1.0f}, {0.8f, 1.0f}, {kLength, 0.0f}});
  // The curves find their object by name, so this must stay the name FlyWindow gives the
  // advertisement widget.
  clip->SetCurve("Amount_Ads", eng::AnimatedProperty::LocalScaleX, pop);
  clip->SetCurve("Amount_Ads", eng::AnimatedProperty::LocalScaleY, pop);
  // Placed on the last key, so the event comes when the amount has shrunk to nothing.
  clip->AddEvent({kLength, UIKit::Effect_UI_Currency::AdsAnimationEndEvent, ""});
  auto controller = std::make_shared<eng::AnimatorController>("Common_Money_Effect");
  // The default state has no motion: a plain fly effect plays no animation at all.
  controller->AddState("Idle", nullptr);
  controller->AddState(UIKit::Effect_UI_Currency::AdsAnimationState, clip);
  return controller;
}

eng::SceneObject* FlyWindow(std::shared_ptr<eng::ObjectTemplate> icon) {
  eng::SceneObject* root = eng::SceneObject::Create("Effect_UI_Currency");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* window = root->AddComponent<UIKit::Effect_UI_Currency>();
  window->_uiCurrencyAmount = detail::AmountWidget("Amount", root);
  window->_adsText = detail::AmountWidget("Amount_Ads", root);
  // Both widgets are made alike, 96 high; raising this one by 120 leaves 24 between them.
  window->_adsText->GetSceneObject()->GetTransform()->SetLocalPosition({0, 120, 0});
  eng::SceneObject* over = eng::SceneObject::Create("OverEffect", root);
  over->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  window->_overEffectParent = over->GetTransform();
  eng::SceneObject* emitterObject = eng::SceneObject::Create("Emitter", root);
  emitterObject->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                            {0, 0});
  auto* emitter = emitterObject->AddComponent<Corvel::Emitter_Object>();
  // The emitter takes over this function's reference to the template it copies from.
  emitter->_emitObjectPrefab = std::move(icon);
  window->_effect = emitter;
  // The animator sits on the root, the parent of "Amount_Ads", and every window gets a controller
  // of its own.
  root->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(AdsAnimationController());
  return root;
}

eng::SceneObject* EventPointTemporaryTarget() {
  eng::SceneObject* root = eng::SceneObject::Create("Event_UI_Currency_Temporary_Target");
  // Hung from the middle of the top edge by its own top, the node covers 200 to 360 below that
  // edge.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -200},
                                                   {1000, 160});
  auto* temporary = root->AddComponent<UIKit::Event_UI_Currency_Temporary_Target>();
  eng::SceneObject* gaugeRoot = eng::SceneObject::Create("EventGaugeRoot", root);
  // Fills the whole node, so a gauge made under it has the full 1000 by 160 to lay itself out in.
  gaugeRoot->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                        {0, 0});
  temporary->EventGaugeRoot = gaugeRoot->GetTransform();
  return root;
}

std::shared_ptr<UIKit::Settings_Currency_Amount> CurrencyDisplaySettings() {
  auto settings = std::make_shared<UIKit::Settings_Currency_Amount>();
  UIKit::Settings_Currency_Amount::Container_Setting container;
  for (const CurrencyLook& look : CurrencyLooks()) {
    UIKit::Settings_Currency_Amount::Setting setting;
    // The key is the reward type, not the effect kind, and the icon is named by GUID, so no sprite
    // is loaded here.
    setting.Type = look.Reward;
    setting.SpriteGuid = CurrencyIconGuid(look);
    container.Settings.push_back(std::move(setting));
  }
  settings->Containers.push_back(std::move(container));
  return settings;
}

void RegisterCurrencyEffects() {
  for (const CurrencyLook& look : CurrencyLooks()) detail::RegisterLook(look);
  // Both tables share the same path functions, so a name must be unique across the two, even
  // ignoring capitals; otherwise two looks would claim one path.
  for (const CurrencyLook& look : PointLooks()) detail::RegisterLook(look);
  uint8_t shade = 0;
  for (const std::string& name : RegionIconNames()) {
    for (const auto& region : UIKit::Manager_Currency::RegionSuffixes()) {
      // Gives each region icon its own red value: 11, 22, 33 and so on. The byte wraps after 253,
      // so the 24th icon gets 264 - 256 = 8, and since 11 is odd no value returns before 256
      // icons.
      shade = static_cast<uint8_t>(shade + 11);
      detail::RegisterRegionIcon(name + region.second, eng::Color32(shade, 160, 96, 255));
    }
  }
  eng::AssetRegistry::RegisterTemplate(EventPointTemporaryTargetPath, &EventPointTemporaryTarget);
  // Goes to the TemplateRegistry, unlike the templates above. Its builder loads the gem's flying
  // icon by path, which the first loop has registered by now.
  eng::TemplateRegistry::Register(UIKit::Collect_UI_Currency::ExchangeGemPath,
                                  &detail::ExchangeGemWindow);
  UIKit::CurrencyAmountSettings::Set(CurrencyDisplaySettings());
}

}  // namespace Corvel::UI::Templates
