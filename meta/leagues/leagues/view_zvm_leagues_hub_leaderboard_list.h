// The leagues hub's ranked list: one row per participant of the player's tier inside a
// vertical scroll view, each row placed by rank (heights measured up from the bottom of the
// content), so that the hub can move rows between places. The editor provides the player's
// row and at least one bot row; more bot rows are copies of the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class ScrollView;
}

namespace KVX::Animations {
class KVXGenericTweener;
}

namespace ZVM::Leagues {

class View_ZVM_Leagues_Hub_Leaderboard_Line_Item;

class View_ZVM_Leagues_Hub_Leaderboard_List
    : public eng::Cloneable<View_ZVM_Leagues_Hub_Leaderboard_List> {
 public:
  static constexpr int32_t PLAYER_INDEX_AUTO_SCROLL_CUTOFF = 5;

  // Fills a row per place of the tier (copying bot rows as needed, the content growing by a
  // row and a gap for each copy) and places the rows: where they stood before the last game
  // when asked, else at their final places.
  void Populate(bool positionsBeforeAnimation);
  void PositionLeaderboardParticipants();
  void PositionLeaderboardParticipantsBeforeAnimation();
  float GetLeaderboardPlayerParticipantHeight(int32_t argPlayerRank) const;
  float GetLeaderboardParticipantHeight(int32_t argBotRank, int32_t argPlayerRank,
                                        bool playerBelow) const;
  // The bottom when forced, when the player ranks below the cutoff or was last; the top when
  // it ranks within the first five; otherwise the player's row centred.
  void ScrollToPlayer(bool forceScrollBottom);
  // Never on a landscape phone; otherwise from rank 7 (17 in the top tier).
  bool IsPlayerCoveredByFooterPopUp() const;
  // A 1 s tween closing the list in on its bottom, not started.
  std::shared_ptr<KVX::Animations::KVXGenericTweener> ScrollLeaderboardToTopOfFooter() const;
  void SetAllButtonsInteractable(bool value);
  View_ZVM_Leagues_Hub_Leaderboard_Line_Item* GetLeaderboardPlayer() const { return player.Get(); }
  std::vector<View_ZVM_Leagues_Hub_Leaderboard_Line_Item*> GetLeaderboardBots() const;

  float spaceBetweenListItemParticipants = 30.0f;
  std::vector<eng::ObjPtr<View_ZVM_Leagues_Hub_Leaderboard_Line_Item>> bots;
  eng::ObjPtr<View_ZVM_Leagues_Hub_Leaderboard_Line_Item> player;
  eng::ObjPtr<eng::ScrollView> scrollRect;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t TierSize() const;
  int32_t PlayerRank() const;
  int32_t PlayerPreviousRank() const;
  float BotRowHeight() const;
  // Hides the bot rows from `firstUnused` on and shrinks the content by their room (or grows
  // it back by the rows taken again).
  void HideBotRowsFrom(std::size_t firstUnused);

  // The bot rows at the end of `bots` the last fill left unused.
  std::size_t hiddenBotRows_ = 0;
};

}  // namespace ZVM::Leagues
