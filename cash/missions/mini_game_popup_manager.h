// The lobby's mini-game offer: counts the games started since the last offer (in memory only)
// and tells when the offer is due; resets the mini-games' daily ad counters once per date.
// Mini_Game_Popup is the offer: one of the four mini-games with its largest cash prize.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/named_enum.h"
#include "foundation/core/singleton_mono.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel {

RT_ENUM(MiniGameType, int32_t,
        (Undersea, 0)(Turntable, 1)(FlipCard, 2)(CutFruit, 3)(Attendance, 4)(League, 5))

struct MiniGameMaxCashConfig {
  MiniGameType miniGameType = MiniGameType::Undersea;
  float cash = 0;
};

class Mini_Game_Popup_Manager : public ::Util::Runtime::SingletonMono<Mini_Game_Popup_Manager> {
 public:
  int32_t MiniGamePopupTriggerConfig = 3;
  int32_t currentBattleCount = 0;

  void AddCurrentBattleCount();
  void ResetCurrentBattleCount();
  void DebugAddBattleCount(int32_t BattleCount) { currentBattleCount = BattleCount; }
  // Due from the configured count of games on, while the player holds a ticket.
  bool Trigger();
  // Opens the offer on the base layer.
  void OpenMinGamePopup();
  // The largest prize of the mini-game's table record; 0 without one.
  static float GetMaxCashNum(MiniGameType type);
  // The table key of a mini-game; "" for the others.
  static std::string MaxRewardKey(MiniGameType type);
  // Resets the five daily ad counters when the stored reset date is before today.
  void SetMiniGameWatchADCache();
  // The date of `time` is before the server clock's date.
  static bool IsNextDayZeroPoint(const rt::DateTime& time);
};

// The offer popup: shows the banner of a mini-game drawn at random and its largest prize; the
// claim cancels the queued events, closes the popup and opens that mini-game (through the
// opener the mini-games fill in at start-up).
class Mini_Game_Popup : public eng::Cloneable<Mini_Game_Popup, UIKit::UICorvelPopup> {
 public:
  using Opener = std::function<void(MiniGameType)>;
  static void SetMiniGameOpener(Opener opener);

  eng::ObjPtr<eng::SceneObject> UnderseaBanner;
  eng::ObjPtr<eng::SceneObject> TurntableBanner;
  eng::ObjPtr<eng::SceneObject> FlipCardBanner;
  eng::ObjPtr<eng::SceneObject> CutFruitBanner;
  eng::ObjPtr<eng::Label> MaxRewardCount;

  // A mini-game type drawn uniformly among the four.
  static MiniGameType RandomAccessGameType();
  MiniGameType CurrentMiniGameType() const { return _currentMiniGameType; }
  void SetBanner(MiniGameType type);
  void OnClickedClose() { Remove(); }
  void OnClickedClaim();

 protected:
  void OnEnter() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  MiniGameType _currentMiniGameType = MiniGameType::Undersea;
};

}  // namespace Corvel
