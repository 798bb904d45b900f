// The table of every per-call method for the loopback tests: the method, its call, the path
// it sends, the argument array the server receives, the indicator around it and whether the
// push-token step comes first. The rows are built in two units of their own.
#pragma once

#include <functional>
#include <vector>

#include "net/wire/build_type.h"
#include "netclient/calls/tests/calls_fixture.h"

namespace per_call_table {

using namespace calls_testing;
using Ind = N::Block_IndicatorType;
using Option = N::IndicatorOption;

// Whether a started call has ended; rethrows its failure once it has.
using Pending = std::function<bool()>;
template <class T>
inline Pending Started(eng::task::Task<T> task) {
  return [task]() mutable {
    if (!task.IsCompleted()) return false;
    (void)task.GetResult();
    return true;
  };
}

enum class Shown { None, Default, Clean, Dim };

struct CallCase {
  const char* method;
  std::function<Pending(W&)> start;
  const char* path;
  const char* args;
  Shown indicator;
  bool pushStep;
};

// The device information the fake client data builds, holding the push token at that moment.
#define DEVICE "[0,0,nil,nil,nil,nil,nil,nil,nil,nil,nil,\"push-1\",false,nil]"
#define ROW(Method, Args, Path, Sent, Indicator)                                               \
  CallCase {                                                                                   \
#Method, [](W & w) { return Started(w.Method Args); }, Path, Sent, Shown::Indicator, false \
  }
#define SIGNIN_ROW(Method, Args, Path, Sent, Indicator)                                       \
  CallCase {                                                                                  \
#Method, [](W & w) { return Started(w.Method Args); }, Path, Sent, Shown::Indicator, true \
  }

inline const S::IAccountService::Bytes kPhoto{1, 2};
inline const rt::Decimal kTwelveFifty(1250, 0, 0, false, 2);
inline const rt::Decimal kSeventyFiveCents(75, 0, 0, false, 2);

// An attendance record of the template, index and day.
rt::Ref<S::Attendance_Basic> Attendance(int32_t tmpl, int32_t index, int32_t day);

// Every row, in the order of the catalogue: the account, cash, shop, lobby and game calls,
// then the events', rewards', meta-game's and profile calls.
std::vector<CallCase> AllCalls();
std::vector<CallCase> AccountToGameCalls();
std::vector<CallCase> EventToProfileCalls();

}  // namespace per_call_table
