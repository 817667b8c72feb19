// The desktop's language as the game names it.
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include "platform/device/EnvGuard.h"

namespace ail {
namespace {

// Checks the mapping from locale names to language names, then the lookup that picks a locale from
// the environment. The second test adds variables from weakest to strongest without clearing the
// earlier ones, so each new answer shows that the added variable outranks those already set.
TEST(SystemLanguage, LocaleNamesMapToLanguages) {
  // For Chinese a script tag outranks the region: zh_HK is traditional, but zh_Hans_HK is
  // simplified. Unknown names fall back to English.
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN.UTF-8", "ChineseSimplified"},  {"zh_SG", "ChineseSimplified"},   {"zh", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},  {"zh_MO", "ChineseTraditional"},
      {"zh-Hant-TW", "ChineseTraditional"},  {"zh_Hans_HK", "ChineseSimplified"}, {"ZH_tw", "ChineseTraditional"},
      {"ja_JP.eucJP", "Japanese"},           {"ko_KR.UTF-8", "Korean"},         {"fr_CA@euro", "French"},
      {"en_GB.UTF-8", "English"},            {"C.UTF-8", "English"},            {"POSIX", "English"},
      {"", "English"},                       {"xx_YY", "English"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(SystemLanguage, LanguageThenLcAllThenLcMessagesThenLang) {
  test::EnvGuard env{{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}};
  EXPECT_EQ(SystemLanguage(), "English");
  env.Set("LANG", "ko_KR.UTF-8");
  EXPECT_EQ(SystemLanguage(), "Korean");
  env.Set("LC_MESSAGES", "ja_JP.UTF-8");
  EXPECT_EQ(SystemLanguage(), "Japanese");
  env.Set("LC_ALL", "fr_FR.UTF-8");
  EXPECT_EQ(SystemLanguage(), "French");
  // LANGUAGE is a colon-separated list, and its first entry, zh_TW, decides here.
  env.Set("LANGUAGE", "zh_TW:en_US");
  EXPECT_EQ(SystemLanguage(), "ChineseTraditional");
  env.Set("LANGUAGE", ":");  // an empty list is ignored
  EXPECT_EQ(SystemLanguage(), "French");
}

}  // namespace
}  // namespace ail
