/*
 * Turns the files under the assets root into templates, meshes, texts and scenes, and refuses a
 * bad one with a message naming the file and, where known, the object and field. A template passes
 * through three stages: bounded reading, parsing that tracks its position, and building a flat
 * list of nodes whose references and field values are then checked. A template may copy others, so
 * the build goes back through the asset library, which calls the loaders installed here; one
 * shared depth counter ends such a chain. Scenes are templates parsed at registration and
 * instantiated later. Failures come back as an empty result plus `error`.
 */
#include "content/ContentLoader.h"

#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <unordered_map>

#include "content/TextAsset.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/ui/SpriteFactory.h"
#include "platform/ui/SpriteLoader.h"

namespace ail::content {

namespace {

using nlohmann::json;

// 32 MiB, or 33,554,432 bytes; a file of exactly that size is still read.
constexpr size_t kMaxContentFileBytes = 32u << 20;
// Counts template loads open inside one another. Without a limit, a template that copies itself
// would recurse until the stack ran out.
constexpr int kMaxTemplateNesting = 16;
// Levels of JSON in one file; the deepest asset has 14. The loader's walks over values recurse.
constexpr size_t kMaxJsonDepth = 64;

// Asset names are relative paths inside assets/: no absolute paths, no "..", no backslashes.
bool IsSafeAssetName(const std::string& name) {
  // "Planes/Wing" passes; "/Planes", "Planes//Wing" (an empty part) and "../Wing" do not. The
  // loaders below join the name to the assets root, so they call this before building any path.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::stringstream parts(name);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

// Sets `error` whenever it returns nothing, so callers just pass the failure on. The size is asked
// for with an error code, which makes a missing file an ordinary failure instead of an exception.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = fmt::format("{}: cannot read ({})", file.string(), ec.message());
    return std::nullopt;
  }
  if (size > kMaxContentFileBytes) {
    error = fmt::format("{}: file too large ({} bytes)", file.string(), size);
    return std::nullopt;
  }
  // Binary mode keeps the bytes read equal to the size measured above. If the file cannot be
  // opened or has become shorter meanwhile, the read fails and is reported. An empty file gives an
  // empty text, which the JSON parser then refuses.
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = fmt::format("{}: cannot read", file.string());
    return std::nullopt;
  }
  return text;
}

// Builds the document while keeping track of where the parser is, so that what the parser refuses
// (a number out of range, nesting too deep, bad syntax) is reported at its object and field.
class LocatingParser : public nlohmann::json_sax<json> {
 public:
  // The false turns off exceptions in the library's document builder; errors reach this class
  // through parse_error instead.
  explicit LocatingParser(json& result) : dom_(result, false) {}

  const std::string& problem() const { return problem_; }

  bool null() override { return dom_.null(); }
  bool boolean(bool v) override { return dom_.boolean(v); }
  bool number_integer(number_integer_t v) override { return dom_.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return dom_.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& text) override { return dom_.number_float(v, text); }
  // Remembers the strings that Where() needs for its message. "component" overwrites a "type"
  // already seen, and a later "type" does not replace it, so {"component": "Gun", "type": "x"} is
  // reported as Gun in either order. Strings inside a list are passed on only, since the innermost
  // frame is then not an object.
  bool string(string_t& v) override {
    if (!frames_.empty() && frames_.back().object) {
      Frame& f = frames_.back();
      if (f.key == "name") f.name = v;
      if (f.key == "component" || (f.key == "type" && f.type.empty())) f.type = v;
    }
    return dom_.string(v);
  }
  bool binary(binary_t& v) override { return dom_.binary(v); }
  // Open comes first, so an object nested too deeply stops the parse before the document builder
  // sees it.
  bool start_object(size_t n) override { return Open(true) && dom_.start_object(n); }
  bool key(string_t& k) override {
    frames_.back().key = k;
    return dom_.key(k);
  }
  // Only the closed object's frame goes. The parent keeps its current key, so an error just after
  // a nested value is still placed at the field that held it.
  bool end_object() override {
    frames_.pop_back();
    return dom_.end_object();
  }
  bool start_array(size_t n) override { return Open(false) && dom_.start_array(n); }
  bool end_array() override {
    frames_.pop_back();
    return dom_.end_array();
  }
  // Runs while the frames of all unfinished objects are still on the stack, which is what lets
  // Report find the place. A literal such as 1e999 is reported as a number out of range rather
  // than as bad syntax.
  bool parse_error(size_t, const std::string& token, const nlohmann::detail::exception& e) override {
    constexpr int kNumberOverflow = 406;  // nlohmann's out_of_range.406
    Report(e.id == kNumberOverflow ? "number out of range: " + token : std::string("not valid JSON: ") + e.what());
    return false;
  }

 private:
  struct Frame {
    bool object;
    std::string key;   // objects: the key being read
    std::string name;  // objects: their "name", once read
    std::string type;  // objects: their "type" or "component", once read
  };

  // With a limit of 64, the 65th open object or list is refused. The parser does not call
  // parse_error when a handler returns false, so the problem has to be recorded here.
  bool Open(bool object) {
    if (frames_.size() >= kMaxJsonDepth) {
      Report(fmt::format("nested more than {} levels deep", kMaxJsonDepth));
      return false;
    }
    frames_.push_back({object, {}, {}, {}});
    return true;
  }
  void Report(const std::string& what) {
    const std::string where = Where();
    problem_ = where.empty() ? what : where + ": " + what;
  }
  // Three frames in a row make up one step of the path: the object, the list under `key`, and the
  // list element now being read. A true result therefore guarantees that frame i + 2 exists.
  bool Opens(size_t i, const char* key) const {  // frame i is an object whose `key` holds a list of objects
    return i + 2 < frames_.size() && frames_[i].object && frames_[i].key == key && !frames_[i + 1].object &&
           frames_[i + 2].object;
  }
  // "Plane/Gear: Airplane.blood", in the loader's words, as far as the parser has come.
  std::string Where() const {
    if (!Opens(0, "objects")) return "";
    std::string path;
    // Goes up by two because a list frame lies between an object and its child. With Plane at
    // frame 2 reading "children", Gear at 4 reading "components" and an Airplane at 6 reading
    // "blood", the path grows from "Plane" to "Plane/Gear" and ends as "Plane/Gear:
    // Airplane.blood". An object whose "name" has not been read yet appears as "Object".
    for (size_t i = 2;; i += 2) {
      const Frame& object = frames_[i];
      path += (path.empty() ? "" : "/") + (object.name.empty() ? std::string("Object") : object.name);
      if (Opens(i, "children")) continue;
      if (Opens(i, "components")) {
        const Frame& c = frames_[i + 2];
        const std::string type = c.type.empty() ? "component" : c.type;
        const bool atField = !c.key.empty() && c.key != "type" && c.key != "component";
        return path + ": " + (atField ? type + "." + c.key : type);
      }
      return object.key.empty() ? path : path + ": " + object.key;
    }
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  // One entry per open object or list, outermost first.
  std::vector<Frame> frames_;
  std::string problem_;
};

std::optional<json> ParseJson(const std::string& text, const std::string& source, std::string& error) {
  json result;
  LocatingParser parser(result);
  if (!json::sax_parse(text, &parser)) {
    error = source + ": " + (parser.problem().empty() ? std::string("not valid JSON") : parser.problem());
    return std::nullopt;
  }
  return result;
}

// One counter for the whole program, because each nested template is parsed by a new
// TemplateParser; a count kept in the parser would start again at 0 each time.
int& NestingDepth() {
  static int depth = 0;
  return depth;
}

// Builds one file's tree as a flat list in which every parent comes before its children. Use a
// parser for one Parse only: the tree is moved out at the end, and the first error stays.
class TemplateParser {
 public:
  TemplateParser(const std::string& source, AssetLibrary& assets) : source_(source), assets_(assets) {}

  std::optional<ObjectTemplate> Parse(const json& description) {
    if (!description.is_object() || !description.contains("objects") || !description["objects"].is_array() ||
        description["objects"].empty())
      return Fail(source_ + ": expected {\"objects\": [ ... ]} with at least one object");
    for (const json& object : description["objects"])
      if (!AddObject(object, -1, "")) return std::nullopt;
    // References wait until all objects are added, because a path may point to an object further
    // down the file. They are resolved before the field check, which reads them as node numbers.
    if (!ResolveReferences() || !CheckFields()) return std::nullopt;
    // Also replaces the source that nodes copied from another template brought along, so later
    // messages name the place in this file.
    for (size_t i = 0; i < tree_.nodes.size(); ++i) tree_.nodes[i].source = source_ + ": " + paths_[i];
    return std::move(tree_);
  }

  const std::string& error() const { return error_; }

 private:
  // The first message wins, so a precise inner error is not overwritten on the way out. Methods
  // that return bool write `Fail(...), false`.
  std::nullopt_t Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return std::nullopt;
  }
  std::string Where(size_t node) const { return source_ + ": " + paths_[node]; }

  // A single number is accepted for scale alone: "scale": 2 becomes (2, 2, 2), while "position": 2
  // goes to the vector codec.
  bool ReadVec3(const json& j, glm::vec3& out, const std::string& what, size_t node) {
    FieldReadContext ctx;
    if (j.is_number() && what == "scale") {
      float uniform = 1.0f;
      if (!FieldCodec<float>::Read(j, uniform, ctx)) return Fail(Where(node) + ": " + what + ": " + ctx.error), false;
      out = glm::vec3(uniform);
      return true;
    }
    if (!FieldCodec<glm::vec3>::Read(j, out, ctx)) return Fail(Where(node) + ": " + what + ": " + ctx.error), false;
    return true;
  }

  // Appends the object's own node, or a whole template copy, and then calls itself for the
  // children. On failure the tree is left half built, and Parse gives up on it.
  bool AddObject(const json& object, int parent, const std::string& parentPath) {
    if (!object.is_object()) return Fail(source_ + ": " + (parentPath.empty() ? "top level" : parentPath) +
                                         ": an object must be a JSON object"),
                                    false;
    static const char* const kKeys[] = {"name", "tag", "layer", "active", "position", "rotation",
                                        "scale", "template", "components", "children"};
    // A copy of a template, looked up once (with the nesting guard) for its name and its objects.
    std::shared_ptr<const ObjectTemplate> copied;
    // A failed lookup is held back until the object's path is known, so the message can name it.
    // An unknown key in the same object is reported first.
    std::string whyNoCopy;
    if (object.contains("template")) copied = CopiedTemplate(object["template"], whyNoCopy);
    std::string name = "Object";
    if (object.contains("name")) {
      if (!object["name"].is_string()) return Fail(source_ + ": " + parentPath + ": name: expected a string"), false;
      name = object["name"].get<std::string>();
    } else if (copied) {
      name = copied->nodes.front().name;  // a copy is named after the template's root unless given a name
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // Refusing unknown keys turns a misspelt "postion" into an error instead of an object silently
    // left at its default place.
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (const char* k : kKeys) known = known || key == k;
      if (!known) return Fail(source_ + ": " + path + ": unknown key \"" + key + "\""), false;
    }
    // Taken before anything is appended, so it is the new node's number in both cases below; a
    // copy puts its root first.
    const size_t index = tree_.nodes.size();
    if (object.contains("template")) {
      if (!copied) return Fail(source_ + ": " + path + ": " + whyNoCopy), false;
      SpliceTemplate(*copied, parent, path);
    } else {
      TemplateNode node;
      node.parent = parent;
      tree_.nodes.push_back(std::move(node));
      paths_.push_back(path);
      holders_.emplace_back();
    }
    // This reference is good only until the children are added: each child grows the node list and
    // may move it in memory. The code for components and children therefore goes through `index`.
    TemplateNode& node = tree_.nodes[index];
    node.name = name;
    paths_[index] = path;
    // From here on only keys that are present write anything. A copy keeps the template root's
    // tag, layer, active state and placement wherever the file is silent.
    if (object.contains("tag")) {
      if (!object["tag"].is_string()) return Fail(Where(index) + ": tag: expected a string"), false;
      node.tag = object["tag"].get<std::string>();
    }
    if (object.contains("layer")) {
      const json& l = object["layer"];
      // The unsigned test turns away -1 and 2.0 before the value is compared or converted.
      if (!l.is_number_unsigned() || l.get<uint64_t>() >= GameObject::kLayerCount)
        return Fail(Where(index) + ": layer: expected a whole number 0..13"), false;
      node.layer = l.get<int>();
    }
    if (object.contains("active")) {
      if (!object["active"].is_boolean()) return Fail(Where(index) + ": active: expected true or false"), false;
      node.active = object["active"].get<bool>();
    }
    if (object.contains("position") && !ReadVec3(object["position"], node.position, "position", index)) return false;
    if (object.contains("scale") && !ReadVec3(object["scale"], node.scale, "scale", index)) return false;
    if (object.contains("rotation")) {
      FieldReadContext ctx;
      if (!FieldCodec<glm::quat>::Read(object["rotation"], tree_.nodes[index].rotation, ctx))
        return Fail(Where(index) + ": rotation: " + ctx.error), false;
    }
    if (object.contains("components")) {
      const json& list = object["components"];
      if (!list.is_array()) return Fail(Where(index) + ": components: expected a list"), false;
      // Components a template copy brought may be overridden, each once; the rest are added.
      std::vector<bool> overridden(tree_.nodes[index].components.size(), false);
      for (const json& c : list)
        if (!AddComponent(c, index, overridden)) return false;
    }
    // Children given on a copy are added after those the template brought and are not merged with
    // them by name. If two siblings share a name, FindPath finds the template's.
    if (object.contains("children")) {
      const json& list = object["children"];
      if (!list.is_array()) return Fail(Where(index) + ": children: expected a list"), false;
      for (const json& child : list)
        if (!AddObject(child, static_cast<int>(index), path)) return false;
    }
    return true;
  }

  // The template named by `nameValue`, or null with `why` set ("template \"X\": ...").
  std::shared_ptr<const ObjectTemplate> CopiedTemplate(const json& nameValue, std::string& why) {
    if (!nameValue.is_string()) {
      why = "template: expected a template name";
      return nullptr;
    }
    const std::string name = nameValue.get<std::string>();
    if (NestingDepth() >= kMaxTemplateNesting) {
      why = "templates nested too deeply (a template that contains itself?)";
      return nullptr;
    }
    // Get may run the template loader, which parses the other file and comes back here for the
    // templates that file copies. The count is lowered on success and failure alike, so it
    // measures only loads still open.
    ++NestingDepth();
    std::string error;
    std::shared_ptr<const ObjectTemplate> other = assets_.Get<ObjectTemplate>(name, error);
    --NestingDepth();
    if (!other) {
      why = "template \"" + name + "\": " + error;
    } else if (other->nodes.empty()) {
      // AddObject and SpliceTemplate use the first node without asking, so an empty template has
      // to stop here.
      why = "template \"" + name + "\" has no objects";
      return nullptr;
    }
    return other;
  }

  // Copies another template's first root (with its subtree) in as this object.
  void SpliceTemplate(const ObjectTemplate& other, int parent, const std::string& path) {
    // The first root and its descendants (they follow it, before the next root).
    size_t end = 1;
    while (end < other.nodes.size() && other.nodes[end].parent >= 0) ++end;
    // Node numbers in the other template start at 0, here at the current size. With 5 nodes
    // already present, the template's root becomes node 5, and a child with parent 0 gets parent
    // 5. References inside the copied fields shift by the same amount.
    const int offset = static_cast<int>(tree_.nodes.size());
    for (size_t i = 0; i < end; ++i) {
      TemplateNode node = other.nodes[i];
      node.parent = i == 0 ? parent : node.parent + offset;
      for (TemplateComponent& c : node.components) ShiftNodeRefs(c.fields, offset);
      // A node's path follows its own parent's, so objects nested deeper than one level keep theirs.
      const int nodeParent = node.parent;
      tree_.nodes.push_back(std::move(node));
      paths_.push_back(i == 0 ? path : paths_[static_cast<size_t>(nodeParent)] + "/" + other.nodes[i].name);
      // Left empty on purpose: the copied fields were resolved and checked when their own file was
      // loaded. Only fields set in this file are entered and go through those passes.
      holders_.emplace_back();
    }
  }

  // Turns {"node": 1, "index": 0} into {"node": 6, "index": 0} for an offset of 5. Lists and other
  // objects are searched to any depth, since a field may hold references inside them.
  static void ShiftNodeRefs(json& value, int offset) {
    if (value.is_object() && value.contains("node")) {
      // A loaded template's references are checked, so they are small; anything else stays as it is.
      json& n = value["node"];
      if (n.is_number_integer() && n.get<int64_t>() >= 0 && n.get<int64_t>() <= std::numeric_limits<int32_t>::max())
        n = n.get<int64_t>() + offset;
      return;
    }
    if (value.is_structured())
      for (auto& item : value) ShiftNodeRefs(item, offset);
  }

  bool AddComponent(const json& c, size_t node, std::vector<bool>& overridden) {
    // The class is named by "type", or by "component" when the class has a field called "type".
    const char* key = c.is_object() && c.contains("component") ? "component" : "type";
    if (!c.is_object() || !c.contains(key) || !c[key].is_string())
      return Fail(Where(node) + ": a component needs \"type\" (or \"component\")"), false;
    const std::string typeName = c[key].get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return Fail(Where(node) + ": unknown component type \"" + typeName + "\""), false;
    // With the class key removed, everything left must be a field. {"component": "Gun", "type": 2}
    // is thus a Gun whose field "type" is 2.
    json fields = c;
    fields.erase(key);
    // CheckFields uses the result of FindField without testing it, and relies on this refusal of
    // unknown names.
    for (const auto& [field, value] : fields.items())
      if (!type->FindField(field)) return Fail(Where(node) + ": " + typeName + " has no field \"" + field + "\""), false;
    // On a copy of a template, a listed component overrides the fields of the first component of
    // its type that the template brought and the list has not overridden yet; two of one type on
    // one object are two components.
    auto& components = tree_.nodes[node].components;
    // `overridden` covers just the components the template brought, so those appended below are
    // never taken for overrides. If a copy brings two Guns and the list names three, the first two
    // change those in order and the third is added. On an object that is not a copy, the loop does
    // nothing.
    for (size_t k = 0; k < overridden.size(); ++k) {
      if (components[k].type != type || overridden[k]) continue;
      overridden[k] = true;
      for (const auto& [field, value] : fields.items()) {
        components[k].fields[field] = value;
        // Noted so that the replaced value is resolved and checked; the template's untouched
        // fields are not noted again.
        holders_[node].push_back({k, field});
      }
      return true;
    }
    // Must come before the push: the current size is the number the new component is about to get,
    // and the next line moves `fields` away.
    for (const auto& [field, value] : fields.items()) holders_[node].push_back({components.size(), field});
    components.push_back({type, std::move(fields)});
    return true;
  }

  std::optional<int> FindPath(size_t from, const std::string& path) const {
    // A path starting with "./" or "../" is followed from the object holding the reference.
    // Anything else is a full path from a root, so a plain "Gear" finds a root called Gear, not a
    // child.
    if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0 || path == "." || path == "..") {
      int at = static_cast<int>(from);
      std::stringstream parts(path);
      std::string part;
      // From "Plane/Gear", "../Wing" climbs to Plane and then looks for its child Wing. Climbing
      // above a root finds nothing.
      while (std::getline(parts, part, '/')) {
        if (part == "." || part.empty()) continue;
        if (part == "..") {
          if (at < 0 || tree_.nodes[static_cast<size_t>(at)].parent < 0) return std::nullopt;
          at = tree_.nodes[static_cast<size_t>(at)].parent;
          continue;
        }
        // The search can begin just after the parent because children always follow it in the
        // list, in copies too. Among siblings of one name the first wins.
        int found = -1;
        for (size_t i = static_cast<size_t>(at) + 1; i < tree_.nodes.size() && found < 0; ++i)
          if (tree_.nodes[i].parent == at && tree_.nodes[i].name == part) found = static_cast<int>(i);
        if (found < 0) return std::nullopt;
        at = found;
      }
      return at;
    }
    for (size_t i = 0; i < paths_.size(); ++i)
      if (paths_[i] == path) return static_cast<int>(i);
    return std::nullopt;
  }

  // Replaces {"ref": "../Wing"} by {"node": 3} if Wing is node 3. "index" is carried over and
  // other keys beside "ref" are dropped.
  bool ResolveRefs(json& value, size_t node, const std::string& where) {
    if (value.is_object() && value.contains("ref")) {
      if (!value["ref"].is_string()) return Fail(where + ": \"ref\" must be an object path"), false;
      const std::string path = value["ref"].get<std::string>();
      auto target = FindPath(node, path);
      if (!target) return Fail(where + ": no object \"" + path + "\" in this file"), false;
      json resolved{{"node", *target}};
      if (value.contains("index")) resolved["index"] = value["index"];
      value = std::move(resolved);
      return true;
    }
    if (value.is_structured())
      for (auto& item : value)
        if (!ResolveRefs(item, node, where)) return false;
    return true;
  }

  bool ResolveReferences() {
    for (size_t n = 0; n < tree_.nodes.size(); ++n)
      for (const auto& [k, field] : holders_[n]) {
        TemplateComponent& c = tree_.nodes[n].components[k];
        if (!ResolveRefs(c.fields[field], n, Where(n) + ": " + c.type->name + "." + field)) return false;
      }
    return true;
  }

  // Reads every field into a throw-away instance, so wrong value types are found now, with the
  // file and object named, rather than when the template is first used.
  bool CheckFields() {
    // One empty slot per node: no live objects exist yet, but the list has the size that the
    // resolved node numbers refer to.
    std::vector<GameObject*> nothing(tree_.nodes.size(), nullptr);
    FieldReadContext ctx;
    ctx.nodes = &nothing;
    ctx.assets = &assets_;
    ctx.liveReferences = false;  // files refer by path
    for (size_t n = 0; n < tree_.nodes.size(); ++n)
      for (const auto& [k, field] : holders_[n]) {
        const TemplateComponent& c = tree_.nodes[n].components[k];
        if (!c.type->create) return Fail(Where(n) + ": " + c.type->name + " cannot be placed in a file"), false;
        // A fresh instance for each field, and a cleared error, keep one field's reading from
        // affecting the next one's result or message.
        auto probe = c.type->create();
        ctx.error.clear();
        if (!c.type->FindField(field)->read(*probe, c.fields[field], ctx))
          return Fail(Where(n) + ": " + c.type->name + "." + field + ": " + ctx.error), false;
      }
    return true;
  }

  std::string source_;
  AssetLibrary& assets_;
  ObjectTemplate tree_;
  std::vector<std::string> paths_;
  std::vector<std::vector<std::pair<size_t, std::string>>> holders_;  // per node: (component, field) set here
  std::string error_;
};

}  // namespace

std::optional<ObjectTemplate> ParseTemplate(const json& description, const std::string& source, AssetLibrary& assets,
                                            std::string& error) {
  TemplateParser parser(source, assets);
  try {
    auto tree = parser.Parse(description);
    if (!tree) error = parser.error();
    return tree;
  } catch (const std::exception& e) {
    // Every check above is meant to leave nothing that throws; should one be missed, the file is
    // still refused and the program goes on.
    error = source + ": unexpected error while reading: " + e.what();
    return std::nullopt;
  }
}

// The file's path serves as the source in messages, while `name`, the asset name, is put on the
// finished tree. Whichever step fails has already filled `error`.
std::optional<ObjectTemplate> LoadTemplateFile(const std::filesystem::path& file, const std::string& name,
                                               AssetLibrary& assets, std::string& error) {
  auto text = ReadTextFile(file, error);
  if (!text) return std::nullopt;
  auto description = ParseJson(*text, file.string(), error);
  if (!description) return std::nullopt;
  auto tree = ParseTemplate(*description, file.string(), assets, error);
  if (tree) tree->name = name;
  return tree;
}

namespace {
// A mesh file: {"positions": [[x, y, z], ...], "indices": [a, b, c, ...], "color": [r, g, b]};
// without indices it is a list of points (a vehicle's circuit), with them a triangle mesh (an
// arrester wire) whose vertices all have `color` (default white).
std::shared_ptr<Mesh> ReadMeshFile(const std::filesystem::path& file, std::string& error) {
  auto text = ReadTextFile(file, error);
  if (!text) return nullptr;
  auto description = ParseJson(*text, file.string(), error);
  if (!description) return nullptr;
  const json& d = *description;
  auto fail = [&](const char* why) -> std::shared_ptr<Mesh> {
    error = file.string() + ": " + why;
    return nullptr;
  };
  if (!d.is_object() || !d.contains("positions") || !d["positions"].is_array() || d["positions"].empty())
    return fail("expected {\"positions\": [[x, y, z], ...]}");
  auto mesh = std::make_shared<Mesh>();
  // All positions are read before the indices, whose range check needs the final count: with 4
  // positions, 3 is accepted and 4 refused.
  for (const json& p : d["positions"]) {
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number())
      return fail("a position is three numbers");
    mesh->positions.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
  }
  if (d.contains("indices")) {
    if (!d["indices"].is_array() || d["indices"].size() % 3 != 0) return fail("indices come three to a triangle");
    for (const json& i : d["indices"]) {
      if (!i.is_number_unsigned() || i.get<uint64_t>() >= mesh->positions.size())
        return fail("an index is past the last position");
      mesh->indices.push_back(i.get<uint32_t>());
    }
    mesh->RecalculateNormals();
  }
  if (d.contains("color")) {
    const json& c = d["color"];
    if (!c.is_array() || c.size() != 3 || !c[0].is_number() || !c[1].is_number() || !c[2].is_number())
      return fail("a colour is three numbers");
    // One colour per position, fully opaque.
    mesh->colors.assign(mesh->positions.size(), {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1.0f});
  }
  mesh->CompleteAttributes();
  mesh->RecalculateBounds();
  return mesh;
}
}  // namespace

// The loaders run long after this function returns, so they hold their own copy of the root path.
// The template loader refers to `assets` itself, because a template fetches the templates it
// copies from the same library.
void InstallLoaders(AssetLibrary& assets, const std::filesystem::path& assetsRoot) {
  SoundBank::Install(assets);  // "Sounds/..." and "Music/..." are made, not read
  // "UI/..." sprites are drawn in code; other names are pictures, textures/NAME.png.
  ui::InstallGeneratedSprites(assets, [assetsRoot](const std::string& name, std::string& error)
                                          -> std::shared_ptr<ui::Sprite> {
    // The check has to precede the join: with std::filesystem, joining an absolute path discards
    // the root on its left.
    if (!IsSafeAssetName(name)) {
      error = "bad sprite name \"" + name + "\"";
      return nullptr;
    }
    const auto file = assetsRoot / "textures" / (name + ".png");
    if (!std::filesystem::is_regular_file(file)) {
      error = "no sprite \"" + name + "\": neither drawn in code nor a picture " + file.string();
      return nullptr;
    }
    return ui::LoadSpritePng(file.string(), error);
  });
  assets.SetLoader<ObjectTemplate>([&assets, assetsRoot](const std::string& name, std::string& error)
                                       -> std::shared_ptr<ObjectTemplate> {
    if (!IsSafeAssetName(name)) {
      error = "bad template name \"" + name + "\"";
      return nullptr;
    }
    auto tree = LoadTemplateFile(assetsRoot / "templates" / (name + ".json"), name, assets, error);
    return tree ? std::make_shared<ObjectTemplate>(std::move(*tree)) : nullptr;
  });
  assets.SetLoader<TextAsset>([assetsRoot](const std::string& name, std::string& error) -> std::shared_ptr<TextAsset> {
    if (!IsSafeAssetName(name)) {
      error = "bad text asset name \"" + name + "\"";
      return nullptr;
    }
    auto text = ReadTextFile(assetsRoot / "text" / (name + ".txt"), error);
    return text ? std::make_shared<TextAsset>(TextAsset{std::move(*text)}) : nullptr;
  });
  assets.SetLoader<Mesh>([assetsRoot](const std::string& name, std::string& error) -> std::shared_ptr<Mesh> {
    if (!IsSafeAssetName(name)) {
      error = "bad mesh name \"" + name + "\"";
      return nullptr;
    }
    return ReadMeshFile(assetsRoot / "meshes" / (name + ".json"), error);
  });
}

// Call InstallLoaders on the engine's library first, since a scene that copies a template fetches
// it while being parsed here. The first bad entry ends the work with false; scenes listed before
// it stay added.
bool RegisterScenes(Engine& engine, const std::filesystem::path& assetsRoot, std::string& error) {
  const auto indexFile = assetsRoot / "scenes" / "index.json";
  auto text = ReadTextFile(indexFile, error);
  if (!text) return false;
  auto list = ParseJson(*text, indexFile.string(), error);
  if (!list) return false;
  if (!list->is_array()) {
    error = indexFile.string() + ": expected a list of scene names";
    return false;
  }
  for (const json& entry : *list) {
    if (!entry.is_string() || !IsSafeAssetName(entry.get<std::string>())) {
      error = indexFile.string() + ": scene names must be plain names";
      return false;
    }
    const std::string name = entry.get<std::string>();
    const auto file = assetsRoot / "scenes" / (name + ".json");
    // Parsed now so a bad scene file is reported at start, not when the player reaches it.
    auto tree = LoadTemplateFile(file, name, engine.assets(), error);
    if (!tree) return false;
    // The scene's start function shares ownership of the parsed tree, so the scene can be started
    // again and again without reading its file.
    auto shared = std::make_shared<const ObjectTemplate>(std::move(*tree));
    engine.AddScene({name, [shared](Engine& e) {
                       std::string problem;
                       // The scene starts after registration has returned, so a failure here can
                       // only be logged.
                       if (!e.Instantiate(*shared, nullptr, &problem))
                         LogError("content", "scene {}: {}", shared->name, problem);
                     }});
  }
  return true;
}

// The first source that gives an answer wins: command line, environment, the folders above the
// executable, then "assets" in the working directory. The first two are taken as they are, without
// looking whether the folder exists.
std::filesystem::path FindAssetsRoot(const std::optional<std::string>& commandLine) {
  if (commandLine) return *commandLine;
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv("AILERON_ASSETS"); env && *env) return env;
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, the search is skipped.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // For /opt/game/build/app the search tries /opt/game/build, /opt/game and /opt, but not the root
  // folder. It looks for the scene index, the file RegisterScenes needs, so an unrelated folder
  // called assets does not end the search.
  if (!ec)
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      if (std::filesystem::exists(dir / "assets" / "scenes" / "index.json")) return dir / "assets";
  return "assets";
}

}  // namespace ail::content
