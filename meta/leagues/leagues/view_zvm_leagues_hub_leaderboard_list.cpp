/*
 * Fills the rows of the ranked list from the league manager, then works out where they stand and
 * how far the list scrolls. Populate walks the tier's places in rank order, takes the player's row
 * or the next bot row for each, copies the first bot row when they run out, hides the surplus and
 * places the rows. Placement reads the ranks back from the rows, so it has to follow the fill.
 * hiddenBotRows_ carries the surplus from one fill to the next; the content's height and
 * GetLeaderboardBots both depend on it.
 */
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_list.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/extensions/scroll_rect_extensions.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_leaderboard_line_item.h"

namespace ZVM::Leagues {

using Row = View_ZVM_Leagues_Hub_Leaderboard_Line_Item;

// Without a league manager the tier counts as 10 places, so the height arithmetic still has a size
// to work with.
int32_t View_ZVM_Leagues_Hub_Leaderboard_List::TierSize() const {
  const Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  return leagues != nullptr
             ? leagues->GetNumParticipantsInLeagueTier(leagues->humanPlayerCurrentLeagueTier)
             : 10;
}

// 0 means there is no player row; places handed out by Populate start at 1.
int32_t View_ZVM_Leagues_Hub_Leaderboard_List::PlayerRank() const {
  const Row* row = player.Get();
  return row != nullptr ? row->GetRank() : 0;
}

int32_t View_ZVM_Leagues_Hub_Leaderboard_List::PlayerPreviousRank() const {
  const Row* row = player.Get();
  return row != nullptr ? row->GetPreviousRank() : 0;
}

// The first bot row's height is used for all bot rows, so a bot row of another height would break
// the spacing. It is 0 when there is no bot row.
float View_ZVM_Leagues_Hub_Leaderboard_List::BotRowHeight() const {
  const Row* first = bots.empty() ? nullptr : bots.front().Get();
  return first != nullptr ? first->GetHeight() : 0.0f;
}

void View_ZVM_Leagues_Hub_Leaderboard_List::Populate(bool positionsBeforeAnimation) {
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  if (leagues == nullptr) return;
  const int32_t size = TierSize();
  const Definition_ZVM_Leagues_Tier* tier = leagues->GetCurrentLeagueTier(false);
  std::size_t nextBot = 0;
  for (int32_t rank = 1; rank <= size; ++rank) {
    const Data_ZVM_Leagues_Participant* participant = leagues->GetActiveParticipant(rank);
    // A place without a participant uses up no bot row, so nextBot counts rows taken, not ranks
    // passed.
    if (participant == nullptr) continue;
    Row* row = nullptr;
    if (participant->isHumanPlayer) {
      row = player.Get();
    } else {
      // The copy joins the first row's parent, whose height grows by one row and one gap: 130 for
      // a row of 100 and a gap of 30. Rows are kept for later fills, so a copy is made only when
      // the tier needs more bots than any fill before it.
      if (nextBot >= bots.size()) {
        Row* templateRow = bots.empty() ? nullptr : bots.front().Get();
        if (templateRow == nullptr) continue;
        eng::SceneObject* parent = templateRow->GetSceneObject()->Parent();
        eng::SceneObject* copy = eng::Instantiate(templateRow->GetSceneObject(), parent);
        bots.emplace_back(copy->GetComponent<Row>());
        if (parent != nullptr) {
          if (auto* content = parent->GetComponent<eng::LayoutRect>()) {
            const eng::Vector2 grown = content->SizeDelta();
            content->SetSizeDelta(eng::Vector2(
                grown.x, grown.y + templateRow->GetHeight() + spaceBetweenListItemParticipants));
          }
        }
      }
      row = bots[nextBot++].Get();
    }
    if (row == nullptr) continue;
    // A row hidden by an earlier fill for a smaller tier has to be switched on again here.
    row->GetSceneObject()->SetActive(true);
    row->Populate(tier, *participant);
    row->GetTransform()->SetSiblingIndex(rank - 1);
  }
  // Rows a larger tier needed before stand out of the list, and the content gives back their
  // room (it grows again when a larger tier takes them back).
  HideBotRowsFrom(nextBot);
  if (positionsBeforeAnimation) {
    PositionLeaderboardParticipantsBeforeAnimation();
  } else {
    PositionLeaderboardParticipants();
  }
}

// Adds up the places below the player, each a bot row and a gap, on top of one gap at the bottom.
// With 10 places, bot rows of 100 and gaps of 30, rank 10 stands at 30 and rank 7 at 30 + 3 * 130
// = 420. The player's own height is left out because it only pushes up the rows above it.
float View_ZVM_Leagues_Hub_Leaderboard_List::GetLeaderboardPlayerParticipantHeight(
    int32_t argPlayerRank) const {
  const float s = spaceBetweenListItemParticipants;
  return s + static_cast<float>(TierSize() - argPlayerRank) * (BotRowHeight() + s);
}

// Adds to the same sum the extra height of the player's row when that row lies beneath the bot.
// With the numbers above and a player's row of 140 at rank 7, the bot at rank 6 stands at 550 + 40
// = 590, which is the player's 420 + 140 and a gap of 30.
float View_ZVM_Leagues_Hub_Leaderboard_List::GetLeaderboardParticipantHeight(
    int32_t argBotRank, int32_t argPlayerRank, bool playerBelow) const {
  const float s = spaceBetweenListItemParticipants;
  const float h = BotRowHeight();
  float height = s + static_cast<float>(TierSize() - argBotRank) * (h + s);
  if (argBotRank < argPlayerRank || playerBelow) {
    const Row* row = player.Get();
    height += (row != nullptr ? row->GetHeight() : h) - h;
  }
  return height;
}

void View_ZVM_Leagues_Hub_Leaderboard_List::PositionLeaderboardParticipants() {
  const int32_t r = PlayerRank();
  for (const auto& bot : bots) {
    if (Row* row = bot.Get())
      row->SetItemViewPosition(GetLeaderboardParticipantHeight(row->GetRank(), r, false));
  }
  if (Row* row = player.Get()) row->SetItemViewPosition(GetLeaderboardPlayerParticipantHeight(r));
}

void View_ZVM_Leagues_Hub_Leaderboard_List::PositionLeaderboardParticipantsBeforeAnimation() {
  const int32_t r = PlayerRank();
  const int32_t p = PlayerPreviousRank();
  for (const auto& bot : bots) {
    Row* row = bot.Get();
    if (row == nullptr) continue;
    const int32_t k = row->GetRank();
    // A player who climbed from p to r pushed the bots now ranked r + 1 to p down by one. For a
    // climb from 7 to 4, bots 5, 6 and 7 go back to places 4, 5 and 6, above the player at 7.
    // Those places are not above r, so playerBelow has to be true or they would miss the extra
    // height of the player's row.
    if (k >= r && k <= p) {
      row->SetItemViewPosition(GetLeaderboardParticipantHeight(k - 1, r, true));
    } else {
      row->SetItemViewPosition(GetLeaderboardParticipantHeight(k, r, false));
    }
  }
  if (Row* row = player.Get()) row->SetItemViewPosition(GetLeaderboardPlayerParticipantHeight(p));
}

void View_ZVM_Leagues_Hub_Leaderboard_List::ScrollToPlayer(bool forceScrollBottom) {
  eng::ScrollView* scroll = scrollRect.Get();
  if (scroll == nullptr) return;
  const int32_t size = TierSize();
  const int32_t cutoff = size == 20 ? 15 : PLAYER_INDEX_AUTO_SCROLL_CUTOFF;
  const int32_t r = PlayerRank();
  const int32_t p = PlayerPreviousRank();
  // Position 0 is the bottom and 1 the top. This test comes first, so a player who was last and
  // now ranks 3 still starts at the bottom. The last branch is reached only with 20 places and
  // ranks 6 to 15; with 10 places, rank 5 goes to the top and rank 6 to the bottom.
  if (forceScrollBottom || r > cutoff || p == size) {
    scroll->SetVerticalNormalizedPosition(0.0f);
  } else if (r <= PLAYER_INDEX_AUTO_SCROLL_CUTOFF) {
    scroll->SetVerticalNormalizedPosition(1.0f);
  } else if (Row* row = player.Get()) {
    if (eng::LayoutRect* rect = row->rectTransform.Get()) {
      KVX::ScrollRectExtensions::AutoPositionToItem(
          *scroll, *rect, eng::Vector2(0.0f, row->GetHeight() / 2.0f), true);
    }
  }
}

bool View_ZVM_Leagues_Hub_Leaderboard_List::IsPlayerCoveredByFooterPopUp() const {
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  const bool landscapePhone =
      layout.IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Landscape) &&
      !layout.IsDeviceMatch(KVX::KVXLayout::LayoutDevices::Tablet);
  if (landscapePhone) return false;
  return PlayerRank() >= (TierSize() == 20 ? 17 : 7);
}

// Each step moves from the current position, not from the starting one, so the steps compound:
// from 1, f = 0.5 gives 0.5 and a following f = 0.75 gives 0.125. At f = 1 it lands on 0. The
// tween holds the scroll view's pointer instead of the list, and does nothing once that pointer is
// empty.
std::shared_ptr<KVX::Animations::KVXGenericTweener>
View_ZVM_Leagues_Hub_Leaderboard_List::ScrollLeaderboardToTopOfFooter() const {
  const eng::ObjPtr<eng::ScrollView> scroll = scrollRect;
  return std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::PerformTweenFunction([scroll](float f, bool) {
        eng::ScrollView* view = scroll.Get();
        if (view == nullptr) return;
        const float t = std::clamp(f, 0.0f, 1.0f);
        const float position = view->VerticalNormalizedPosition();
        view->SetVerticalNormalizedPosition(position + t * (0.0f - position));
      }),
      1.0f, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr, KVX::KVXITweener::PlayStyle::Once,
      nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

void View_ZVM_Leagues_Hub_Leaderboard_List::SetAllButtonsInteractable(bool value) {
  if (Row* row = player.Get()) row->SetAllButtonsInteractable(value);
}

std::vector<Row*> View_ZVM_Leagues_Hub_Leaderboard_List::GetLeaderboardBots() const {
  std::vector<Row*> rows;
  // The surplus rows sit at the end of bots, so cutting the tail leaves the rows in use. The min
  // keeps the unsigned subtraction from wrapping if bots has become shorter since the last fill.
  const std::size_t shown = bots.size() - std::min(hiddenBotRows_, bots.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (Row* row = bots[i].Get()) rows.push_back(row);
  }
  return rows;
}

// Resizes the content by the change in surplus rows, not by their number. With 19 bot rows and 9
// in use the surplus goes from 0 to 10 and the content loses 10 steps; when all 19 are needed
// again the difference is -10 and it gains them back. The counts become floats first because an
// unsigned difference would wrap.
void View_ZVM_Leagues_Hub_Leaderboard_List::HideBotRowsFrom(std::size_t firstUnused) {
  const std::size_t hidden = bots.size() > firstUnused ? bots.size() - firstUnused : 0;
  Row* templateRow = bots.empty() ? nullptr : bots.front().Get();
  if (templateRow != nullptr && hidden != hiddenBotRows_) {
    eng::SceneObject* parent = templateRow->GetSceneObject()->Parent();
    if (auto* content = parent != nullptr ? parent->GetComponent<eng::LayoutRect>() : nullptr) {
      const float step = templateRow->GetHeight() + spaceBetweenListItemParticipants;
      const eng::Vector2 size = content->SizeDelta();
      content->SetSizeDelta(eng::Vector2(
          size.x,
          size.y - (static_cast<float>(hidden) - static_cast<float>(hiddenBotRows_)) * step));
    }
  }
  // Stored after the resize, which needs the previous count.
  hiddenBotRows_ = hidden;
  for (std::size_t i = firstUnused; i < bots.size(); ++i) {
    if (Row* row = bots[i].Get()) row->GetSceneObject()->SetActive(false);
  }
}

void View_ZVM_Leagues_Hub_Leaderboard_List::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& bot : bots) remap.Remap(bot);
  remap.Remap(player);
  remap.Remap(scrollRect);
}

}  // namespace ZVM::Leagues
