// The UI themes of the games one build serves: per game code, the look each skin key takes.
// The asset is loaded first from the built-in resources and, once the asset bundles are
// ready, again from the common bundle, so that a downloaded theme replaces the built-in one.
// A missing asset gives an empty theme in which every lookup finds nothing. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/ui/selectable.h"

namespace Corvel::UI::Theme {

// Which parts of an element a skin describes (flags).
enum class SkinDataType : int32_t { Image = 1, Text = 2, Selectable = 4 };

// The look of an image: its colour and the asset GUID of its sprite (empty: keep the sprite).
struct Data_Image_Skin {
  eng::Color m_Color = eng::Color::White();
  std::string m_SpriteGUID;

  const eng::Color& Color() const { return m_Color; }
  const std::string& SpriteGUID() const { return m_SpriteGUID; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.Theme.Data_Image_Skin"));
    v.Member(rt::Field("m_Color", &Data_Image_Skin::m_Color));
    v.Member(rt::Field("m_SpriteGUID", &Data_Image_Skin::m_SpriteGUID));
  }
};

// The look of a text: its colour.
struct Data_Text_Mesh_Pro_UGUI_Skin {
  eng::Color m_Color = eng::Color::White();

  const eng::Color& Color() const { return m_Color; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.Theme.Data_Text_Mesh_Pro_UGUI_Skin"));
    v.Member(rt::Field("m_Color", &Data_Text_Mesh_Pro_UGUI_Skin::m_Color));
  }
};

// The sprites of a sprite-swap transition, by asset GUID.
struct SpriteState {
  std::string m_HighlightedSprite;
  std::string m_PressedSprite;
  std::string m_SelectedSprite;
  std::string m_DisabledSprite;

  const std::string& HighlightedSprite() const { return m_HighlightedSprite; }
  const std::string& PressedSprite() const { return m_PressedSprite; }
  const std::string& SelectedSprite() const { return m_SelectedSprite; }
  const std::string& DisabledSprite() const { return m_DisabledSprite; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.Theme.SpriteState"));
    v.Member(rt::Field("m_HighlightedSprite", &SpriteState::m_HighlightedSprite));
    v.Member(rt::Field("m_PressedSprite", &SpriteState::m_PressedSprite));
    v.Member(rt::Field("m_SelectedSprite", &SpriteState::m_SelectedSprite));
    v.Member(rt::Field("m_DisabledSprite", &SpriteState::m_DisabledSprite));
  }
};

// The look of a button or other selectable, one part per transition mode.
struct Data_Selectable_Skin {
  eng::ColorBlock m_ColorBlock;
  SpriteState m_SpriteState;
  eng::AnimationTriggers m_AnimationTriggers;

  const eng::ColorBlock& ColorBlock() const { return m_ColorBlock; }
  const Theme::SpriteState& GetSpriteState() const { return m_SpriteState; }
  const eng::AnimationTriggers& AnimationTriggers() const { return m_AnimationTriggers; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.Theme.Data_Selectable_Skin"));
    v.Member(rt::Field("m_ColorBlock", &Data_Selectable_Skin::m_ColorBlock));
    v.Member(rt::Field("m_SpriteState", &Data_Selectable_Skin::m_SpriteState));
    v.Member(rt::Field("m_AnimationTriggers", &Data_Selectable_Skin::m_AnimationTriggers));
  }
};

// The look one key takes in one theme.
struct SkinData {
  SkinData() = default;
  explicit SkinData(std::string key) : m_SkinKey(std::move(key)) {}

  std::string m_SkinKey;
  // SkinDataType flags; a new skin describes all three parts.
  int32_t m_Type = 7;

  // Each part, or null when the skin leaves it to the template.
  std::shared_ptr<Data_Image_Skin> m_Data_Image_Skin;
  std::shared_ptr<Data_Text_Mesh_Pro_UGUI_Skin> m_TextSkinData;
  std::shared_ptr<Data_Selectable_Skin> m_selectableSkinData;

  const std::string& SkinKey() const { return m_SkinKey; }
  int32_t Type() const { return m_Type; }
  const Data_Image_Skin* Image() const { return m_Data_Image_Skin.get(); }
  const Data_Text_Mesh_Pro_UGUI_Skin* Text() const { return m_TextSkinData.get(); }
  const Data_Selectable_Skin* Selectable() const { return m_selectableSkinData.get(); }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.Theme.SkinData"));
    v.Member(rt::Field("m_SkinKey", &SkinData::m_SkinKey));
    v.Member(rt::Field("m_Type", &SkinData::m_Type));
    v.Member(rt::Field("m_Data_Image_Skin", &SkinData::m_Data_Image_Skin));
    v.Member(rt::Field("m_TextSkinData", &SkinData::m_TextSkinData));
    v.Member(rt::Field("m_selectableSkinData", &SkinData::m_selectableSkinData));
  }
};

// One game's theme: its skins, parallel to the asset's SkinKeys.
struct Setting_Theme {
  std::string ThemeKey;
  std::vector<SkinData> SkinDatas;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.Theme.Setting_Theme"));
    v.Member(rt::Field("ThemeKey", &Setting_Theme::ThemeKey));
    v.Member(rt::Field("SkinDatas", &Setting_Theme::SkinDatas));
  }
};

class Settings_Theme {
 public:
  static constexpr std::string_view _directoryPath =
      "Assets/Bundles/Common/ScriptableObject_bundle";
  static constexpr std::string_view _resourcesDirectoryPath = "Assets/Resources/Settings";
  static constexpr std::string_view _extension = ".asset";

  // Every skin key; a key's position is its skin's position in every theme's list.
  std::vector<std::string> SkinKeys;
  std::vector<Setting_Theme> Settings;

  // The loaded asset; loaded from the built-in resources on first use.
  static std::shared_ptr<Settings_Theme> Instance();
  // Replaces the loaded asset: from the common bundle when loadFromBundle is set, falling
  // back to the built-in resources ("Settings_Theme Load from Bundle : {0}", "Settings_Theme
  // Load from Resources : {0}" with the flag); an empty theme when neither loads or there is
  // no resources loader.
  static void Reload(bool loadFromBundle);
  static std::shared_ptr<Settings_Theme> Load(bool loadFromBundle);

  // The themes by ThemeKey, built on first use.
  const std::map<std::string, std::vector<SkinData>>& SettingsContainer();
  // The key's skin in the current game's theme; null for an unknown key, a game without a
  // theme, or a position beyond that theme's list.
  const SkinData* Get(const std::string& skinKey);

  // The asset as a built-in settings asset and a bundle entry.
  static void Register();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UI.Theme.Settings_Theme"));
    v.Member(rt::Field("SkinKeys", &Settings_Theme::SkinKeys));
    v.Member(rt::Field("Settings", &Settings_Theme::Settings));
  }

 private:
  std::shared_ptr<std::map<std::string, std::vector<SkinData>>> _settingsContainer;
};
RT_JSON_DECLARE(Settings_Theme)

}  // namespace Corvel::UI::Theme
