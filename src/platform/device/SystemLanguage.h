#pragma once
// The language the user's desktop runs in, as an English language name such as "English",
// "French", "Japanese", "ChineseSimplified" or "ChineseTraditional".
#include <string>
#include <string_view>

namespace ail {

// From a POSIX locale name such as "zh_TW.UTF-8" or "fr_CA@euro". Chinese is traditional for
// Taiwan, Hong Kong and Macau and for the "Hant" script, simplified otherwise. An empty, "C" or
// "POSIX" locale, or a language not in the table, gives "English".
std::string LanguageFromLocale(std::string_view locale);

// From the first set of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG.
std::string SystemLanguage();

}  // namespace ail
