#pragma once
// An object tree that can be instantiated: what a content file describes, and what capturing a live
// object produces when it is copied.
//
// Nodes are stored flat; a node's parent is an earlier node (or -1 for a root). Component fields are
// JSON values in the form the field codecs read (Fields.h); references to objects of the same tree
// are {"node": N} (optionally "index": k for the k-th component of the referenced type), so the
// copies refer to each other, not to the original.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ail {

struct ComponentType;

struct TemplateComponent {
  const ComponentType* type = nullptr;
  nlohmann::json fields = nlohmann::json::object();
};

struct TemplateNode {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  int parent = -1;
  glm::vec3 position{0.0f};  // local
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  std::vector<TemplateComponent> components;
  std::string source;  // where it was described, for error messages ("file.json: Root/Wing")
};

struct ObjectTemplate {
  std::string name;
  std::vector<TemplateNode> nodes;
};

}  // namespace ail
