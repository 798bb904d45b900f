// The card-flip mini-game: a row of prize cards over the lobby, paid with tickets or an
// advert. A start asks the server to draw the prize; the cards turn face down and shuffle;
// the card the player picks shows the drawn prize, the other prizes are dealt at random onto
// the rest, and the prize is claimed through the advert reward-claim popup.
// Open asks the game server for the prizes on offer and opens the popup with them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "games/minigames/ui_mini_game.h"
#include "net/protocol/minigame_records.h"
#include "ui/kit/popups/controller_timeline.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Animator;
class Button;
class CanvasGroup;
class SceneObject;
}  // namespace eng

namespace DX {
class TextMeshProOutline;
}  // namespace DX

namespace Corvel::UIKit {
class Amount_UI_Currency;
}  // namespace Corvel::UIKit

namespace Corvel::MiniGame {

class LuckyCard : public eng::Cloneable<LuckyCard, eng::Behaviour> {
 public:
  enum class eState : int32_t { CLOSE = 0, OPEN = 1 };
  class ILuckyCardListener {
   public:
    virtual ~ILuckyCardListener() = default;
    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool selected) = 0;
    virtual void OnSelectCard(LuckyCard* card) = 0;
    virtual void OnSelectComplete(LuckyCard* card) = 0;
  };

  // Set on the template.
  eng::ObjPtr<eng::Button> _CardBtn;
  eng::ObjPtr<eng::Animator> _animatorController;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _currencyAmount;
  std::string _SelectOpen = "SelectOpen", _Open = "Open", _Close = "Close";
  eng::ObjPtr<eng::SceneObject> _Dim;
  eng::ObjPtr<eng::SceneObject> _FxObject;
  eng::ObjPtr<eng::SceneObject> _FrontGemBG, _FrontCashBG;
  eng::ObjPtr<eng::SceneObject> _GemParticle, _CashParticle;
  std::string _idleAnimation = "Idle";
  float _DelayMin = 3, _DelayMax = 5, _IdleTermMin = 3, _IdleTermMax = 5;
  // The outline of the amount text: CashColor for cash prizes, GemColor for the others.
  eng::ObjPtr<DX::TextMeshProOutline> Common_Text_Currency;
  eng::Color GemColor = eng::Color(1, 1, 1, 1), CashColor = eng::Color(1, 1, 1, 1);
  static constexpr float kAmountOutlineThickness = 0.25f;

  // The listener's owner object guards the calls to it.
  void Set(const Shared::Component_Lucky_Card& component, ILuckyCardListener* listener,
           eng::Object* listenerOwner);
  void SetReward(const rt::NList<Shared::ItemTypeValue>& rewards);
  void SetBG(Shared::REWARD_TYPE type);
  // The card button: the pick, when the card lies face down and nothing was picked yet.
  void OnSelectCard();
  void OnCardOpen();
  void OnCardClose();
  void StartIdle();
  void EndIdle();
  void SetDim(bool dim);
  void SetParticleObject(bool show);

  eState State() const { return _state; }
  const Shared::Component_Lucky_Card& Shown() const { return _luckyCardComponent; }
  bool IsIdling() const { return _idleRun != 0; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDisable() override { StopRoutines(); }

 private:
  void Play(const std::string& state);
  void StopRoutines() {
    ++_routines;
    _idleRun = 0;
  }
  static eng::task::Task<void> RandomIdle(eng::ObjPtr<LuckyCard> self, uint64_t run);
  static eng::task::Task<void> SelectOpen(eng::ObjPtr<LuckyCard> self, uint64_t run);
  ILuckyCardListener* Listener() const { return _listenerOwner.IsAlive() ? _listener : nullptr; }

  ILuckyCardListener* _listener = nullptr;
  eng::ObjPtr<eng::Object> _listenerOwner;
  Shared::Component_Lucky_Card _luckyCardComponent;
  eState _state = eState::OPEN;
  uint64_t _routines = 0;
  uint64_t _idleRun = 0;
};

class Game_UI_Lucky_Card : public UIMiniGame,
                           public LuckyCard::ILuckyCardListener,
                           public DefaultNamespace::Timeline::ITimelineListener {
 public:
  // The popup parameters; the opener passes each under its name.
  enum class ParamType : int32_t { MINIGAME_LUCKY_CARD_COMPONENT = 0 };
  static constexpr const char* kComponentParam = "MINIGAME_LUCKY_CARD_COMPONENT";

  // Set on the template.
  std::string _TicketConsume;
  // Plays the shuffle with the platform's sound volumes and tells when it stops.
  eng::ObjPtr<DefaultNamespace::Timeline::Controller_Timeline> _Controller_Timeline;
  std::vector<eng::ObjPtr<LuckyCard>> _luckyCards;
  eng::ObjPtr<eng::CanvasGroup> _GameStartCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> _GameStartADCanvasGroup;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _maxRewardText;
  eng::ObjPtr<eng::Button> _shuffleBtn;
  UI::UIText _ticketText;
  eng::ObjPtr<eng::SceneObject> _PickOnCard;
  int32_t _GameResultDelayMillisecond = 1500;
  std::string AdvertisingRewardCollectionPopup;
  eng::ObjPtr<eng::SceneObject> ticketBtn;
  eng::ObjPtr<eng::SceneObject> ticketAdBtn;

  Game_UI_Lucky_Card() { BgmCode = "M_MINIGAME_LCARD"; }

  // Starts the opening without waiting: a loading block while the prizes are asked for,
  // then the popup on the base layer with them; nothing opens on a failed or refused answer.
  static void Open();

  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override;
  void OnExit() override;

  // The ticket start and the advert start.
  void OnShuffle();
  void OnClickedWatchAD();

  // LuckyCard::ILuckyCardListener.
  bool IsSelected() const override { return _isSelected; }
  void SetIsSelected(bool selected) override { _isSelected = selected; }
  void OnSelectCard(LuckyCard* card) override;
  void OnSelectComplete(LuckyCard* card) override;
  // ITimelineListener: when the shuffle timeline stops, the cards take presses.
  void OnTimelinePlayed() override {}
  void OnTimelinePaused() override {}
  void OnTimelineStopped() override;

  bool HasWatchAd() const;
  bool IsPlaying() const { return _GamePlaying; }
  bool HasClaimedAD() const { return _hasClaimedAD; }

  // The prizes on offer and the ticket cost the popup was opened with; none before.
  const std::shared_ptr<Shared::Card_Res_Minigame_Component_Lucky>& Component() const {
    return _minigameComponent_Lucky_Card;
  }

 protected:
  bool AllowBack() const override { return !_GamePlaying; }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetTicket();
  void SetLuckyCard();
  void SetMaxReward();
  void SetBtnActive(bool show);
  void OnSetEnable(bool enable);
  int32_t Cost() const;
  static eng::task::Task<void> GetMinigame_LuckyCard_Shuffle(eng::ObjPtr<Game_UI_Lucky_Card> self,
                                                             bool watchedAds);
  static eng::task::Task<void> WaitCurrency(eng::ObjPtr<Game_UI_Lucky_Card> self,
                                            int32_t delaymillisecond);
  static eng::task::Task<void> WatchAd(eng::ObjPtr<Game_UI_Lucky_Card> self);

  std::shared_ptr<Shared::Card_Res_Minigame_Component_Lucky> _minigameComponent_Lucky_Card;
  rt::Ref<Shared::Gacha_Res_Minigame_Play> _minigameGacha;
  bool _GamePlaying = false;
  bool hasTicket = false;
  bool _hasClaimedAD = false;
  bool _isSelected = false;
  eng::ObjPtr<DefaultNamespace::Timeline::Controller_Timeline> _listenedTimeline;
};

}  // namespace Corvel::MiniGame
