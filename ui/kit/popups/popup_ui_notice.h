// The notice popup's stored marks: the notices the signed-in user asked not to see again on
// a day, kept per account in the stored settings as "id=yyyyMMdd" entries joined by ",".
// The lobby reads them to decide which notices to show.
#pragma once

#include <map>
#include <string>

namespace UI::Popup {

class Popup_UI_Notice {
 public:
  static constexpr const char* NOTICE_DATA = "NOTICE_DATA";
  static constexpr const char* DAY_FORMAT = "yyyyMMdd";

  // The storage key of the signed-in account's marks.
  static std::string GetNoticePlayerPrefs();
  // The stored text; "" when none is stored.
  static std::string GetNoticePrefs();
  // Notice id to day; entries without "=" are skipped, a later entry of an id wins. Never
  // fails: an empty or absent text gives an empty map.
  static std::map<std::string, std::string> GetNoticePrefsDic();
};

// Lets the data model read the marks (its notice-marks port).
void RegisterNoticeMarksPort();

}  // namespace UI::Popup
