/*
 * Copies a mission's texts to a tool file, or from one back into the objectives, once at scene
 * start. Both directions walk the objectives and their messages in the same order, and a line's
 * position is all that ties it to its text, so a change to one loop must be made to the other. The
 * texts are replaced in the loaded Mission only; nothing here saves it.
 */
#include "devtools/texttools/MissionToText.h"

#include "devtools/texttools/ToolFiles.h"
#include "mission/Mission.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "text/TextLines.h"

namespace ail {

AIL_REGISTER_COMPONENT(MissionToText, Behaviour) {
  f.Add("mission", &MissionToText::mission);
  f.Add("writeText", &MissionToText::writeText);
  f.Add("fileName", &MissionToText::fileName);
}

namespace {
constexpr size_t kMaxText = 1 << 20;  // far beyond any mission's texts
}

void MissionToText::OnSceneStart() {
  if (!mission) mission = engine().FindObjectOfType<Mission>();
  Mission* m = mission.get();
  if (!m) {
    LogError("texttools", "MissionToText: no Mission in the scene");
    return;
  }
  if (writeText) {
    std::string out;
    for (i = 0; static_cast<size_t>(i) < m->objectives.size(); ++i) {
      const Objective& o = m->objectives[static_cast<size_t>(i)];
      out += o.texts + "\n";
      for (j = 0; static_cast<size_t>(j) < o.msgs.size(); ++j) out += o.msgs[static_cast<size_t>(j)] + "\n";
    }
    texttools::WriteToolFile(fileName, out);
    return;
  }
  const auto file = texttools::ToolFile(fileName);
  std::string error;
  const auto bytes = file ? ReadFileBytes(*file, kMaxText, &error) : std::nullopt;
  if (!bytes) {
    // With no file the read is skipped and error stays empty, so the message quotes the field's
    // value instead.
    LogError("texttools", "MissionToText: {}", file ? error : "\"" + fileName + "\" names no file");
    return;
  }
  const std::vector<std::string> lines = SplitTextLines(std::string(bytes->begin(), bytes->end()), false);
  // A file with too few lines leaves the rest of the texts as they are.
  size_t line = 0;
  // A blank line counts and empties its text; only running out of lines leaves one unchanged.
  auto next = [&](std::string& text) {
    if (line < lines.size()) text = lines[line++];
  };
  for (i = 0; static_cast<size_t>(i) < m->objectives.size(); ++i) {
    Objective& o = m->objectives[static_cast<size_t>(i)];
    next(o.texts);
    for (j = 0; static_cast<size_t>(j) < o.msgs.size(); ++j) next(o.msgs[static_cast<size_t>(j)]);
  }
}

}  // namespace ail
