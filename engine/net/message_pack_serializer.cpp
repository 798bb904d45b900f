#include "engine/net/message_pack_serializer.h"

#include <algorithm>

namespace eng {
namespace message_pack_serializer_detail {

constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace message_pack_serializer_detail

void MessagePackFormatter<rt::DateTime>::Write(MessagePackWriter& w, const rt::DateTime& v) {
  using message_pack_serializer_detail::kTicksPerSecond;
  rt::DateTime utc = v.Kind() == rt::DateTimeKind::Local ? v.ToUniversalTime() : v;
  int64_t since_epoch = utc.Ticks() - rt::DateTime::UnixEpochTicks;
  int64_t seconds = since_epoch / kTicksPerSecond;
  int64_t remainder = since_epoch % kTicksPerSecond;
  if (remainder < 0) {
    remainder += kTicksPerSecond;
    --seconds;
  }
  w.WriteTimestamp(seconds, static_cast<uint32_t>(remainder * 100));
}

void MessagePackFormatter<rt::DateTime>::Read(MessagePackReader& r, rt::DateTime& v) {
  using message_pack_serializer_detail::kTicksPerSecond;
  int64_t seconds = 0;
  uint32_t nanoseconds = 0;
  r.ReadTimestamp(seconds, nanoseconds);
  if (nanoseconds >= 1'000'000'000u) throw MessagePackException("Invalid timestamp nanoseconds");
  constexpr int64_t kMinSeconds = -rt::DateTime::UnixEpochTicks / kTicksPerSecond;
  constexpr int64_t kMaxSeconds = 253402300799;  // 9999-12-31T23:59:59Z
  if (seconds < kMinSeconds || seconds > kMaxSeconds) {
    throw MessagePackException("Timestamp out of the range of DateTime");
  }
  int64_t ticks = rt::DateTime::UnixEpochTicks + seconds * kTicksPerSecond + nanoseconds / 100;
  v = rt::DateTime(ticks, rt::DateTimeKind::Utc);
}

void MessagePackFormatter<rt::Decimal>::Write(MessagePackWriter& w, const rt::Decimal& v) {
  char text[rt::Decimal::kMaxTextLength];
  w.WriteString(std::string_view(text, v.FormatTo(text)));
}

void MessagePackFormatter<rt::Decimal>::Read(MessagePackReader& r, rt::Decimal& v) {
  if (r.IsNil()) throw MessagePackException("Unexpected nil for System.Decimal");
  // Peers write the canonical text; anything else goes through the general parse.
  std::string_view text = r.ReadStringView();
  if (!rt::Decimal::TryParseCanonical(text, v) && !rt::Decimal::TryParse(text, v)) {
    throw MessagePackException("Can't parse to decimal, input string was not in a correct format.");
  }
}

namespace message_pack_detail {

void WritePlannedBody(MessagePackWriter& w, const RecordPlanData& plan, const void* record) {
  if (plan.text_keys) {
    w.WriteMapHeader(static_cast<uint32_t>(plan.named.size()));
    for (const auto& [key, writer] : plan.named) {
      w.WriteString(key);
      writer(w, record);
    }
    return;
  }
  w.WriteArrayHeader(static_cast<uint32_t>(plan.writers.size()));
  for (const auto& writer : plan.writers) {
    if (writer) {
      writer(w, record);
    } else {
      w.WriteNil();
    }
  }
}

void ReadPlannedBody(MessagePackReader& r, const RecordPlanData& plan, void* record) {
  NestingScope scope(r);
  // A record keyed by text is a map and one keyed by number an array; the other family
  // fails like any value of the wrong kind.
  if (plan.text_keys) {
    uint32_t count = r.ReadMapHeader();
    for (uint32_t i = 0; i < count; ++i) {
      std::string key = r.ReadString();
      auto found = std::find_if(plan.named_readers.begin(), plan.named_readers.end(),
                                [&key](const auto& entry) { return entry.first == key; });
      if (found != plan.named_readers.end()) {
        found->second(r, record);
      } else {
        r.Skip();
      }
    }
    return;
  }
  uint32_t count = r.ReadArrayHeader();
  for (uint32_t i = 0; i < count; ++i) {
    if (i < plan.readers.size() && plan.readers[i]) {
      plan.readers[i](r, record);
    } else {
      r.Skip();
    }
  }
}

}  // namespace message_pack_detail

}  // namespace eng
