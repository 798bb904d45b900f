// The screen that closes a dice game: who won (trophy, rays, header), both final scores in two
// boxes and the league points of each placement. In the end-of-game flow it plays a staged
// animation (copies of both scores fly from the info panel into the boxes, then the league
// points show) and Next carries the points to the leagues hub on the tally badge; shown
// outside that flow nothing animates and Next returns to the hub.
//
//   auto* results = ui->InstantiateMultiLayoutUI(resultsTemplate);
//   results->endGamePrompt = [ui](bool won) { return ui->AttemptToDisplayEndGamePrompt(won); };
//   results->SetDisplayContext(true);
//   ui->ShowView(results, nullptr, onShown, true, false);
//
// The screen's actions and timers may destroy it; nothing of it is touched afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/life_token.h"
#include "engine/ui/image.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Animation;
class Animator;
class CanvasGroup;
class Label;
class Material;
class ParticleSystem;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
class KVXTMPButton;
class KVXTimerBase;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::Leagues {
class View_ZVM_Leagues_Hub_Avatar;
class View_ZVM_Leagues_Results_Header;
}  // namespace ZVM::Leagues

namespace ZVM::CrossPromo {
class Tray_ZVM_Cross_Promo_Result_Screen;
}

namespace Rollmere {

class Box_Results_Score;

class Elements_Game_Results
    : public eng::Cloneable<Elements_Game_Results, KVX::KVXMultiLayoutElementBase> {
 public:
  using Action = std::function<void()>;
  static constexpr float LEAGUES_POINTS_DELAY = 2.5f;
  static constexpr float SKIP_SEQUENCE_COOLDOWN = 0.0f;

  Elements_Game_Results() = default;
  Elements_Game_Results(const Elements_Game_Results& other);

  // Next wired, the header, the winner, the totals and the boxes set; the copies hidden; a
  // frame-rate blocker while the results are up.
  void Init();
  void SetDisplayContext(bool isDisplayingInEndGameFlow) {
    displayedInEndGameFlow = isDisplayingInEndGameFlow;
  }
  void PlayScoreAnimation();
  void SkipAllAnimations();
  void ForceUpdateLeaguesPoints();
  void SetSinglePlayerVisuals(bool isSinglePlayerGame);
  void SetResultsAnimationCompleteAction(Action action) {
    onResultsAnimationCompleteAction = std::move(action);
  }
  void SetNextButtonInteractable(bool interactable);
  void CloseGameResultsScreen();
  void OnViewWillBeDismissed();
  void CancelAllSequences(bool tweenToEnd, bool callOnComplete);
  void StopAllTimers();
  void StopPlacementAudio() {}
  // "+n" for n of 1 or more, else the number ("0", "-3").
  static std::string GetLeaguesPointsText(bool isFirstPlace);
  bool ShouldBlockFrameRateLimiter() { return true; }
  void OnNextButtonPressed();
  // The Next cooldown runs down.
  void Tick(KVX::KVXTimeVals timeVals);

  eng::ObjPtr<ZVM::Leagues::View_ZVM_Leagues_Results_Header> headerView;
  eng::ObjPtr<eng::SceneObject> headerDummyRoot;
  eng::ObjPtr<eng::Label> headerDummyPlayerScore;
  eng::ObjPtr<eng::Label> headerDummyOpponentScore;
  eng::ObjPtr<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar> headerDummyPlayerAvatar;
  eng::ObjPtr<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar> headerDummyOpponentAvatar;
  // The header copy's turn display: "IsSinglePlayer" and "IsPlayerTurn".
  eng::ObjPtr<eng::Animator> headerDummyTurnAnimator;
  eng::ObjPtr<eng::CanvasGroup> headerDummyCanvasGroup;
  eng::ObjPtr<eng::Label> playerScoreDummyText;
  eng::ObjPtr<eng::SceneObject> playerScoreDummy;
  eng::ObjPtr<eng::Label> opponentScoreDummyText;
  eng::ObjPtr<eng::SceneObject> opponentScoreDummy;
  eng::ObjPtr<eng::SceneObject> opponentAvatarParent;
  eng::ObjPtr<KVX::KVXTMPButton> nextButton;
  eng::ObjPtr<eng::Image> trophyImage;
  // The trophy's material when the player lost.
  std::shared_ptr<eng::Material> trophyDefaultFastMaterial;
  eng::ObjPtr<eng::Animation> trophyAnimation;
  eng::ObjPtr<eng::SceneObject> godRayGroup;
  // Optional: bursts when the trophy shows.
  eng::ObjPtr<eng::ParticleSystem> victoryParticles;
  eng::ObjPtr<Box_Results_Score> playerScoreBox;
  eng::ObjPtr<Box_Results_Score> opponentScoreBox;
  eng::SpritePtr firstPlaceTrophy;
  eng::SpritePtr secondPlaceTrophy;
  // This game's avatars, read by Init.
  eng::SpritePtr playerAvatarSprite;
  eng::SpritePtr opponentAvatarSprite;
  Action onResultsAnimationCompleteAction;
  // The end-of-game prompt: true when one was shown (the dice UI manager's).
  std::function<bool(bool playerWon)> endGamePrompt;

  std::shared_ptr<KVX::KVXTimerBase> leaguesPointsTimer;
  std::shared_ptr<KVX::KVXTimerBase> animationsCompleteTimer;
  std::shared_ptr<KVX::KVXTimerBase> tallyTimer;
  std::shared_ptr<KVX::KVXTweenerBase> sequenceTweener;
  bool playerWon = false;
  bool displayedInEndGameFlow = false;
  bool alreadyPressedNextButton = false;
  bool alreadyAttemptedEndGamePrompt = false;
  std::string playerScoreString;
  std::string opponentScoreString;
  float currentNextButtonCooldown = 0.0f;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetupContent();
  void OnScoreAnimationComplete();
  void OnLeaguesPointsTimer();
  void OnAllAnimationsComplete();
  void FinishEndGameFlow();
  std::shared_ptr<KVX::KVXTweenerBase> ScoreCopySequence(float delay, int side, eng::Label* endText,
                                                         Action onHit);
  void RemoveFrameRateBlocker();

  bool blocking_ = false;
  bool wired_ = false;
  rt::LifeToken life_;
};

class Controller_Game_Results
    : public eng::Cloneable<Controller_Game_Results, KVX::KVXMultiLayoutUI<Elements_Game_Results>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  // A portrait phone shows the tray from this height-to-width ratio on.
  static constexpr float GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF = 1.732f;

  void SetDisplayContext(bool isDisplayingInEndGameFlow);
  void Dismiss();
  // Tablets always; phones in portrait from the cut-off ratio on; landscape phones never.
  static bool IsTraySupported(const KVX::KVXLayout& layout, float screenWidth, float screenHeight);
  ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* resultsScreenCrossPromoTray() const;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // Closes the screen; always handled.
  bool HandleBackButtonPressed() override;
  void HandleLayoutChanged(KVX::KVXLayout layout) override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override {
    return KVXMultiLayoutUI<Elements_Game_Results>::ShouldDoSafeAreaDim();
  }
  void DoUpdate(KVX::KVXTimeVals timeVals) override;

  eng::ObjPtr<KVX::KVXBackgroundDimmer> bgDim;
  bool displayedInEndGameFlow = false;
  bool animationPlaying = false;
  // Handed to every layout: the end-of-game prompt.
  std::function<bool(bool playerWon)> endGamePrompt;
};

}  // namespace Rollmere
