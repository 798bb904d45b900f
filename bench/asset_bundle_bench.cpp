// Opening a bundle and loading 1,000 small text assets from it, as a screen's first use does.
#include <benchmark/benchmark.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/core/engine.h"
#include "engine/tasks/worker_pool.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace asset_bundle_bench {

constexpr int kAssets = 1000;

std::string AssetPath(int i) {
  return "Assets/Bench/Item_" + std::to_string(i) + ".txt";
}

std::string WriteBundle() {
  std::vector<eng::BundleSource> sources;
  for (int i = 0; i < kAssets; ++i) {
    std::string text = "item " + std::to_string(i) + " of the benchmark bundle";
    sources.push_back({AssetPath(i), "Text", std::vector<uint8_t>(text.begin(), text.end())});
  }
  std::vector<uint8_t> bytes = eng::BundleFormat::Write("bench", {}, sources);
  std::string path = (std::filesystem::temp_directory_path() /
                      ("corvel_bench_" + std::to_string(getpid()) + ".bundle"))
                         .string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

void BM_BundleOpenAndLoad1000(benchmark::State& state) {
  const std::string path = WriteBundle();
  std::vector<std::string> names;
  for (int i = 0; i < kAssets; ++i) names.push_back(AssetPath(i));
  for (auto _ : state) {
    std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
    std::size_t bytes = 0;
    for (const std::string& name : names)
      bytes += bundle->LoadAsset<eng::TextAsset>(name)->Bytes().size();
    benchmark::DoNotOptimize(bytes);
    bundle->Unload(true);
  }
  state.SetItemsProcessed(state.iterations() * kAssets);
  std::filesystem::remove(path);
}
BENCHMARK(BM_BundleOpenAndLoad1000)->Unit(benchmark::kMillisecond);

// The same through the asynchronous forms: the reads on the worker pool, the frames ticking
// until every load has completed on the frame thread.
void BM_BundleOpenAndLoad1000Async(benchmark::State& state) {
  const std::string path = WriteBundle();
  std::vector<std::string> names;
  for (int i = 0; i < kAssets; ++i) names.push_back(AssetPath(i));
  int64_t frames = 0;
  for (auto _ : state) {
    eng::task::Task<std::shared_ptr<eng::AssetBundle>> open =
        eng::AssetBundle::LoadFromFileAsync(path);
    while (!open.IsCompleted()) {
      eng::Engine::Tick(1.0 / 60.0);
      ++frames;
    }
    std::shared_ptr<eng::AssetBundle> bundle = open.GetResult();
    std::vector<eng::task::Task<eng::AssetRef<eng::TextAsset>>> loads;
    loads.reserve(names.size());
    for (const std::string& name : names)
      loads.push_back(bundle->LoadAssetAsync<eng::TextAsset>(name));
    while (!std::all_of(loads.begin(), loads.end(),
                        [](const auto& load) { return load.IsCompleted(); })) {
      eng::Engine::Tick(1.0 / 60.0);
      ++frames;
    }
    std::size_t bytes = 0;
    for (const auto& load : loads) bytes += load.GetResult()->Bytes().size();
    benchmark::DoNotOptimize(bytes);
    bundle->Unload(true);
  }
  state.SetItemsProcessed(state.iterations() * kAssets);
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  eng::task::WorkerPool::Shutdown();
  std::filesystem::remove(path);
}
BENCHMARK(BM_BundleOpenAndLoad1000Async)->Unit(benchmark::kMillisecond);

void BM_BundleOpenOnly(benchmark::State& state) {
  const std::string path = WriteBundle();
  for (auto _ : state) {
    std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
    benchmark::DoNotOptimize(bundle.get());
    bundle->Unload(false);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_BundleOpenOnly)->Unit(benchmark::kMicrosecond);

}  // namespace asset_bundle_bench
