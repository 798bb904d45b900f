#include "data/info/info_ports.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Corvel::Data {
namespace {

std::shared_ptr<INoticeMarks>& NoticeMarksSlot() {
  static std::shared_ptr<INoticeMarks> port;
  static const bool registered = rt::StaticReset::Register([] { NoticeMarksSlot().reset(); });
  (void)registered;
  return port;
}

}  // namespace

void InfoPorts::SetNoticeMarks(std::shared_ptr<INoticeMarks> port) {
  NoticeMarksSlot() = std::move(port);
}

NoticeMarks InfoPorts::GetNoticePrefsDic() {
  // A copy of the slot: the port may be replaced while it answers.
  const std::shared_ptr<INoticeMarks> port = NoticeMarksSlot();
  return port ? port->GetNoticePrefsDic() : NoticeMarks{};
}

}  // namespace Corvel::Data
