// The loop's contract with behaviours: hook order, activity, removal, scene loads and time scale.
#include <gtest/gtest.h>

#include "HookLog.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"

namespace ail::test {
namespace {

// The hook log is one static list shared by every test in the program, so it is cleared before
// each test. Each test gets its own engine.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { Log().clear(); }
  // The label is set only after AddComponent returns. Hooks that run inside AddComponent therefore
  // log "?", while under an inactive parent the first hooks come later and carry the real label.
  HookLog* Make(const std::string& label, Transform* parent = nullptr) {
    GameObject* o = engine.CreateObject(label, parent);
    auto* h = o->AddComponent<HookLog>();
    h->label = label;
    return h;
  }
  // Returns the entries and leaves the log empty, so each expectation sees only what happened
  // since the last Take.
  std::vector<std::string> Take() { return std::exchange(Log(), {}); }
  Engine engine;
};

TEST_F(Lifecycle, HooksRunInCreationOrderWithSceneStartBeforeTheFirstStep) {
  // AddComponent on an active object runs OnCreate at once; the label is set afterwards, so the
  // creation entries read "?".
  Make("a");
  Make("b");
  EXPECT_EQ(Take(), (std::vector<std::string>{"?.create", "?.enable", "?.create", "?.enable"}));
  engine.Step();
  // Every pending start runs before the first step of any behaviour, so a step can rely on its
  // neighbours having started.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.start", "b.start", "a.step", "b.step"}));
  engine.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.step", "b.step"}));
}

TEST_F(Lifecycle, InactiveObjectsGetNoHooksAndReactivationRunsEnable) {
  GameObject* parent = engine.CreateObject("parent");
  parent->SetActive(false);
  // The inactive parent is given at creation, so the child is already inactive in the hierarchy
  // when its component is added. That is what holds back OnCreate.
  HookLog* child = Make("child", &parent->transform());
  child->label = "child";
  EXPECT_TRUE(Take().empty()) << "a behaviour under an inactive parent is not even created";
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  // The child's own flag stays true. Only the parent's state makes it inactive, so switching the
  // parent on is enough to bring it to life.
  EXPECT_TRUE(child->gameObject().activeSelf());
  engine.Step();
  // A frame of zero length runs no step but would still call OnFrame, so this covers the frame
  // hook as well.
  engine.RunFrame(0.0f);
  EXPECT_TRUE(Take().empty());

  parent->SetActive(true);
  // Creation and enabling happen inside SetActive itself; the start waits for the next step.
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.create", "child.enable"}));
  engine.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.start", "child.step"}));

  parent->SetActive(false);
  engine.Step();
  parent->SetActive(true);
  engine.Step();
  // The step taken while the parent was off adds nothing, and the second activation brings neither
  // create nor start.
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.disable", "child.enable", "child.step"}))
      << "created and started once only";

  // Disabling the component alone runs OnDisable at once and stops its steps, though its object
  // stays active.
  child->SetEnabled(false);
  engine.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"child.disable"}));
}

TEST_F(Lifecycle, HandlesReadEmptyFromTheMomentOfRemoval) {
  HookLog* a = Make("a");
  GameObject* child = engine.CreateObject("child", &a->transform());
  Ref<GameObject> objectRef = &a->gameObject();
  Ref<HookLog> componentRef = a;
  Ref<GameObject> childRef = child;
  ASSERT_TRUE(objectRef && componentRef && childRef);
  // No loop is running, so the objects are gone by the time Destroy returns and the count is
  // already 0.
  engine.Destroy(&a->gameObject());
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_EQ(objectRef.get(), nullptr);
  EXPECT_EQ(engine.objectCount(), 0u);
  Take();

  // A new object may reuse the slot; old handles must not see it.
  GameObject* reused = engine.CreateObject("new");
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(Ref<GameObject>(reused));
}

TEST_F(Lifecycle, AHandleToAComponentRemovedOnItsOwnReadsEmptyOnceItIsGone) {
  struct Remover : Behaviour {
    Ref<HookLog> victim;
    Ref<HookLog> seenAfter;  // what the handle gives in the step after the removal
    void OnStep() override {
      // stepCount still reads 0 during the first step and goes up after the hooks, so the removal
      // happens once and later steps take the other branch.
      if (engine().time().stepCount == 0) gameObject().RemoveComponent(victim.get());
      else seenAfter = victim;
    }
  };
  HookLog* victim = Make("victim");
  // The remover is added after the victim and so steps after it. That is why the log shows
  // victim.step before the disable and removal.
  auto* remover = victim->gameObject().AddComponent<Remover>();
  remover->victim = victim;
  Ref<HookLog> held = victim;
  Take();
  engine.Step();  // removed during the step, freed at its end
  EXPECT_EQ(Take(), (std::vector<std::string>{"victim.start", "victim.step", "victim.disable", "victim.removed"}));
  EXPECT_FALSE(held) << "the object lives on; the component's own handle died";
  EXPECT_EQ(held.get(), nullptr);
  // The freed component's memory may be reused by the next one made.
  HookLog* next = Make("next");
  EXPECT_FALSE(held);
  EXPECT_TRUE(Ref<HookLog>(next));
  engine.Step();
  EXPECT_FALSE(remover->seenAfter);
}

TEST_F(Lifecycle, TheDebugGuiPassRunsInEveryFrameAndRemovalsInItWaitForTheFrameEnd) {
  struct GuiCounter : Behaviour {
    Ref<GameObject> victim;
    int passes = 0;
    void OnDebugGui(DebugGui& gui) override {
      ++passes;
      gui.AddLabel({10, 10}, name());
      // This destroys an object while the engine is still walking the behaviours for the GUI pass.
      // Later passes find the handle empty and do nothing.
      if (GameObject* v = victim.get()) engine().Destroy(v);
    }
  };
  auto* remover = engine.CreateObject("remover")->AddComponent<GuiCounter>();
  auto* victim = engine.CreateObject("victim")->AddComponent<GuiCounter>();
  auto* survivor = engine.CreateObject("survivor")->AddComponent<GuiCounter>();
  remover->victim = &victim->gameObject();
  engine.RunFrame(0.0f);  // no step in it: the pass belongs to the frame
  EXPECT_EQ(remover->passes, 1);
  EXPECT_EQ(survivor->passes, 1) << "the pass walks the list once, whatever is removed during it";
  EXPECT_EQ(engine.objectCount(), 2u) << "removed at the end of the frame";
  // The labels come from the remover and the survivor. The victim is still in memory during the
  // pass but is no longer called.
  ASSERT_EQ(engine.debugGui().labels().size(), 2u) << "the victim was removed before its turn";
  EXPECT_EQ(engine.debugGui().labels()[1].text, "survivor");
  engine.RunFrame(Time::kStep);
  EXPECT_EQ(survivor->passes, 2);
  EXPECT_EQ(engine.debugGui().labels().size(), 2u) << "each frame's labels replace the last";
}

TEST_F(Lifecycle, StepAndRunFrameFromInsideTheLoopAreRefusedAndReported) {
  struct Reentrant : Behaviour {
    void OnStep() override { engine().Step(); }
    void OnFrame() override { engine().RunFrame(1.0f); }
  };
  std::vector<std::string> broken;
  // The handler collects the messages so the refusals can be compared. It refers to the local
  // vector, so the previous handler has to be put back before the test returns.
  AssertHandler previous = SetAssertHandler([&](const AssertFailure& f) { broken.push_back(f.message); });
  engine.AddScene({"nested", [](Engine& e) { e.Step(); }});
  engine.CreateObject("reentrant")->AddComponent<Reentrant>();
  // A frame of exactly one step reaches both hooks: OnStep tries Step, then OnFrame tries
  // RunFrame. Both counters must still end at 1.
  engine.RunFrame(Time::kStep);
  EXPECT_EQ(engine.time().stepCount, 1u);
  EXPECT_EQ(engine.time().frameCount, 1u);
  // Called outside the loop, so the scene is built at once and its nested Step gives the third
  // message.
  engine.LoadScene("nested");
  EXPECT_EQ(engine.time().stepCount, 1u) << "a scene build is inside the loop too";
  SetAssertHandler(std::move(previous));
  EXPECT_EQ(broken, (std::vector<std::string>{"Step cannot run from inside the loop (a hook or a scene build)",
                                              "RunFrame cannot run from inside the loop (a hook or a scene build)",
                                              "Step cannot run from inside the loop (a hook or a scene build)"}));
}

TEST_F(Lifecycle, RemovalDuringAStepKeepsMemoryUntilTheStepEndsAndRunsHooksOnce) {
  struct Remover : Behaviour {
    Ref<GameObject> victim;
    bool sawPointerValid = false;
    void OnStep() override {
      GameObject* raw = victim.get();
      if (!raw) return;
      engine().Destroy(raw);
      // After Destroy the handle already reads empty, but the object behind the raw pointer is
      // freed only when the step ends, so its name can still be read.
      sawPointerValid = raw->name == "victim";  // raw pointer still usable inside the step
    }
  };
  HookLog* victim = Make("victim");
  auto* remover = engine.CreateObject("remover")->AddComponent<Remover>();
  remover->victim = &victim->gameObject();
  Take();
  engine.Step();
  EXPECT_TRUE(remover->sawPointerValid);
  // The hooks run once, although the removal is asked for in the middle of the step and finished
  // at its end.
  EXPECT_EQ(Take(), (std::vector<std::string>{"victim.start", "victim.step", "victim.disable", "victim.removed"}));
  EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(Lifecycle, DelayedRemovalHappensAfterWholeSteps) {
  struct Case {
    float seconds;
    uint64_t steps;
  };
  // Steps are 1/30 s, so 1.0 s is 30 steps and 20 s is 600. A delay shorter than a step, 0.01 s,
  // still waits for one whole step.
  for (Case c : {Case{1.0f, 30}, Case{0.5f, 15}, Case{20.0f, 600}, Case{0.01f, 1}}) {
    GameObject* o = engine.CreateObject("timed");
    Ref<GameObject> ref = o;
    engine.Destroy(o, c.seconds);
    // Stops one step short, so the check after it catches an early removal and the step after that
    // a late one. For the 0.01 s case the loop does not run at all.
    for (uint64_t i = 1; i < c.steps; ++i) engine.Step();
    EXPECT_TRUE(ref) << c.seconds << " s: still there after " << c.steps - 1 << " steps";
    engine.Step();
    EXPECT_FALSE(ref) << c.seconds << " s: gone after " << c.steps << " steps";
  }
}

TEST_F(Lifecycle, TimeScaleZeroStopsStepsAndFramesBoundTheSteps) {
  HookLog* a = Make("a");
  a->logSteps = false;
  // Half a step per frame, so every two frames make one step and 60 frames make 30.
  const float frame = 1.0f / 60.0f;
  for (int i = 0; i < 60; ++i) engine.RunFrame(frame);
  EXPECT_EQ(engine.time().stepCount, 30u);
  EXPECT_NEAR(engine.time().fixedTime, 1.0, 1e-9);

  engine.time().timeScale = 0.0f;
  for (int i = 0; i < 60; ++i) engine.RunFrame(frame);
  // Scaled by zero, the frames add nothing to the time waiting to be stepped, so no burst of steps
  // follows when the scale goes back to 1.
  EXPECT_EQ(engine.time().stepCount, 30u);
  EXPECT_EQ(engine.time().frameCount, 120u) << "frames go on while paused";

  engine.time().timeScale = 1.0f;
  for (int i = 0; i < 60; ++i) engine.RunFrame(frame);
  EXPECT_EQ(engine.time().stepCount, 60u);

  engine.RunFrame(10.0f);  // a stall: at most maxStepsPerFrame, the rest dropped
  EXPECT_EQ(engine.time().stepCount, 60u + static_cast<uint64_t>(engine.time().maxStepsPerFrame));
  // The stall asked for 300 steps. Had the unused part been kept, these two frames would run many
  // steps instead of the single one they are worth.
  engine.RunFrame(frame);
  engine.RunFrame(frame);
  EXPECT_EQ(engine.time().stepCount, 61u + static_cast<uint64_t>(engine.time().maxStepsPerFrame));
}

TEST_F(Lifecycle, PersistentObjectsOutliveASceneLoadWhichHappensAtTheEndOfTheFrame) {
  struct Loader : Behaviour {
    void OnStep() override {
      // A stepCount of 1 means the second step is running. The load is only noted here, since the
      // loader itself belongs to the scene being replaced.
      if (engine().time().stepCount == 1) engine().LoadScene("second");
    }
  };
  engine.AddScene({"first", [](Engine& e) {
                     e.CreateObject("plain");
                     e.CreateObject("loader")->AddComponent<Loader>();
                     GameObject* keep = e.CreateObject("bridge");
                     // Only the parent is marked; its child survives the load along with it.
                     keep->SetKeepOnLoad(true);
                     e.CreateObject("bridge child", &keep->transform());
                   }});
  engine.AddScene({"second", [](Engine& e) { e.CreateObject("fresh"); }});
  // Outside the loop a load takes effect before the call returns. The bad index and the unknown
  // name below return false and leave this scene in place, as the lookups after them show.
  ASSERT_TRUE(engine.LoadScene(0));
  EXPECT_FALSE(engine.LoadScene(7));
  EXPECT_FALSE(engine.LoadScene("nowhere"));
  Ref<GameObject> plain = engine.Find("plain");
  Ref<GameObject> bridge = engine.Find("bridge");
  ASSERT_TRUE(plain && bridge);

  engine.RunFrame(3.0f / 30.0f);  // the load is asked for in step 2 of 3
  EXPECT_EQ(engine.time().stepCount, 2u) << "the frame stops stepping once a load is pending";
  EXPECT_EQ(engine.activeSceneName(), "second");
  EXPECT_FALSE(plain);
  EXPECT_TRUE(bridge);
  EXPECT_NE(engine.Find("bridge child"), nullptr);
  EXPECT_NE(engine.Find("fresh"), nullptr);
  EXPECT_EQ(engine.Find("loader"), nullptr);
}

TEST_F(Lifecycle, EachSceneLoadReseedsTheRandomSource) {
  std::vector<float> draws;
  engine.AddScene({"s", [&](Engine& e) { draws.push_back(e.random().Value()); }});
  engine.LoadScene(0);
  // An extra draw moves the generator on between the loads. The two builds can then get the same
  // first value only if the seed is set again before the scene is built.
  engine.random().Value();
  engine.LoadScene(0);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
}  // namespace ail::test
