/*
 * Fills the mission scene's labels and text lines for one language and finds translations of
 * mission texts. Init must run first: it settles `lang_i`, which FindText then relies on, and
 * splits the tables that Dynamic reads by line number.
 */
#include "text/GameText.h"

#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "text/MenuText.h"
#include "text/TextLines.h"

namespace ail {

template <>
struct FieldCodec<MissionLangugage> {
  static bool Read(const nlohmann::json& j, MissionLangugage& out, FieldReadContext& ctx) {
    // Checked first because indexing a const JSON object with a missing key is not allowed.
    if (!j.is_object() || !j.contains("missionTexts")) { ctx.error = "expected {\"missionTexts\": [...]}"; return false; }
    return FieldCodec<std::vector<std::shared_ptr<TextAsset>>>::Read(j["missionTexts"], out.missionTexts, ctx);
  }
  static nlohmann::json Write(const MissionLangugage& v, const FieldWriteContext& ctx) {
    return {{"missionTexts", FieldCodec<std::vector<std::shared_ptr<TextAsset>>>::Write(v.missionTexts, ctx)}};
  }
};

AIL_REGISTER_COMPONENT(GameText, Behaviour) {
  f.Add("txtStatic", &GameText::txtStatic);
  f.Add("txtDynamic", &GameText::txtDynamic);
  f.Add("uiTexts", &GameText::uiTexts);
  f.Add("missionLangs", &GameText::missionLangs);
  f.Add("lang_i", &GameText::lang_i);
}

namespace {
const TextAsset* ForLanguage(const std::vector<std::shared_ptr<TextAsset>>& assets, int lang) {
  if (lang < 0 || static_cast<size_t>(lang) >= assets.size()) return nullptr;
  return assets[static_cast<size_t>(lang)].get();
}
}  // namespace

void GameText::Init() {
  LogDebug("text", "设置语言！");  // a developer's note, not for the terminal
  // The player's language, as in the menu; a language the mission tables lack reads language 0.
  lang_i = PlayerLanguage();
  // The dynamic table alone decides the fallback, and both tables then use the result, so labels
  // and messages never mix languages.
  if (!ForLanguage(txtDynamic, lang_i)) lang_i = 0;
  if (const TextAsset* labels = ForLanguage(txtStatic, lang_i)) {
    tarrStatic = SplitTextLines(labels->text, true);
    // Stops at the shorter list; labels beyond the table keep the text they had.
    for (size_t k = 0; k < uiTexts.size() && k < tarrStatic.size(); ++k)
      if (ui::Text* label = uiTexts[k].get()) label->text = tarrStatic[k];
  }
  if (const TextAsset* texts = ForLanguage(txtDynamic, lang_i)) tarrDynamic = SplitTextLines(texts->text, true);
}

// Translations are matched by position. An asset found at index 2 of set 0 yields index 2 of set
// `lang_i`, so the sets must keep the same order.
std::shared_ptr<TextAsset> GameText::FindText(const std::shared_ptr<TextAsset>& textA) const {
  if (!textA || missionLangs.empty()) return nullptr;
  const auto& reference = missionLangs[0].missionTexts;
  for (size_t k = 0; k < reference.size(); ++k) {
    // Compares asset pointers, not contents: an equal text loaded as another object is not found.
    if (reference[k] != textA) continue;
    if (lang_i < 0 || static_cast<size_t>(lang_i) >= missionLangs.size()) return nullptr;
    const auto& translated = missionLangs[static_cast<size_t>(lang_i)].missionTexts;
    // A shorter translated set gives null, with no fall back to the reference text.
    return k < translated.size() ? translated[k] : nullptr;
  }
  return nullptr;
}

std::string GameText::Dynamic(int line) const {
  if (line >= 0 && static_cast<size_t>(line) < tarrDynamic.size()) return tarrDynamic[static_cast<size_t>(line)];
  LogWarning("text", "the mission text table has no line {}", line);
  return {};
}

}  // namespace ail
