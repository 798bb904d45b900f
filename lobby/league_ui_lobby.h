// The league list of the lobby's league tab: the client data's sorted league groups
// rearranged for showing, one foldable category per shown group, the answers to the banners'
// clicks (enter a game, the league popups, friends rooms), the removal of ended leagues and a
// refresh one second (unscaled) after the last removal.
//
// The order: the spin-and-go leagues join the free group, the one-dollar rumble league joins it
// second (first once the free roll is used up and no five-dollar league exists), the five-dollar
// one leads it once the free roll is used up (and is shown nowhere before), the ten-dollar one
// ends the versus group, a used-up free roll goes, and the versus group lists the leagues the
// player has reached first.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/info/league_group.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "lobby/league_tab_element.h"
#include "lobby/list_ui_lobby_league.h"
#include "ui/kit/widgets/layout_ui_fold.h"

namespace eng {
class Animator;
class Button;
class Image;
class Label;
class LayoutRect;
class Sprite;
}  // namespace eng

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Lobby {

// One shown group: its key and its leagues in order.
struct LeagueGroupEntry {
  Data::LeagueGroup Key = Data::LeagueGroup::Max;
  std::vector<std::shared_ptr<Data::LeagueInfo>> Leagues;
};

// One category of the league list: its titles, a foldable stack of league banners, a fold and an
// unfold button (a radio pair) and shadow cards under the folded stack that stand for the
// folded banners. Whether it is folded is remembered per league type and group.
class Category_UI_Lobby_League : public eng::Cloneable<Category_UI_Lobby_League>,
                                 public UI::Component::FoldLayout::IItemSpawner {
 public:
  struct ShowTitleSprite {
    Data::LeagueGroup group = Data::LeagueGroup::Max;
    std::shared_ptr<eng::Sprite> sprite;
  };
  // Set in the template.
  eng::ObjPtr<UI::Component::FoldLayout::Layout_UI_Fold> FoldLayout;
  eng::ObjPtr<eng::Label> TitleText;
  eng::ObjPtr<eng::Image> TitleIconImage;
  eng::ObjPtr<eng::Button> FoldButton;
  eng::ObjPtr<eng::Button> UnfoldButton;
  eng::ObjPtr<eng::LayoutRect> ShadowRoot;
  std::vector<eng::ObjPtr<eng::SceneObject>> Shadows;
  // The shadow cards' animator and its states: a completion state played once a fold or unfold
  // movement carries the stack's bottom edge past the shadows' bottom edge, an idle state for a
  // fold or unfold that ends without the completion playing.
  eng::ObjPtr<eng::Animator> FoldAnimator;
  std::string FoldCompleteAnimation;
  std::string UnfoldCompleteAnimation;
  std::string FoldIdleAnimation;
  std::string UnfoldIdleAnimation;
  eng::ObjPtr<eng::Image> TitleBg;
  std::vector<ShowTitleSprite> TitleSprite;
  eng::ObjPtr<eng::SceneObject> BannerTitle;
  eng::ObjPtr<eng::Label> BannerTitleText;

  const LeagueList::GroupData& GetData() const { return _data; }
  // Shows the group: banner title, banners (folded as remembered), title, icon, background.
  void SetData(LeagueList::GroupData data);
  void Fold(bool immediately);
  // Drops the not yet spawned records of ended leagues first.
  void Unfold(bool immediately);
  // Marks the folded banner of the league for removal, in place (only while folded under shadows).
  void StartRemove(const std::shared_ptr<Data::LeagueInfo>& league);
  void Remove(const std::shared_ptr<Data::LeagueInfo>& league);
  bool IsEmpty() const;
  void Clear();
  bool HasShadow() const;
  // The lobby tab was left: each banner the category shows pauses its controllers.
  void OnReleased();
  // A fold or unfold movement runs and its completion state has not played yet.
  bool IsShadowAnimationPending() const { return _fireShadowAnimation; }
  // The group icons' sprite table (once per image), then the group's icon.
  void SetIconImage();
  static bool IsForcedUnfold();
  static bool IsMatch(const UI::Component::FoldLayout::IItemData* data,
                      const Data::LeagueInfo* league);
  // The banners handed to the fold layout, by league id.
  const std::map<int32_t, eng::ObjPtr<List_UI_Lobby_League>>& LeagueContainer() const {
    return _leagueContainer;
  }
  const std::vector<eng::ObjPtr<List_UI_Lobby_League>>& UnderRemoveItems() const {
    return _underRemoveItems;
  }

  // As the fold layout's spawner: banners come from the object pool, one per league id.
  UI::Component::FoldLayout::IItem* Create(
      const UI::Component::FoldLayout::IItemData& data) override;
  void Release(UI::Component::FoldLayout::IItem* item) override;

  // The fold buttons: the attribution event, then the fold or unfold.
  void OnClicked_FoldButton();
  void OnClicked_UnfoldButton();

  // "lobby_league_group_" and the group's name in lower case; the free group takes the group
  // of its first league (a rumble league leading it gives the rumble title).
  static std::string TitleKey(const LeagueGroupEntry& group);
  // "GAME_Type_Title_01" for the free group, "GAME_Type_Title_02" for any other.
  static std::string BannerTitleKey(Data::LeagueGroup group);
  // Whether the banner title shows: all groups but spin-and-go.
  static bool ShowsBannerTitle(Data::LeagueGroup group) {
    return group != Data::LeagueGroup::SpinGo;
  }
  // "League_Icon_Title" and the group's name as written.
  static std::string IconSpriteName(Data::LeagueGroup group);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;
  // Watches a running fold or unfold for the moment its completion state plays.
  void Update() override;

 private:
  void Subscribe();
  void PlayFoldAnimation(const std::string& state);
  bool FoldAnimatorIsIn(const std::string& state) const;
  void OnFoldStateChanged(UI::Component::FoldLayout::State state);
  void OnLayoutRectChanged();
  void SendFoldEvent(const std::string& key);

  LeagueList::GroupData _data;
  std::map<int32_t, eng::ObjPtr<List_UI_Lobby_League>> _leagueContainer;
  std::vector<eng::ObjPtr<List_UI_Lobby_League>> _underRemoveItems;
  // The fold layout's own rectangle, taken when the category subscribes to it.
  eng::ObjPtr<eng::LayoutRect> _layoutRoot;
  bool _fireShadowAnimation = false;
  bool _subscribed = false;
};

class League_UI_Lobby : public eng::Cloneable<League_UI_Lobby>,
                        public ILeagueTabElement,
                        public ILobbyTabOnSelectedListener,
                        public ILobbyTabOnReleasedListener {
 public:
  // Set in the template: the parent of the categories and the banner and category templates.
  eng::ObjPtr<eng::LayoutRect> LeagueRoot;
  std::string ListPrefab;
  std::string CategoryPrefab;

  // As the league tab's element.
  void OnUpdate(float deltaTime) override;
  void SetLeagueType(Data::LeagueType) override {}
  void SetRefreshListener(ILeagueTabRefreshListener* listener) override {
    _refreshListener = listener;
  }
  void RefreshUI() override;
  eng::task::Task<void> RefreshTask() override;
  void ReadyToResume() override {}
  bool IsRefreshing() const override { return _isRefreshing; }
  void SetIsRefreshing(bool isRefreshing) override { _isRefreshing = isRefreshing; }
  // As the tab's listener: a selection changes nothing; a release reaches every shown banner,
  // which pauses its controllers.
  void OnSelected() override {}
  void OnReleased() override;

  // Rebuilds the categories from the client data for the user level.
  void ReloadData(int32_t userLevel);
  const std::map<Data::LeagueGroup, eng::ObjPtr<Category_UI_Lobby_League>>& CategoryContainer()
      const {
    return _categoryContainer;
  }
  Category_UI_Lobby_League* FindCategory(Data::LeagueGroup group) const;

  // As the banners' listener (through a relay the banners hold weakly).
  void OnStartRemove(const std::shared_ptr<Data::LeagueInfo>& league);
  void OnRemove(const std::shared_ptr<Data::LeagueInfo>& league);
  void OnClicked_EnterGame(const std::shared_ptr<Data::LeagueInfo>& league);
  void OnClicked_OpenLeaguePopup(const std::shared_ptr<Data::LeagueInfo>& league);
  void OnClicked_CreateRoom(const std::shared_ptr<Data::LeagueInfo>& league);
  void OnClicked_JoinRoom(const std::shared_ptr<Data::LeagueInfo>& league);
  std::weak_ptr<LeagueList::IEventListener> Listener();

  // The client data's groups keyed by their first league's group; empty groups are dropped.
  static std::vector<LeagueGroupEntry> ToGroups(
      const std::vector<std::vector<std::shared_ptr<Data::LeagueInfo>>>& sorted);
  // Free, Versus and Rumble, rearranged as above, each only when it keeps leagues; none for no
  // list, a copy for fewer than two groups. Throws std::invalid_argument for a group index outside
  // the list.
  static std::optional<std::vector<LeagueGroupEntry>> TransferGroupElementsWithPosition(
      const std::vector<LeagueGroupEntry>* groups, int sourceGroupIndex, int targetGroupIndex,
      int insertPosition, int32_t userLevel);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  class Relay;
  std::map<Data::LeagueGroup, eng::ObjPtr<Category_UI_Lobby_League>> _categoryContainer;
  ILeagueTabRefreshListener* _refreshListener = nullptr;
  std::shared_ptr<Relay> _relay;
  int _removeCount = 0;
  float _refreshDelay = 0.0f;
  bool _isRefreshing = false;
};

}  // namespace Corvel::Lobby
