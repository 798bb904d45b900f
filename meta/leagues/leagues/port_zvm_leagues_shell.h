// What the leagues screens ask of the game shell, which sits above the league: the toolbar's
// far-left button and the paged help popup. The shell installs its implementation at
// start-up; without one the requests do nothing.
#pragma once

#include "engine/core/component.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::Leagues {

class Port_ZVM_Leagues_Shell {
 public:
  virtual ~Port_ZVM_Leagues_Shell() = default;

  virtual void SetToolbarFarLeftButtonInteractable(bool interactable) = 0;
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
