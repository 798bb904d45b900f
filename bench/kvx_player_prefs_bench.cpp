// The preference store is written as one encrypted text on every pause, focus loss and quit,
// and read back at start-up: a store of 1,000 mixed entries through the real files shows
// what those moments cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/storage/kvx_player_prefs.h"

namespace {

// A data folder of its own for the run, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kvx_prefs_bench_XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    eng::RunConfig config;
    config.data_folder = path_;
    eng::Application::Configure(config);
  }
  ~BenchFolder() {
    rt::StaticReset::ResetAll();
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void Fill(KVX::KVXPlayerPrefs& prefs) {
  for (int i = 0; i < 1000; ++i) {
    const std::string key = "Manager" + std::to_string(i % 20) + ".value" + std::to_string(i);
    switch (i % 5) {
      case 0:
        prefs.SetInt(key, i * 37 - 5000);
        break;
      case 1:
        prefs.SetFloat(key, static_cast<float>(i) / 7.0f);
        break;
      case 2:
        prefs.SetBool(key, i % 2 == 0);
        break;
      case 3:
        prefs.SetLong(key, static_cast<int64_t>(i) * 1'000'000'007LL);
        break;
      default:
        prefs.SetString(key, "text; with: separators \\ " + std::to_string(i));
        break;
    }
  }
}

void BM_PlayerPrefsSave1000(benchmark::State& state) {
  BenchFolder folder;
  KVX::KVXPlayerPrefs prefs(folder.Path());
  Fill(prefs);
  for (auto _ : state) {
    prefs.dictionaryChanged = true;
    benchmark::DoNotOptimize(prefs.SavePrefs());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PlayerPrefsSave1000);

void BM_PlayerPrefsLoad1000(benchmark::State& state) {
  BenchFolder folder;
  {
    KVX::KVXPlayerPrefs prefs(folder.Path());
    Fill(prefs);
    prefs.SavePrefs();
  }
  KVX::KVXPlayerPrefs loaded(folder.Path());
  for (auto _ : state) {
    loaded.LoadPrefs();
    benchmark::DoNotOptimize(loaded.dictionary.Count());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PlayerPrefsLoad1000);

// The store's own work without the files: the text, the cipher and Base64, each way. What a
// save or load costs beyond these is the file system's (a save replaces two files durably).
void BM_PlayerPrefsEncode1000(benchmark::State& state) {
  BenchFolder folder;
  KVX::KVXPlayerPrefs prefs(folder.Path());
  Fill(prefs);
  for (auto _ : state) benchmark::DoNotOptimize(prefs.SerializeAndEncrypt());
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PlayerPrefsEncode1000);

void BM_PlayerPrefsDecode1000(benchmark::State& state) {
  BenchFolder folder;
  KVX::KVXPlayerPrefs prefs(folder.Path());
  Fill(prefs);
  const rt::NStr encrypted(prefs.SerializeAndEncrypt());
  KVX::KVXPlayerPrefs loaded(folder.Path());
  for (auto _ : state) {
    loaded.DeleteAll();
    benchmark::DoNotOptimize(loaded.DecryptAndDeserialize(encrypted));
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PlayerPrefsDecode1000);

}  // namespace
