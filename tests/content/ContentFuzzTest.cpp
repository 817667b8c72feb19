// Seeded mutations of the real asset files (values swapped for extreme or wrong ones, keys dropped,
// renamed or repeated, deep nesting, damaged bytes): every mutant is loaded or refused with a
// message that names its file; none may crash, throw, or reach the loader's last-resort catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <unistd.h>

#include "content/ContentLoader.h"
#include "platform/core/Engine.h"

namespace ail {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Values written as raw text, so the mutant may hold what a JSON document cannot (1e400).
const char* const kOddValues[] = {
    "1e400", "-1e400", "1e38", "-3.5e38", "1e-400", "2147483648", "-2147483649", "4294967296",
    "18446744073709551616", "9223372036854775807", "-1", "0", "0.5", "null", "true", "\"\"", "\"x\"", "[]", "{}",
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
    R"({"ref": ".."})", R"({"ref": 5})", R"({"ref": "./", "index": 99})", R"({"object": "x", "generation": -1})",
    R"({"object": 1, "generation": 1})", R"({"node": 2147483647})", R"({"node": -1})", R"({"quat": [0, 0, 0, 0]})",
    R"("../../etc/passwd")", R"("Planes/Plane0")", R"({"template": "Planes/Plane0"})"};
constexpr const char* kPlaceholder = "\x01odd\x01";

std::vector<fs::path> AssetFiles() {
  std::vector<fs::path> files;
  const fs::path root = fs::path(AILERON_SOURCE_DIR) / "assets";
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.path().extension() == ".json" && entry.path().filename() != "index.json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Every value of the document, the document itself first.
void Collect(json& value, std::vector<json*>& out) {
  std::vector<json*> stack{&value};
  while (!stack.empty()) {
    json* v = stack.back();
    stack.pop_back();
    out.push_back(v);
    if (v->is_structured())
      for (auto& item : *v) stack.push_back(&item);
  }
}

std::string Mutate(const json& original, std::mt19937& rng) {
  json doc = original;
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % std::max<size_t>(n, 1)); };
  std::vector<std::string> odd;  // raw text for each placeholder, in document order after dumping
  const int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits; ++e) {
    std::vector<json*> values;
    Collect(doc, values);
    json& v = *values[pick(values.size())];
    switch (rng() % 4) {
      case 0:  // an odd value in place of this one
        odd.push_back(kOddValues[pick(std::size(kOddValues))]);
        v = kPlaceholder + std::to_string(odd.size() - 1);
        break;
      case 1:  // a key dropped
        if (v.is_object() && !v.empty()) v.erase(std::next(v.begin(), static_cast<std::ptrdiff_t>(pick(v.size()))).key());
        break;
      case 2:  // a key renamed
        if (v.is_object() && !v.empty()) {
          const std::string key = std::next(v.begin(), static_cast<std::ptrdiff_t>(pick(v.size()))).key();
          v[key + "x"] = v[key];
          v.erase(key);
        }
        break;
      case 3:  // a list item repeated
        if (v.is_array() && !v.empty()) v.push_back(v[pick(v.size())]);
        break;
    }
  }
  std::string text = doc.dump(1);
  for (size_t i = 0; i < odd.size(); ++i) {
    const std::string quoted = json(kPlaceholder + std::to_string(i)).dump();
    if (auto at = text.find(quoted); at != std::string::npos) text.replace(at, quoted.size(), odd[i]);
  }
  if (rng() % 8 == 0 && !text.empty()) {  // damaged bytes as well
    const size_t at = pick(text.size());
    switch (rng() % 3) {
      case 0: text[at] = static_cast<char>(text[at] ^ (1 << (rng() % 8))); break;
      case 1: text.resize(at); break;
      case 2: text.insert(at, std::string(1 + pick(8), "[{\",:"[pick(5)])); break;
    }
  }
  return text;
}

TEST(ContentFuzz, MutatedAssetFilesAreLoadedOrRefusedWithTheFileNamed) {
  Engine engine;
  content::InstallLoaders(engine.assets(), fs::path(AILERON_SOURCE_DIR) / "assets");
  const fs::path dir = fs::temp_directory_path() / ("aileron-content-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "Mutant.json";

  std::vector<json> seeds;
  for (const fs::path& asset : AssetFiles()) seeds.push_back(json::parse(std::ifstream(asset)));
  ASSERT_GT(seeds.size(), 10u);
  std::mt19937 rng(20250314);
  int loaded = 0, refusedPastTheParser = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string text = Mutate(seeds[rng() % seeds.size()], rng);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    std::string error;
    auto tree = content::LoadTemplateFile(file, "Mutant", engine.assets(), error);
    if (tree) {
      ++loaded;
      continue;
    }
    ASSERT_EQ(error.rfind(file.string() + ": ", 0), 0u) << "mutant " << i << ": " << error;
    ASSERT_EQ(error.find("unexpected error"), std::string::npos) << "mutant " << i << ": " << error << "\n" << text;
    if (error.find("not valid JSON") == std::string::npos) ++refusedPastTheParser;
  }
  fs::remove_all(dir);
  // Both outcomes are common, so the checks behind the parser are reached, not only the parser.
  EXPECT_GT(loaded, 40);
  EXPECT_GT(refusedPastTheParser, 40);
}

}  // namespace
}  // namespace ail
