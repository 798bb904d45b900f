// Skin components: an image, a selectable or a text carries one with a skin key; when its
// object first runs (before its first frame) it looks the key up in the current game's theme
// and applies what it finds to the element on the same object. A key without a skin leaves
// the template's look; the skin found is kept, a missing one is asked for again next time.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "ui/kit/theme/settings_theme.h"

namespace eng {
class Label;
}  // namespace eng

namespace Corvel::UI::Theme {

class UISkinBase : public eng::Behaviour {
 public:
  std::string Key;
};

template <class T>
class UISkinBaseOf : public UISkinBase {
 public:
  // The element on the same object, looked up on first use.
  T* CachedComponent() {
    if (!_cachedComponent) _cachedComponent = GetSceneObject()->GetComponent<T>();
    return _cachedComponent.Get();
  }
  // The key's skin in the current theme; asked for again while there is none.
  const SkinData* CachedSkinData() {
    if (!_cachedSkinData && !Key.empty()) {
      std::shared_ptr<Settings_Theme> theme = Settings_Theme::Instance();
      if (const SkinData* found = theme->Get(Key)) {
        _theme = std::move(theme);
        _cachedSkinData = found;
      }
    }
    return _cachedSkinData;
  }
  void Apply() {
    if (Key.empty()) return;
    T* component = CachedComponent();
    if (component == nullptr) return;
    const SkinData* skin = CachedSkinData();
    if (skin == nullptr) return;
    ApplyComponent(component, *skin);
  }
  virtual void ApplyComponent(T* component, const SkinData& skinData) = 0;

 protected:
  UISkinBaseOf() = default;
  UISkinBaseOf(const UISkinBaseOf& other) : UISkinBase(other) {}
  void Start() override { Apply(); }
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(_cachedComponent); }

 private:
  eng::ObjPtr<T> _cachedComponent;
  // The theme that holds the cached skin, kept while the skin is in use.
  std::shared_ptr<Settings_Theme> _theme;
  const SkinData* _cachedSkinData = nullptr;
};

class Image_UI_Skin : public eng::Cloneable<Image_UI_Skin, UISkinBaseOf<eng::Image>> {
 public:
  bool UseColor = false;
  bool UseSprite = false;

  void ApplyComponent(eng::Image* image, const SkinData& skinData) override;
  void ApplyColor(eng::Image* image, const eng::Color& color);
  void ApplySprite(eng::Image* image, const std::string& spriteGUID);
};

class Selectable_UI_Skin
    : public eng::Cloneable<Selectable_UI_Skin, UISkinBaseOf<eng::Selectable>> {
 public:
  void ApplyComponent(eng::Selectable* selectable, const SkinData& skinData) override;
  void ApplyColorBlock(eng::Selectable* selectable, const eng::ColorBlock& colors);
  void ApplySprites(eng::Selectable* selectable, const SpriteState& sprites);
  void ApplyAnimationTriggers(eng::Selectable* selectable, const eng::AnimationTriggers& triggers);
  // The sprite of the GUID; none when it cannot be loaded.
  static eng::SpritePtr LoadSprite(const std::string& guid);
};

class UGUI_UI_Skin_Text_Mesh_Pro
    : public eng::Cloneable<UGUI_UI_Skin_Text_Mesh_Pro, UISkinBaseOf<eng::Label>> {
 public:
  void ApplyComponent(eng::Label* text, const SkinData& skinData) override;
};

}  // namespace Corvel::UI::Theme
