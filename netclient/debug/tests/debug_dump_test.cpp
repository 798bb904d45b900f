#include "netclient/debug/base_debug_filter.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/tasks/task.h"
#include "netclient/debug/filter_debug.h"

namespace {

namespace N = Corvel::Client::Network;

struct DumpInner {
  int32_t a = 0;
  std::string b;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.DumpInner"));
    v.Member(rt::Field("a", &DumpInner::a).Key(0));
    v.Member(rt::Field("b", &DumpInner::b).Key(1));
  }
};

struct DumpBase {
  int32_t baseValue = 7;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.DumpBase"));
    v.Member(rt::Field("baseValue", &DumpBase::baseValue).Key(0));
  }
};

struct DumpOuter : DumpBase {
  bool flag = true;
  std::vector<int32_t> list;
  std::vector<uint8_t> bytes;
  std::vector<int32_t> empty;
  std::map<std::string, int32_t> dict;
  DumpInner nested;
  std::shared_ptr<DumpInner> absent;
  std::string password;
  Corvel::Wire::SecretText card;
  int32_t notOnTheWire = 99;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.DumpOuter").Base<DumpBase>());
    v.Member(rt::Field("flag", &DumpOuter::flag).Key(1));
    v.Member(rt::Field("list", &DumpOuter::list).Key(2));
    v.Member(rt::Field("bytes", &DumpOuter::bytes).Key(3));
    v.Member(rt::Field("empty", &DumpOuter::empty).Key(4));
    v.Member(rt::Field("dict", &DumpOuter::dict).Key(5));
    v.Member(rt::Field("nested", &DumpOuter::nested).Key(6));
    v.Member(rt::Field("absent", &DumpOuter::absent).Key(7));
    v.Member(rt::Field("password", &DumpOuter::password).Key(8).Marker("secret"));
    v.Member(rt::Field("card", &DumpOuter::card).Key(9));
    v.Member(rt::Field("notOnTheWire", &DumpOuter::notOnTheWire));
  }
};

TEST(DebugDumpTest, RecordsDumpTheirValuesInMemberOrderWithSecretsMasked) {
  DumpOuter outer;
  outer.list = {4, 5, 6};
  outer.bytes = {1, 2, 3};
  outer.dict = {{"x", 1}};
  outer.nested = {3, "three"};
  outer.password = "hunter2";
  outer.card = std::string("4111111111111111");
  std::string text;
  N::Base_Debug_Filter::AppendObj(text, outer);
  EXPECT_EQ(text,
            "7, True, [IList],(i:0,4) ,(i:1,5) ,(i:2,6) [~IList] [Dict],(k:x,v:1) [~Dict] "
            "[DumpInner]3, three, [~DumpInner] [DumpInner][~DumpInner] ******, ******, ");
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  EXPECT_EQ(text.find("4111"), std::string::npos);
}

TEST(DebugDumpTest, TheRequestFilterLogsThePathAndSizeAndPassesTheCallOn) {
  eng::LogCapture log;
  N::Filter_Debug_Request filter(eng::Color(1, 0, 0, 1));
  Corvel::Wire::RequestContext context;
  context.MethodPath = "IAccountService/Signin";
  context.RequestBody = {0x91, 0xA7, 'h', 'u', 'n', 't', 'e', 'r', '2'};
  int sent = 0;
  auto task = filter.SendAsync(context, [&](Corvel::Wire::RequestContext inner) {
    ++sent;
    EXPECT_EQ(inner.MethodPath, "IAccountService/Signin");
    return eng::task::Task<Corvel::Wire::ResponseContext>::FromResult(
        Corvel::Wire::ResponseContext{});
  });
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(sent, 1);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message,
            "<color=#ff0000>#Send IAccountService/Signin\n(9 bytes)</color>");
}

}  // namespace
