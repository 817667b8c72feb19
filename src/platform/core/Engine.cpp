/*
 * Owns the scene objects and drives them through fixed steps, rendered frames and scene loads.
 * Objects come from CreateObject or from templates, and activating them fills behaviours_ and
 * pendingStart_, which RunStep and RunFrame walk. Removal has two stages: MarkRemoved flags,
 * disables and drops handles, and FlushRemovals later runs the last hooks and frees the memory.
 * loopDepth_ ties these together: while it is above zero, Destroy and LoadScene only record their
 * work, so pointers held by a running hook stay valid until the step or frame ends.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Assert.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"

namespace ail {

Engine::Engine() : random_(sceneSeed_) {}

// Marking the roots is enough, since MarkRemoved walks down to their children.
Engine::~Engine() {
  // Remove everything, persistent objects too, while the systems still exist.
  for (auto& o : objects_)
    if (!o->transform().parent()) MarkRemoved(*o);
  FlushRemovals();
  systems_.clear();
}

// Borrows two lists from a pool that grows on demand. Hooks can start another walk in the middle
// of one, and the nested walk then gets lists of its own. The lists sit behind unique_ptr so that
// growing the pool does not move those in use.
Engine::ActivityScratch::ActivityScratch(Engine& engine) : engine_(engine) {
  for (auto*& list : lists_) {
    if (engine_.activityListsInUse_ == engine_.activityLists_.size())
      engine_.activityLists_.push_back(std::make_unique<std::vector<GameObject*>>());
    list = engine_.activityLists_[engine_.activityListsInUse_++].get();
    list->clear();
  }
}

// Gives lists back by count alone, so scratches must end in the reverse order of their creation,
// as local variables do.
Engine::ActivityScratch::~ActivityScratch() { engine_.activityListsInUse_ -= 2; }

// ---- objects --------------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* object = objects_.back().get();
  if (parent) object->transform().SetParent(parent, false);
  // While a template is being built, activation is left to Instantiate; otherwise OnCreate could
  // run before the fields are read.
  if (instantiateDepth_ == 0) Register(object);
  return object;
}

void Engine::Register(GameObject* object) {
  object->registered_ = true;
  object->RefreshActive();
}

// Appended on attachment, so step and frame hooks run in that order.
void Engine::RegisterBehaviour(Behaviour* behaviour) { behaviours_.push_back(behaviour); }

GameObject* Engine::Instantiate(const ObjectTemplate& tree, Transform* parent, std::string* error) {
  return Instantiate(tree, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent, error);
}

// Works in three passes: create the objects and components, read the fields, then activate from
// the roots. A problem in the first two passes skips the rest, removes what was built and returns
// null.
GameObject* Engine::Instantiate(const ObjectTemplate& tree, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent, std::string* error) {
  if (tree.nodes.empty()) {
    if (error) *error = tree.name + ": the template has no objects";
    return nullptr;
  }
  ++instantiateDepth_;
  std::vector<GameObject*> nodes;
  nodes.reserve(tree.nodes.size());
  std::string problem;
  for (size_t i = 0; i < tree.nodes.size() && problem.empty(); ++i) {
    const TemplateNode& node = tree.nodes[i];
    // The parent is looked up in nodes, which holds only earlier entries: node 2 may name 0 or 1
    // as its parent, but not itself or 3. A negative parent marks a root.
    if (node.parent >= static_cast<int>(i)) {
      problem = node.source + ": a parent must come before its children";
      break;
    }
    Transform* nodeParent = node.parent >= 0 ? &nodes[static_cast<size_t>(node.parent)]->transform() : parent;
    GameObject* object = CreateObject(node.name, nodeParent);
    nodes.push_back(object);
    object->tag = node.tag;
    object->SetLayer(node.layer);
    // Written straight to the field, as is the pose below, so that no hook fires on a half-built
    // tree.
    object->activeSelf_ = node.active;
    Transform& t = object->transform();
    if (node.parent < 0) {
      // Roots: the given pose composed with the node's own, in the parent's space when there is one.
      t.localPosition_ = position + rotation * node.position;
      t.localRotation_ = glm::normalize(rotation * node.rotation);
      // The pose composed above is in world space, so under a parent it must be converted to local
      // values. Scale is not converted: the node's own is used as it is.
      if (parent) {
        t.localPosition_ = parent->InverseTransformPoint(t.localPosition_);
        t.localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * t.localRotation_);
      }
    } else {
      t.localPosition_ = node.position;
      t.localRotation_ = node.rotation;
    }
    t.localScale_ = node.scale;
    for (const TemplateComponent& tc : node.components) {
      if (!tc.type || !tc.type->create) {
        problem = node.source + ": component " + (tc.type ? tc.type->name : std::string("?")) + " cannot be created";
        break;
      }
      object->Attach(tc.type->create());
    }
  }
  // Fields are read once every object exists, so references may point anywhere in the tree.
  FieldReadContext ctx;
  ctx.nodes = &nodes;
  ctx.assets = &assets_;
  for (size_t i = 0; i < nodes.size() && problem.empty(); ++i) {
    const TemplateNode& node = tree.nodes[i];
    // Component k of the object is paired with component k of the node, so both lists must keep
    // the same order.
    const auto& components = nodes[i]->components();
    for (size_t k = 0; k < node.components.size() && problem.empty(); ++k) {
      const TemplateComponent& tc = node.components[k];
      // An unknown field name fails the whole template instead of being ignored, so a misspelt
      // name in content is reported. The break leaves only this loop; the checks on problem stop
      // the outer ones.
      for (const auto& [fieldName, value] : tc.fields.items())
        if (!tc.type->FindField(fieldName)) {
          problem = node.source + ": " + tc.type->name + " has no field \"" + fieldName + "\"";
          break;
        }
      std::string failed;
      if (problem.empty() && !tc.type->ReadFields(*components[k], tc.fields, ctx, failed))
        problem = node.source + ": " + tc.type->name + "." + failed + ": " + ctx.error;
    }
  }
  --instantiateDepth_;
  if (!problem.empty()) {
    if (error) *error = tree.name.empty() ? problem : tree.name + ": " + problem;
    // nodes may be shorter than tree.nodes after an early failure, but its indices still match.
    // Inside the loop the memory stays until the next flush.
    for (size_t i = 0; i < nodes.size(); ++i)
      if (tree.nodes[i].parent < 0) MarkRemoved(*nodes[i]);
    if (!insideLoop()) FlushRemovals();
    return nullptr;
  }
  if (instantiateDepth_ == 0) {
    // The whole tree is registered before the first activation, so hooks run by one node do not
    // meet an unregistered sibling.
    for (GameObject* object : nodes) object->registered_ = true;
    for (size_t i = 0; i < nodes.size(); ++i)
      if (tree.nodes[i].parent < 0) nodes[i]->RefreshActive();
  }
  return nodes.front();
}

// Flattens the tree depth first, so parents come before children, as Instantiate demands. A root
// with children A and B, where A has a child C, gives the order root, A, C, B with parents -1, 0,
// 1, 0. Removed children are left out.
ObjectTemplate Engine::Capture(GameObject& root) const {
  ObjectTemplate tree;
  tree.name = root.name;
  std::vector<GameObject*> order;
  std::unordered_map<const GameObject*, int> nodeOf;
  std::vector<std::pair<GameObject*, int>> stack{{&root, -1}};
  while (!stack.empty()) {
    auto [object, parentNode] = stack.back();
    stack.pop_back();
    const int index = static_cast<int>(order.size());
    nodeOf[object] = index;
    order.push_back(object);
    TemplateNode node;
    node.name = object->name;
    node.tag = object->tag;
    node.layer = object->layer();
    node.active = object->activeSelf();
    node.parent = parentNode;
    const Transform& t = object->transform();
    node.position = t.localPosition();
    node.rotation = t.localRotation();
    node.scale = t.localScale();
    node.source = "copy of " + root.name;
    tree.nodes.push_back(std::move(node));
    const auto& children = t.children();
    // Pushed in reverse because the stack hands back the last entry first; siblings thus keep
    // their order.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (!(*it)->gameObject().removed()) stack.push_back({&(*it)->gameObject(), index});
  }
  // Fields are written in a second pass, once nodeOf is complete, so a field may refer to an
  // object that comes later in the order.
  FieldWriteContext ctx;
  ctx.nodeOf = &nodeOf;
  ctx.assets = const_cast<AssetLibrary*>(&assets_);
  for (size_t i = 0; i < order.size(); ++i) {
    for (auto& c : order[i]->components()) {
      const ComponentType* type = c->componentType();
      if (!type || c->removed()) continue;  // unregistered components are not copied
      TemplateComponent tc;
      tc.type = type;
      type->ForEachField([&](const FieldInfo& f) { tc.fields[f.name] = f.write(*c, ctx); });
      tree.nodes[i].components.push_back(std::move(tc));
    }
  }
  return tree;
}

GameObject* Engine::Instantiate(GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
  ObjectTemplate tree = Capture(original);
  // The root's own position and rotation are dropped, so the copy lands exactly on the given pose;
  // its scale is kept.
  tree.nodes.front().position = glm::vec3(0.0f);
  tree.nodes.front().rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  std::string error;
  return Instantiate(tree, position, rotation, parent, &error);
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->removed()) return;
  if (delaySeconds > 0.0f) {
    // Whole steps, so a removal "after 20 s" happens after exactly 600 steps.
    const auto steps = static_cast<uint64_t>(std::ceil(delaySeconds / Time::kStep - 1e-4));
    // Stored as a handle, so an object removed earlier by other means reads as null when its time
    // comes.
    delayed_.push_back({object->ref(), time_.stepCount + steps});
    return;
  }
  MarkRemoved(*object);
  // Outside the loop the object is freed before this returns, and the caller's pointer must not be
  // used again.
  if (!insideLoop()) FlushRemovals();
}

void Engine::Destroy(Component* component) {
  if (!component || component->removed()) return;
  // Set first, so that Refresh sees the component as removed and sends OnDisable, and a second
  // Destroy from that hook returns at once.
  component->removed_ = true;
  if (component->gameObject().activeInHierarchy()) component->OnActiveChanged(false);
  // After OnDisable, which may still use handles to itself; its memory goes at the end of the step.
  ObjectTable::RemoveComponent(component->id_);
  removalsPending_ = true;
  if (!insideLoop()) FlushRemovals();
}

// Gives the object and its descendants new ids, so handles taken before no longer reach them. The
// objects, their components and the component ids stay as they are.
void Engine::Renew(GameObject& object) {
  if (object.removed_) return;
  ActivityScratch scratch(*this);
  std::vector<GameObject*>& stack = scratch.stack();
  stack.push_back(&object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    ObjectTable::Remove(o->id_);
    o->id_ = ObjectTable::Add(o);
    for (Transform* child : o->transform_.children()) stack.push_back(&child->gameObject());
  }
}

// Flags the whole subtree without freeing it; callers must see that FlushRemovals follows. An
// object whose parent is already removed stays linked to it, so that the walks from the parent
// still reach it.
void Engine::MarkRemoved(GameObject& object) {
  if (object.removed_) return;
  // Detach from a live parent now, so searches from the parent no longer find it; the object keeps
  // its parent pointer until it is freed so its pose still reads right for the rest of the step.
  if (Transform* p = object.transform_.parent_; p && !p->gameObject().removed_) {
    auto& siblings = p->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform_), siblings.end());
  }
  ActivityScratch scratch(*this);  // no allocation per removal once warm
  std::vector<GameObject*>& stack = scratch.stack();
  stack.push_back(&object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // The whole subtree is flagged before a hook runs, so a Destroy from OnDisable on part of it
    // does nothing.
    o->removed_ = true;
    for (Transform* child : o->transform_.children()) stack.push_back(&child->gameObject());
  }
  // Disable before the ids go, so OnDisable can still use its handles to itself.
  object.RefreshActive();
  // The first walk left the list empty, so it serves again here; removals nested in OnDisable
  // borrowed other lists.
  stack.push_back(&object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    ObjectTable::Remove(o->id_);
    for (Transform* child : o->transform_.children()) stack.push_back(&child->gameObject());
  }
  removalsPending_ = true;
}

void Engine::ProcessDelayedRemovals() {
  if (delayed_.empty()) return;
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].step <= time_.stepCount) {
      if (GameObject* o = delayed_[i].object.get()) MarkRemoved(*o);
      // The last entry fills the gap and i stays put, so the moved entry is tested next. The order
      // of the list does not matter.
      delayed_[i] = delayed_.back();
      delayed_.pop_back();
    } else {
      ++i;
    }
  }
}

void Engine::FlushRemovals() {
  if (!removalsPending_) return;
  // Cleared before the hooks, so a removal made by one of them shows up again and brings another
  // round at the end.
  removalsPending_ = false;
  // First every removal hook, while all the memory is still there; then free.
  for (size_t i = 0; i < objects_.size(); ++i) {
    // Walked by index, since OnRemoved may create objects and move the list's storage; the objects
    // themselves stay in place.
    GameObject& o = *objects_[i];
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component* c = o.components_[k].get();
      if (!o.removed_ && !c->removed_) continue;
      // A behaviour whose OnCreate never ran, because its object was never active, gets no
      // OnRemoved either.
      if (auto* b = dynamic_cast<Behaviour*>(c); b && b->created_) {
        b->created_ = false;  // OnRemoved once
        b->OnRemoved();
      }
    }
  }
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (o->removed_ || c->removed_) c->OnDetached();
  // Both lists hold raw pointers, so removed behaviours must leave them before their memory is
  // freed below.
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                   [](Behaviour* b) { return b->removed(); }),
                    behaviours_.end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Behaviour* b) { return b->removed(); }),
                      pendingStart_.end());
  for (auto& o : objects_)
    if (!o->removed_)
      o->components_.erase(std::remove_if(o->components_.begin(), o->components_.end(),
                                          [](const std::unique_ptr<Component>& c) { return c->removed_; }),
                           o->components_.end());
  // Children of freed objects are freed in the same pass; unlink them from surviving parents first.
  for (auto& o : objects_)
    if (o->removed_) {
      o->transform_.parent_ = nullptr;
      o->transform_.children_.clear();
    }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<GameObject>& o) { return o->removed_; }),
                 objects_.end());
  // A removal hook may have removed more.
  if (removalsPending_) FlushRemovals();
}

// Returns the first match in creation order; inactive objects are not found.
GameObject* Engine::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->removed_ && o->activeInHierarchy_ && o->name == name) return o.get();
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->removed_ && o->activeInHierarchy_ && o->tag == tag) return o.get();
  return nullptr;
}

// Adds to out without clearing it, so results of several calls can be gathered.
void Engine::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (auto& o : objects_)
    if (!o->removed_ && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
}

// ---- scenes ---------------------------------------------------------------------------------------

int Engine::AddScene(SceneInfo scene) {
  scenes_.push_back(std::move(scene));
  return static_cast<int>(scenes_.size()) - 1;
}

int Engine::SceneIndex(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Engine::activeSceneName() const {
  static const std::string none;
  return activeScene_ >= 0 ? scenes_[static_cast<size_t>(activeScene_)].name : none;
}

bool Engine::LoadScene(int index) {
  // An unknown name arrives here as -1 and is refused. Inside the loop only the latest accepted
  // request is kept, and true means accepted, not yet loaded.
  if (index < 0 || index >= sceneCount()) return false;
  if (insideLoop()) pendingScene_ = index;
  else DoLoadScene(index);
  return true;
}

bool Engine::LoadScene(std::string_view name) { return LoadScene(SceneIndex(name)); }

// Only a root's keepOnLoad_ counts: its children survive with it, while a flagged child of an
// ordinary root goes. Delayed removals of surviving objects stay in force.
void Engine::UnloadScene() {
  for (auto& o : objects_)
    if (!o->transform().parent() && !o->keepOnLoad_) MarkRemoved(*o);
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const DelayedRemoval& d) { return !d.object; }),
                 delayed_.end());
  FlushRemovals();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloaded(*this);
}

void Engine::DoLoadScene(int index) {
  pendingScene_ = -1;
  UnloadScene();
  activeScene_ = index;
  // Reseeded so that each load starts from the same random sequence. Clearing the accumulator
  // keeps time left from the old scene from causing a step in the new one.
  random_.Seed(sceneSeed_);
  stepAccumulator_ = 0.0;
  ++loopDepth_;  // removals and nested loads made while building are deferred like in any hook
  scenes_[static_cast<size_t>(index)].build(*this);
  --loopDepth_;
  FlushRemovals();
}

// ---- loop -----------------------------------------------------------------------------------------

void Engine::StartPending() {
  // OnSceneStart may create objects whose behaviours join the queue; they start in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    b->startQueued_ = false;
    if (b->removed() || !b->live_ || b->started_) continue;  // queued again when next enabled
    // Set before the hook, so disabling and enabling again inside it does not queue a second
    // start.
    b->started_ = true;
    b->OnSceneStart();
  }
  pendingStart_.clear();
}

void Engine::Step() {
  if (!AIL_CHECK(!insideLoop(), "Step cannot run from inside the loop (a hook or a scene build)")) return;
  RunStep();
  // Loaded only after RunStep has lowered loopDepth_ again, when no hook of the step is still
  // running.
  if (pendingScene_ >= 0) DoLoadScene(pendingScene_);
}

void Engine::RunStep() {
  ++loopDepth_;
  // Hooks read the step length from deltaTime during a step; the frame's value is put back at the
  // end.
  const float frameDelta = time_.deltaTime;
  time_.deltaTime = Time::kStep;
  time_.inStep = true;
  StartPending();
  // Behaviours created during the step start on the next one.
  const size_t count = behaviours_.size();
  // The list can grow during the hooks but shrinks only in FlushRemovals below, so the first count
  // positions stay valid.
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->live_ && b->started_ && !b->removed()) b->OnStep();
  }
  time_.inStep = false;
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnStep(*this);  // by index: see AddSystem
  ++time_.stepCount;
  // Computed from the count instead of summed, so rounding errors do not build up: 1800 steps give
  // 60 s.
  time_.fixedTime = static_cast<double>(time_.stepCount) / Time::kStepsPerSecond;
  ProcessDelayedRemovals();
  FlushRemovals();
  time_.deltaTime = frameDelta;
  --loopDepth_;
}

void Engine::RunFrame(float realDeltaSeconds) {
  if (!AIL_CHECK(!insideLoop(), "RunFrame cannot run from inside the loop (a hook or a scene build)")) return;
  ++loopDepth_;
  realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
  time_.unscaledDeltaTime = realDeltaSeconds;
  time_.realtimeSinceStartup += realDeltaSeconds;
  // A timeScale of 0 pauses the game: no time is added for steps, while OnFrame still runs with a
  // deltaTime of 0.
  const float scaled = realDeltaSeconds * std::max(0.0f, time_.timeScale);
  stepAccumulator_ += scaled;
  // With steps of 1/30 s, a first frame of 0.05 s holds 1.5 steps: one runs, about 0.0167 s
  // remains and stepFraction becomes about 0.5. A second such frame then runs two. The tiny
  // addition stops rounding from losing a step that is just complete.
  int steps = static_cast<int>(std::floor(stepAccumulator_ / Time::kStep + 1e-9));
  if (steps > time_.maxStepsPerFrame) {
    steps = time_.maxStepsPerFrame;
    stepAccumulator_ = 0.0;  // a long stall is dropped, not caught up
  } else {
    stepAccumulator_ = std::max(0.0, stepAccumulator_ - steps * static_cast<double>(Time::kStep));
  }
  // Once a step asks for another scene, the remaining steps are skipped; the load at the end
  // clears the accumulator anyway.
  for (int i = 0; i < steps && pendingScene_ < 0; ++i) RunStep();

  time_.deltaTime = scaled;
  time_.time += scaled;
  time_.stepFraction = static_cast<float>(std::clamp(stepAccumulator_ / Time::kStep, 0.0, 1.0));
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameBegin(*this);
  StartPending();
  // Counted after StartPending, so behaviours created by OnSceneStart are included; those created
  // in OnFrame wait for the next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->live_ && b->started_ && !b->removed()) b->OnFrame();
  }
  // The debug labels of this frame, for the systems that draw it.
  debugGui_.Clear();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->live_ && b->started_ && !b->removed()) b->OnDebugGui(debugGui_);
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrame(*this);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameEnd(*this);
  // Objects destroyed in frame hooks or by systems are freed only here, after the last use of the
  // behaviour list.
  FlushRemovals();
  ++time_.frameCount;
  --loopDepth_;
  if (pendingScene_ >= 0) DoLoadScene(pendingScene_);
}

}  // namespace ail
