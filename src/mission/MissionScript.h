#pragma once
// The mission's director as the hub sees it. The director (start-up, objectives, spawning, the
// outcome, survival waves) sits above the actors it creates and judges; the hub, which the actors
// call, sits below them and reaches the director only through this view. The scene sets the
// hub's `director` to the behaviour that implements it.
namespace ail {

class MissionScript {
 public:
  // Enters objective `index` (the caller has set `obj_index`).
  virtual void ObjInit(int index) = 0;

 protected:
  ~MissionScript() = default;
};

}  // namespace ail
