/*
 * Loads the table of UI skins and finds the skin a key takes for the current game code. The JSON
 * traits at the top let the engine's colour blocks and trigger names be read as part of the asset.
 * One shared slot holds the theme in use: the first request fills it from the built-in resources,
 * and a reload swaps in another. A lookup turns the key into a position in the key list, then
 * takes the skin at that position in the game's theme.
 */
#include "ui/kit/theme/settings_theme.h"

#include <algorithm>

#include "appcore/scenes/settings_json.h"
#include "engine/assets/settings_asset.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"

namespace rt {

// A selectable's colour block as the theme asset writes it; members left out keep the
// engine's defaults.
template <>
struct JsonTraits<eng::ColorBlock> {
  // The member names must stay the same as in Read, or a written block would not read back.
  static Json Write(const eng::ColorBlock& value, const JsonWriteOptions& options) {
    Json out = Json::NewObject();
    out.AsObject().Set("m_NormalColor", JsonTraits<eng::Color>::Write(value.normalColor, options));
    out.AsObject().Set("m_HighlightedColor",
                       JsonTraits<eng::Color>::Write(value.highlightedColor, options));
    out.AsObject().Set("m_PressedColor",
                       JsonTraits<eng::Color>::Write(value.pressedColor, options));
    out.AsObject().Set("m_SelectedColor",
                       JsonTraits<eng::Color>::Write(value.selectedColor, options));
    out.AsObject().Set("m_DisabledColor",
                       JsonTraits<eng::Color>::Write(value.disabledColor, options));
    out.AsObject().Set("m_ColorMultiplier", Json(value.colorMultiplier));
    out.AsObject().Set("m_FadeDuration", Json(value.fadeDuration));
    return out;
  }
  // Anything but an object leaves the whole value as it was.
  static void Read(const Json& json, eng::ColorBlock& value, JsonReadContext& context) {
    if (!json.IsObject()) return;
    auto color = [&](const char* name, eng::Color& target) {
      if (const Json* found = json.Find(name))
        JsonTraits<eng::Color>::Read(*found, target, context);
    };
    // A member of another kind counts as left out: "m_FadeDuration": "0.5" is a string, so the
    // duration keeps its earlier value.
    auto number = [&](const char* name, float& target) {
      if (const Json* found = json.Find(name); found && found->IsNumber())
        target = static_cast<float>(found->AsDouble());
    };
    color("m_NormalColor", value.normalColor);
    color("m_HighlightedColor", value.highlightedColor);
    color("m_PressedColor", value.pressedColor);
    color("m_SelectedColor", value.selectedColor);
    color("m_DisabledColor", value.disabledColor);
    number("m_ColorMultiplier", value.colorMultiplier);
    number("m_FadeDuration", value.fadeDuration);
  }
};

// A selectable's animation trigger names; names left out keep the engine's defaults.
template <>
struct JsonTraits<eng::AnimationTriggers> {
  static Json Write(const eng::AnimationTriggers& value, const JsonWriteOptions&) {
    Json out = Json::NewObject();
    out.AsObject().Set("m_NormalTrigger", Json(value.normalTrigger));
    out.AsObject().Set("m_HighlightedTrigger", Json(value.highlightedTrigger));
    out.AsObject().Set("m_PressedTrigger", Json(value.pressedTrigger));
    out.AsObject().Set("m_SelectedTrigger", Json(value.selectedTrigger));
    out.AsObject().Set("m_DisabledTrigger", Json(value.disabledTrigger));
    return out;
  }
  static void Read(const Json& json, eng::AnimationTriggers& value, JsonReadContext&) {
    if (!json.IsObject()) return;
    // Only strings are taken; a null or a number leaves the trigger name unchanged.
    auto text = [&](const char* name, std::string& target) {
      if (const Json* found = json.Find(name); found && found->IsString())
        target = found->AsString();
    };
    text("m_NormalTrigger", value.normalTrigger);
    text("m_HighlightedTrigger", value.highlightedTrigger);
    text("m_PressedTrigger", value.pressedTrigger);
    text("m_SelectedTrigger", value.selectedTrigger);
    text("m_DisabledTrigger", value.disabledTrigger);
  }
};

}  // namespace rt

namespace Corvel::UI::Theme {

// The traits above have to stand before this point, since a specialization must be declared before
// the first use that would instantiate the template.
RT_JSON_DEFINE(Settings_Theme)

namespace settings_theme_detail {

// The static reset empties the slot, after which the next Instance call loads the theme again. The
// static flag makes the registration happen once, on the first call.
std::shared_ptr<Settings_Theme>& Slot() {
  static std::shared_ptr<Settings_Theme> instance;
  static const bool registered = rt::StaticReset::Register([] { Slot().reset(); });
  (void)registered;
  return instance;
}

std::string BundlePath() {
  return std::string(Settings_Theme::_directoryPath) + "/Settings_Theme";
}
std::string ResourcesPath() {
  return std::string(Settings_Theme::_resourcesDirectoryPath) + "/Settings_ThemeInResources";
}

}  // namespace settings_theme_detail

// Load returns an empty theme rather than null, so a failed load also fills the slot and is not
// repeated on each call. Only Reload or a static reset changes the theme after that.
std::shared_ptr<Settings_Theme> Settings_Theme::Instance() {
  if (!settings_theme_detail::Slot()) Reload(false);
  return settings_theme_detail::Slot();
}

// Holders of the earlier theme keep it alive through their own pointer; the swap affects later
// Instance calls.
void Settings_Theme::Reload(bool loadFromBundle) {
  settings_theme_detail::Slot() = Load(loadFromBundle);
}

std::shared_ptr<Settings_Theme> Settings_Theme::Load(bool loadFromBundle) {
  std::shared_ptr<Settings_Theme> loaded;
  if (ResourcesLoader::IsValidInstance()) {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    if (loadFromBundle) {
      eng::Log::Info(rt::Format("Settings_Theme Load from Bundle : {0}", loadFromBundle));
      loaded = loader->LoadByPath<Settings_Theme>(settings_theme_detail::BundlePath());
    }
    // Reached when the bundle was not asked for and also when it gave nothing. The flag in the
    // message tells the two apart: true means a fallback from the bundle.
    if (!loaded) {
      eng::Log::Info(rt::Format("Settings_Theme Load from Resources : {0}", loadFromBundle));
      loaded = loader->LoadByPath<Settings_Theme>(settings_theme_detail::ResourcesPath());
    }
  }
  // A copy: lookups build their container on the theme, never on the cached asset.
  return loaded ? std::make_shared<Settings_Theme>(*loaded) : std::make_shared<Settings_Theme>();
}

const std::map<std::string, std::vector<SkinData>>& Settings_Theme::SettingsContainer() {
  if (!_settingsContainer) {
    _settingsContainer = std::make_shared<std::map<std::string, std::vector<SkinData>>>();
    // emplace keeps the first entry, so of two themes with the same ThemeKey the later one is
    // ignored. The lists are copied, so changes to Settings after this point are not seen.
    for (const Setting_Theme& theme : Settings)
      _settingsContainer->emplace(theme.ThemeKey, theme.SkinDatas);
  }
  return *_settingsContainer;
}

// The pointer leads into this theme's container, so the caller must keep the theme alive while
// using it. When a key is listed twice, its first position counts.
const SkinData* Settings_Theme::Get(const std::string& skinKey) {
  const auto key = std::find(SkinKeys.begin(), SkinKeys.end(), skinKey);
  if (key == SkinKeys.end()) return nullptr;
  const auto index = static_cast<std::size_t>(key - SkinKeys.begin());
  const auto& themes = SettingsContainer();
  const auto theme = themes.find(Util::FoundationPorts::GameCode());
  // A theme's list may be shorter than SkinKeys: the third key has index 2, and a theme with two
  // skins gives null because 2 >= 2.
  if (theme == themes.end() || index >= theme->second.size()) return nullptr;
  return &theme->second[index];
}

void Settings_Theme::Register() {
  // The built-in store names the resources path after "Assets/Resources/", in lower case.
  eng::RegisterSettingsAsset<Settings_Theme>("settings/settings_themeinresources");
}

}  // namespace Corvel::UI::Theme
