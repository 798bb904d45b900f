// What the leagues screens ask of the game shell, which sits above the league: the toolbar's
// far-left button, where the toolbar stands, and the paged help popup. The shell installs its
// implementation at start-up; without one the requests do nothing.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::Leagues {

class Port_ZVM_Leagues_Shell {
 public:
  virtual ~Port_ZVM_Leagues_Shell() = default;

  virtual void SetToolbarFarLeftButtonInteractable(bool interactable) = 0;
  // The toolbar's top for the current layout.
  virtual float GetToolbarTop() { return 0.0f; }
  // The y of the toolbar's offset for the current orientation; none without a toolbar.
  virtual std::optional<float> GetToolbarOffsetY() { return std::nullopt; }
  // Shows the help popup made from popupTemplate with the two pictures and the body text.
  virtual void ShowLeaguesHelpPopup(const eng::Component* popupTemplate,
                                    const KVX::KVXStringBackedTextureAsset& imageDefault,
                                    const KVX::KVXStringBackedTextureAsset& imageLandscape,
                                    const KVX::Localization::LocString& bodyText) = 0;

  static void Install(Port_ZVM_Leagues_Shell* port);
  // Only the installed port uninstalls itself.
  static void Uninstall(Port_ZVM_Leagues_Shell* port);
  static Port_ZVM_Leagues_Shell* Get();
};

}  // namespace ZVM::Leagues
