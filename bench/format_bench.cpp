// Cost of the texts every screen builds: a grouped amount and a composite pattern.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_format.h"

namespace format_bench {

void DoubleN2EnUs(benchmark::State& state) {
  auto culture = rt::Culture::Get("en-US");
  double value = 1234567.891;
  for (auto _ : state) {
    std::string text = rt::ToString(value, "N2", *culture);
    benchmark::DoNotOptimize(text);
    value += 0.01;
  }
}
BENCHMARK(DoubleN2EnUs);

void CompositeFormat(benchmark::State& state) {
  auto culture = rt::Culture::Get("en-US");
  int64_t count = 1234;
  for (auto _ : state) {
    std::string text = rt::Format(*culture, "{0:#,##0}/{1:#,##0} ({2:P0}) {3,-8}|", count,
                                  int64_t{5000}, 0.2468, "gems");
    benchmark::DoNotOptimize(text);
    ++count;
  }
}
BENCHMARK(CompositeFormat);

void DoubleGeneralInvariant(benchmark::State& state) {
  double value = 0.1;
  for (auto _ : state) {
    std::string text = rt::ToString(value, "", rt::Culture::Invariant());
    benchmark::DoNotOptimize(text);
    value += 0.2;
  }
}
BENCHMARK(DoubleGeneralInvariant);

}  // namespace format_bench
