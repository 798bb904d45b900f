// One player of a room leaderboard: avatar, name, score or play state, rank, prize, and the
// button that plays the player's replay (a finished room, a prize won, a replay to play). The
// row tells its listener when it shows a winner whose ceremony is still to come, and on every
// frame while it does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "net/protocol/game_room_records.h"
#include "tournaments/leaderboard/info_ui_leaderboard_result.h"
#include "tournaments/results/component_ui_base_result.h"

namespace eng {
class Button;
class Sprite;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UI::Results {

class Component_UI_Leaderboard_Ranking : public Component_UI_Base_Result {
 public:
  struct RankingInfo {
    std::string ReplayId;
    std::string Name;
    int32_t Score = 0;
  };
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickShowReplay(std::string replayIndex, std::string name, int32_t score) = 0;
    virtual void OnCeremonyEnter(Component_UI_Leaderboard_Ranking* rankingComponent) = 0;
    virtual void OnCeremonyUpdate(Component_UI_Leaderboard_Ranking* rankingComponent) = 0;
  };
  using ListenerRef = std::shared_ptr<IListener>;
  using ResultRef = std::shared_ptr<Info_UI_Leaderboard_Result>;

  std::shared_ptr<eng::Sprite> MyRankingBgSprite, NormalRankingBgSprite, MyPrizeBgSprite,
      NormalPrizeBgSprite;
  eng::ObjPtr<eng::Image> PrizeBgImage;
  eng::ObjPtr<Account::UIAvatar> Avatar;
  eng::ObjPtr<eng::SceneObject> NameRoot;
  eng::ObjPtr<eng::Label> NameText;
  eng::ObjPtr<eng::SceneObject> ScoreRoot;
  eng::ObjPtr<eng::Label> ScoreText;
  eng::ObjPtr<eng::Button> ShowReplayButton;
  eng::ObjPtr<eng::Image> BgImage;
  eng::ObjPtr<eng::SceneObject> DescTextRoot;
  eng::ObjPtr<eng::Label> PlayingDescText, NotPlayingDescText;
  eng::ObjPtr<eng::SceneObject> SearchIconRoot, FailedToFindIconRoot;
  eng::ObjPtr<eng::SceneObject> NullText;

  void SetData(const CellDatas& datas) override;
  void SetRankingInfo(const rt::Box& info) override;
  void SetRankingBadge(int32_t ranking, bool showBaseRankingBadgeOnly) override;

  void SetRankingInfo(const ResultRef& resultInfo);
  void SetBg(bool isMe);
  void SetAvatar(const ResultRef& resultInfo);
  void SetDescText(Shared::PlayerStatus playerStatus);
  void SetScore(Shared::PlayerStatus playerStatus, int32_t score);
  void SetName(const std::string& name);
  void SetShowReplayButton(Shared::GameRoomStatus gameRoomStatus, Shared::PlayerStatus playerStatus,
                           bool existPrize, const std::string& replayIndex);
  void SetRanking(bool isCompleteGame, bool isTie, int32_t rank);
  void SetListener(const ListenerRef& listener) { _listener = listener; }

  bool IsCeremony() const;
  static bool IsCompleteGameRoom(Shared::GameRoomStatus status);
  const ResultRef& ResultInfo() const { return _resultInfo; }

  void OnClickShowReplay();
  void OnClick() {}

 protected:
  void Update() override;

 private:
  bool CeremonyDue() const;

  ResultRef _resultInfo;
  std::weak_ptr<IListener> _listener;
  RankingInfo _rankingInfo;
  std::string _roomId;
  bool _isCompleteGame = false;
};

}  // namespace Corvel::UI::Results
