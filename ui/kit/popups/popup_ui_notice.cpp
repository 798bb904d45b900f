/*
 * Shows one notice and keeps the per-account "not today" marks in a single settings string.
 * OnEnter takes the notice from the parameters and sets the toggle from the marks, the toggle's
 * listener keeps the choice in _isNotToday, and OnExit reads the marks again, changes this
 * notice's entry and writes the string back. GetNoticePrefsList does the parsing for both the
 * popup and the map that the data model reads through the port.
 */
#include "ui/kit/popups/popup_ui_notice.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "data/info/info_ports.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/delegate.h"
#include "engine/sdk/image_downloader.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/toggle.h"
#include "foundation/core/player_prefs.h"
#include "foundation/util/foundation_ports.h"
#include "framework/core/base/debug_log.h"

namespace UI::Popup {

namespace {

// The result is a view into the given text and is valid only as long as that text. Text of blanks
// alone returns early, since the length calculation needs a first and a last non-blank character.
std::string_view TrimNoticeEntry(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Holds no copy of the marks: each call parses the stored text again, so it sees what the last
// OnExit wrote.
class NoticeMarksPort : public Corvel::Data::INoticeMarks {
 public:
  Corvel::Data::NoticeMarks GetNoticePrefsDic() override {
    return Popup_UI_Notice::GetNoticePrefsDic();
  }
};

}  // namespace

// The key is built on each call, so after a change of account the next read or write uses the
// other account's marks.
std::string Popup_UI_Notice::GetNoticePlayerPrefs() {
  return "UserInfo_NoticeNotOpen_" + Corvel::Util::FoundationPorts::AccountUlid();
}

std::string Popup_UI_Notice::GetNoticePrefs() {
  return ::Util::Runtime::PlayerPrefsString(GetNoticePlayerPrefs(), "").Value();
}

// For example "7=20240101, 9=20240102,7=20240103" gives 7 with 20240103, then 9 with 20240102: the
// blank is trimmed, and the second 7 replaces the day without moving the entry.
std::vector<std::pair<std::string, std::string>> Popup_UI_Notice::GetNoticePrefsList() {
  std::vector<std::pair<std::string, std::string>> marks;
  // This string must outlive the loop, because rest, entry and date are all views into it.
  const std::string stored = GetNoticePrefs();
  std::string_view rest = stored;
  for (;;) {
    const auto comma = rest.find(',');
    const std::string_view entry = TrimNoticeEntry(rest.substr(0, comma));
    const auto equals = entry.find('=');
    if (equals != std::string_view::npos) {
      const std::string id(entry.substr(0, equals));
      const std::string_view date = entry.substr(equals + 1);
      // The day ends at a second "=", if there is one: "7=20240101=x" still gives 20240101.
      std::string day(date.substr(0, date.find('=')));
      const auto same = std::find_if(marks.begin(), marks.end(),
                                     [&id](const auto& mark) { return mark.first == id; });
      if (same != marks.end()) {
        same->second = std::move(day);
      } else {
        marks.emplace_back(id, std::move(day));
      }
    }
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return marks;
}

// The map sorts ids as text, so "10" comes before "9"; OnExit uses the list instead to keep the
// stored order.
std::map<std::string, std::string> Popup_UI_Notice::GetNoticePrefsDic() {
  const auto list = GetNoticePrefsList();
  return std::map<std::string, std::string>(list.begin(), list.end());
}

// The invariant culture keeps the device's language settings out of the text. Days are compared as
// strings, so reading and writing must both use this form.
std::string Popup_UI_Notice::Today() {
  return Corvel::Util::FoundationPorts::CurrentServerTimePST().ToString(DAY_FORMAT,
                                                                        rt::Culture::Invariant());
}

void Popup_UI_Notice::OnEnter() {
  UICorvelPopup::OnEnter();
  // Both fields are cleared first, so an earlier notice or choice cannot reach this opening's
  // OnExit.
  _noticeData.reset();
  _isNotToday = false;
  Corvel::Shared::Notice notice;
  rt::Ref<Corvel::Shared::Notice> shared;
  if (TryGetParam(NOTICE_DATA, notice)) {
    _noticeData = notice;
  } else if (TryGetParam(NOTICE_DATA, shared) && shared) {
    _noticeData = *shared;
  }
  if (!_noticeData) {
    Corvel::DebugLog::LogError("Notice Not DATA");
    // A routine of this popup, holding it by a handle: nothing happens when the popup is
    // destroyed before the frame ends.
    const eng::ObjPtr<Popup_UI_Notice> self(this);
    eng::task::StartRoutine(this, [self] { return CloseAtFrameEnd(self); });
    return;
  }
  if (eng::Image* image = _URLImg.Get()) {
    const std::string url = std::string(_noticeData->img_url);
    if (!url.empty()) {
      // The old sprite is removed before the download starts, so an earlier picture does not stand
      // in for the new one.
      image->SetSprite(nullptr);
      // The download may finish after the image is gone, so the callback holds a handle and tests
      // it before resizing the rectangle to the texture's size in pixels.
      const eng::ObjPtr<eng::Image> target(image);
      eng::sdk::ImageDownloader::Load(
          url, image, [target](const std::shared_ptr<eng::Texture2D>& texture) {
            if (!target) return;
            if (eng::LayoutRect* rect = eng::LayoutRect::Of(target->GetSceneObject())) {
              rect->SetSizeDelta(
                  {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
            }
          });
      image->GetSceneObject()->SetActive(true);
    } else {
      image->GetSceneObject()->SetActive(false);
    }
  }
  if (eng::Label* description = _Description.Get())
    description->SetText(std::string(_noticeData->message));
  const auto marks = GetNoticePrefsDic();
  const std::string today = Today();
  if (eng::Toggle* toggle = _Toggle.Get()) {
    toggle->SetIsOn(false);
    const rt::Delegate<void(bool)> clicked = rt::Bind(this, &Popup_UI_Notice::OnClickedToggle);
    // Removing the listener before adding it keeps a second entry from registering it twice.
    toggle->OnValueChanged().RemoveListener(clicked);
    toggle->OnValueChanged().AddListener(clicked);
    const auto mark = marks.find(std::to_string(_noticeData->notice_id));
    // Set after the listener is attached, so that the change reaches _isNotToday. If it stayed
    // false with a mark for today, closing the popup untouched would erase that mark in OnExit. A
    // mark of an earlier day leaves the toggle off.
    if (mark != marks.end()) toggle->SetIsOn(mark->second == today);
  }
}

eng::task::Task<void> Popup_UI_Notice::CloseAtFrameEnd(eng::ObjPtr<Popup_UI_Notice> self) {
  co_await eng::task::WaitForEndOfFrame();
  if (self) self->Remove();
}

void Popup_UI_Notice::OnExit() {
  // Taken before the popup base's exit, which may destroy the popup: the marks are written
  // after it from these copies.
  const int32_t noticeId = _noticeData ? _noticeData->notice_id : 0;
  const bool notToday = _isNotToday;
  UICorvelPopup::OnExit();
  // The id is also 0 when the popup was opened without a notice, so the early close writes no
  // mark.
  if (noticeId == 0) return;
  // The marks keep the order in which they were first stored; a new day replaces an
  // earlier one in its place, a new notice goes last.
  auto marks = GetNoticePrefsList();
  const std::string id = std::to_string(noticeId);
  // The search result is not used after emplace_back below, which may move the entries and
  // invalidate it.
  const auto mark = std::find_if(marks.begin(), marks.end(),
                                 [&id](const auto& entry) { return entry.first == id; });
  if (notToday) {
    if (mark != marks.end()) {
      mark->second = Today();
    } else {
      marks.emplace_back(id, Today());
    }
  } else if (mark != marks.end()) {
    marks.erase(mark);
  }
  std::string text;
  // With "12=20240101,15=20240103" stored and notice 15 left unticked, "12=20240101" is written.
  // Removing the last mark writes an empty text, which reads back as no marks.
  for (const auto& [markId, day] : marks) {
    if (!text.empty()) text += ',';
    text += markId + "=" + day;
  }
  ::Util::Runtime::PlayerPrefsString(GetNoticePlayerPrefs(), "").SetValue(text);
}

bool Popup_UI_Notice::OnBackButton() {
  UICorvelPopup::OnBackButton();
  Remove();
  return true;
}

void RegisterNoticeMarksPort() {
  Corvel::Data::InfoPorts::SetNoticeMarks(std::make_shared<NoticeMarksPort>());
}

}  // namespace UI::Popup
