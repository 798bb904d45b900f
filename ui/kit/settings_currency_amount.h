// The look of the currency amount displays: per display key and reward type, the icon sprite
// and the text template whose text component sets font and icon. The sprites, templates and
// the texts' sprite asset are loaded through the resources loader on first request and kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/describe.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Label;
class SpriteAsset;
class Sprite;
}  // namespace eng

namespace Corvel::UIKit {

class Settings_Currency_Amount {
 public:
  class Setting {
   public:
    Shared::REWARD_TYPE Type = Shared::REWARD_TYPE::_UNKNOWN;
    std::string SpriteGuid;
    std::string TextGuid;

    const std::string& IconSpriteName() const { return _iconSpriteName; }
    const std::string& FontName() const { return _fontName; }
    const std::string& FontMaterialName() const { return _fontMaterialName; }

    template <class V>
    static void Describe(V& v) {
      v.Type(rt::RecordType("Corvel.Settings_Currency_Amount.Setting"));
      v.Member(rt::Field("Type", &Setting::Type));
      v.Member(rt::Field("SpriteGuid", &Setting::SpriteGuid));
      v.Member(rt::Field("TextGuid", &Setting::TextGuid));
      v.Member(rt::Field("_iconSpriteName", &Setting::_iconSpriteName));
      v.Member(rt::Field("_fontName", &Setting::_fontName));
      v.Member(rt::Field("_fontMaterialName", &Setting::_fontMaterialName));
    }

   private:
    friend class Settings_Currency_Amount;
    std::string _iconSpriteName;
    std::string _fontName;
    std::string _fontMaterialName;
    std::shared_ptr<eng::Sprite> _sprite;
    eng::ObjPtr<eng::Label> _text;
  };

  struct Container_Setting {
    std::string Key;
    std::vector<Setting> Settings;

    template <class V>
    static void Describe(V& v) {
      v.Type(rt::RecordType("Corvel.Settings_Currency_Amount.Container_Setting"));
      v.Member(rt::Field("Key", &Container_Setting::Key));
      v.Member(rt::Field("Settings", &Container_Setting::Settings));
    }
  };

  std::string IconSpriteAssetGuid;
  std::vector<Container_Setting> Containers;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Settings_Currency_Amount"));
    v.Member(rt::Field("IconSpriteAssetGuid", &Settings_Currency_Amount::IconSpriteAssetGuid));
    v.Member(rt::Field("Containers", &Settings_Currency_Amount::Containers));
  }

  // The first container of the key (ordinal), or null.
  Container_Setting* GetContainer(const std::string& key);
  // The key's first setting of exactly the type; else, for CASH, REAL_CASH and CASH_RETURN,
  // the first of those three, for EXP and EXP_PER the first of those two; else null.
  Setting* GetSetting(const std::string& key, Shared::REWARD_TYPE type);
  // The setting's sprite, loaded by SpriteGuid on first use and kept; null without a setting.
  std::shared_ptr<eng::Sprite> GetSprite(const std::string& key, Shared::REWARD_TYPE type);
  // The text component of the TextGuid template (one inactive copy, made on first use and
  // kept while it lives); null without a setting or when the template does not load.
  eng::Label* GetText(const std::string& key, Shared::REWARD_TYPE type);
  // The texts' sprite asset, loaded once from IconSpriteAssetGuid; null while there is no
  // resources loader.
  std::shared_ptr<eng::SpriteAsset> GetIconSpriteAsset();

 private:
  std::shared_ptr<eng::SpriteAsset> _iconSpriteAsset;
};

}  // namespace Corvel::UIKit
