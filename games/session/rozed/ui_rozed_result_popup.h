// The popup that closes a Rozed game: one row per kind of scoring (daubs, bingos, multi
// bingos, double score, full house and its time bonus, penalties), the final score counted up
// from 0, and the world and personal records once the game-end answer brings them. OK takes
// the player back to the lobby through its listener.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/dictionary.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/session/widgets/game_widgets.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::Game {
struct Info_World_Record;
struct Info_Personal_Record;
}  // namespace Corvel::Game

namespace Corvel::Game::Rozed::UI {

class UI_Rozed_Result_PopUp : public UIKit::UICorvelPopup {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickOK() = 0;
  };
  using Statistics = rt::Dictionary<GameLogic::Rozed::StatisticsType,
                                    GameLogic::Rozed::GameCache::Cache_Statistics_Info>;

  static constexpr const char* DisablePrefix = "Disable_";
  static constexpr const char* FinalScoreKey = "result_popup_your_final_score_text";
  static constexpr const char* ScoreSound = "S_ROZED_SCORE";

  std::vector<eng::ObjPtr<App::Text_UI_Game_Result>> Scores;
  eng::ObjPtr<App::Text_UI_Game_Result> TotalScore;
  eng::ObjPtr<eng::SceneObject> WorldRecordRoot, WorldRecordNewTag;
  eng::ObjPtr<Account::UIAvatar> WorldRankerProfile;
  eng::ObjPtr<eng::Label> WorldRankerIdText, WorldRankerScore;
  eng::ObjPtr<eng::SceneObject> PersonalRecordRoot, DailyBestScoreNewImage,
      AllTimeBestScoreNewImage;
  eng::ObjPtr<eng::Label> DailyBestScoreText, AllTimeBestScoreText;

  // Row colours of gains and of penalties, and the count-up's length in seconds.
  eng::Color ResultTextPositive = eng::Color::White();
  eng::Color ResultTextNegative = eng::Color::Red();
  float ResultScoreCountUpDuration = 2.0f;

  // The description key of a statistics type; "" for any other value.
  static std::string GetDescKey(GameLogic::Rozed::StatisticsType type);

  void OnEnter() override;
  void OnExit() override { UICorvelPopup::OnExit(); }
  bool OnBackButton() override { return false; }

  void Open(IListener* listener, const Statistics& statistics);
  void SetListener(IListener* listener) { _listener = listener; }
  // Fills the rows and starts the count-up of the total.
  void Create(const Statistics& statistics);
  void SetWorldRecord(const std::optional<Info_World_Record>& record);
  void SetPersonalRecord(const std::optional<Info_Personal_Record>& record);
  void OnClickOK();
  void OnClickClose();

  // The total the count-up goes to.
  int32_t Total() const { return _total; }

 private:
  IListener* _listener = nullptr;
  int32_t _total = 0;
};

}  // namespace Corvel::Game::Rozed::UI
