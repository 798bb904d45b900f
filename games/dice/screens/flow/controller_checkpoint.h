// The short scoreboard between the rounds of a dice game: both players' totals in two boxes,
// the leader on top. When the lead changed since the previous checkpoint the boxes swap
// places; the popup then closes itself after a short delay, or at once on Continue or a tap
// on the dimmer. Each showing stores the current totals as the previous checkpoint's; its
// dismissal shows the spin button in a plus game and lets the match go on in a standard one.
//
// The dice UI manager makes it once, keeps it hidden and shows it at every checkpoint:
//   popup->ShowThrough(ui);                 // ShowView with the default sound
// A dismissal's follow-ups may destroy the popup; nothing of it is touched afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/runtime/life_token.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Button;
class Image;
class Label;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
class KVXSequenceableAction;
class KVXTweenerBase;
}  // namespace KVX

namespace Rollmere {

class Box_Results_Score;

class Elements_Checkpoint
    : public eng::Cloneable<Elements_Checkpoint, KVX::KVXMultiLayoutElementBase> {
 public:
  struct Anchors {
    eng::Vector2 anchorMin;
    eng::Vector2 anchorMax;
  };

  void UpdateAvatars();
  void SetPlayerScoreText(const std::string& text);
  void SetOpponentScoreText(const std::string& text);
  void SetContinueButtonAction(std::function<void()> action);
  // The leader's box on the upper anchors: at the end of the swap a tie counts for the
  // player, before it for the opponent.
  void SetScoreBoxPositionForScores(int32_t playerScore, int32_t opponentScore,
                                    bool isEndOfAnimation);
  // The boxes exchange their anchors, the lower one drawn on top (not started).
  std::shared_ptr<KVX::KVXTweenerBase> AnimateScoreChangeAtCheckpoint();

  eng::ObjPtr<eng::Image> playerAvatar;
  eng::ObjPtr<eng::Image> opponentAvatar;
  eng::ObjPtr<eng::Label> playerScoreText;
  eng::ObjPtr<eng::Label> opponentScoreText;
  eng::ObjPtr<eng::Button> continueButton;
  eng::ObjPtr<Box_Results_Score> playerScoreBox;
  eng::ObjPtr<Box_Results_Score> opponentScoreBox;
  Anchors upperScoreAnchors{{0.0f, 0.5f}, {1.0f, 1.0f}};
  Anchors lowerScoreAnchors{{0.0f, 0.0f}, {1.0f, 0.5f}};

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_Checkpoint
    : public eng::Cloneable<Controller_Checkpoint, KVX::KVXMultiLayoutUI<Elements_Checkpoint>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  // The layouts, each one's Continue dismissing the popup, and the visuals.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // While a game is in progress: every layout's avatars and both totals.
  void RefreshVisuals();
  void Dismiss();
  void DismissAfterTime(float seconds);
  // With P = past player - past opponent and C the same now: no change when both are 0; with
  // the player leading or level now, a change when it did not lead before; with the opponent
  // leading now, a change when the player led before.
  static bool HasLeadChangedSinceLastCheckpoint(int32_t pastPlayer, int32_t pastOpponent,
                                                int32_t currentPlayer, int32_t currentOpponent);

  // A step of the match's checkpoint queue: it shows this popup (unless it shows already)
  // and ends when the popup has been dismissed, before the dismissal's follow-ups.
  std::shared_ptr<KVX::KVXSequenceableAction> MakeShowStep();
  // Runs once at the next dismissal.
  std::function<void()> onNextDismissal;

  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return true; }
  void ViewDismissedByClickingDimmer() override { Dismiss(); }
  bool ShouldDoSafeAreaDim() override {
    return KVXMultiLayoutUI<Elements_Checkpoint>::ShouldDoSafeAreaDim();
  }

  eng::ObjPtr<KVX::KVXBackgroundDimmer> bgDim;

 protected:
  void OnDestroy() override;

 private:
  void StopTimers();

  std::shared_ptr<KVX::KVXTweenerBase> swap_;
  std::shared_ptr<KVX::KVXTweenerBase> dismissTimer_;
  rt::LifeToken life_;
};

}  // namespace Rollmere
