/*
 * Copies server responses into shared records and answers lookups on them. Notices are replaced as
 * a whole and filtered by day on request, red dots are merged type by type, and exchange counters
 * are written into the record already held. Announcing a red dot may end the life of its
 * container, so the update checks the result before it touches a member again.
 */
#include "data/info/notice_red_dot_containers.h"

#include <string>
#include <unordered_set>

#include "data/info/info_ports.h"
#include "engine/runtime/culture.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

// ---- notices ----

void Container_Notice_Info::Apply(const Shared::NoticeList& noticeList) {
  _notices.clear();
  for (const Shared::Notice& notice : noticeList.noticeList)
    _notices.push_back(std::make_shared<Shared::Notice>(notice));
}

void Container_Notice_Info::Apply(const rt::Ref<Shared::NoticeList>& noticeList) {
  if (noticeList) {
    Apply(*noticeList);
  } else {
    _notices.clear();
  }
}

std::vector<NoticeRef> Container_Notice_Info::GetNoticeList(bool isDayCheck) const {
  // Copies the refs, not the notices, so the mark written below lands in the held records although
  // the method is const.
  const std::vector<NoticeRef> notices = _notices;
  std::vector<NoticeRef> listed;
  if (notices.empty()) return listed;
  if (!isDayCheck) return notices;

  // Eight digits with no separators, so equality of text decides; the invariant culture keeps
  // device settings out of it.
  const std::string today = Corvel::Util::FoundationPorts::CurrentServerTimePST().ToString(
      "yyyyMMdd", rt::Culture::Invariant());
  const NoticeMarks marks = InfoPorts::GetNoticePrefsDic();
  if (marks.empty()) return notices;

  for (const NoticeRef& notice : notices) {
    if (!notice) continue;
    const auto mark = marks.find(std::to_string(notice->notice_id));
    if (mark != marks.end()) notice->not_Open_Day = mark->second;
    // A notice without a mark and without a day from the server is shown.
    if (notice->not_Open_Day == today) continue;
    listed.push_back(notice);
  }
  return listed;
}

// ---- red dots ----

void Container_Red_Dot_Info::Apply(const std::vector<Shared::RedDotInfo>* redDotInfos) {
  if (!redDotInfos) return;
  // The records this list stored, by identity.
  std::unordered_set<const Shared::RedDotInfo*> applied;
  for (const Shared::RedDotInfo& entry : *redDotInfos) {
    auto record = std::make_shared<Shared::RedDotInfo>(entry);
    applied.insert(record.get());
    _redDotInfos.Set(record->reddotType, record);
    if (!OnChanged(record)) return;
  }
  if (static_cast<int>(redDotInfos->size()) >= _redDotInfos.Count()) return;

  // Works on a snapshot of the keys because the loop removes entries. With types A, B and C stored
  // and a list naming A and B, only C has a record not stored by this call: it is set to 0,
  // announced and removed.
  for (const Shared::RedDotType type : _redDotInfos.Keys().ToList()) {
    const RedDotInfoRef* stored = _redDotInfos.Find(type);
    if (!stored || applied.count(stored->get()) > 0) continue;
    // Holds the record by value, since an observer may change the store while it is told.
    const RedDotInfoRef record = *stored;
    record->reddot = 0;
    if (!OnChanged(record)) return;
    _redDotInfos.Remove(type);
  }
}

RedDotInfoRef Container_Red_Dot_Info::GetData(Shared::RedDotType type) const {
  const RedDotInfoRef* stored = _redDotInfos.Find(type);
  return stored ? *stored : nullptr;
}

int32_t Container_Red_Dot_Info::GetRedDot(Shared::RedDotType type) const {
  const RedDotInfoRef record = GetData(type);
  return record ? record->reddot : 0;
}

// ---- exchange counters ----

void Info_User_Exchange::CopyCounters(const Shared::VipInfo& vipInfo) {
  // Callers check Get() first; a held record is required here.
  const rt::Ref<Shared::Info_Exchange>& held = Get();
  held->enableExchangeCount = vipInfo.exchangeEnableCount;
  held->exchangeDiscount = vipInfo.exchangeDiscountPer;
  held->remainInitSec = vipInfo.exchangeRemainInitSec;
}

// An absent VIP record still leads to the held record being applied again.
void Info_User_Exchange::ApplyInfo_Exchange(const rt::Ref<Shared::VipInfo>& vipInfo) {
  if (vipInfo && Get()) CopyCounters(*vipInfo);
  Apply(Get());
}

void Info_User_Exchange::Apply(const rt::Ref<Shared::Reward_Product>& reward) {
  if (reward) ApplyInfo_Exchange(reward->changedVipPoint);
}

void Info_User_Exchange::Apply(const rt::Ref<Shared::GameEnd>& gameEnd) {
  if (gameEnd) ApplyInfo_Exchange(gameEnd->changedVipPoint);
}

// Unlike ApplyInfo_Exchange, writes the counters without applying the held record again.
void Info_User_Exchange::ApplyChangedVipPoint(const rt::Ref<Shared::VipInfo>& vipInfo) {
  if (vipInfo && vipInfo->changedTier && Get()) CopyCounters(*vipInfo);
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<Shared::MINIGAME_TYPE, Info_Mini_Game>;
template class Container_Base_Info<Shared::MINIGAME_TYPE, Info_Mini_Game>;

}  // namespace Corvel::Data
