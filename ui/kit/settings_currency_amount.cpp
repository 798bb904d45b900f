/*
 * Finds the icon and text template for a display key and reward type, and loads them when first
 * asked for. Requests pass through GetContainer and GetSetting to one setting, which then holds
 * its own loaded sprite and text copy. Failed loads are not remembered, so a later request tries
 * again.
 */
#include "ui/kit/settings_currency_amount.h"

#include <exception>

#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/text/text_assets.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::UIKit {

namespace settings_currency_amount {

using Shared::REWARD_TYPE;

bool IsCashFamily(REWARD_TYPE type) {
  return type == REWARD_TYPE::CASH || type == REWARD_TYPE::REAL_CASH ||
         type == REWARD_TYPE::CASH_RETURN;
}

bool IsExpFamily(REWARD_TYPE type) {
  return type == REWARD_TYPE::EXP || type == REWARD_TYPE::EXP_PER;
}

// Null while no loader instance exists; callers then return what they already hold.
ResourcesLoader* Loader() {
  return ResourcesLoader::IsValidInstance() ? ResourcesLoader::Instance() : nullptr;
}

}  // namespace settings_currency_amount

// The result points into Containers, so it is valid only until that vector changes.
Settings_Currency_Amount::Container_Setting* Settings_Currency_Amount::GetContainer(
    const std::string& key) {
  for (Container_Setting& container : Containers) {
    if (container.Key == key) return &container;
  }
  return nullptr;
}

Settings_Currency_Amount::Setting* Settings_Currency_Amount::GetSetting(const std::string& key,
                                                                        Shared::REWARD_TYPE type) {
  Container_Setting* container = GetContainer(key);
  if (!container) return nullptr;
  for (Setting& setting : container->Settings) {
    if (setting.Type == type) return &setting;
  }
  // An exact match anywhere in the list wins over the family. If the list holds EXP, REAL_CASH and
  // CASH in that order, CASH_RETURN gets REAL_CASH. The two families share no type, so at most one
  // of these tests succeeds.
  bool (*family)(Shared::REWARD_TYPE) = nullptr;
  if (settings_currency_amount::IsCashFamily(type)) family = settings_currency_amount::IsCashFamily;
  if (settings_currency_amount::IsExpFamily(type)) family = settings_currency_amount::IsExpFamily;
  if (!family) return nullptr;
  for (Setting& setting : container->Settings) {
    if (family(setting.Type)) return &setting;
  }
  return nullptr;
}

std::shared_ptr<eng::Sprite> Settings_Currency_Amount::GetSprite(const std::string& key,
                                                                 Shared::REWARD_TYPE type) {
  Setting* setting = GetSetting(key, type);
  if (!setting) return nullptr;
  // Types that fall back to the same setting share its sprite, so it is loaded once for all of
  // them.
  if (!setting->_sprite) {
    if (ResourcesLoader* loader = settings_currency_amount::Loader()) {
      setting->_sprite = loader->Load<eng::Sprite>(setting->SpriteGuid);
    }
  }
  return setting->_sprite;
}

eng::Label* Settings_Currency_Amount::GetText(const std::string& key, Shared::REWARD_TYPE type) {
  Setting* setting = GetSetting(key, type);
  if (!setting) return nullptr;
  // The handle turns empty when the copy is destroyed, and the next request then makes a new one.
  if (setting->_text) return setting->_text.Get();
  ResourcesLoader* loader = settings_currency_amount::Loader();
  // Checks that the template loads before copying it, so a missing one ends in null without
  // reaching Instantiate.
  if (!loader || !loader->Load<eng::ObjectTemplate>(setting->TextGuid)) return nullptr;
  eng::SceneObject* copy = nullptr;
  try {
    copy = loader->Instantiate<eng::SceneObject>(setting->TextGuid);
  } catch (const std::exception& e) {
    eng::Log::Write(eng::LogLevel::Warning, std::string("[Settings_Currency_Amount] ") + e.what());
    return nullptr;
  }
  if (!copy) return nullptr;
  // The copy only supplies its text component's settings, so it is kept inactive and off the
  // screen.
  copy->SetActive(false);
  eng::Label* label = copy->GetComponent<eng::Label>();
  // A template without a text component is of no use here; its copy is destroyed, or every request
  // would leave another one behind.
  if (!label) {
    eng::Destroy(copy);
    return nullptr;
  }
  setting->_text = eng::ObjPtr<eng::Label>(label);
  return label;
}

std::shared_ptr<eng::SpriteAsset> Settings_Currency_Amount::GetIconSpriteAsset() {
  if (!_iconSpriteAsset) {
    if (ResourcesLoader* loader = settings_currency_amount::Loader()) {
      _iconSpriteAsset = loader->Load<eng::SpriteAsset>(IconSpriteAssetGuid);
    }
  }
  return _iconSpriteAsset;
}

}  // namespace Corvel::UIKit
