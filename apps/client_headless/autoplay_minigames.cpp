// The mini-games' player, one play of each game popup opened, every move a touch on the
// control's place on screen:
// - the card flip: the ticket start, then the first card that takes a press once the cards lie
//   shuffled face down;
// - the ticket roulette: one spin of the machine the roulette chose;
// - the bee board: the last closed cell of the stage;
// - the fruit slice: the ticket start, then its knives one tap at a time, each once the one
//   before has landed and the row has moved up;
// and the prize claim popup's plain claim. What the player does after the play is theirs to
// decide, not the autoplay's.
#include <string>

#include "apps/client_headless/autoplay.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/bumblebee_ui.h"
#include "games/minigames/bumblebee_views.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/game_ui_roulette.h"
#include "games/minigames/slice_ui_fruit.h"
#include "shop/ads/advertising_reward_collection.h"

namespace client_headless::autoplay {

namespace {

namespace M = Corvel::MiniGame;
using Claim = Corvel::UI::Popup::AdvertisingRewardCollection;

// A control a touch reaches now: active, switched on and not inside a group that is off.
bool Touchable(const eng::Selectable* control) {
  return control && control->GetSceneObject()->ActiveInHierarchy() && control->IsInteractable();
}

class MiniGamePlayer final : public GamePlayer {
 public:
  void Frame(Touches& touches) override {
    UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
    if (!ui) return;
    if (Claim* claim = ui->GetUIBase<Claim>(eUILayer::BASE); claim && claim->IsOpened()) {
      ClaimPrize(*claim, touches);
      return;
    }
    if (M::Game_UI_Lucky_Card* cards = ui->GetUIBase<M::Game_UI_Lucky_Card>(eUILayer::BASE))
      PlayCards(*cards, touches);
    if (M::Game_UI_Roulette* roulette = ui->GetUIBase<M::Game_UI_Roulette>(eUILayer::BASE))
      Spin(*roulette, touches);
    if (M::Bumblebee_UI* board = ui->GetUIBase<M::Bumblebee_UI>(eUILayer::BASE))
      OpenCell(*board, touches);
    if (M::Slice_UI_Fruit* fruit = ui->GetUIBase<M::Slice_UI_Fruit>(eUILayer::BASE))
      Throw(*fruit, touches);
  }

 private:
  void ClaimPrize(Claim& claim, Touches& touches) {
    if (&claim == claimed_.Get()) return;
    eng::SceneObject* button = claim.normalButton.Get();
    const auto* control = button ? button->GetComponent<eng::Selectable>() : nullptr;
    if (!Touchable(control)) return;
    claimed_ = &claim;
    eng::Log::Info("autoplay: mini-game prize claimed");
    touches.Tap(ScreenCenter(*button));
    touches.Wait(2);
  }

  void PlayCards(M::Game_UI_Lucky_Card& game, Touches& touches) {
    if (&game != game_.Get()) {
      game_ = &game;
      started_ = false;
      picked_ = false;
    }
    if (!started_) {
      eng::Button* start = game._shuffleBtn.Get();
      if (game.IsPlaying() || !Touchable(start)) return;
      started_ = true;
      eng::Log::Info("autoplay: lucky card starts a play");
      touches.Tap(ScreenCenter(*start->GetSceneObject()));
      touches.Wait(2);
      return;
    }
    if (picked_ || !game.IsPlaying() || game.IsSelected()) return;
    for (const auto& card : game._luckyCards) {
      if (!card || !Touchable(card->_CardBtn.Get())) continue;
      picked_ = true;
      eng::Log::Info("autoplay: lucky card picks " + card->GetSceneObject()->Name());
      touches.Tap(ScreenCenter(*card->GetSceneObject()));
      touches.Wait(2);
      return;
    }
  }

  void Spin(M::Game_UI_Roulette& game, Touches& touches) {
    if (&game == spun_.Get()) return;
    eng::SceneObject* spin = game.GetSceneObject()->Find("Ticket/Button_Roulette_Spin");
    const auto* control = spin ? spin->GetComponent<eng::Selectable>() : nullptr;
    if (!Touchable(control)) return;
    spun_ = &game;
    eng::Log::Info("autoplay: roulette spins");
    touches.Tap(ScreenCenter(*spin));
    touches.Wait(2);
  }

  void OpenCell(M::Bumblebee_UI& board, Touches& touches) {
    if (&board == opened_.Get()) return;
    M::Cell_Bumblebee* last = nullptr;
    for (const M::Bumblebee_UI::StageInfo& stage : board.StageInfos) {
      for (const auto& cell : stage.Cells) {
        if (cell && cell->GetSceneObject()->ActiveInHierarchy() && !cell->IsRewared())
          last = cell.Get();
      }
    }
    if (!last) return;
    opened_ = &board;
    eng::Log::Info("autoplay: bee opens " + last->GetSceneObject()->Name());
    touches.Tap(ScreenCenter(*last->GetSceneObject()));
    touches.Wait(2);
  }

  void Throw(M::Slice_UI_Fruit& game, Touches& touches) {
    if (&game != fruit_.Get()) {
      fruit_ = &game;
      fruitStarted_ = false;
      thrown_ = 0;
    }
    if (!fruitStarted_) {
      eng::Button* start = game._gameStartBtn.Get();
      if (game.IsGamePlaying() || !Touchable(start)) return;
      fruitStarted_ = true;
      eng::Log::Info("autoplay: fruit slice starts a play");
      touches.Tap(ScreenCenter(*start->GetSceneObject()));
      touches.Wait(2);
      return;
    }
    M::Shooter_UI_Fruit_Slice_Knife* row = game._knifeShooter.Get();
    if (!game.IsGamePlaying() || !row) return;
    // The knife thrown last has left the row; the next waits until it has landed.
    const std::size_t knives = row->Knives().size();
    if (thrown_ >= knives || row->Waiting() + thrown_ != knives || !Landed(*row)) return;
    ++thrown_;
    eng::Log::Info("autoplay: fruit slice throws knife " + std::to_string(thrown_));
    touches.Tap(ScreenCenter(*game.GetSceneObject()));
    // The knives behind it move up the row for half a second; the next is thrown from its place.
    touches.Wait(45);
  }

  // Every knife thrown has stuck in the fruit (it hangs under the fruit, no longer in the row).
  bool Landed(const M::Shooter_UI_Fruit_Slice_Knife& row) const {
    std::size_t stuck = 0;
    for (const auto& knife : row.Knives()) {
      if (knife && knife->GetTransform()->Parent() != row.GetTransform()) ++stuck;
    }
    return stuck >= thrown_;
  }

  eng::ObjPtr<M::Game_UI_Lucky_Card> game_;
  eng::ObjPtr<M::Slice_UI_Fruit> fruit_;
  bool fruitStarted_ = false;
  std::size_t thrown_ = 0;
  eng::ObjPtr<M::Bumblebee_UI> opened_;
  eng::ObjPtr<M::Game_UI_Roulette> spun_;
  eng::ObjPtr<Claim> claimed_;
  bool started_ = false;
  bool picked_ = false;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeMiniGamePlayer() {
  return std::make_unique<MiniGamePlayer>();
}

}  // namespace client_headless::autoplay
