// One cash mission of one cycle at a cash level, as kept in the stored text, and the kinds of
// player action that advance missions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/named_enum.h"

namespace Corvel {

// Keep the numbers as they are: missionType holds the kind as a plain integer in the stored text,
// so renumbering would give saved missions another meaning. A new kind takes an unused number.
RT_ENUM(CashMissionType, int32_t,
        (None, 0)(UnlimitedNumberOfPeopleWin,
                  1)(ReachLevel, 2)(PlaySmallGames, 3)(ClaimTheIdleReward,
                                                       4)(WinAnAwardInTheCompetition, 5)(
            ContinuousLogin, 6)(WatchAdvertisementsDaily,
                                7)(FinishBattle, 8)(ClaimWinReward, 9)(ClaimWinRewardDaily, 10))

struct Data_CashExchange {
  int32_t correlationMissionId = 0;
  int32_t missionType = 0;
  int32_t progress = 0;
  int32_t progressForDaily = 0;
  int32_t targetValue = 0;
  bool finish = false;
  int32_t count = 0;
  int32_t cash = 0;
  int32_t payType = 0;
  // The times in this record are plain text and start empty, so a reader has to allow for an empty
  // one.
  std::string endTime;
  std::string lastChangeProgressTime;
  // The one flag here that starts true; a freshly made record has it set until something clears
  // it.
  bool reallySubmitForReview = true;
  bool fakeSubmitForReview = false;
  int32_t phase = 0;
  std::string finishMissionEndTime;
  std::string finishAllMisiionEndTime;
  std::string email;
  bool isPopupWindowRecord = false;

  // Hands the record's name and its members to a visitor. A field added above also needs a line
  // here, or the visitor does not see it and it is left out of the stored text.
  template <class V>
  static void Describe(V& v) {
    using R = Data_CashExchange;
    v.Type(rt::RecordType("Corvel.Data_CashExchange"));
    v.Member(rt::Field("correlationMissionId", &R::correlationMissionId));
    v.Member(rt::Field("missionType", &R::missionType));
    v.Member(rt::Field("progress", &R::progress));
    v.Member(rt::Field("progressForDaily", &R::progressForDaily));
    v.Member(rt::Field("targetValue", &R::targetValue));
    v.Member(rt::Field("finish", &R::finish));
    v.Member(rt::Field("count", &R::count));
    v.Member(rt::Field("cash", &R::cash));
    v.Member(rt::Field("payType", &R::payType));
    v.Member(rt::Field("endTime", &R::endTime));
    v.Member(rt::Field("lastChangeProgressTime", &R::lastChangeProgressTime));
    v.Member(rt::Field("reallySubmitForReview", &R::reallySubmitForReview));
    v.Member(rt::Field("fakeSubmitForReview", &R::fakeSubmitForReview));
    v.Member(rt::Field("phase", &R::phase));
    v.Member(rt::Field("finishMissionEndTime", &R::finishMissionEndTime));
    // The key is spelled like the field. Changing the spelling of the key would leave the value in
    // already saved text without a match.
    v.Member(rt::Field("finishAllMisiionEndTime", &R::finishAllMisiionEndTime));
    v.Member(rt::Field("email", &R::email));
    v.Member(rt::Field("isPopupWindowRecord", &R::isPopupWindowRecord));
  }
};

// Gives the list an enclosing object, so the stored text is one record with a cashExchanges member
// and not a bare array.
struct CashExchangeListWrapper {
  std::vector<Data_CashExchange> cashExchanges;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.CashExchangeListWrapper"));
    v.Member(rt::Field("cashExchanges", &CashExchangeListWrapper::cashExchanges));
  }
};

// Each declaration here pairs with an RT_JSON_DEFINE in the .cpp; a further record type needs
// both.
RT_JSON_DECLARE(Data_CashExchange)
RT_JSON_DECLARE(CashExchangeListWrapper)

}  // namespace Corvel
