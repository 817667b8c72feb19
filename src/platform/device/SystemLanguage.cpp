/*
 * Turns the locale settings in the environment into an English language name. SystemLanguage picks
 * the first variable with a usable value, and LanguageFromLocale cuts that value down to its
 * language code and looks it up in a table. Chinese is handled apart, because its name also
 * depends on region or script. An unrecognised language gives English without trying the remaining
 * variables.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ail {

namespace {

struct LanguageName {
  std::string_view code;  // ISO 639-1
  std::string_view name;
};

constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};

std::string Lower(std::string_view s) {
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

// "de_AT.UTF-8" is cut to "de_AT", split into "de" and "at", and gives "German"; "C" is not in the
// table and gives "English".
std::string LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; also accept "-" as written in BCP 47 tags.
  locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
  const size_t split = locale.find_first_of("_-");
  const std::string language = Lower(locale.substr(0, split));
  // Without the npos check, npos + 1 would wrap to 0 and `rest` would repeat the language.
  const std::string rest = split == std::string_view::npos ? "" : Lower(locale.substr(split + 1));

  if (language == "zh") {
    // The script is matched as a prefix so that "zh-Hant-TW", whose rest is "hant-tw", counts as
    // traditional. Plain "zh" is simplified.
    const bool traditional = rest == "tw" || rest == "hk" || rest == "mo" || rest.starts_with("hant");
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const LanguageName& l : kLanguages) {
    if (l.code == language) return std::string(l.name);
  }
  return "English";
}

std::string SystemLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (!v || !*v) continue;
    std::string_view value(v);
    // "de:en" gives "de"; ":en" gives an empty value, so the next variable is tried.
    value = value.substr(0, value.find(':'));  // LANGUAGE is a priority list
    if (value.empty()) continue;
    return LanguageFromLocale(value);
  }
  return "English";
}

}  // namespace ail
