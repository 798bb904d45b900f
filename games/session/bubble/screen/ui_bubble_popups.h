// The two popups of the bubble shooter's end: the clear popup counts the clear bonus up and
// closes itself; the result popup shows the score breakdown, then the world record and the
// player's best scores once the game-end answer brings them, and its OK leaves the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/object.h"
#include "engine/runtime/dictionary.h"
#include "engine/tween/tween.h"
#include "games/session/common/game_records.h"
#include "games/session/common/game_settings.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}  // namespace Corvel::Account

namespace Game::Bubble {

class UIBubbleClearPopup : public eng::Cloneable<UIBubbleClearPopup, Corvel::UIKit::UICorvelPopup> {
 public:
  enum class Param : int32_t { ClearBonus = 0 };
  static constexpr const char* ClearBonusParam = "ClearBonus";

  UIBubbleClearPopup() = default;
  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override;
  void OnExit() override;

  eng::ObjPtr<eng::Label> _ClearBonusPoint;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::SequencePtr _sequence;
};

using ResultKey = Corvel::Game::BubbleGameSetting::eGameResultTextKey;
using ResultMap = rt::Dictionary<ResultKey, int32_t>;

class UIBubbleGameResult : public eng::Cloneable<UIBubbleGameResult, Corvel::UIKit::UICorvelPopup> {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickOK() = 0;
  };

  UIBubbleGameResult() = default;
  void Open(IListener* listener, const ResultMap& result);
  void SetGameResult(const ResultMap& result);
  void SetWorldRecord(const std::optional<Corvel::Game::Info_World_Record>& record);
  void SetPersonalRecord(const std::optional<Corvel::Game::Info_Personal_Record>& record);
  void OnClickOK();
  bool OnBackButton() override { return false; }

  std::array<eng::ObjPtr<eng::Label>, 4> Scores;
  eng::ObjPtr<eng::SceneObject> WorldRecordRoot;
  eng::ObjPtr<Corvel::Account::UIAvatar> WorldRankerProfile;
  eng::ObjPtr<eng::Label> WorldRankerIdText;
  eng::ObjPtr<eng::Label> WorldRankerScore;
  eng::ObjPtr<eng::SceneObject> PersonalRecordRoot;
  eng::ObjPtr<eng::SceneObject> DailyBestScoreNewImage;
  eng::ObjPtr<eng::SceneObject> AllTimeBestScoreNewImage;
  eng::ObjPtr<eng::Label> DailyBestScoreText;
  eng::ObjPtr<eng::Label> AllTimeBestScoreText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  IListener* _listener = nullptr;
  // A listener that is an engine object (the game screen) is told only while it lives.
  eng::ObjPtr<eng::Object> _listenerObject;
  bool _listenerIsObject = false;
};

}  // namespace Game::Bubble
