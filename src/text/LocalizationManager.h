#pragma once
// Texts of the publisher's interface elements in Chinese and English, from the dictionary "My/lang":
// one entry per line, "key=Chinese=English". The chosen code ("zh" or "en") is kept under "lang";
// on first use without one it is "en" when the host's channel is "overseas", else "zh".
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ail {

class AssetLibrary;

struct LangDictionary {
  std::map<std::string, std::string, std::less<>> chinese, english;
};
// The dictionary in `text`; null with `error` naming the line when a line is empty, has other than
// three fields or repeats a key.
std::optional<LangDictionary> ParseLangDictionary(std::string_view text, std::string& error);

class LocalizationManager {
 public:
  static constexpr std::string_view chinese = "zh";
  static constexpr std::string_view english = "en";

  // The shared instance, made on first use from the assets' "My/lang".
  static LocalizationManager& GetInstance(AssetLibrary& assets);
  // Forgets the shared instance (tests, a new set of assets).
  static void Reset();

  std::string language{chinese};
  std::map<std::string, std::string, std::less<>> dic1;  // Chinese values
  std::map<std::string, std::string, std::less<>> dic2;  // English values

  void setLang(std::string_view lan);
  // The text for `key` in the current language; null when the dictionary lacks it.
  std::optional<std::string> GetValue(std::string_view key) const;

 private:
  explicit LocalizationManager(AssetLibrary& assets);
};

}  // namespace ail
