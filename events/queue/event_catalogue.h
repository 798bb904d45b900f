// The event records of the lobby's queue beside those of the cash flows, the lobby's start
// and the finished game: each carries what its handler reads, is refused while one of its
// class waits when it is unique, and is handled by "Corvel.Outgame.Event.Handler_<name>"
// unless its handler is registered for the event class itself. A record whose handler class
// is not registered completes at once with the queue's "class not found" warning.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "events/queue/event_base.h"
#include "foundation/ui/ui_base.h"
#include "net/protocol/error_code.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Shared {
// Declarations are enough here because the records hold these types only through Ref or
// shared_ptr, which spares users of this header their full definitions.
struct League;
struct Detail_Game_Room_Result;
struct Info_Res_Vip_Cash_Bounce_Back_Pot;
struct Reward_Product;
}  // namespace Corvel::Shared

namespace Corvel::Data {
class Info_Special_Product;
}

namespace Corvel::UIKit {
class UICorvel;
class UICorvelPopup;
}  // namespace Corvel::UIKit

namespace Corvel::Outgame::Event {

// Builds the class name from its argument: WinnersTip gives "Corvel.Outgame.Event.WinnersTip". The
// argument must repeat the class's name exactly, since handlers are found by this string and a
// mismatch still compiles.
#define CORVEL_EVENT_CLASS(Name) \
  static constexpr const char* kClassName = "Corvel.Outgame.Event." #Name

class Account_Post_Save : public EventBase<Account_Post_Save, true> {
 public:
  // This has to stay public, because EventBase reads Self::kClassName from outside the derived
  // class.
  CORVEL_EVENT_CLASS(Account_Post_Save);
};

// A record without fields: its class is the whole message. Not being unique, several may wait at
// once.
class AddItems : public EventBase<AddItems, false> {
 public:
  CORVEL_EVENT_CLASS(AddItems);
};

class Back_Personal_Cash : public EventBase<Back_Personal_Cash, true> {
 public:
  CORVEL_EVENT_CLASS(Back_Personal_Cash);
  int32_t payBackId = 0;
  bool SkipShortCut = false;
};

class Collect_Request_Cash_Mine : public EventBase<Collect_Request_Cash_Mine, false> {
 public:
  CORVEL_EVENT_CLASS(Collect_Request_Cash_Mine);
  int32_t MineIndex = 0;
  int32_t GroupId = 0;
};

class Complete_Lobby_Level_Up_Event : public EventBase<Complete_Lobby_Level_Up_Event, false> {
 public:
  CORVEL_EVENT_CLASS(Complete_Lobby_Level_Up_Event);
};

// Uniqueness goes by class and not by EventIndex, so making this record unique would refuse event
// 52 while event 51 waits.
class Complete_Lobby_Multi_Event : public EventBase<Complete_Lobby_Multi_Event, false> {
 public:
  CORVEL_EVENT_CLASS(Complete_Lobby_Multi_Event);
  int32_t EventIndex = 0;
};

// Unique whatever its PayBackId: a second draw is refused while one waits, even for another id.
class Draw_Personal_Cash_Back : public EventBase<Draw_Personal_Cash_Back, true> {
 public:
  CORVEL_EVENT_CLASS(Draw_Personal_Cash_Back);
  int32_t PayBackId = 0;
  bool ReceiveInstallments = false;
};

class Event_Auto_Rate_Us : public EventBase<Event_Auto_Rate_Us, false> {
 public:
  CORVEL_EVENT_CLASS(Event_Auto_Rate_Us);
  std::string RoomId;
};

// Unique, so a second entry is refused while one waits, whichever control started it.
class Event_Enter_Game : public EventBase<Event_Enter_Game, true> {
 public:
  CORVEL_EVENT_CLASS(Event_Enter_Game);
  // Which lobby control started the entry; its name is what the money-shortage popup reads.
  enum class EntryPoint : int32_t {
    LeagueTab = 0,
    QuickStart = 1,
    PlayAgain = 2,
    MoneyShortage = 3,
    InvitedRoom = 4
  };
  // Gives the enumerator's own spelling. The money-shortage popup reads that text, so renaming one
  // here changes what the popup receives.
  static std::string EntryPointName(EntryPoint entry);

  int32_t LeagueId = 0;
  bool IsRaisedbyPlayAgain = false;
  // An entry queued without naming its control counts as coming from the league tab.
  EntryPoint Entry = EntryPoint::LeagueTab;
};

// Defined in a header outside its class, so it needs inline to avoid duplicate definitions when
// several sources include it.
inline std::string Event_Enter_Game::EntryPointName(EntryPoint entry) {
  switch (entry) {
    case EntryPoint::LeagueTab:
      return "LeagueTab";
    case EntryPoint::QuickStart:
      return "QuickStart";
    case EntryPoint::PlayAgain:
      return "PlayAgain";
    case EntryPoint::MoneyShortage:
      return "MoneyShortage";
    case EntryPoint::InvitedRoom:
      return "InvitedRoom";
  }
  // Reached by a value without a case: a cast 7 gives "7". A new enumerator also lands here until
  // it gets a case of its own.
  return std::to_string(static_cast<int32_t>(entry));
}

class Event_Message_Box_Popup_OK : public EventBase<Event_Message_Box_Popup_OK, false> {
 public:
  CORVEL_EVENT_CLASS(Event_Message_Box_Popup_OK);
  int32_t ProductId = 0;
  std::string Title;
  std::string Message;
};

class Event_Open_Popup : public EventBase<Event_Open_Popup, false> {
 public:
  CORVEL_EVENT_CLASS(Event_Open_Popup);
  // Opens the popup and returns it; the event completes once it has closed.
  std::function<eng::ObjPtr<UIKit::UICorvelPopup>()> Creator;
};

class Event_Refresh_Lobby : public EventBase<Event_Refresh_Lobby, false> {
 public:
  CORVEL_EVENT_CLASS(Event_Refresh_Lobby);
  // Empty unless the sender sets it. Calling an empty std::function throws, so it has to be tested
  // first; the same goes for the other callbacks in this header.
  std::function<void()> OnComplete;
};

class Event_Vip_Cash_Bounce_Back : public EventBase<Event_Vip_Cash_Bounce_Back, true> {
 public:
  CORVEL_EVENT_CLASS(Event_Vip_Cash_Bounce_Back);
  rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> Info;
};

class Exp_Collect_Game : public EventBase<Exp_Collect_Game, false> {
 public:
  CORVEL_EVENT_CLASS(Exp_Collect_Game);
  // The level after the game; none after a replay.
  std::shared_ptr<Shared::InfoLevel> Info_Game_EndLevel;
};

// Carries a request and the way to answer it: the league, the room and any ad already shown go in,
// and the outcome comes back through CompleteCallback as a CallbackParam.
class Game_Quick_Start : public EventBase<Game_Quick_Start, true> {
 public:
  CORVEL_EVENT_CLASS(Game_Quick_Start);
  // Each failure value names the step that stopped the start, so the caller can tell a currency
  // failure from a refused request. None is what a param holds before an outcome is set.
  enum class HandleResult : int32_t {
    None = 0,
    CheckCurrencyFailed = 1,
    CheckCategoryFailed = 2,
    CheckRestrictionFailed = 3,
    ReqSpinAndGoFailed = 4,
    ReqGameStartFailed = 5,
    Success = 6,
  };
  struct CallbackParam {
    // The member shares its type's name, so the enum is spelled through the outer class. Using the
    // bare name for the type and then for the member would change its meaning within the struct,
    // which C++ forbids.
    Game_Quick_Start::HandleResult HandleResult = Game_Quick_Start::HandleResult::None;
    // The default is SUCCESS even while HandleResult is None, so this code alone does not show
    // that the game started; HandleResult has to be read as well.
    Shared::ErrorCode ErrorCode = Shared::ErrorCode::SUCCESS;
    int64_t AdsId = 0;
  };

  // The member hides the type's name, hence the Shared qualifier.
  rt::Ref<Shared::League> League;
  std::string RoomId;
  int64_t PreShownAdsId = 0;
  std::function<void(CallbackParam)> CompleteCallback;
};

class Gauge_Increase_Lobby_Tab_Event : public EventBase<Gauge_Increase_Lobby_Tab_Event, false> {
 public:
  CORVEL_EVENT_CLASS(Gauge_Increase_Lobby_Tab_Event);
  int32_t EventIndex = 0;
};

class Info_Get_Notice : public EventBase<Info_Get_Notice, false> {
 public:
  CORVEL_EVENT_CLASS(Info_Get_Notice);
  std::function<void(bool)> OnComplete;
};

class Main_Open_Vip : public EventBase<Main_Open_Vip, true> {
 public:
  CORVEL_EVENT_CLASS(Main_Open_Vip);
  std::vector<eng::ObjPtr<UIKit::UICorvel>> Owners;
  // Held by value, so the parameters live as long as the waiting record and do not depend on the
  // sender's own object. This is also why the header needs the full definition of UIParams.
  UIParams Params;
};

// Names its target by the same MineIndex and GroupId pair as Collect_Request_Cash_Mine. The
// pickaxe count and score are plain copies taken when the record is filled, so they do not follow
// changes made while it waits.
class Mining_Request_Cash_Mine : public EventBase<Mining_Request_Cash_Mine, false> {
 public:
  CORVEL_EVENT_CLASS(Mining_Request_Cash_Mine);
  int32_t MineIndex = 0;
  int32_t GroupId = 0;
  int32_t MyPickAxeCount = 0;
  int32_t MyScore = 0;
};

class Point_Reserve_Collect_Multi_Event
    : public EventBase<Point_Reserve_Collect_Multi_Event, false> {
 public:
  CORVEL_EVENT_CLASS(Point_Reserve_Collect_Multi_Event);
  int32_t EventIndex = 0;
};

class Popup_Lobby_Mini_Game : public EventBase<Popup_Lobby_Mini_Game, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Lobby_Mini_Game);
  std::string PrefabPath;
  UIParams Param;
};

// Has the same fields as Popup_Lobby_Mini_Game but stays a separate class, because the class name
// selects the handler.
class Popup_Lobby_Notice : public EventBase<Popup_Lobby_Notice, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Lobby_Notice);
  std::string PrefabPath;
  UIParams Param;
};

class Popup_Open_Cash_Mine_Leaderboard : public EventBase<Popup_Open_Cash_Mine_Leaderboard, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Open_Cash_Mine_Leaderboard);
  int32_t MineIndex = 0;
};

class Popup_Reserve_Corvel_Tour : public EventBase<Popup_Reserve_Corvel_Tour, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Corvel_Tour);
  int32_t TourId = 0;
  Shared::ENTRY_FEE_TYPE EntryFeeType = Shared::ENTRY_FEE_TYPE::NONE;
  // The tour popup's kind, as the tour's screens number it.
  int32_t PopupType = 0;
  // Off by default, so the opened check applies unless the sender explicitly waives it.
  bool IgnoreOpenedCheck = false;
  std::string Guid;
  UIParams Param;
};

class Popup_Reserve_Corvel_Tour_Leaderboard
    : public EventBase<Popup_Reserve_Corvel_Tour_Leaderboard, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Corvel_Tour_Leaderboard);
  int32_t EventIndex = 0;
  std::string Guid;
};

class Popup_Reserve_Cash_Mine_Event : public EventBase<Popup_Reserve_Cash_Mine_Event, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Cash_Mine_Event);
  int32_t MineIndex = 0;
};

class Popup_Reserve_Cash_Mine_Result : public EventBase<Popup_Reserve_Cash_Mine_Result, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Cash_Mine_Result);
  int32_t MineIndex = 0;
};

class Popup_Reserve_Event_Roulette : public EventBase<Popup_Reserve_Event_Roulette, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Event_Roulette);
  // Spelled with a small i, unlike the EventIndex of the other records here.
  int32_t Eventindex = 0;
};

class Popup_Reserve_Leaderboard : public EventBase<Popup_Reserve_Leaderboard, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Leaderboard);
  std::string RoomId;
  bool HideCloseButton = false;
  rt::Ref<Shared::Detail_Game_Room_Result> Detail_Game_Room_Result;
};

class Popup_Reserve_Multi_Event_Complete_Round
    : public EventBase<Popup_Reserve_Multi_Event_Complete_Round, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Multi_Event_Complete_Round);
  int32_t EventIndex = 0;
};

class Popup_Reserve_Recommend_Push : public EventBase<Popup_Reserve_Recommend_Push, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Recommend_Push);
};

class Popup_Reserve_Special_Product : public EventBase<Popup_Reserve_Special_Product, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Special_Product);
  int32_t ProductId = 0;
  std::string Guid;
  // Whole minutes, so an hour and a half is 90. A sender that counts in seconds has to convert
  // first.
  int32_t CoolTime = 0;  // minutes
  bool IgnoreOpenedCheck = false;
};

class Popup_Reserve_Special_Product_Payment
    : public EventBase<Popup_Reserve_Special_Product_Payment, false> {
 public:
  CORVEL_EVENT_CLASS(Popup_Reserve_Special_Product_Payment);
  int32_t BundleId = 0;
  // A shared_ptr may hold a type that is only declared here, because its deleter is fixed where
  // the object is created.
  std::shared_ptr<Data::Info_Special_Product> ProductInfo;
  std::function<void(rt::Ref<Shared::Reward_Product>)> OnComplete;
};

class Up_Post_Level : public EventBase<Up_Post_Level, false> {
 public:
  CORVEL_EVENT_CLASS(Up_Post_Level);
};

// Unique by class although it names a room: while a tip for one room waits, a tip for another is
// refused.
class WinnersTip : public EventBase<WinnersTip, true> {
 public:
  CORVEL_EVENT_CLASS(WinnersTip);
  std::string RoomId;
};

#undef CORVEL_EVENT_CLASS

}  // namespace Corvel::Outgame::Event
