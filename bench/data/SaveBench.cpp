// Cost of keeping the save: SaveGame runs synchronously on every change of progress (aim: under
// 1 ms), GameSaveToBytes on every cloud upload (aim: under 0.1 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "data/GameData.h"
#include "platform/device/Device.h"

namespace ail {
namespace {

void BM_GameSaveToBytes(benchmark::State& state) {
  GameData::Init();
  for (auto _ : state) benchmark::DoNotOptimize(GameData::GameSaveToBytes());
}
BENCHMARK(BM_GameSaveToBytes);

void BM_BytesToGameSave(benchmark::State& state) {
  GameData::Init();
  const std::vector<uint8_t> bytes = GameData::GameSaveToBytes();
  for (auto _ : state) benchmark::DoNotOptimize(GameData::BytesToGameSave(bytes));
}
BENCHMARK(BM_BytesToGameSave);

// Includes the temporary file, fsync of file and directory, and the rename.
void BM_SaveGame(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "aileron-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return state.SkipWithError("mkdtemp failed");
  InstallDevice(std::make_unique<Device>(pattern));
  GameData::Init();
  GameData::LoadGame();
  for (auto _ : state)
    if (!GameData::SaveGame()) state.SkipWithError("SaveGame failed");
  InstallDevice(nullptr);
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ail
