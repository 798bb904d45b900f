// Money arithmetic on the exact decimal: balances are updated with multiply-add steps
// (price * count + fee), so that pair is what has to stay fast.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/decimal.h"

namespace {

std::vector<rt::Decimal> Prices() {
  std::vector<rt::Decimal> prices;
  for (const char* text :
       {"0.99", "4.99", "19.99", "1.10", "2.205", "1234.5678", "0.0001", "99999.99"}) {
    prices.push_back(rt::Decimal::Parse(text));
  }
  return prices;
}

void BM_DecimalMultiplyAdd(benchmark::State& state) {
  const std::vector<rt::Decimal> prices = Prices();
  const rt::Decimal count = 3;
  const rt::Decimal fee = rt::Decimal::Parse("0.25");
  for (auto _ : state) {
    rt::Decimal total;
    for (const rt::Decimal& price : prices) total += price * count + fee;
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(prices.size()));
}
BENCHMARK(BM_DecimalMultiplyAdd);

// Wide operands: products beyond 64 bits that must be rounded back into 96 bits.
void BM_DecimalMultiplyAddWide(benchmark::State& state) {
  const rt::Decimal rate = rt::Decimal::Parse("1.0000000000000000000000000001");
  const rt::Decimal step = rt::Decimal::Parse("0.0000000000000000000000000003");
  rt::Decimal value = rt::Decimal::Parse("7.1234567890123456789012345678");
  for (auto _ : state) {
    value = value * rate + step;
    benchmark::DoNotOptimize(value);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecimalMultiplyAddWide);

void BM_DecimalDivide(benchmark::State& state) {
  const rt::Decimal one = 1;
  const rt::Decimal three = 3;
  for (auto _ : state) benchmark::DoNotOptimize(one / three);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecimalDivide);

void BM_DecimalParseAndPrint(benchmark::State& state) {
  for (auto _ : state) {
    rt::Decimal value = rt::Decimal::Parse("12345.6789");
    benchmark::DoNotOptimize(value.ToString());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecimalParseAndPrint);

}  // namespace
