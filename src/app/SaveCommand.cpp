/*
 * Converts save files to JSON on standard output and JSON on standard input back to save files.
 * Both directions go through the game's own save record, so input that does not form a save is
 * refused with status 1 before anything is written.
 */
#include "app/SaveCommand.h"

#include <cstdio>
#include <iostream>
#include <iterator>

#include "data/GameData.h"
#include "data/SaveJson.h"
#include "data/SaveStream.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace ail::app {
namespace {

constexpr size_t kMaxInputBytes = 1 << 22;  // far above any save or its JSON form (about 20 kB)

int Refuse(const std::string& message) {
  LogError("aileron save", "{}", message);
  return 1;
}

int Show(const std::string& file) {
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file, kMaxInputBytes, &error);
  if (!bytes) return Refuse(error);
  // The save in force before a restore is the fresh one; an old-layout save migrates into it.
  GameData::Init();
  // Restoring through the game's own routine gives the same verdict and migration as a received
  // save would get.
  if (!GameData::BytesToGameSave(*bytes, &error)) return Refuse(file + " would be ignored: " + error);
  std::string text = SaveToJson(*GameData::gameSave).dump(2) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  return 0;
}

int Write(const std::string& file) {
  std::string text;
  char buffer[4096];
  // The last read usually falls short and fails, but gcount still reports its bytes: 5000 bytes
  // arrive as 4096 and then 904, and the next read gives 0 and ends the loop.
  while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(std::cin.gcount()));
    if (text.size() > kMaxInputBytes) return Refuse("standard input is longer than " + std::to_string(kMaxInputBytes) + " bytes");
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) return Refuse("standard input is not JSON");
  std::string error;
  std::optional<GAMESAVE> save = SaveFromJson(json, &error);
  if (!save) return Refuse("not a save: " + error);
  if (!WriteFileAtomic(file, SaveToStream(*save), &error)) return Refuse(error);
  return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "show") return Show(args[1]);
  if (args.size() == 2 && args[0] == "write") return Write(args[1]);
  std::fprintf(stderr,
               "usage: aileron save show FILE    print the save in FILE as JSON\n"
               "       aileron save write FILE   write the JSON save on standard input to FILE\n");
  return 2;
}

}  // namespace ail::app
