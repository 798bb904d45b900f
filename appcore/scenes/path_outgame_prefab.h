// The catalogue of the out-of-game screens: the asset GUID of each screen, popup and shared
// object that the lobby and its flows open, with the groups of the VIP, account, cash-mine,
// cash-back and other families. The values are the asset's; every entry is "" until then.
#pragma once

#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/type_name.h"

namespace Corvel::App {

// One guide entry of the UIGameGuides list in the catalogue. It carries no id of its own, so a
// reader can tell entries apart only by their position or by these two strings.
struct UIGameGuide {
  std::string TitleLocalizeKey;
  std::string ContentRoot;

  // Describe hands a visitor the record's type name and then one name and member pointer per
  // field. It is static and needs no instance, and the visitor decides what to do with each field.
  // The other records here follow the same pattern: a member without a line in Describe is
  // invisible to visitors and keeps its default.
  template <class V>
  static void Describe(V& v) {
    // The record name is a plain string and leaves out the App namespace of the C++ type. Renaming
    // or moving the struct therefore does not change it, and it has to be edited separately if it
    // should follow.
    v.Type(rt::RecordType("Corvel.UIGameGuide"));
    v.Member(rt::Field("TitleLocalizeKey", &UIGameGuide::TitleLocalizeKey));
    v.Member(rt::Field("ContentRoot", &UIGameGuide::ContentRoot));
  }
};

// The VIP group, stored in the catalogue as m_VIP and read through Vip(). Its entries are
// independent strings: filling one says nothing about the others, so a reader has to check the
// entry it is about to use for "".
struct UIVip {
  std::string UIVIPMainLounge;
  std::string UIVIPAttendancePopup;
  std::string Popup_UIVIP_Rank_Guide;
  std::string Maintenance_UIVIP_PointPopup;
  std::string Popup_UIVIP_Unlock;
  std::string Up_UIVIP_RankPopup;
  // Kept among the screens as a string like the rest, so the type does not tell a reader that this
  // entry differs in kind from a popup.
  std::string RankIconSprites;
  std::string UIVIPNotice;
  std::string Popup_UIVIP_Exchange;
  std::string Popup_UIVIP_Exchange_Effect;
  std::string UIVIPBenefitPopup;
  std::string UIVIPCashBounceBackInfoPopup;
  std::string UIVIPCashBounceBackOfferPopup;
  std::string UIVIPCashBounceBackCheckPopup;
  std::string UIVIPCashBounceBackProvisionPopup;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UIVip"));
    // The compiler does not check that the quoted name and the member pointer belong together,
    // since all the members are strings. If the name "UIVIPMainLounge" were paired with
    // &UIVip::UIVIPNotice, it would still compile, and the lounge's value would land in the notice
    // entry. Keep both halves in step when copying a line.
    v.Member(rt::Field("UIVIPMainLounge", &UIVip::UIVIPMainLounge));
    v.Member(rt::Field("UIVIPAttendancePopup", &UIVip::UIVIPAttendancePopup));
    v.Member(rt::Field("Popup_UIVIP_Rank_Guide", &UIVip::Popup_UIVIP_Rank_Guide));
    v.Member(rt::Field("Maintenance_UIVIP_PointPopup", &UIVip::Maintenance_UIVIP_PointPopup));
    v.Member(rt::Field("Popup_UIVIP_Unlock", &UIVip::Popup_UIVIP_Unlock));
    v.Member(rt::Field("Up_UIVIP_RankPopup", &UIVip::Up_UIVIP_RankPopup));
    v.Member(rt::Field("RankIconSprites", &UIVip::RankIconSprites));
    v.Member(rt::Field("UIVIPNotice", &UIVip::UIVIPNotice));
    v.Member(rt::Field("Popup_UIVIP_Exchange", &UIVip::Popup_UIVIP_Exchange));
    v.Member(rt::Field("Popup_UIVIP_Exchange_Effect", &UIVip::Popup_UIVIP_Exchange_Effect));
    v.Member(rt::Field("UIVIPBenefitPopup", &UIVip::UIVIPBenefitPopup));
    // The four CashBounceBack names from here on differ only in the word before Popup (Info,
    // Offer, Check, Provision), so a mix-up between them is easy to make and gives no compile
    // error.
    v.Member(rt::Field("UIVIPCashBounceBackInfoPopup", &UIVip::UIVIPCashBounceBackInfoPopup));
    v.Member(rt::Field("UIVIPCashBounceBackOfferPopup", &UIVip::UIVIPCashBounceBackOfferPopup));
    v.Member(rt::Field("UIVIPCashBounceBackCheckPopup", &UIVip::UIVIPCashBounceBackCheckPopup));
    v.Member(
        rt::Field("UIVIPCashBounceBackProvisionPopup", &UIVip::UIVIPCashBounceBackProvisionPopup));
  }
};

// A group with a single entry. The catalogue's Achievement() returns that string directly rather
// than this record, so a second entry added here would need an accessor of its own or direct
// access through the achievement member.
struct Achievement_UI {
  std::string Achievement_UIUnlock;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Achievement_UI"));
    v.Member(rt::Field("Achievement_UIUnlock", &Achievement_UI::Achievement_UIUnlock));
  }
};

// Also a group of one, but here Decoration() returns the whole record and the caller picks the
// entry. A further entry is thus reachable without changing the catalogue's accessors.
struct Decoration_UI {
  std::string Popup_UI_Common_Decoration_Select;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Decoration_UI"));
    v.Member(rt::Field("Popup_UI_Common_Decoration_Select",
                       &Decoration_UI::Popup_UI_Common_Decoration_Select));
  }
};

// The two names differ only by the suffix _Agree, and either one compiles in place of the other.
// Terms() returns the record, so the choice between them is made at the place of use.
struct UITerms {
  std::string Popup_UI_Common_Terms_Agree;
  std::string Popup_UI_Common_Terms;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UITerms"));
    v.Member(rt::Field("Popup_UI_Common_Terms_Agree", &UITerms::Popup_UI_Common_Terms_Agree));
    v.Member(rt::Field("Popup_UI_Common_Terms", &UITerms::Popup_UI_Common_Terms));
  }
};

// A group of one entry, returned whole by Currency(). The record adds a level of nesting: the
// entry is found under m_Currency and then Collect_UI_Currency, not at the top level of the
// catalogue.
struct UICurrency {
  std::string Collect_UI_Currency;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UICurrency"));
    v.Member(rt::Field("Collect_UI_Currency", &UICurrency::Collect_UI_Currency));
  }
};

// The largest group, read through Account(). The entry names do not share one prefix (Popup_UI_,
// UICommon, Select_UI_ and others), so a name cannot be derived from a pattern and has to be taken
// from this list.
struct UIAccount {
  std::string Popup_UI_Common_Guest_Login;
  std::string UICommonBack_WelcomePopup;
  std::string Popup_UI_Common_Sign_In;
  std::string Popup_UI_Common_Sign_Up;
  std::string Popup_UI_Common_Avatar_Select;
  std::string Select_UI_Common_Country;
  std::string Select_UI_Common_State;
  std::string Picker_UI_Date;
  // The four Unregist entries are separate values. Nothing in this record ties them together or
  // fixes an order between them; any sequence is up to the code that reads them.
  std::string UICommonUnregistWarningPopup;
  std::string UICommonUnregistPopup;
  std::string UICommonUnregistCompletePopup;
  std::string UICommonUnregistCancelPopup;
  std::string Email_UI_Common_Verify;
  std::string Password_UI_Common_Find;
  std::string Password_UI_Common_Change;
  std::string Account_UI_Common_My;
  std::string Account_UI_Common_Connected;
  std::string Info_UI_Common_Personal;
  std::string Up_UI_Common_Change_Profile_Pop;
  std::string Common_Notification_Permission_Popup;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UIAccount"));
    // The lines keep the order of the members above, which makes a forgotten entry easy to spot:
    // twenty members, twenty Member calls. Nothing else enforces the match, and an entry left out
    // would simply stay "".
    v.Member(rt::Field("Popup_UI_Common_Guest_Login", &UIAccount::Popup_UI_Common_Guest_Login));
    v.Member(rt::Field("UICommonBack_WelcomePopup", &UIAccount::UICommonBack_WelcomePopup));
    v.Member(rt::Field("Popup_UI_Common_Sign_In", &UIAccount::Popup_UI_Common_Sign_In));
    v.Member(rt::Field("Popup_UI_Common_Sign_Up", &UIAccount::Popup_UI_Common_Sign_Up));
    v.Member(rt::Field("Popup_UI_Common_Avatar_Select", &UIAccount::Popup_UI_Common_Avatar_Select));
    v.Member(rt::Field("Select_UI_Common_Country", &UIAccount::Select_UI_Common_Country));
    v.Member(rt::Field("Select_UI_Common_State", &UIAccount::Select_UI_Common_State));
    v.Member(rt::Field("Picker_UI_Date", &UIAccount::Picker_UI_Date));
    v.Member(rt::Field("UICommonUnregistWarningPopup", &UIAccount::UICommonUnregistWarningPopup));
    v.Member(rt::Field("UICommonUnregistPopup", &UIAccount::UICommonUnregistPopup));
    v.Member(rt::Field("UICommonUnregistCompletePopup", &UIAccount::UICommonUnregistCompletePopup));
    v.Member(rt::Field("UICommonUnregistCancelPopup", &UIAccount::UICommonUnregistCancelPopup));
    v.Member(rt::Field("Email_UI_Common_Verify", &UIAccount::Email_UI_Common_Verify));
    v.Member(rt::Field("Password_UI_Common_Find", &UIAccount::Password_UI_Common_Find));
    v.Member(rt::Field("Password_UI_Common_Change", &UIAccount::Password_UI_Common_Change));
    v.Member(rt::Field("Account_UI_Common_My", &UIAccount::Account_UI_Common_My));
    v.Member(rt::Field("Account_UI_Common_Connected", &UIAccount::Account_UI_Common_Connected));
    v.Member(rt::Field("Info_UI_Common_Personal", &UIAccount::Info_UI_Common_Personal));
    v.Member(
        rt::Field("Up_UI_Common_Change_Profile_Pop", &UIAccount::Up_UI_Common_Change_Profile_Pop));
    v.Member(rt::Field("Common_Notification_Permission_Popup",
                       &UIAccount::Common_Notification_Permission_Popup));
  }
};

// The cash-mine group, held as m_cashMine with a small c, unlike m_Cashback or m_Currency. The
// spelling matters because the catalogue's Describe uses the member name as the field name.
struct UICashMine {
  std::string Popup_UI_Cash_Mine_Help;
  std::string Popup_UI_Cash_Mine_Event;
  std::string Popup_UI_Cash_Mine_Leaderboard;
  std::string Popup_UI_Cash_Mine_Mining_Result;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UICashMine"));
    v.Member(rt::Field("Popup_UI_Cash_Mine_Help", &UICashMine::Popup_UI_Cash_Mine_Help));
    v.Member(rt::Field("Popup_UI_Cash_Mine_Event", &UICashMine::Popup_UI_Cash_Mine_Event));
    v.Member(
        rt::Field("Popup_UI_Cash_Mine_Leaderboard", &UICashMine::Popup_UI_Cash_Mine_Leaderboard));
    v.Member(rt::Field("Popup_UI_Cash_Mine_Mining_Result",
                       &UICashMine::Popup_UI_Cash_Mine_Mining_Result));
  }
};

// The cash-back group, separate from the CashBounceBack entries in UIVip. Popup_UI_Cash_Back is at
// the same time a full entry name and the prefix of the other four, so a text search for it also
// finds those.
struct UICashback {
  std::string Popup_UI_Cash_Back;
  std::string Popup_UI_Cash_Back_Bonus_Ready;
  std::string Popup_UI_Cash_Back_Choose_Bonus;
  std::string Popup_UI_Cash_Back_Collect;
  std::string Popup_UI_Cash_Back_Reconfirm;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UICashback"));
    v.Member(rt::Field("Popup_UI_Cash_Back", &UICashback::Popup_UI_Cash_Back));
    v.Member(
        rt::Field("Popup_UI_Cash_Back_Bonus_Ready", &UICashback::Popup_UI_Cash_Back_Bonus_Ready));
    v.Member(
        rt::Field("Popup_UI_Cash_Back_Choose_Bonus", &UICashback::Popup_UI_Cash_Back_Choose_Bonus));
    v.Member(rt::Field("Popup_UI_Cash_Back_Collect", &UICashback::Popup_UI_Cash_Back_Collect));
    v.Member(rt::Field("Popup_UI_Cash_Back_Reconfirm", &UICashback::Popup_UI_Cash_Back_Reconfirm));
  }
};

// A group of one whose entry has the short name Main. It is meaningful only together with its
// owner, as in EventRozedBall.Main. Unlike the other groups it has no accessor in the catalogue
// and is read through the public member.
struct UIEventRozedBall {
  std::string Main;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.UIEventRozedBall"));
    v.Member(rt::Field("Main", &UIEventRozedBall::Main));
  }
};

// The root record, deriving from the singleton base with itself as the template argument. It holds
// plain strings, one list and the groups by value, so copying the record would copy every string;
// read it through references.
struct Path_Outgame_Prefab : Corvel::Object_Singleton_Scriptable<Path_Outgame_Prefab> {
  // A static constant that belongs to the type, not to an instance. It is not part of the loaded
  // data and so does not appear in Describe.
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  // To add an entry, declare the string here and add its line to Describe below. With the first
  // step alone the code compiles, but the entry stays "" whatever the asset contains.
  std::string Bottom_Common_Menu;
  std::string Top_Common_Menu;
  std::string League_UI_Lobby_Tab;
  std::string Ranking_UI_Lobby_Tab;
  std::string Shop_UI_Lobby_Tab;
  std::string Popup_UI_Advertisement;
  std::string UIDateEditor;
  std::string Popup_UI_Settings;
  std::string Popup_UI_Help;
  std::string Popup_UI_Rate_Us;
  std::string Popup_UI_Rate_Us_Open;
  std::string Popup_UI_Rate_Us_CS;
  std::string Popup_UI_Leaderboard;
  std::string List_UI_Tournaments_Result;
  std::string League_UI_Lobby;
  std::string Popup_UI_League_Reward;
  std::string Popup_UI_League_Rules;
  std::string Popup_UI_League_Create_Room;
  std::string Popup_UI_League_Join_Room;
  std::string UILeagueSpinAndGoPopup;
  std::string UILeagueFreeRollPopup;
  std::string Popup_UI_Common_Charge;
  std::string Popup_UI_Common_Guide;
  std::string Popup_UI_Invite;
  std::string Popup_UI_Invite_Reward;
  std::string Popup_UI_Reward_Give_Up;
  std::string Popup_UI_Shop_Payment;
  std::string Popup_UI_Shop_Binding;
  std::string Popup_UI_Shop_Card_Info;
  std::string Popup_UI_Attendance;
  std::string UIAttendanceSpecialBoxPopup;
  std::string Popup_UI_Account_Withdrawal;
  std::string Popup_UI_Account_Transaction;
  std::string Notice_UI_Victory;
  std::string UICommonNotice;
  std::string UILevelUpPopup;
  std::string Popup_UI_Fan_Page;
  std::string Popup_UI_Wallet;
  std::string Popup_UI_Game_Guide;
  // The only list in the catalogue. It is empty until loaded, so check its size before indexing.
  // It differs by one letter from the element type UIGameGuide and is separate from
  // Popup_UI_Game_Guide, a single entry.
  std::vector<UIGameGuide> UIGameGuides;
  std::string Container_UI_Lobby_Event_Banner;
  std::string Indicator_UI_Lobby_Event_Banner_Line;
  std::string Indicator_UI_Lobby_Event_Banner_Dot;
  std::string CommonIconSpriteScriptableObject;
  std::string Container_UI_Lobby_Event_Gauge;
  std::string Popup_UI_Notice;
  std::string UIConfirmReplayPopup;
  std::string UIFanpageBonusPopup;
  std::string Popup_UI_Common_Push;
  std::string Quest_UI_Lobby_Tab;
  std::string Withdraw_UI_Common;
  std::string List_UI_Common_Withdraw_Refund;
  std::string UICommonButtonTooltip;
  std::string Popup_UI_Waiting_Advertisement;
  // The spelling of this name is part of the field name given in Describe. Changing it there
  // without changing the asset's data as well would leave the entry empty.
  std::string Popup_UI_Waiting_Interstiital;
  std::string Popup_UI_Lobby_Event_Banner_List;
  std::string Popup_UI_Ceremony_Edit;
  std::string Popup_UI_Ceremony_Guide;
  std::string League_UI_LobbyMatch;
  std::string Popup_UI_Lobby_Event_Guide;
  std::string Popup_UI_Common_Daily_Reward;
  std::string UIRakebackAccumPopup;
  std::string Popup_UI_Common_Checkbox;
  std::string UICommonCurrencyTooltip;
  std::string Popup_UI_Common_Winners_Tip;
  std::string Popup_UI_Withdraw;
  std::string Popup_UI_MiniGamePopup;
  // The groups are held by value, so they exist even before loading, with empty strings inside.
  // The accessors below can therefore return references without a null check.
  UIVip m_VIP;
  std::string Renewal_UI_Mini_Game_List;
  std::string Renewal_UI_Quest_List;
  Achievement_UI achievement;
  Decoration_UI m_Decoration;
  UITerms m_Terms;
  UICurrency m_Currency;
  UIAccount m_Account;
  UICashMine m_cashMine;
  std::string UIShopBannerListPopup;
  std::string Info_UI_Deposit_Button_Extra;
  UICashback m_Cashback;
  // Has the name of the thing itself, without the m_ prefix that most of the groups carry; the
  // field name in Describe follows it.
  UIEventRozedBall EventRozedBall;

  // The groups.
  const UIVip& Vip() const { return m_VIP; }
  // The unlock popup itself.
  const std::string& Achievement() const { return achievement.Achievement_UIUnlock; }
  // These accessors return references into the catalogue, not copies. They cost nothing to call,
  // but a reference must not outlive the catalogue object, and it shows the new values if the
  // members are assigned again.
  const Decoration_UI& Decoration() const { return m_Decoration; }
  const UITerms& Terms() const { return m_Terms; }
  const UICurrency& Currency() const { return m_Currency; }
  const UIAccount& Account() const { return m_Account; }
  const UICashMine& CashMine() const { return m_cashMine; }
  const UICashback& Cashback() const { return m_Cashback; }

  template <class V>
  static void Describe(V& v) {
    using P = Path_Outgame_Prefab;
    // This name identifies the record type for visitors. It is distinct from the name given by
    // rt::TypeName, which is instantiated once in the .cpp file and names the asset.
    v.Type(rt::RecordType("Corvel.Path_Outgame_Prefab"));
    // As in the groups, each name repeats its member's spelling exactly, including underscores and
    // capitals. P only shortens the member pointers and has no part in the names.
    v.Member(rt::Field("Bottom_Common_Menu", &P::Bottom_Common_Menu));
    v.Member(rt::Field("Top_Common_Menu", &P::Top_Common_Menu));
    v.Member(rt::Field("League_UI_Lobby_Tab", &P::League_UI_Lobby_Tab));
    v.Member(rt::Field("Ranking_UI_Lobby_Tab", &P::Ranking_UI_Lobby_Tab));
    v.Member(rt::Field("Shop_UI_Lobby_Tab", &P::Shop_UI_Lobby_Tab));
    v.Member(rt::Field("Popup_UI_Advertisement", &P::Popup_UI_Advertisement));
    v.Member(rt::Field("UIDateEditor", &P::UIDateEditor));
    v.Member(rt::Field("Popup_UI_Settings", &P::Popup_UI_Settings));
    v.Member(rt::Field("Popup_UI_Help", &P::Popup_UI_Help));
    v.Member(rt::Field("Popup_UI_Rate_Us", &P::Popup_UI_Rate_Us));
    v.Member(rt::Field("Popup_UI_Rate_Us_Open", &P::Popup_UI_Rate_Us_Open));
    v.Member(rt::Field("Popup_UI_Rate_Us_CS", &P::Popup_UI_Rate_Us_CS));
    v.Member(rt::Field("Popup_UI_Leaderboard", &P::Popup_UI_Leaderboard));
    v.Member(rt::Field("List_UI_Tournaments_Result", &P::List_UI_Tournaments_Result));
    v.Member(rt::Field("League_UI_Lobby", &P::League_UI_Lobby));
    v.Member(rt::Field("Popup_UI_League_Reward", &P::Popup_UI_League_Reward));
    v.Member(rt::Field("Popup_UI_League_Rules", &P::Popup_UI_League_Rules));
    v.Member(rt::Field("Popup_UI_League_Create_Room", &P::Popup_UI_League_Create_Room));
    v.Member(rt::Field("Popup_UI_League_Join_Room", &P::Popup_UI_League_Join_Room));
    v.Member(rt::Field("UILeagueSpinAndGoPopup", &P::UILeagueSpinAndGoPopup));
    v.Member(rt::Field("UILeagueFreeRollPopup", &P::UILeagueFreeRollPopup));
    v.Member(rt::Field("Popup_UI_Common_Charge", &P::Popup_UI_Common_Charge));
    v.Member(rt::Field("Popup_UI_Common_Guide", &P::Popup_UI_Common_Guide));
    v.Member(rt::Field("Popup_UI_Invite", &P::Popup_UI_Invite));
    v.Member(rt::Field("Popup_UI_Invite_Reward", &P::Popup_UI_Invite_Reward));
    v.Member(rt::Field("Popup_UI_Reward_Give_Up", &P::Popup_UI_Reward_Give_Up));
    v.Member(rt::Field("Popup_UI_Shop_Payment", &P::Popup_UI_Shop_Payment));
    v.Member(rt::Field("Popup_UI_Shop_Binding", &P::Popup_UI_Shop_Binding));
    v.Member(rt::Field("Popup_UI_Shop_Card_Info", &P::Popup_UI_Shop_Card_Info));
    v.Member(rt::Field("Popup_UI_Attendance", &P::Popup_UI_Attendance));
    v.Member(rt::Field("UIAttendanceSpecialBoxPopup", &P::UIAttendanceSpecialBoxPopup));
    v.Member(rt::Field("Popup_UI_Account_Withdrawal", &P::Popup_UI_Account_Withdrawal));
    v.Member(rt::Field("Popup_UI_Account_Transaction", &P::Popup_UI_Account_Transaction));
    v.Member(rt::Field("Notice_UI_Victory", &P::Notice_UI_Victory));
    v.Member(rt::Field("UICommonNotice", &P::UICommonNotice));
    v.Member(rt::Field("UILevelUpPopup", &P::UILevelUpPopup));
    v.Member(rt::Field("Popup_UI_Fan_Page", &P::Popup_UI_Fan_Page));
    v.Member(rt::Field("Popup_UI_Wallet", &P::Popup_UI_Wallet));
    v.Member(rt::Field("Popup_UI_Game_Guide", &P::Popup_UI_Game_Guide));
    // The one field that is not a string or a group. Its elements are UIGameGuide records, which a
    // visitor can enter through that type's own Describe.
    v.Member(rt::Field("UIGameGuides", &P::UIGameGuides));
    v.Member(rt::Field("Container_UI_Lobby_Event_Banner", &P::Container_UI_Lobby_Event_Banner));
    v.Member(rt::Field("Indicator_UI_Lobby_Event_Banner_Line",
                       &P::Indicator_UI_Lobby_Event_Banner_Line));
    v.Member(
        rt::Field("Indicator_UI_Lobby_Event_Banner_Dot", &P::Indicator_UI_Lobby_Event_Banner_Dot));
    v.Member(rt::Field("CommonIconSpriteScriptableObject", &P::CommonIconSpriteScriptableObject));
    v.Member(rt::Field("Container_UI_Lobby_Event_Gauge", &P::Container_UI_Lobby_Event_Gauge));
    v.Member(rt::Field("Popup_UI_Notice", &P::Popup_UI_Notice));
    v.Member(rt::Field("UIConfirmReplayPopup", &P::UIConfirmReplayPopup));
    v.Member(rt::Field("UIFanpageBonusPopup", &P::UIFanpageBonusPopup));
    v.Member(rt::Field("Popup_UI_Common_Push", &P::Popup_UI_Common_Push));
    v.Member(rt::Field("Quest_UI_Lobby_Tab", &P::Quest_UI_Lobby_Tab));
    v.Member(rt::Field("Withdraw_UI_Common", &P::Withdraw_UI_Common));
    v.Member(rt::Field("List_UI_Common_Withdraw_Refund", &P::List_UI_Common_Withdraw_Refund));
    v.Member(rt::Field("UICommonButtonTooltip", &P::UICommonButtonTooltip));
    v.Member(rt::Field("Popup_UI_Waiting_Advertisement", &P::Popup_UI_Waiting_Advertisement));
    v.Member(rt::Field("Popup_UI_Waiting_Interstiital", &P::Popup_UI_Waiting_Interstiital));
    v.Member(rt::Field("Popup_UI_Lobby_Event_Banner_List", &P::Popup_UI_Lobby_Event_Banner_List));
    v.Member(rt::Field("Popup_UI_Ceremony_Edit", &P::Popup_UI_Ceremony_Edit));
    v.Member(rt::Field("Popup_UI_Ceremony_Guide", &P::Popup_UI_Ceremony_Guide));
    v.Member(rt::Field("League_UI_LobbyMatch", &P::League_UI_LobbyMatch));
    v.Member(rt::Field("Popup_UI_Lobby_Event_Guide", &P::Popup_UI_Lobby_Event_Guide));
    v.Member(rt::Field("Popup_UI_Common_Daily_Reward", &P::Popup_UI_Common_Daily_Reward));
    v.Member(rt::Field("UIRakebackAccumPopup", &P::UIRakebackAccumPopup));
    v.Member(rt::Field("Popup_UI_Common_Checkbox", &P::Popup_UI_Common_Checkbox));
    v.Member(rt::Field("UICommonCurrencyTooltip", &P::UICommonCurrencyTooltip));
    v.Member(rt::Field("Popup_UI_Common_Winners_Tip", &P::Popup_UI_Common_Winners_Tip));
    v.Member(rt::Field("Popup_UI_Withdraw", &P::Popup_UI_Withdraw));
    v.Member(rt::Field("Popup_UI_MiniGamePopup", &P::Popup_UI_MiniGamePopup));
    // Groups appear as a single field, and their entries are described by the group's own type.
    // The lounge is thus addressed as m_VIP, then UIVIPMainLounge, so an entry moved from the top
    // level into a group needs the same move in the asset's data.
    v.Member(rt::Field("m_VIP", &P::m_VIP));
    v.Member(rt::Field("Renewal_UI_Mini_Game_List", &P::Renewal_UI_Mini_Game_List));
    v.Member(rt::Field("Renewal_UI_Quest_List", &P::Renewal_UI_Quest_List));
    // Lower case and without the m_ prefix, just as the member is declared; aligning it with its
    // neighbours would change the field name the data has to use.
    v.Member(rt::Field("achievement", &P::achievement));
    v.Member(rt::Field("m_Decoration", &P::m_Decoration));
    v.Member(rt::Field("m_Terms", &P::m_Terms));
    v.Member(rt::Field("m_Currency", &P::m_Currency));
    v.Member(rt::Field("m_Account", &P::m_Account));
    v.Member(rt::Field("m_cashMine", &P::m_cashMine));
    v.Member(rt::Field("UIShopBannerListPopup", &P::UIShopBannerListPopup));
    v.Member(rt::Field("Info_UI_Deposit_Button_Extra", &P::Info_UI_Deposit_Button_Extra));
    v.Member(rt::Field("m_Cashback", &P::m_Cashback));
    v.Member(rt::Field("EventRozedBall", &P::EventRozedBall));
  }
};
// Declared for the catalogue only. The groups have no declaration of their own in this header,
// since they are reached as fields of this record; loading one of them as a separate JSON document
// would need its own.
RT_JSON_DECLARE(Path_Outgame_Prefab)

}  // namespace Corvel::App

// Its type name (it names the asset) is compiled once, in path_outgame_prefab.cpp.
extern template std::string rt::TypeName<Corvel::App::Path_Outgame_Prefab>();
