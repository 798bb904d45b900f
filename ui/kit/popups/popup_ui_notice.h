// The server notice popup: a message with an optional picture downloaded from an address, and
// a toggle with which the player hides the notice for the rest of the day. The marks are kept
// per account in the stored settings as "id=yyyyMMdd" entries joined by "," (the day in
// Pacific time from the server clock); a mark counts only on its own day. The lobby reads them
// to decide which notices to show.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/reward_records.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Image;
class Label;
class Toggle;
}  // namespace eng

namespace UI::Popup {

class Popup_UI_Notice : public Corvel::UIKit::UICorvelPopup {
 public:
  // The parameter key of the notice (a Shared::Notice or an rt::Ref of one).
  static constexpr const char* NOTICE_DATA = "NOTICE_DATA";
  static constexpr const char* DAY_FORMAT = "yyyyMMdd";

  // Set on the template.
  eng::ObjPtr<eng::Label> _Description;
  eng::ObjPtr<eng::Image> _URLImg;
  eng::ObjPtr<eng::Toggle> _Toggle;

  // Without a notice: logged, and the popup closes at the end of the frame.
  void OnEnter() override;
  // Stores or removes the notice's mark for today (nothing for notice id 0), then exits.
  void OnExit() override;
  // Closes the popup (with the negative sound).
  bool OnBackButton() override;
  void OnClickedToggle(bool isOn) { _isNotToday = isOn; }

  const std::optional<Corvel::Shared::Notice>& NoticeData() const { return _noticeData; }

  // The storage key of the signed-in account's marks.
  static std::string GetNoticePlayerPrefs();
  // The stored text; "" when none is stored.
  static std::string GetNoticePrefs();
  // Notice id to day; entries without "=" are skipped, a later entry of an id wins. Never
  // fails: an empty or absent text gives an empty map.
  static std::map<std::string, std::string> GetNoticePrefsDic();
  // The same marks in the order they were first stored (a later entry of an id replaces the
  // day in its place).
  static std::vector<std::pair<std::string, std::string>> GetNoticePrefsList();
  // Today in Pacific time from the server clock, "yyyyMMdd".
  static std::string Today();

 private:
  static eng::task::Task<void> CloseAtFrameEnd(eng::ObjPtr<Popup_UI_Notice> self);

  std::optional<Corvel::Shared::Notice> _noticeData;
  bool _isNotToday = false;
};

// Lets the data model read the marks (its notice-marks port).
void RegisterNoticeMarksPort();

}  // namespace UI::Popup
