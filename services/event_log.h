// The names of the steps of the player's journey that start-up, tutorial, lobby, purchase,
// cash-mine and money-shortage code passes to the plug-in event channel and to the game
// server's event-log requests. The one-word values ("help1", "mining", ...) go with an event
// as its value.
#pragma once

#include <array>
#include <string_view>

namespace Corvel::Plugins {

// Fixes event names and event values as compile-time text, so a mistyped identifier fails the
// build instead of sending an unknown event. There are no functions and no changing state: callers
// read a constant directly, and All gathers the constants into one array for code that walks the
// whole set. Names and values sit side by side with the same type, so the compiler can't tell when
// one is passed in place of the other. Some values repeat under different events, so a value's
// text alone doesn't say which event it belongs to.
struct EventLog {
  // The text is what a receiver sees: renaming a constant changes nothing outside the program,
  // while editing its literal produces a differently named event. As static constexpr members
  // these are implicitly inline, so many source files can include the header without a separate
  // definition.
  static constexpr std::string_view EVENT_APP_START = "App_Start";
  static constexpr std::string_view EVENT_INTRO_SET_SDK = "Intro_Set_SDK";
  static constexpr std::string_view EVENT_INTRO_CONNECTIONCHECK = "Intro_ConnectionCheck";
  static constexpr std::string_view EVENT_INTRO_PATCH = "Intro_Patch";
  // Start, end, success and failure of this download are four separate names, so the end event by
  // itself doesn't tell the outcome. Download_Start and Download_End below are different texts
  // again and don't match these, even as prefixes.
  static constexpr std::string_view EVENT_DOWNLOAD_BUNDLEDATA_START = "Download_BundleData_Start";
  static constexpr std::string_view EVENT_DOWNLOAD_BUNDLEDATA_END = "Download_BundleData_End";
  static constexpr std::string_view EVENT_DOWNLOAD_BUNDLEDATA_SUCCESS =
      "Download_BundleData_Success";
  static constexpr std::string_view EVENT_DOWNLOAD_BUNDLEDATA_FAILED = "Download_BundleData_Failed";
  static constexpr std::string_view EVENT_DOWNLOAD_AVLILABLESPACE = "Download_AVLILABLESPACE";
  static constexpr std::string_view EVENT_DOWNLOAD_CELLULAR = "Download_CELLULAR";
  // The text can't always be derived from the identifier: this one drops the KEY part. Search
  // received events by the literal, not by the constant's name.
  static constexpr std::string_view EVENT_FAILED_ERROR_KEY = "Failed_Error";
  static constexpr std::string_view EVENT_DOWNLOAD_START = "Download_Start";
  static constexpr std::string_view EVENT_DOWNLOAD_END = "Download_End";
  static constexpr std::string_view EVENT_INTRO_RESOURCEPRELOAD = "Intro_ResourcePreload";
  static constexpr std::string_view EVENT_INTRO_LOGIN = "Intro_Login";
  static constexpr std::string_view EVENT_TERMS_POLICY = "Terms_Policy";
  static constexpr std::string_view EVENT_EDIT_PROFILE = "Edit_Profile";
  // Letter case belongs to the name. Edit_Profile has a capital after the underscore, Edit_image
  // and Edit_nickname don't, and string_view compares exact characters, so "Edit_Image" would not
  // match.
  static constexpr std::string_view EVENT_EDIT_IMAGE = "Edit_image";
  static constexpr std::string_view EVENT_EDIT_NICKNAME = "Edit_nickname";
  static constexpr std::string_view EVENT_EDIT_RAND_NICKNAME = "Edit_Random_nickname";
  // This text is also the beginning of its exit event's text, so match names by full equality; a
  // prefix test would count Intro_CheckEnterGame_Exit as an entry too. The same goes for
  // Intro_loadGame, Lobby and purchase_popup.
  static constexpr std::string_view EVENT_INTRO_CHECKENTERGAME = "Intro_CheckEnterGame";
  static constexpr std::string_view EVENT_INTRO_CHECKENTERGAME_EXIT = "Intro_CheckEnterGame_Exit";
  static constexpr std::string_view EVENT_INTRO_LOADGAME = "Intro_loadGame";
  static constexpr std::string_view EVENT_INTRO_LOADGAME_EXIT = "Intro_loadGame_Exit";
  // The first start name has no number, and numbers 2 to 6 are declared further down. In All this
  // one has index 24 and first_tutorialgame_start2 has index 35, so a position there must not be
  // read as a step number.
  static constexpr std::string_view EVENT_FIRST_TUTORIALGAME_START = "first_tutorialgame_start";
  static constexpr std::string_view EVENT_SECOND_TUTORIALGAME_RESULT = "second_tutorialgame_result";
  static constexpr std::string_view EVENT_SECOND_TUTORIALGAME_LEADERBOARD =
      "second_tutorialgame_leaderboard";
  static constexpr std::string_view EVENT_LOBBY = "Lobby";
  static constexpr std::string_view EVENT_LOBBY_EXIT = "Lobby_Exit";
  // Here the plain start is followed by 1 and 2, whereas the first tutorial game goes from the
  // plain start straight to 2. The number at the end therefore doesn't count steps the same way in
  // both groups.
  static constexpr std::string_view EVENT_ENTER_GAME_GUIDE_START = "enter_game_guide_start";
  static constexpr std::string_view EVENT_ENTER_GAME_GUIDE_START1 = "enter_game_guide_start1";
  static constexpr std::string_view EVENT_ENTER_GAME_GUIDE_START2 = "enter_game_guide_start2";
  static constexpr std::string_view EVENT_ENTER_GAME_GUIDE_END = "enter_game_guide_end";
  // The lower-case "lobby" in this name and the next means that a case-sensitive search for
  // "Lobby" finds neither.
  static constexpr std::string_view EVENT_INTRO_LOAD_LOBBY = "Intro_load_lobby";
  static constexpr std::string_view EVENT_LOBBY_DAILY_BONUS = "lobby_daily_bonus";
  static constexpr std::string_view EVENT_FIRST_TUTORIALGAME_START2 = "first_tutorialgame_start2";
  static constexpr std::string_view EVENT_FIRST_TUTORIALGAME_START3 = "first_tutorialgame_start3";
  static constexpr std::string_view EVENT_FIRST_TUTORIALGAME_START4 = "first_tutorialgame_start4";
  static constexpr std::string_view EVENT_FIRST_TUTORIALGAME_START5 = "first_tutorialgame_start5";
  static constexpr std::string_view EVENT_FIRST_TUTORIALGAME_START6 = "first_tutorialgame_start6";
  // The capital in End, like those in Enter, Matching and Start of the second game below, differs
  // from the lower-case start, result and leaderboard names. Copy the literal exactly when
  // filtering.
  static constexpr std::string_view EVENT_FIRST_TUTORIALGAME_END = "first_tutorialgame_End";
  static constexpr std::string_view EVENT_TUTORIAL_TAP_GUIDE = "tutorial_tap_guide";
  static constexpr std::string_view EVENT_TUTORIAL_GAMEROOM_GUIDE = "tutorial_gameroom_guide";
  static constexpr std::string_view EVENT_SECOND_TUTORIALGAME_ENTER = "second_tutorialgame_Enter";
  static constexpr std::string_view EVENT_SECOND_TUTORIALGAME_MATCHING =
      "second_tutorialgame_Matching";
  static constexpr std::string_view EVENT_SECOND_TUTORIALGAME_START = "second_tutorialgame_Start";
  static constexpr std::string_view EVENT_TUTORIAL_MISSON_GUIDE = "tutorial_misson_guide";
  static constexpr std::string_view EVENT_MISSION = "Missions";
  // From here on the identifiers have no EVENT_ prefix, so a search for that prefix finds only
  // part of the set. All covers both styles.
  static constexpr std::string_view APP_TRACKING = "App_Tracking";
  // The text equals the name of the iOS notification-centre class, but here it is only a label and
  // refers to no such type.
  static constexpr std::string_view UNUSER_NOTIFICATION_CENTER = "UNUserNotificationCenter";
  static constexpr std::string_view FIRST_TUTORIALGAME_SKIP = "first_tutorialgame_skip";
  static constexpr std::string_view PUSH_CLICK_LOG = "push_click_log";
  static constexpr std::string_view Purchase_popup = "purchase_popup";
  static constexpr std::string_view Purchase_Start = "purchase_start";
  // There is no plain end event for a purchase. Counting finished attempts means adding up
  // success, cancel and error.
  static constexpr std::string_view Purchase_End_Success = "purchase_end_success";
  static constexpr std::string_view Purchase_End_Cancel = "purchase_end_cancel";
  static constexpr std::string_view Purchase_End_Error = "purchase_end_error";
  static constexpr std::string_view Purchase_popup_Close = "purchase_popup_close";
  static constexpr std::string_view BROADCASTING_CONTAINS_LOG = "Broadcasting_Contains";
  static constexpr std::string_view BROADCASTING_COMPLETE_LOG = "Broadcasting_Complete";
  static constexpr std::string_view CASHMINE_MAIN_OPEN = "cashmine_main_open";
  static constexpr std::string_view CASHMINE_MAIN_HELP = "cashmine_main_help";
  // A value's identifier is its event's identifier plus a suffix: CASHMINE_MAIN_HELP followed by
  // _HELP_1. That prefix is the only link between the two in the code.
  static constexpr std::string_view CASHMINE_MAIN_HELP_HELP_1 = "help1";
  static constexpr std::string_view CASHMINE_MAIN_HELP_HELP_2 = "help2";
  static constexpr std::string_view CASHMINE_MAIN_MINING = "cashmine_main_mining";
  // Four constants hold "mining" and three hold "close", so a value has to be read together with
  // its event. All keeps the repeats: its 86 entries have 86 - 3 - 2 = 81 distinct texts, which
  // matters to code that uses them as unique keys.
  static constexpr std::string_view CASHMINE_MAIN_MINING_MINING = "mining";
  static constexpr std::string_view CASHMINE_MAIN_MINING_CLOSE = "close";
  static constexpr std::string_view CASHMINE_MAIN_CLOSE = "cashmine_main_close";
  static constexpr std::string_view CASHMINE_MAIN_CLOSE_EMPTY_PICKAXE = "";
  static constexpr std::string_view CASHMINE_BANNER_CLICK = "cashmine_banner_click";
  static constexpr std::string_view CASHMINE_BANNER_CLICK_MINING = "mining";
  static constexpr std::string_view CASHMINE_BANNER_CLICK_NORMAL = "normal";
  static constexpr std::string_view CASHMINE_RESULT_OPEN = "cashmine_result_open";
  static constexpr std::string_view CASHMINE_LEADERBOARD_OPEN = "cashmine_leaderboard_open";
  // The open event and the click event have their own constants even where the texts agree, so one
  // event's value can change without touching the other's.
  static constexpr std::string_view CASHMINE_LEADERBOARD_OPEN_MINING = "mining";
  static constexpr std::string_view CASHMINE_LEADERBOARD_OPEN_CLOSE = "close";
  static constexpr std::string_view CASHMINE_LEADERBOARD_CLICK = "cashmine_leaderboard_click";
  static constexpr std::string_view CASHMINE_LEADERBOARD_CLICK_MINING = "mining";
  static constexpr std::string_view CASHMINE_LEADERBOARD_CLICK_CLOSE = "close";
  static constexpr std::string_view CASHMINE_LEADERBOARD_CLICK_HELP = "help";
  static constexpr std::string_view MONEYSHORTAGE_POPUP_OPEN = "moneyshortage_popup_open";
  static constexpr std::string_view MONEYSHORTAGE_POPUP_REFRESH = "moneyshortage_popup_refresh";
  static constexpr std::string_view MONEYSHORTAGE_POPUP_CLOSE = "moneyshortage_popup_close";
  static constexpr std::string_view MONEYSHORTAGE_DO_ACTION = "moneyshortage_do_action";
  static constexpr std::string_view MONEYSHORTAGE_SHOP_BUTTON_CLICK =
      "moneyshortage_shop_button_click";
  // A constant added here must also be put into All and the count there raised by one. Too many
  // entries for the count fail to compile, but a raised count without its entry compiles and
  // leaves an empty view at the end.
  static constexpr std::string_view MONEYSHORTAGE_PURCHASE = "moneyshortage_purchase";

  // Every name above, in declaration order.
  static constexpr std::array<std::string_view, 86> All = {
      EVENT_APP_START,
      EVENT_INTRO_SET_SDK,
      EVENT_INTRO_CONNECTIONCHECK,
      EVENT_INTRO_PATCH,
      EVENT_DOWNLOAD_BUNDLEDATA_START,
      EVENT_DOWNLOAD_BUNDLEDATA_END,
      EVENT_DOWNLOAD_BUNDLEDATA_SUCCESS,
      EVENT_DOWNLOAD_BUNDLEDATA_FAILED,
      EVENT_DOWNLOAD_AVLILABLESPACE,
      EVENT_DOWNLOAD_CELLULAR,
      EVENT_FAILED_ERROR_KEY,
      EVENT_DOWNLOAD_START,
      EVENT_DOWNLOAD_END,
      EVENT_INTRO_RESOURCEPRELOAD,
      EVENT_INTRO_LOGIN,
      EVENT_TERMS_POLICY,
      EVENT_EDIT_PROFILE,
      EVENT_EDIT_IMAGE,
      EVENT_EDIT_NICKNAME,
      EVENT_EDIT_RAND_NICKNAME,
      EVENT_INTRO_CHECKENTERGAME,
      EVENT_INTRO_CHECKENTERGAME_EXIT,
      EVENT_INTRO_LOADGAME,
      EVENT_INTRO_LOADGAME_EXIT,
      EVENT_FIRST_TUTORIALGAME_START,
      EVENT_SECOND_TUTORIALGAME_RESULT,
      EVENT_SECOND_TUTORIALGAME_LEADERBOARD,
      EVENT_LOBBY,
      EVENT_LOBBY_EXIT,
      EVENT_ENTER_GAME_GUIDE_START,
      EVENT_ENTER_GAME_GUIDE_START1,
      EVENT_ENTER_GAME_GUIDE_START2,
      EVENT_ENTER_GAME_GUIDE_END,
      EVENT_INTRO_LOAD_LOBBY,
      EVENT_LOBBY_DAILY_BONUS,
      EVENT_FIRST_TUTORIALGAME_START2,
      EVENT_FIRST_TUTORIALGAME_START3,
      EVENT_FIRST_TUTORIALGAME_START4,
      EVENT_FIRST_TUTORIALGAME_START5,
      EVENT_FIRST_TUTORIALGAME_START6,
      EVENT_FIRST_TUTORIALGAME_END,
      EVENT_TUTORIAL_TAP_GUIDE,
      EVENT_TUTORIAL_GAMEROOM_GUIDE,
      EVENT_SECOND_TUTORIALGAME_ENTER,
      EVENT_SECOND_TUTORIALGAME_MATCHING,
      EVENT_SECOND_TUTORIALGAME_START,
      EVENT_TUTORIAL_MISSON_GUIDE,
      EVENT_MISSION,
      APP_TRACKING,
      UNUSER_NOTIFICATION_CENTER,
      FIRST_TUTORIALGAME_SKIP,
      PUSH_CLICK_LOG,
      Purchase_popup,
      Purchase_Start,
      Purchase_End_Success,
      Purchase_End_Cancel,
      Purchase_End_Error,
      Purchase_popup_Close,
      BROADCASTING_CONTAINS_LOG,
      BROADCASTING_COMPLETE_LOG,
      CASHMINE_MAIN_OPEN,
      CASHMINE_MAIN_HELP,
      CASHMINE_MAIN_HELP_HELP_1,
      CASHMINE_MAIN_HELP_HELP_2,
      CASHMINE_MAIN_MINING,
      CASHMINE_MAIN_MINING_MINING,
      CASHMINE_MAIN_MINING_CLOSE,
      CASHMINE_MAIN_CLOSE,
      CASHMINE_MAIN_CLOSE_EMPTY_PICKAXE,
      CASHMINE_BANNER_CLICK,
      CASHMINE_BANNER_CLICK_MINING,
      CASHMINE_BANNER_CLICK_NORMAL,
      CASHMINE_RESULT_OPEN,
      CASHMINE_LEADERBOARD_OPEN,
      CASHMINE_LEADERBOARD_OPEN_MINING,
      CASHMINE_LEADERBOARD_OPEN_CLOSE,
      CASHMINE_LEADERBOARD_CLICK,
      CASHMINE_LEADERBOARD_CLICK_MINING,
      CASHMINE_LEADERBOARD_CLICK_CLOSE,
      CASHMINE_LEADERBOARD_CLICK_HELP,
      MONEYSHORTAGE_POPUP_OPEN,
      MONEYSHORTAGE_POPUP_REFRESH,
      MONEYSHORTAGE_POPUP_CLOSE,
      MONEYSHORTAGE_DO_ACTION,
      MONEYSHORTAGE_SHOP_BUTTON_CLICK,
      MONEYSHORTAGE_PURCHASE,
  };
};

}  // namespace Corvel::Plugins
