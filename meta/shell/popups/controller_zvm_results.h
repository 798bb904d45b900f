// The shell's end-of-game results screen: a header, a sub-header (or a new-high-score
// banner), an info line, a two-column table whose numbers count up, a result icon, button one
// (which the back button also presses) and the flashing next-deal button two, a leaderboard
// block, the daily-streak tracker and room for the results cross-promotion tray. The standard
// UI manager makes it once and shows and dismisses it; the game fills it through the setters,
// which reach every layout.
//
// A tweened cell shows its formatted 0 at once, counts up from 0.55 s for 1 s (quadratic
// ease-out), then bounces to 1.4 times its size and back in 0.3 s. Only the first row may play
// the count-up sounds: a tick every 0.08 s from 0.55 s, replaced by the done sound at the end.
//
// The frame-rate limiter is held up from ViewWillBeShown to ViewWasDismissed, button two
// flashes from ViewWasShown to ViewWillBeDismissed, and the tray is attached over the same span.
// The button actions may destroy the screen: nothing of it is touched after.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/life_token.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "framework/ui/widgets/kvx_button.h"

namespace eng {
class Animation;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXHotSwapImage;
class KVXImageFlasher;
class KVXTimerBase;
}  // namespace KVX

namespace ZVM::CrossPromo {
class Tray_ZVM_Cross_Promo_Result_Screen;
}

namespace ZVM::Shell {

enum class ZVMResultIcons : int32_t {
  Stars = 0,
  Crown = 1,
  JeweledCrown = 2,
  MultiplayerGameLost = 3
};

class ZVMIResultsValue {
 public:
  virtual ~ZVMIResultsValue() = default;
};

class Value_ZVM_Results_Static : public ZVMIResultsValue {
 public:
  explicit Value_ZVM_Results_Static(std::string argText) : text(std::move(argText)) {}
  std::string text;
};

class Value_ZVM_Results_Tweened : public ZVMIResultsValue {
 public:
  using Formatter = std::function<std::string(float)>;
  Value_ZVM_Results_Tweened(float argTargetValue, Formatter argFormatter)
      : targetValue(argTargetValue), valueFormatter(std::move(argFormatter)) {}
  float targetValue = 0.0f;
  Formatter valueFormatter;
};

struct Data_ZVM_Results {
  struct Row_ZVM_Result_Data {
    Row_ZVM_Result_Data(std::string argTitle, std::shared_ptr<ZVMIResultsValue> argLeft,
                        std::shared_ptr<ZVMIResultsValue> argRight, bool argNewRecord)
        : rowTitle(std::move(argTitle)),
          leftColumnValue(std::move(argLeft)),
          rightColumnValue(std::move(argRight)),
          newPersonalRecord(argNewRecord) {}
    Row_ZVM_Result_Data(std::string argTitle, const std::string& argLeft,
                        const std::string& argRight, bool argNewRecord)
        : Row_ZVM_Result_Data(std::move(argTitle),
                              std::make_shared<Value_ZVM_Results_Static>(argLeft),
                              std::make_shared<Value_ZVM_Results_Static>(argRight), argNewRecord) {}
    std::string rowTitle;
    std::shared_ptr<ZVMIResultsValue> leftColumnValue, rightColumnValue;
    bool newPersonalRecord = false;
    int32_t leaderboardRank = 0;
  };

  Data_ZVM_Results(std::string argLeft, std::string argRight,
                   std::vector<Row_ZVM_Result_Data> argRows)
      : leftColumnTitle(std::move(argLeft)),
        rightColumnTitle(std::move(argRight)),
        resultRows(std::move(argRows)) {}
  std::string leftColumnTitle, rightColumnTitle;
  std::vector<Row_ZVM_Result_Data> resultRows;
};

class Row_ZVM_Results_Elements : public eng::Cloneable<Row_ZVM_Results_Elements> {
 public:
  static constexpr float VALUE_COUNT_UP_DURATION = 1.0f;
  static constexpr float VALUE_COUNT_UP_DELAY = 0.55f;
  static constexpr float VALUE_COUNT_UP_END_BOUNCE_DURATION = 0.15f;
  static constexpr float VALUE_COUNT_UP_END_BOUNCE_SCALE_AMOUNT = 1.4f;
  static constexpr float SCORE_COUNT_UP_AUDIO_INTERVAL_TIME = 0.08f;

  void Configure(const Data_ZVM_Results::Row_ZVM_Result_Data& rowData, bool playScoreAudio);
  void SetVisible(bool visible);
  void SetColumnValue(eng::Label* label, const std::shared_ptr<ZVMIResultsValue>& value);
  // Plays the star's own clip once, then spins it to (0, 0, -360) in a loop.
  void StartStarRotation(float duration);
  void StopStarRotation();

  eng::ObjPtr<eng::Label> rowTitle, leftColumnValue, rightColumnValue;
  eng::ObjPtr<eng::Animation> personalRecordStar;
  eng::ObjPtr<eng::Label> leaderboardRanking;
  std::shared_ptr<KVX::KVXTweenerBase> starRotationTweener;
  bool shouldPlayScoreAudio = false;
  std::shared_ptr<KVX::KVXTimerBase> scoreCountUpAudioTimer;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void StopAudio();
  std::vector<std::shared_ptr<KVX::KVXTimerBase>> pendingTimers_;
};

class Elements_ZVM_Results
    : public eng::Cloneable<Elements_ZVM_Results, KVX::KVXMultiLayoutElementBase> {
 public:
  // Takes the flasher from button two when none is set; hides the optional blocks.
  void Init();

  eng::ObjPtr<eng::Label> headerLabel;
  eng::ObjPtr<eng::LayoutRect> contentsContainer;
  eng::ObjPtr<eng::LayoutRect> leaderboardContainer;
  eng::ObjPtr<KVX::KVXTMPButton> leaderboardButton;
  eng::ObjPtr<eng::SceneObject> leaderboardButtonView;
  eng::ObjPtr<eng::Label> leaderboardSubheaderLabel;
  eng::ObjPtr<eng::Label> subHeaderLabel;
  eng::ObjPtr<eng::SceneObject> subHeaderParentObject;
  std::vector<eng::ObjPtr<eng::Label>> subHeaderLabelsBlue;
  eng::ObjPtr<eng::Label> leftColumnTitle, rightColumnTitle;
  std::vector<eng::ObjPtr<Row_ZVM_Results_Elements>> resultRows;
  eng::ObjPtr<KVX::KVXTMPButton> buttonOne, buttonTwo;
  eng::ObjPtr<KVX::KVXHotSwapImage> newDealButtonSwapImage;
  eng::ObjPtr<KVX::KVXImageFlasher> nextDealFlasher;
  std::vector<eng::ObjPtr<eng::SceneObject>> resultIcons;
  // The daily streak's tracker, shown and filled while the streak feature is on.
  eng::ObjPtr<eng::SceneObject> dailyStreakContainer;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Results
    : public eng::Cloneable<Controller_ZVM_Results, KVX::KVXMultiLayoutUI<Elements_ZVM_Results>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  using Action = std::function<void()>;
  static constexpr float CONGRATULATIONS_ANIMATION_DURATION = 0.55f;
  static constexpr float GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF = 1.75f;

  Controller_ZVM_Results() = default;
  Controller_ZVM_Results(const Controller_ZVM_Results& other);
  ~Controller_ZVM_Results() override;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void SetHeaderText(const std::string& text);
  void SetSubHeaderText(const std::string& text, bool newHighScore);
  void SetInfoText(const std::string& text);
  void InsertTableEntries(const Data_ZVM_Results& data);
  void SetupButtonOne(const std::string& text, Action action);
  void SetupButtonTwo(const std::string& text, Action action);
  void SetResultIcon(ZVMResultIcons icon);
  void SetNextDealButtonFlashing(bool flashing);
  bool CurrentLayoutSupportsCrossPromoTray();
  bool ShouldUseAlternateResultsForCrossPromoTray();
  ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* resultsScreenCrossPromoTray() const;
  // Whether the frame-rate blocker is registered.
  bool isHoldingFrameRate() const { return frameRateBlocked_; }

  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  // Presses button one.
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  Action delOnButtonOnePressed, delOnButtonTwoPressed;
  std::vector<eng::ObjPtr<Elements_ZVM_Results>> alternatePrefabsForCrossPromoTraySupport;
  bool usingAlternatePrefabs = false;

 private:
  void OnButtonOnePressed();
  void OnButtonTwoPressed();
  void PositionLeaderboardButton();
  void MakeTrayRoom();
  void RemoveFrameRateBlocker();

  KVX::KVXFrameRateLimiter::Blocker frameRateBlocker_;
  bool frameRateBlocked_ = false;
  rt::LifeToken life_;
};

}  // namespace ZVM::Shell
