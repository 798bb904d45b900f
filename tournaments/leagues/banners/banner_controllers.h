// The controllers of a league banner in the lobby's league list. Each turns the league record
// into a status of its own, shows the banner's screen objects whose attribute mask holds that
// status (every bit of the status inside the mask), and fills texts and buttons. Toggles run
// only when the status changes; fills run on every Set and skip what their change detectors
// say is unchanged. The banner view owns one controller of each kind, gives each the league
// and the league list's listener, and resets them when the banner is pooled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/tasks/task.h"
#include "lobby/list_ui_lobby_league.h"
#include "lobby/list_ui_lobby_league_controllers.h"
#include "net/protocol/shared_values.h"

namespace DX {
class TextMeshProOutline;
}

namespace eng {
class ObjectRemap;
class Button;
class Image;
class Label;
class LayoutRect;
class SceneObject;
class Sprite;
class VerticalLayoutGroup;
}  // namespace eng

class Component_Corvel_Timer;

namespace Corvel {
class Holder_Animation_Clip;
}

namespace Corvel::UIKit {
class Text_UI_Currency;
}  // namespace Corvel::UIKit

namespace Corvel::UI::LeagueList {

using Lobby::LeagueList::IEventListener;
using LeagueRef = std::shared_ptr<Data::LeagueInfo>;
using ListenerRef = std::shared_ptr<IEventListener>;

enum class Status : int32_t {
  None = 1,
  Cash = 2,
  Gem = 4,
  Removing = 8,
  Tutorial = 16,
  Event = 32,
  Practice = 64,
  Friends = 128,
  FreeEntry = 256,
  FreeRoll = 512,
  SpinAndGo = 1024,
  AdsEntry = 2048,
  NoFreeEntry = 4096,
  HasEntryFee = 8192,
  HasEntryFeeSale = 16384,
  Capacity2Player = 32768,
  CapacityNPlayer = 65536,
  ActivePrizePool = 131072,
  ExtraCountLabel = 262144,
  NormalLabel = 524288,
  WinUpLabel = 1048576,
  NoLabel = 2097152,
  ActiveEntryFee = 24576,
  ActiveEntryFeeIcon = 24576,
  ActiveCapacity = 98824,
  ActiveFreeEntryText = 2952,
  ActiveFreeButton = 6912,
  ActiveFreeButtonText = 256,
  ActiveLabel = 1835008,
  ActiveFreeAds = 2560,
};

// Shown exactly when every bit of the status lies inside the mask.
bool IsShown(Status status, Status mask);
std::string StatusName(Status status);

// The lobby's card reaches the controllers through this interface and its extensions.
using Lobby::LeagueList::IBannerController;

class Base_Banner_Controller : public virtual IBannerController {
 public:
  Base_Banner_Controller() = default;
  // A copy (a cloned card's) shows what the original shows but has a liveness of its own.
  Base_Banner_Controller(const Base_Banner_Controller& other);
  Base_Banner_Controller& operator=(const Base_Banner_Controller&) = delete;

  Status CurrentStatus = Status::None;
  Status OldStatus = Status::None;
  LeagueRef LeagueInfo;
  LeagueRef OldLeagueInfo;
  // Held weakly: the list that listens may go first.
  std::weak_ptr<IEventListener> Listener;

  void Set(LeagueRef league, ListenerRef listener) override;
  void Reset() override;
  void SetActive(bool /*active*/) override {}
  void Pause() override {}
  void UpdateStatus() override;
  // Points the template-set references at their counterparts in a cloned card.
  virtual void RemapReferences(const eng::ObjectRemap& remap) = 0;

 protected:
  virtual void Set() = 0;
  virtual Status ToStatus(const Data::LeagueInfo* league) const = 0;
  virtual void OnUpdateStatus() {}

  bool StatusChanged() const { return CurrentStatus != OldStatus; }
  // Released with the controller: a timer's end reaches a live controller only.
  std::weak_ptr<int> AliveToken() const { return _alive; }
  bool IsCategoryChanged() const;
  bool IsEntryFeeChanged() const;
  bool IsSaleChanged() const;
  bool IsPrizeChanged() const;

 private:
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

struct TextColor {
  Status status = Status::None;
  eng::Color prizeColorUp, prizeColorDown, textColor, textMeshProOutlineColor;
};

class BackgroundController : public Base_Banner_Controller,
                             public Lobby::LeagueList::IBackgroundController {
 public:
  using Base_Banner_Controller::Set;
  static constexpr const char* PrefabPath =
      "Assets/Bundles/Common/Texture_Bundle/League_Bundle/ui_embedded_";
  enum class eAnimationClip : int32_t { None = 0, Paused = 1, Idle = 2, Pumping = 3, Remove = 4 };

  eng::ObjPtr<eng::SceneObject> Event, Cash, Gem, SpinGo;
  eng::ObjPtr<eng::Image> bg_Enterfee;
  std::vector<eng::ObjPtr<eng::Label>> TitleTexts, Texts;
  eng::ObjPtr<Holder_Animation_Clip> AnimationHolder;
  // Drawn with a gradient from prizeColorUp on top to prizeColorDown below.
  eng::ObjPtr<eng::Label> PrizeText;
  std::vector<TextColor> textColors;
  // The outline the colour row recolours (its thickness kept).
  eng::ObjPtr<DX::TextMeshProOutline> textMesh;

  // The entry-fee background of the status from the asset map; none without one.
  static std::shared_ptr<eng::Sprite> EntryFeeBackground(Status status);
  // The status whose colour row the last Set used.
  Status ColorStatus() const { return _colorStatus; }
  // The removal of an ended league: OnStartRemove, the "Remove" clip, the rest of the delay,
  // OnRemove. The listener is told while it lives; the routine holds the league itself.
  eng::task::Task<void> coRemove(float delay) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 protected:
  void Set() override;
  Status ToStatus(const Data::LeagueInfo* league) const override;
  void OnUpdateStatus() override;

 private:
  Status _colorStatus = Status::None;
};

class PrizePoolController : public Base_Banner_Controller,
                            public Lobby::LeagueList::IPrizePoolController {
 public:
  using Base_Banner_Controller::Set;

  eng::ObjPtr<eng::SceneObject> PrizeRoot, FriendsIconRoot, PracticeIconRoot, RemovingRoot;
  eng::ObjPtr<UIKit::Text_UI_Currency> PrizePoolText;
  eng::ObjPtr<eng::SceneObject> UpToRoot;

  // The prize the banner shows: a spin-and-go league's up-to reward, else its prize pool;
  // none without a league.
  static const Shared::ItemTypeValue* GetPrize(const Data::LeagueInfo* league);
  // The bound league's.
  const Shared::ItemTypeValue* GetPrize() const override { return GetPrize(LeagueInfo.get()); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 protected:
  void Set() override;
  Status ToStatus(const Data::LeagueInfo* league) const override;
  void OnUpdateStatus() override;
};

class EntryFeeController : public Base_Banner_Controller {
 public:
  using Base_Banner_Controller::Set;
  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::SceneObject> EntryFeeRoot, EntryIconRoot, EntryFreeTextRoot, SaleRoot, SaleTag,
      EntryFee;
  eng::ObjPtr<eng::Label> EntryFreeText;
  eng::ObjPtr<UIKit::Text_UI_Currency> EntryFeeText, EntryFeeSaleText;
  eng::ObjPtr<eng::Label> SaleValueText;
  eng::ObjPtr<eng::VerticalLayoutGroup> EntryFeeGroup, RightSideGroup;

  // The entry-fee group's spacing while a sale shows.
  static constexpr float SaleSpacing = 4.0f;
  // The right side's top inset while the fee row is hidden.
  static constexpr int FreeEntryTopInset = 40;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 protected:
  void Set() override;
  Status ToStatus(const Data::LeagueInfo* league) const override;
  void OnUpdateStatus() override;

 private:
  void FillAmount();
  void FillSale();
};

class CapacityController : public Base_Banner_Controller {
 public:
  using Base_Banner_Controller::Set;
  eng::ObjPtr<eng::SceneObject> CapacityRoot, Button_CreateRoot;
  eng::ObjPtr<eng::Button> Button_Create;
  eng::ObjPtr<eng::SceneObject> CreateText;
  eng::ObjPtr<Component_Corvel_Timer> CreateTimer;
  eng::ObjPtr<eng::Label> CapacityText;
  std::string CapacityVersusString, CapacityRumbleFormat, RemovingTextString, UnlimitedLocalizeKey;

  void OnClickedJoin();
  void RemapReferences(const eng::ObjectRemap& remap) override;

 protected:
  void Set() override;
  Status ToStatus(const Data::LeagueInfo* league) const override;
  void OnUpdateStatus() override;

 private:
  void SetCreatable();
};

}  // namespace Corvel::UI::LeagueList
