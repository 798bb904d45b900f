// The record layer against the raw library: a response carrying 1,000 reward records,
// encoded and decoded through the described records, beside the same values packed with
// msgpack-cxx's packer and unpacked through its object tree into the same records.
#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"

namespace {

namespace S = Corvel::Shared;

struct RewardListResponse : S::Base_Response {
  rt::NList<S::ItemTypeValue> rewards;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Bench.RewardListResponse").Base<S::Base_Response>());
    v.Member(rt::Field("rewards", &RewardListResponse::rewards).Key(0));
  }
};

RewardListResponse MakeResponse() {
  RewardListResponse response;
  std::vector<S::ItemTypeValue> rewards;
  const char* values[] = {"0.10", "12.50", "1203", "4.99", "250", "0.5"};
  for (int i = 0; i < 1000; ++i) {
    rewards.emplace_back(static_cast<S::REWARD_TYPE>(1 + i % 8), rt::Decimal::Parse(values[i % 6]),
                         i % 300);
  }
  response.rewards = rt::NList<S::ItemTypeValue>(std::move(rewards));
  response.serverTimeUTC = rt::DateTime(2024, 1, 1, rt::DateTimeKind::Utc);
  response.serverTimePST = response.serverTimeUTC;
  response.nextMidnightRemainSec = 3600;
  return response;
}

// The library's packer writing the same array; decimals are texts on the wire, so both sides
// format them.
void PackWithLibrary(msgpack::sbuffer& buffer, const RewardListResponse& response) {
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack_array(107);
  packer.pack_array(static_cast<uint32_t>(response.rewards.size()));
  for (const auto& reward : response.rewards) {
    packer.pack_array(3);
    packer.pack_int32(static_cast<int32_t>(reward.type));
    std::string text = reward.value.ToString();
    packer.pack_str(static_cast<uint32_t>(text.size()));
    packer.pack_str_body(text.data(), static_cast<uint32_t>(text.size()));
    packer.pack_int32(reward.amount);
  }
  for (int i = 1; i < 100; ++i) packer.pack_nil();
  packer.pack_int32(static_cast<int32_t>(response.errorCode));
  packer.pack_array(0);
  packer.pack_array(0);
  auto seconds = [](const rt::DateTime& t) {
    return (t.Ticks() - rt::DateTime::UnixEpochTicks) / 10'000'000;
  };
  // Both instants fit the 32-bit timestamp form.
  for (const rt::DateTime* time : {&response.serverTimeUTC, &response.serverTimePST}) {
    auto value = static_cast<uint32_t>(seconds(*time));
    char body[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                    static_cast<char>(value >> 8), static_cast<char>(value)};
    packer.pack_ext(4, -1);
    packer.pack_ext_body(body, 4);
  }
  packer.pack_int32(response.nextMidnightRemainSec);
  packer.pack_nil();
}

rt::DateTime TimeFromObject(const msgpack::object& object) {
  const auto& ext = object.via.ext;
  const auto* body = reinterpret_cast<const unsigned char*>(ext.data());
  int64_t seconds = (int64_t{body[0]} << 24) | (int64_t{body[1]} << 16) | (int64_t{body[2]} << 8) |
                    int64_t{body[3]};
  return rt::DateTime(rt::DateTime::UnixEpochTicks + seconds * 10'000'000, rt::DateTimeKind::Utc);
}

void UnpackWithLibrary(const char* data, std::size_t size, RewardListResponse& response) {
  msgpack::object_handle handle = msgpack::unpack(data, size);
  const msgpack::object& root = handle.get();
  const auto& items = root.via.array;
  response = RewardListResponse{};
  const auto& list = items.ptr[0].via.array;
  auto& rewards = response.rewards.Mutable();
  rewards.reserve(list.size);
  for (uint32_t i = 0; i < list.size; ++i) {
    const auto& fields = list.ptr[i].via.array;
    S::ItemTypeValue reward;
    reward.type = static_cast<S::REWARD_TYPE>(fields.ptr[0].as<int32_t>());
    const auto& text = fields.ptr[1].via.str;
    rt::Decimal::TryParse(std::string_view(text.ptr, text.size), reward.value);
    reward.amount = fields.ptr[2].as<int32_t>();
    rewards.push_back(std::move(reward));
  }
  response.errorCode = static_cast<S::ErrorCode>(items.ptr[100].as<int32_t>());
  response.serverTimeUTC = TimeFromObject(items.ptr[103]);
  response.serverTimePST = TimeFromObject(items.ptr[104]);
  response.nextMidnightRemainSec = items.ptr[105].as<int32_t>();
}

void BM_WireEncodeRecords(benchmark::State& state) {
  const RewardListResponse response = MakeResponse();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto encoded = eng::MessagePackSerializer::Serialize(response);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WireEncodeRecords);

void BM_WireEncodeLibraryPacker(benchmark::State& state) {
  const RewardListResponse response = MakeResponse();
  std::size_t bytes = 0;
  for (auto _ : state) {
    msgpack::sbuffer buffer;
    PackWithLibrary(buffer, response);
    bytes = buffer.size();
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WireEncodeLibraryPacker);

void BM_WireDecodeRecords(benchmark::State& state) {
  const auto encoded = eng::MessagePackSerializer::Serialize(MakeResponse());
  for (auto _ : state) {
    RewardListResponse response;
    eng::MessagePackSerializer::Deserialize(encoded, response);
    benchmark::DoNotOptimize(response.rewards.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(encoded.size()));
}
BENCHMARK(BM_WireDecodeRecords);

void BM_WireDecodeLibraryObjectTree(benchmark::State& state) {
  msgpack::sbuffer buffer;
  PackWithLibrary(buffer, MakeResponse());
  for (auto _ : state) {
    RewardListResponse response;
    UnpackWithLibrary(buffer.data(), buffer.size(), response);
    benchmark::DoNotOptimize(response.rewards.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_WireDecodeLibraryObjectTree);

}  // namespace
