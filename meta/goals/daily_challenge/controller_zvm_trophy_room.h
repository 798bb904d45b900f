// The trophy room: one year of the daily challenge's monthly trophies. Each month of the year
// that is archived or still playable is a tile with its name, crown count and trophy, the newest
// month first; the selected month is described in an overview (its trophy, its solved days and
// the crowns the next trophy needs); buttons step to the previous or next year. It reads the
// daily challenge manager and writes nothing.
//
// A multi-layout screen; the twelve tiles live in the displayed layout only. The dismiss and
// help callbacks may destroy the screen: nothing of it is touched after them. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/services/kvx_i_time_provider.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/goals/daily_challenge/archives_zvm_daily_challenge.h"

namespace eng {
class Button;
class Image;
class Label;
class ScrollView;
class SceneObject;
class Sprite;
class Transform;
}  // namespace eng

namespace ZVM::DailyChallenge::UI {

class Proxy_ZVM_Trophy_View;

// One month's tile. Abstract: a variant draws the trophy.
class Button_ZVM_Trophy_Room_Month : public eng::Behaviour {
 public:
  using MonthCallback = std::function<void(KVX::KVXMonth)>;

  Button_ZVM_Trophy_Room_Month() = default;
  // A copy has no callback yet.
  Button_ZVM_Trophy_Room_Month(const Button_ZVM_Trophy_Room_Month& other);

  virtual void HideTrophyView() = 0;
  virtual void ShowTrophy(ZVMDailyChallengeTrophyType type) = 0;

  void Init(KVX::KVXMonth argMonth, const rt::DateTime& now);
  void SetYear(int32_t argYear, bool argSelected);
  bool selected() const { return selected_; }
  // Redraws.
  void SetSelected(bool value);
  bool itemMonthTileEnabled() const { return itemMonthTileEnabled_; }
  // The button's interactability, then a redraw.
  void SetItemMonthTileEnabled(bool value);
  void SetSelectedCallback(MonthCallback callback) { selectedCallback = std::move(callback); }
  // The tile's button: selects it, redraws and reports the month.
  void MonthSelected();
  // Crowns and trophy of the month; shown only from the earliest archived or playable month to
  // the present one.
  void UpdateInformation();
  void UpdateView();
  KVX::KVXMonth month() const { return month_; }
  int32_t year() const { return year_; }
  int32_t completedDays() const { return completedDays_; }
  ZVMDailyChallengeTrophyType currTrophy() const { return currTrophy_; }

  eng::ObjPtr<eng::Button> button;
  eng::ObjPtr<eng::Label> headerLabel;
  eng::ObjPtr<eng::Label> countLabel;
  eng::Color headerLabelColorSelected{1, 1, 1, 1};
  eng::Color headerLabelColorNotSelected{1, 1, 1, 1};
  eng::Color countLabelColorSelected{1, 1, 1, 1};
  eng::Color countLabelColorNotSelected{1, 1, 1, 1};
  eng::Color trophyTintColorNotSelected{1, 1, 1, 1};
  eng::ObjPtr<eng::Image> bgImage;
  std::shared_ptr<eng::Sprite> bgSelected;
  std::shared_ptr<eng::Sprite> bgNotSelected;
  eng::ObjPtr<eng::SceneObject> noTrophySelected;
  eng::ObjPtr<eng::SceneObject> noTrophyNotSelected;
  MonthCallback selectedCallback;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t year_ = 0;
  KVX::KVXMonth month_ = KVX::KVXMonth::January;
  bool selected_ = false;
  bool itemMonthTileEnabled_ = true;
  int32_t completedDays_ = 0;
  ZVMDailyChallengeTrophyType currTrophy_ = ZVMDailyChallengeTrophyType::None;
  rt::DateTime currDateTime_;
  bool wired_ = false;
};

// A tile whose trophy is an image coloured by the trophy's material.
class Button_ZVM_Trophy_Room_Image
    : public eng::Cloneable<Button_ZVM_Trophy_Room_Image, Button_ZVM_Trophy_Room_Month> {
 public:
  void HideTrophyView() override;
  void ShowTrophy(ZVMDailyChallengeTrophyType type) override;

  eng::ObjPtr<eng::Image> trophyImage;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// A tile whose trophy is the month's own trophy object.
class Button_ZVM_Trophy_Room_Proxy
    : public eng::Cloneable<Button_ZVM_Trophy_Room_Proxy, Button_ZVM_Trophy_Room_Month> {
 public:
  void HideTrophyView() override;
  void ShowTrophy(ZVMDailyChallengeTrophyType type) override;

  eng::ObjPtr<Proxy_ZVM_Trophy_View> trophyProxy;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The selected month: its trophy or the empty look, its solved days and what the next trophy needs.
class Overview_ZVM_Selected_Trophy : public eng::Cloneable<Overview_ZVM_Selected_Trophy> {
 public:
  void SetSelectedMonth(int32_t year, KVX::KVXMonth month);
  // The type after the given one; Gold stays Gold.
  static ZVMDailyChallengeTrophyType NextTrophy(ZVMDailyChallengeTrophyType type);

  eng::ObjPtr<eng::SceneObject> trophyAnimVisibility;
  eng::ObjPtr<Proxy_ZVM_Trophy_View> trophyMonthView;
  eng::ObjPtr<eng::Image> trophyMonthImage;
  eng::ObjPtr<eng::SceneObject> trophyEmptyView;
  eng::ObjPtr<eng::Label> monthYearText;
  eng::ObjPtr<eng::Label> solvedText;
  eng::ObjPtr<eng::Label> numberUntilNextText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Elements_ZVM_Trophy_Room
    : public eng::Cloneable<Elements_ZVM_Trophy_Room, KVX::KVXMultiLayoutElementBase> {
 public:
  using Callback = std::function<void()>;

  void Init(const rt::DateTime& now);
  // Under monthTrophyParent, December first.
  void SetTrophyRoomButtons(const std::array<eng::ObjPtr<Button_ZVM_Trophy_Room_Month>, 12>& tiles);
  void SetSelectedMonth(int32_t year, KVX::KVXMonth month, bool resetScrollPosition);
  void SetSelectedYear(int32_t year, bool resetScrollPosition);
  void SetNextYearCallback(Callback callback);
  void SetPreviousYearCallback(Callback callback);
  void SetCloseButtonCallback(Callback callback);
  void SetHelpButtonCallback(Callback callback);
  bool IsNextYearButtonEnabled(int32_t year) const;
  bool IsPreviousYearButtonEnabled(int32_t year) const;
  bool previousYearButtonEnabled() const;
  void SetPreviousYearButtonEnabled(bool value);
  bool nextYearButtonEnabled() const;
  void SetNextYearButtonEnabled(bool value);
  virtual bool areBannerAdsSupported() const { return _areBannerAdsSupported; }

  eng::ObjPtr<eng::Transform> monthTrophyParent;
  eng::ObjPtr<Overview_ZVM_Selected_Trophy> selectedTrophyOverview;
  eng::ObjPtr<eng::Label> yearText;
  eng::ObjPtr<eng::Button> previousYearButton;
  eng::ObjPtr<eng::Button> nextYearButton;
  eng::ObjPtr<eng::Button> closeButton;
  eng::ObjPtr<eng::Button> helpButton;
  eng::ObjPtr<eng::ScrollView> scrollRect;
  bool _areBannerAdsSupported = false;
  rt::DateTime currDateTime;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Trophy_Room
    : public eng::Cloneable<Controller_ZVM_Trophy_Room,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Trophy_Room>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIFullScreenCover {
 public:
  using Callback = std::function<void()>;

  Controller_ZVM_Trophy_Room() = default;
  // A copy has no callbacks, provider or tiles until its own Init.
  Controller_ZVM_Trophy_Room(const Controller_ZVM_Trophy_Room& other)
      : KVX::KVXIUpdatable(other), Cloneable(other), monthTileTemplate(other.monthTileTemplate) {}

  // The provider may be an engine object (read as none once destroyed) or outlive the screen.
  virtual void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts,
                    KVX::KVXITimeProvider* timeProvider,
                    std::shared_ptr<Archives_ZVM_Daily_Challenge> archives,
                    Callback argDismissCallback);
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void SetHelpButtonCallback(Callback callback);
  void SetYear(int32_t year);
  void SelectMonth(KVX::KVXMonth month);
  void ResetTrophyRoom();
  rt::DateTime GetServerDateTime() const;
  bool ShouldShowBannerAd();

  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool IsCovering() override;

  int32_t currDisplayedYear() const { return currDisplayedYear_; }
  const rt::DateTime& currDateTime() const { return currDateTime_; }
  const std::array<eng::ObjPtr<Button_ZVM_Trophy_Room_Month>, 12>& trophyMonthButtons() const {
    return tiles_;
  }

  eng::ObjPtr<Button_ZVM_Trophy_Room_Month> monthTileTemplate;
  Callback dismissCallback;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void PlaceTiles();
  void Dismiss();

  KVX::KVXITimeProvider* serverTimeProvider_ = nullptr;
  eng::ObjPtr<eng::Object> providerObject_;
  bool providerIsObject_ = false;
  std::shared_ptr<Archives_ZVM_Daily_Challenge> dailyChallengeArchives;
  rt::DateTime currDateTime_;
  int32_t currDisplayedYear_ = 0;
  std::array<eng::ObjPtr<Button_ZVM_Trophy_Room_Month>, 12> tiles_;
};

}  // namespace ZVM::DailyChallenge::UI
