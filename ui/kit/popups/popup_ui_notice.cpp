#include "ui/kit/popups/popup_ui_notice.h"

#include <memory>
#include <string_view>

#include "data/info/info_ports.h"
#include "foundation/core/player_prefs.h"
#include "foundation/util/foundation_ports.h"

namespace UI::Popup {

namespace {

std::string_view TrimNoticeEntry(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

class NoticeMarksPort : public Corvel::Data::INoticeMarks {
 public:
  Corvel::Data::NoticeMarks GetNoticePrefsDic() override { return Popup_UI_Notice::GetNoticePrefsDic(); }
};

}  // namespace

std::string Popup_UI_Notice::GetNoticePlayerPrefs() {
  return "UserInfo_NoticeNotOpen_" + Corvel::Util::FoundationPorts::AccountUlid();
}

std::string Popup_UI_Notice::GetNoticePrefs() {
  return ::Util::Runtime::PlayerPrefsString(GetNoticePlayerPrefs(), "").Value();
}

std::map<std::string, std::string> Popup_UI_Notice::GetNoticePrefsDic() {
  std::map<std::string, std::string> marks;
  const std::string stored = GetNoticePrefs();
  std::string_view rest = stored;
  for (;;) {
    const auto comma = rest.find(',');
    const std::string_view entry = TrimNoticeEntry(rest.substr(0, comma));
    const auto equals = entry.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view date = entry.substr(equals + 1);
      marks[std::string(entry.substr(0, equals))] = std::string(date.substr(0, date.find('=')));
    }
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return marks;
}

void RegisterNoticeMarksPort() { Corvel::Data::InfoPorts::SetNoticeMarks(std::make_shared<NoticeMarksPort>()); }

}  // namespace UI::Popup
