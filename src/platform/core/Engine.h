#pragma once
// The engine: owns the scene objects, runs the loop, loads scenes.
//
// Order of one frame (RunFrame):
//   1. frame time × time scale is added to the step accumulator; it yields whole steps of
//      Time::kStep, at most Time::maxStepsPerFrame (the excess is dropped); time scale 0 runs none;
//   2. each step: pending OnSceneStart hooks, behaviours' OnStep in creation order, then every
//      system's OnStep in the order added (the physics world steps and reports contacts and
//      triggers), then delayed removals that fall due, then removal of marked objects;
//   3. systems' OnFrameBegin (interpolating bodies show their display pose), pending OnSceneStart
//      hooks, behaviours' OnFrame in creation order, behaviours' OnDebugGui (the frame's debug
//      labels, debugGui()), systems' OnFrame (camera, audio listener, renderer), systems' OnFrameEnd
//      (bodies are back at their physics pose), removal of marked objects;
//   4. a scene load requested during the frame happens here.
// Neither RunFrame nor Step may be called from inside the loop (a hook, a scene build): the call
// is refused and reported (Assert.h).
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Behaviour.h"
#include "platform/core/DebugGui.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"

namespace ail {

struct ObjectTemplate;

class Engine;

// A service stepped by the loop (physics world, audio, renderer). Game code finds it with
// engine.system<T>().
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnStep(Engine& engine) {}        // after the behaviours' step hooks
  virtual void OnFrameBegin(Engine& engine) {}  // after the frame's steps, before any frame hook
  virtual void OnFrame(Engine& engine) {}       // after the behaviours' frame hooks
  virtual void OnFrameEnd(Engine& engine) {}    // after every system's OnFrame
  virtual void OnSceneUnloaded(Engine& engine) {}
};

struct SceneInfo {
  std::string name;
  std::function<void(Engine&)> build;  // creates the scene's objects
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- objects ----
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Creates the template's tree; roots are placed at (position, rotation) composed with their own
  // pose. Returns the first root, or null with `error` set when a field cannot be read.
  GameObject* Instantiate(const ObjectTemplate& tree, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr, std::string* error = nullptr);
  GameObject* Instantiate(const ObjectTemplate& tree, Transform* parent = nullptr, std::string* error = nullptr);
  // Copies a live object and its children; references inside the copy point to the copies.
  GameObject* Instantiate(GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  // Captures a live tree as a template (what copying uses).
  ObjectTemplate Capture(GameObject& root) const;

  // Marks the object and its children for removal now (delay 0) or after `delaySeconds` of game
  // time, counted in whole physics steps.
  void Destroy(GameObject* object, float delaySeconds = 0.0f);
  void Destroy(Component* component);
  // New ids for the object and its children, as if removed and made again, all else unchanged:
  // every handle to them, and any delayed removal, reads empty from now on. Pools use it when a
  // spent copy leaves the scene to be used again, so that nobody still holding it can reach it.
  void Renew(GameObject& object);

  GameObject* Find(std::string_view name) const;  // first active root-or-child with this name
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType() const {
    for (auto& o : objects_)
      if (!o->removed() && o->activeInHierarchy())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const {
    for (auto& o : objects_)
      if (!o->removed() && o->activeInHierarchy()) o->GetComponents(out);
  }
  size_t objectCount() const { return objects_.size(); }

  // ---- scenes ----
  int AddScene(SceneInfo scene);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  int SceneIndex(std::string_view name) const;  // -1 when unknown
  // Requests a fresh load at the end of the current frame (at once when called outside the loop).
  // Returns false for an unknown scene.
  bool LoadScene(int index);
  bool LoadScene(std::string_view name);
  // The same request; loads never block, so "without waiting" is the same as loading.
  bool LoadSceneAsync(std::string_view name) { return LoadScene(name); }
  int activeSceneIndex() const { return activeScene_; }
  bool sceneLoadPending() const { return pendingScene_ >= 0; }  // at this frame's end
  const std::string& activeSceneName() const;

  // ---- loop ----
  void RunFrame(float realDeltaSeconds);
  void Step();  // exactly one physics step (tests and the headless runner use it directly)
  // The labels behaviours added in the last frame's OnDebugGui pass.
  const DebugGui& debugGui() const { return debugGui_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // The scene's random source, re-seeded from sceneSeed() at each scene load.
  Random& random() { return random_; }
  void SetSceneSeed(uint64_t seed) { sceneSeed_ = seed; }
  uint64_t sceneSeed() const { return sceneSeed_; }

  // ---- services ----
  AssetLibrary& assets() { return assets_; }
  // May be called from a system's hook (a pool made on first use in a contact report); the new
  // system joins the loop at once.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // Behaviours in creation order (removed ones are skipped by the loop).
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

 private:
  friend class GameObject;
  friend class Behaviour;
  // Borrows two empty lists for one activity refresh or removal; nested ones get their own.
  class ActivityScratch {
   public:
    explicit ActivityScratch(Engine& engine);
    ~ActivityScratch();
    std::vector<GameObject*>& changed() { return *lists_[0]; }
    std::vector<GameObject*>& stack() { return *lists_[1]; }

   private:
    Engine& engine_;
    std::vector<GameObject*>* lists_[2];
  };
  void Register(GameObject* object);
  void RegisterBehaviour(Behaviour* behaviour);
  void RunStep();
  void StartPending();
  void ProcessDelayedRemovals();
  void FlushRemovals();
  void MarkRemoved(GameObject& object);
  void UnloadScene();
  void DoLoadScene(int index);
  bool insideLoop() const { return loopDepth_ > 0; }

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pendingStart_;
  struct DelayedRemoval {
    Ref<GameObject> object;
    uint64_t step;
  };
  std::vector<DelayedRemoval> delayed_;
  bool removalsPending_ = false;
  std::vector<SceneInfo> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  int loopDepth_ = 0;
  int instantiateDepth_ = 0;
  double stepAccumulator_ = 0.0;
  Time time_;
  uint64_t sceneSeed_ = 20261222;
  Random random_;
  AssetLibrary assets_;
  DebugGui debugGui_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::unique_ptr<std::vector<GameObject*>>> activityLists_;  // stable addresses
  size_t activityListsInUse_ = 0;
};

}  // namespace ail
