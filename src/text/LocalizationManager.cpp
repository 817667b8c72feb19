/*
 * Parses a two-language dictionary and serves lookups from one shared instance. The first
 * GetInstance loads the dictionary, settles the stored language code and applies it; later calls
 * return the same object and ignore their `assets` argument.
 */
#include "text/LocalizationManager.h"

#include <memory>

#include "content/TextAsset.h"
#include "data/SettingsKeys.h"
#include "host/Constant.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "text/TextLines.h"

namespace ail {

namespace {
// Created on first call, which avoids any dependence on the order of static initialisation.
std::unique_ptr<LocalizationManager>& Shared() {
  static std::unique_ptr<LocalizationManager> instance;
  return instance;
}
}  // namespace

std::optional<LangDictionary> ParseLangDictionary(std::string_view text, std::string& error) {
  LangDictionary out;
  const std::vector<std::string> lines = SplitTextLines(text, false);
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::string where = "line " + std::to_string(n + 1) + ": ";
    if (line.empty()) {
      error = where + "empty (also a final line feed makes one)";
      return std::nullopt;
    }
    // For "quit=X=Y", a is 4 and b is 6, giving key "quit" and values "X" and "Y". A missing first
    // separator carries npos into b, so one test covers both, and a third separator is refused
    // too.
    const size_t a = line.find('='), b = a == std::string::npos ? a : line.find('=', a + 1);
    if (b == std::string::npos || line.find('=', b + 1) != std::string::npos) {
      error = where + "needs key=Chinese=English";
      return std::nullopt;
    }
    std::string key = line.substr(0, a);
    if (out.chinese.contains(key)) {
      error = where + "repeats the key \"" + key + "\"";
      return std::nullopt;
    }
    // The key is copied here and moved only in the next insertion, so these two must keep their
    // order.
    out.chinese.emplace(key, line.substr(a + 1, b - a - 1));
    out.english.emplace(std::move(key), line.substr(b + 1));
  }
  return out;
}

// On failure both maps stay empty and the object remains usable: each lookup then returns null.
LocalizationManager::LocalizationManager(AssetLibrary& assets) {
  std::string error;
  auto source = assets.Get<TextAsset>("My/lang", error);
  if (!source) {
    LogError("text", "My/lang: {}", error);
    return;
  }
  auto dictionary = ParseLangDictionary(source->text, error);
  if (!dictionary) {
    LogError("text", "My/lang: {}", error);
    return;
  }
  dic1 = std::move(dictionary->chinese);
  dic2 = std::move(dictionary->english);
}

LocalizationManager& LocalizationManager::GetInstance(AssetLibrary& assets) {
  auto& instance = Shared();
  if (!instance) {
    // The constructor is private, so make_unique could not call it.
    instance.reset(new LocalizationManager(assets));
    SettingsStore& s = device().settings;
    // The default must be stored before the read below, which then finds a code in either case.
    if (!s.HasKey(keys::kLang.name)) keys::Set(s, keys::kLang, Constant::getChannel() == "overseas" ? english : chinese);
    instance->setLang(keys::Get(s, keys::kLang));
  }
  return *instance;
}

// Destroys the instance, so references obtained earlier must not be used afterwards.
void LocalizationManager::Reset() { Shared().reset(); }

void LocalizationManager::setLang(std::string_view lan) {
  language = lan;
  keys::Set(device().settings, keys::kLang, lan);
}

std::optional<std::string> LocalizationManager::GetValue(std::string_view key) const {
  // Any code other than "zh" reads the English values.
  const auto& dictionary = language == chinese ? dic1 : dic2;
  auto it = dictionary.find(key);
  if (it == dictionary.end()) return std::nullopt;
  return it->second;
}

}  // namespace ail
