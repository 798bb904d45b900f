// The strip of mini-game icons in the lobby's quest tab: one icon per mini-game the server
// offers, with its ticket price, then a coming-soon icon, and the player's tickets. A tap
// opens the game (through the openers table, which the games fill at start-up); while the
// quest tab is the one shown, each icon's highlight plays in turn, one every 4 seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "net/protocol/minigame_records.h"

namespace eng {
class Animator;
class Button;
class Image;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Shared {
struct MyWallet;
}
namespace Corvel::Data {
class Info_Mini_Game;
class IObserver;
}  // namespace Corvel::Data
namespace Corvel::UIKit {
class Amount_UI_Currency;
class Target_UI_Currency;
}  // namespace Corvel::UIKit
namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}

namespace Corvel::Quest {

// How the strip opens each mini-game; a type without an opener opens nothing.
class MiniGameOpeners {
 public:
  using Opener = std::function<void()>;
  static void Set(Shared::MINIGAME_TYPE type, Opener opener);
  // Runs the type's opener; false when it has none.
  static bool Open(Shared::MINIGAME_TYPE type);
};

class Component_UI_Mini_Game_Base_Icon : public eng::Cloneable<Component_UI_Mini_Game_Base_Icon> {
 public:
  static constexpr const char* IconImageName = "MiniGame_Icon_Texture_{0}";
  static constexpr const char* DefaultIconImageName = "Commingsoon_Mini_Game_Icon_Texture";
  static constexpr const char* AnimationName = "UI_MiniGame_IconComponent_{0}";

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClick(Shared::MINIGAME_TYPE miniGameType) = 0;
  };

  eng::ObjPtr<eng::Image> IconImage;
  eng::ObjPtr<eng::Image> InactiveImage;
  eng::ObjPtr<eng::Animator> ButtonAnim;
  std::string OnClickAnimKey;
  std::string OnClickComingSoonAnimKey;
  std::string MiniGameClickSoundCode;
  std::string ComingSoonClickSoundCode;

  virtual void Init(IListener* listener, const Data::Info_Mini_Game* info, bool hasNativeSize);
  virtual void SetTicketAmount(const Data::Info_Mini_Game* info) { (void)info; }
  void InitDefaultIcon();
  // The highlight of a mini-game type (1 to 4).
  void ShowAnimator(Shared::MINIGAME_TYPE type);
  // Bound to the icon's button in the template.
  void OnClick();
  Shared::MINIGAME_TYPE MiniGameType() const { return _miniGameType; }

 protected:
  void SetIconImage(Shared::MINIGAME_TYPE type, bool hasNativeSize);
  void PlayAnimation(const std::string& key);
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Shared::MINIGAME_TYPE _miniGameType = Shared::MINIGAME_TYPE::NONE;
  IListener* _listener = nullptr;
};

class Component_UI_Mini_Game_Normal_Icon
    : public eng::Cloneable<Component_UI_Mini_Game_Normal_Icon, Component_UI_Mini_Game_Base_Icon> {
 public:
  struct EntryTypeGame {
    Shared::MINIGAME_TYPE entrtType = Shared::MINIGAME_TYPE::NONE;
    eng::ObjPtr<eng::SceneObject> Object;
  };

  eng::ObjPtr<eng::Label> TicketAmountText;
  eng::ObjPtr<eng::SceneObject> TicketAmountRoot;
  eng::ObjPtr<eng::SceneObject> TicketBgImage;
  bool HasNativeSize = false;
  std::vector<EntryTypeGame> entryTypeGames;

  Shared::MINIGAME_TYPE Type() const { return _type; }
  void Init(IListener* listener, const Data::Info_Mini_Game* info, bool hasNativeSize) override;
  void SetTicketAmount(const Data::Info_Mini_Game* info) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowEntryType(Shared::MINIGAME_TYPE type);
  Shared::MINIGAME_TYPE _type = Shared::MINIGAME_TYPE::NONE;
};

// The strip's parts (a plain object the list holds) and its highlight loop.
class Root_UI_Mini_Game_List {
 public:
  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::SceneObject> IconRoot;
  eng::ObjPtr<UIKit::Amount_UI_Currency> TicketAmount;
  std::string IconPrefab;

  Root_UI_Mini_Game_List() = default;
  // A copy (of a template) takes the fields set in the template, no icons and no loop.
  Root_UI_Mini_Game_List(const Root_UI_Mini_Game_List& other);
  Root_UI_Mini_Game_List& operator=(const Root_UI_Mini_Game_List&) = delete;
  // Stops the loop.
  ~Root_UI_Mini_Game_List();
  void SetTicketInfo(const rt::Decimal& amount);
  void SetMiniGameIcon(Component_UI_Mini_Game_Base_Icon::IListener* listener,
                       std::vector<std::shared_ptr<Data::Info_Mini_Game>> miniGameInfos);
  void Clear();
  void ResetIconScrollPosition();
  void SetVisible(bool visible);
  void PlayAnimator(bool isPlay) { SetPlayState(isPlay); }
  void SetPlayState(bool play);
  bool IsPlaying() const { return _state->isPlaying; }
  const std::vector<eng::ObjPtr<Component_UI_Mini_Game_Base_Icon>>& Icons() const {
    return _state->iconComponents;
  }
  void RemapReferences(const eng::ObjectRemap& remap);

 private:
  // What the loop reads, shared with it so that the loop outlives neither the list nor a
  // cancelled pass.
  struct State {
    std::vector<eng::ObjPtr<Component_UI_Mini_Game_Base_Icon>> iconComponents;
    std::vector<std::shared_ptr<Data::Info_Mini_Game>> miniGamesInfo;
    bool isPlaying = false;
  };
  void StartGameLoop();
  void StopGameLoop();
  static eng::task::Task<void> GameLoop(std::shared_ptr<State> state,
                                        eng::task::CancellationToken token);
  static eng::task::Task<void> ProcessOneRound(std::shared_ptr<State> state,
                                               eng::task::CancellationToken token);

  std::shared_ptr<State> _state = std::make_shared<State>();
  std::unique_ptr<eng::task::CancellationTokenSource> _mainLoopCts;
};

class Renewal_UI_Mini_Game_List : public eng::Cloneable<Renewal_UI_Mini_Game_List>,
                                  public Component_UI_Mini_Game_Base_Icon::IListener {
 public:
  static constexpr const char* InfoTextKey = "missions_main_minigame_info_text";

  eng::ObjPtr<eng::Button> Info_Mini_GameButton;
  eng::ObjPtr<eng::Button> DiceGameButton;
  Root_UI_Mini_Game_List MiniGameListRoot;
  eng::ObjPtr<UIKit::Target_UI_Currency> CurrencyTarget;

  void Init();
  bool IsInitialized() const { return _initialized; }
  void SetCanPlayGames(bool isPlay) { MiniGameListRoot.SetPlayState(isPlay); }
  bool CanPlayGames() const { return MiniGameListRoot.IsPlaying(); }
  // The quest tab was left: the tooltip closes and the icon row returns to its start.
  void OnReleased();
  void OnChanged(const rt::Ref<Shared::MyWallet>& changeValue);
  void UpdateTicket(const rt::Decimal& value);
  void OnClickInfo_Mini_GameTooltip();
  void OnClick(Shared::MINIGAME_TYPE miniGameType) override;
  void RemovePopup();
  void OnClickDiceGame();
  void Clear() { MiniGameListRoot.Clear(); }
  void SetTicketInfo(const rt::Decimal& amount) { MiniGameListRoot.SetTicketInfo(amount); }
  void ResetScrollPosition() { MiniGameListRoot.ResetIconScrollPosition(); }
  UI::Popup_UI_Tool_Tip* ToolTip() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<UI::Popup_UI_Tool_Tip> _toolTipPopup;
  std::shared_ptr<Data::IObserver> _walletObserver;
  bool _initialized = false;
};

}  // namespace Corvel::Quest
