/*
 * Pushes an event's sprites, texts and colours into the UI parts an icon or badge refers to. Every
 * setter first checks its reference and does nothing when that part is absent, so a layout may
 * leave parts out. SetEvent fills a badge through the smaller setters, and both its colours go
 * through TintImage, which gives the image a material of its own. ToggleGleamEffect sets materials
 * on the same two images, so the order of tinting and toggling decides which material is drawn.
 */
#include "meta/leagues/events/widget_zvm_event_icon.h"

#include <utility>

namespace ZVM::Events::UI {

namespace {

// Compares squared distance over all four channels, so rounding noise still counts as equal. One
// channel off by 0.001 gives 1e-6, above the 1e-10 limit, and the colours differ.
bool SameColor(const eng::Color& a, const eng::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void Widget_ZVM_Event_Icon::SetIcon(std::shared_ptr<eng::Sprite> argSprite) {
  if (eng::Image* image = _icon.Get()) image->SetSprite(std::move(argSprite));
}

void Widget_ZVM_Event_Icon::SetYearText(const std::string& argText) {
  if (eng::Label* label = yearLabel.Get()) label->SetText(argText);
}

void Widget_ZVM_Event_Icon::SetYearTextVisible(bool argVisible) {
  if (eng::Label* label = yearLabel.Get()) label->GetSceneObject()->SetActive(argVisible);
}

void Widget_ZVM_Event_Icon::SetTimerText(const std::string& argText) {
  if (eng::Label* label = timerLabel.Get()) label->SetText(argText);
}

void Widget_ZVM_Event_Icon::SetTimerTextVisible(bool argVisible) {
  if (eng::SceneObject* container = timerContainer.Get()) container->SetActive(argVisible);
}

void Widget_ZVM_Event_Icon::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_icon);
  remap.Remap(yearLabel);
  remap.Remap(timerLabel);
  remap.Remap(timerContainer);
}

void Widget_ZVM_Event_Hub_Badge::TintImage(eng::Image& argImage, const eng::Color& argColor) {
  argImage.SetColor(argColor);
  const std::shared_ptr<eng::Material>& current = argImage.GetMaterial();
  // Writing to the current material directly would recolour every other image sharing it. An image
  // without a material starts from a default one.
  auto copy =
      current ? std::make_shared<eng::Material>(*current) : std::make_shared<eng::Material>();
  copy->SetColor(BADGE_TINT_SHADER_PROPERTY, argColor);
  copy->SetInt(BADGE_SHADER_ENABLED_PROPERTY, SameColor(argColor, eng::Color::White()) ? 0 : 1);
  argImage.SetMaterial(std::move(copy));
}

void Widget_ZVM_Event_Hub_Badge::SetEvent(std::shared_ptr<eng::Sprite> argBadgeSprite,
                                          std::shared_ptr<eng::Sprite> argBadgeBorderSprite,
                                          const eng::Color& argBadgeColor,
                                          const eng::Color& argBadgeBorderColor) {
  SetIcon(std::move(argBadgeSprite));
  SetBadgeColor(argBadgeColor);
  SetBorderSprite(std::move(argBadgeBorderSprite));
  SetBorderColor(argBadgeBorderColor);
  SetYearTextVisible(false);
}

void Widget_ZVM_Event_Hub_Badge::SetBadgeColor(const eng::Color& argColor) {
  if (eng::Image* image = icon()) TintImage(*image, argColor);
}

void Widget_ZVM_Event_Hub_Badge::SetBorderSprite(std::shared_ptr<eng::Sprite> argSprite) {
  eng::Image* border = _badgeBorderImage.Get();
  if (border == nullptr) return;
  // The old sprite stays on the disabled image; the enabling below brings the border back when a
  // badge without one is filled again.
  if (!argSprite) {
    border->SetEnabled(false);
    return;
  }
  border->SetEnabled(true);
  border->SetSprite(std::move(argSprite));
}

void Widget_ZVM_Event_Hub_Badge::SetBorderColor(const eng::Color& argColor) {
  if (eng::Image* border = _badgeBorderImage.Get()) TintImage(*border, argColor);
}

void Widget_ZVM_Event_Hub_Badge::SetEventIconAspectRatioFitterConfig(eng::AspectMode argAspectMode,
                                                                     float argAspectRatio) {
  eng::AspectRatioFitter* fitter = iconAspectRatioFitter.Get();
  if (fitter == nullptr) return;
  fitter->SetAspectRatio(argAspectRatio);
  fitter->SetAspectMode(argAspectMode);
}

void Widget_ZVM_Event_Hub_Badge::SetBorderImageScale(const eng::Vector3& argScale) {
  if (eng::LayoutRect* rect = badgeBorderRectTransform.Get()) rect->SetLocalScale(argScale);
}

void Widget_ZVM_Event_Hub_Badge::SetAlpha(float argAlpha) {
  if (eng::CanvasGroup* group = badgeCanvasGroup.Get()) group->SetAlpha(argAlpha);
}

void Widget_ZVM_Event_Hub_Badge::SetNewlyEarned(bool argNewlyEarned) {
  if (eng::SceneObject* mark = newlyEarnedIndicator.Get()) mark->SetActive(argNewlyEarned);
}

void Widget_ZVM_Event_Hub_Badge::ToggleGleamEffect(bool argOn) {
  // The material set here replaces the copy TintImage made, along with the tint and switch values
  // held in that copy. A later tint copies whichever material is set by then.
  const std::shared_ptr<eng::Material>& material =
      argOn ? gleamEffectMaterial : recolorEffectMaterial;
  if (eng::Image* image = icon()) image->SetMaterial(material);
  if (eng::Image* border = _badgeBorderImage.Get()) border->SetMaterial(material);
}

void Widget_ZVM_Event_Hub_Badge::RemapReferences(const eng::ObjectRemap& remap) {
  // The base remaps the icon, year and timer references, so a new reference field belongs in the
  // list of the class declaring it. The two effect materials are not remapped.
  Widget_ZVM_Event_Icon::RemapReferences(remap);
  remap.Remap(iconAspectRatioFitter);
  remap.Remap(badgeBorderRectTransform);
  remap.Remap(_badgeBorderImage);
  remap.Remap(badgeCanvasGroup);
  remap.Remap(newlyEarnedIndicator);
  remap.Remap(badgeEarnedDimmerImage);
  remap.Remap(containerImage);
  remap.Remap(dimmerCanvasGroup);
  remap.Remap(badgeCompleteConfetti);
  remap.Remap(godrays);
}

}  // namespace ZVM::Events::UI
