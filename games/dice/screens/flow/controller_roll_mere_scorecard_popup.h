// Two small popups of the dice game: the scorecard popup, an overview of both players'
// scorecards row by row with the totals and the upper-bonus progress (a snapshot filled with
// SetScores before each showing), and the bonus info popup that explains the upper-section
// bonus or the bonus five of a kind, with a page for each game type.
//
//   scorecard->SetScores(*logic->activeGameState());
//   ui->ShowView(scorecard);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace Rollmere {

class State_Roll_Mere_Game;

class Elements_Roll_Mere_Scorecard_Popup
    : public eng::Cloneable<Elements_Roll_Mere_Scorecard_Popup, KVX::KVXMultiLayoutElementBase> {
 public:
  static constexpr const char* UNSCORED_SLOT_TEXT = "-";

  struct Row_Scorecard {
    Slot_Roll_Mere_ScoreType slotType = Slot_Roll_Mere_ScoreType::Invalid;
    eng::ObjPtr<eng::Label> playerScore;
    eng::ObjPtr<eng::Label> opponentScore;
    // "-" while unscored; the five-of-a-kind row adds the bonus points; the opponent's side
    // is empty in a deal without an opponent. An Invalid row stays as it is.
    void SetScores(const State_Roll_Mere_Game& state, bool isSinglePlayerGame);
  };

  // The close button runs onCloseButtonClicked; the five-of-a-kind icon of the game type.
  void Init();
  void UpdateTumblixIcon(bool isPlus);
  void SetOpponentVisible(bool visible);
  void SetScores(const State_Roll_Mere_Game& state, bool isSinglePlayerGame);
  // "{0}/{1}" with the smaller of the score and the bonus minimum, and the minimum.
  void SetUpperBonusText(bool isHuman, int32_t currentScore, bool isSinglePlayerGame);
  void SetAvatar(const eng::SpritePtr& player, const eng::SpritePtr& opponent);
  void OnCloseButtonClicked();

  eng::ObjPtr<eng::Button> closeButton;
  std::vector<Row_Scorecard> scorecardRows;
  eng::ObjPtr<eng::Label> playerUpperBonusScoreText;
  eng::ObjPtr<eng::Label> opponentUpperBonusScoreText;
  eng::ObjPtr<eng::Image> tumblixIcon;
  eng::SpritePtr tumblixIconSprite;
  eng::SpritePtr pentrollIconSprite;
  eng::ObjPtr<eng::Image> playerAvatar;
  eng::ObjPtr<eng::Image> opponentAvatar;
  eng::ObjPtr<eng::Label> playerScoreText;
  eng::ObjPtr<eng::Label> opponentScoreText;
  eng::ObjPtr<eng::SceneObject> opponentAvatarParent;
  std::function<void()> onCloseButtonClicked;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool wired_ = false;
};

class Controller_Roll_Mere_Scorecard_Popup
    : public eng::Cloneable<Controller_Roll_Mere_Scorecard_Popup,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Scorecard_Popup>>,
      public KVX::KVXIPresentableUIView {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // Every layout's rows, bonus texts and totals, the opponent side emptied in a deal without
  // an opponent.
  void SetScores(const State_Roll_Mere_Game& state);
  void OnCloseButtonClicked();

  // The five-of-a-kind icon of the game type and the opponent side shown when there is one.
  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  // The back key is not the popup's: it stays open, and only its close button closes it.
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
};

class Popupelements_Roll_Mere_Upper_Bonus_Info
    : public eng::Cloneable<Popupelements_Roll_Mere_Upper_Bonus_Info,
                            KVX::KVXMultiLayoutElementBase> {
 public:
  void SetHeaderText(const std::string& text);
  // Both pages' body.
  void SetBodyText(const std::string& text);
  void SetPageVisibility(bool isPlusMode);
  void SetOnCloseButtonClicked(std::function<void()> action);

  eng::ObjPtr<eng::Button> closeButton;
  eng::ObjPtr<eng::Label> header;
  eng::ObjPtr<eng::Label> plusModeBodyText;
  eng::ObjPtr<eng::Label> defaultModeBodyText;
  eng::ObjPtr<eng::SceneObject> plusModePage;
  eng::ObjPtr<eng::SceneObject> defaultModePage;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_Roll_Mere_Upper_Bonus_Info_Popup
    : public eng::Cloneable<Controller_Roll_Mere_Upper_Bonus_Info_Popup,
                            KVX::KVXMultiLayoutUI<Popupelements_Roll_Mere_Upper_Bonus_Info>>,
      public KVX::KVXIPresentableUIView {
 public:
  void SetupElementsForMode(bool isPlusMode);
  void SetHeaderText(const std::string& text);
  void SetBodyText(const std::string& text);
  // Added to every layout's close button.
  void SetOnCloseButtonPressed(std::function<void()> action);
  void Dismiss();

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override {
    Dismiss();
    return true;
  }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
};

}  // namespace Rollmere
