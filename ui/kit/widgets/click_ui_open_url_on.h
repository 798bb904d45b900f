// Two template components. Click_UI_Open_Url_On opens a web address in the system browser on
// each click: the address is written on the template, or looked up by key among the external
// links the server sends (with a fallback address); it hides an object (its own by default)
// when the key or the address is not usable, so that a link without a target never shows.
// An address is usable when the opener accepts it (an https or store-page address), so a link
// from the server cannot start an arbitrary handler on the device.
// Disabler_UI_Button_Auto makes its button non-interactable each time its object is enabled.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class Transform;
}  // namespace eng

namespace Corvel::UI::Component {

class Click_UI_Open_Url_On : public eng::Cloneable<Click_UI_Open_Url_On, eng::Behaviour>,
                             public eng::IPointerClickHandler {
 public:
  bool UseExternalLinkKey = false;
  std::string ExternalLinkKey;
  std::string SubUrl;
  bool IsHideObjectByInvalidKey = false;
  std::string Url;
  bool IsHideObjectByInvalidUrl = false;
  // Shown or hidden by the checks; the component's own object when not set.
  eng::ObjPtr<eng::Transform> HideObjectInvalid;

  // Key mode with the key (or the current one), then its address and visibility.
  void SetKey(const std::string& key);
  void SetKey();
  // Address mode with the address (or the current one), then its visibility.
  void SetUrl(const std::string& url);
  void SetUrl();
  // Applies the mode set on the template; run when the object first runs.
  void Init();
  // Opens the decided address; an address the opener refuses is logged and not opened.
  void Open();
  // The address a click opens.
  const std::string& UrlInternal() const { return _urlInternal; }

  void OnPointerClick(eng::PointerEventData& data) override;

 protected:
  void Start() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetShown(bool shown);
  std::string _urlInternal;
};

class Disabler_UI_Button_Auto : public eng::Cloneable<Disabler_UI_Button_Auto, eng::Behaviour> {
 public:
  // Jump the button's animator to the end of its "Disabled" state instead of fading there.
  bool SkipAnimation = true;

 protected:
  void OnEnable() override;
};

}  // namespace Corvel::UI::Component
