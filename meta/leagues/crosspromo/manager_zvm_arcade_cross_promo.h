// A fixed promotion of the maker's other apps that needs no remote configuration: an asset
// lists the apps (title, icon in the asset bundles, store URLs), a popup shows one button per
// app and tray buttons show one app each. The manager holds the asset and counts the wins of
// the current day.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/core/assets/kvx_asset_bundle_resource_definition.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/crosspromo/button_zvm_cross_promo.h"

namespace ZVM::UI {

class Data_ZVM_Arcade_Cross_Promo_Spot {
 public:
  enum class ArcadeCrossPromoEntryPoint : int32_t { Popup = 0, ResultsTray = 1 };

  std::string appTitle;
  std::shared_ptr<KVX::Assets::KVXAssetBundleTextureResourceDefinition> appIconResourceDefinition;
  KVX::Assets::KVXAssetBundleResource<eng::Texture2D> appIconResource;
  std::string popupURL;
  std::string resultsTrayURL;
  int64_t appleStoreID = 0;

  // A store id, a title that is not blank and an icon definition.
  bool IsValid() const;
  const std::string& GetAppTitle() const { return appTitle; }
  int64_t GetAppStoreID() const { return appleStoreID; }
  // The icon from the bundles; none without a definition or when it does not load.
  std::shared_ptr<eng::Texture2D> GetImageTexture();
  // Opens the entry point's URL; a blank one is logged and opens nothing (false).
  bool OpenStorePageBrowser(ArcadeCrossPromoEntryPoint entryPoint) const;
  // Opens the store's launch URL for the store id.
  bool OpenStorePageOverlay() const;
};

class Config_ZVM_Arcade_Cross_Promo {
 public:
  using Apps = std::vector<std::shared_ptr<Data_ZVM_Arcade_Cross_Promo_Spot>>;
  Apps _crossPromoTrayAppDataList;
  Apps _crossPromoPopupAppDataList;
  const Apps& crossPromoTrayAppDataList() const { return _crossPromoTrayAppDataList; }
  const Apps& crossPromoPopupAppDataList() const { return _crossPromoPopupAppDataList; }
};

// The popup's layout: a close button, a header and one button per app of the popup list.
class Element_ZVM_Arcade_Cross_Promo_Popup
    : public eng::Cloneable<Element_ZVM_Arcade_Cross_Promo_Popup, KVX::KVXMultiLayoutElementBase> {
 public:
  using Action = std::function<void()>;
  using AppAction = std::function<void(int32_t)>;
  // A button count other than the app count closes the popup at once; an app that is not
  // valid hides its button.
  void Configure(const Config_ZVM_Arcade_Cross_Promo::Apps& apps, Action closeAction,
                 AppAction appAction);

  eng::ObjPtr<KVX::KVXButton> closeButton;
  eng::ObjPtr<eng::Label> header;
  std::vector<eng::ObjPtr<KVX::KVXTMPButton>> arcadeCrossPromoButtons;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::UI

namespace ZVM {

class Manager_ZVM_Arcade_Cross_Promo
    : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Arcade_Cross_Promo> {
 public:
  static constexpr const char* ARCADE_CROSS_PROMO_RESULTS_TRAY_DISPLAY_COUNT_TODAY =
      "arcadeCrossPromoTrayDisplayCountToday";
  static constexpr const char* ARCADE_CROSS_PROMO_RESULTS_TRAY_LAST_DATE_DISPLAYED =
      "arcadeCrossPromoTrayLastDateDisplayed";

  int32_t arcadeCrossPromoTrayDisplayCountToday = 0;
  rt::DateTime arcadeCrossPromoTrayLastDateDisplayed;
  float resultsScreenTrayMinAspectRatioPhone = 1.75f;
  bool useAlternateResultScreenUIForCrossPromoTray = false;
  int32_t maxDailyWinsBeforeTraySuppression = 5;
  std::shared_ptr<UI::Config_ZVM_Arcade_Cross_Promo> _arcadeCrossPromoConfig;
  const std::shared_ptr<UI::Config_ZVM_Arcade_Cross_Promo>& arcadeCrossPromoConfig() const {
    return _arcadeCrossPromoConfig;
  }

  // The asset is set and both its lists hold an app.
  bool IsArcadeCrossPromoAdReady() const;
  bool ShouldShowArcadeCrossPromoTray() const { return false; }
  // Another win today, or the first of a new day.
  void UpdateArcadeCrossPromoParamsAfterWinning();

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
};

}  // namespace ZVM

namespace ZVM::CrossPromo::UI {

// A tray button that shows one app of the arcade asset's tray list instead of a remote
// promotion.
class Button_ZVM_Arcade_Cross_Promo
    : public eng::Cloneable<Button_ZVM_Arcade_Cross_Promo, Button_ZVM_Cross_Promo> {
 public:
  int32_t arcadeDataIndex = 0;

  // The arcade manager exists and the index lies inside its tray list.
  bool IsCrossPromoButtonReady() const override;
  // Hidden unless ready; else the app's icon and title, and a press opens its results-tray URL.
  void SetupCrossPromoButton() override;
};

}  // namespace ZVM::CrossPromo::UI

namespace ZVM::UI {

// The arcade popup, one layout per device: every layout is filled from the asset, a press on an
// app opens its popup URL. It dims what lies behind it on phones and tablets alike; a press on
// the dimmer, the back button or its close button dismisses it through the UI manager, and once
// dismissed it destroys itself.
class Controller_ZVM_Arcade_Cross_Promo_Popup
    : public eng::Cloneable<Controller_ZVM_Arcade_Cross_Promo_Popup,
                            KVX::KVXMultiLayoutUI<Element_ZVM_Arcade_Cross_Promo_Popup>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  eng::ObjPtr<KVX::KVXBackgroundDimmer> _dimmer;
  KVX::KVXBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

  Controller_ZVM_Arcade_Cross_Promo_Popup() = default;
  Controller_ZVM_Arcade_Cross_Promo_Popup(const Controller_ZVM_Arcade_Cross_Promo_Popup& other);

  // Nothing without an asset.
  void Configure(const std::shared_ptr<Config_ZVM_Arcade_Cross_Promo>& config);
  // An index inside the manager's popup list with a valid app opens its popup URL.
  void OnAppClicked(int32_t index);
  // Dismisses the popup.
  void OnCloseClicked();

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  // Dismisses the popup; always handled.
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return true; }
  void ViewDismissedByClickingDimmer() override { Dismiss(); }
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Through the UI manager when shown; a popup never shown is destroyed at once.
  void Dismiss();
};

}  // namespace ZVM::UI
