// What the server info containers ask of the UI kit above them, as small ports that the
// application (or a test) fills at start-up. The data model never includes the kit's headers.
//   - the notice marks: the notices the user asked not to see again on a day.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace Corvel::Data {

// Notice id in decimal to the "yyyyMMdd" date on which the user hid that notice for the day.
using NoticeMarks = std::map<std::string, std::string>;

class INoticeMarks {
 public:
  virtual ~INoticeMarks() = default;
  // The signed-in user's marks; never fails, an empty map when there are none.
  virtual NoticeMarks GetNoticePrefsDic() = 0;
};

// The slots. Empty after start-up and after rt::StaticReset.
class InfoPorts {
 public:
  InfoPorts() = delete;
  static void SetNoticeMarks(std::shared_ptr<INoticeMarks> port);
  // No marks without a port.
  static NoticeMarks GetNoticePrefsDic();
};

}  // namespace Corvel::Data
