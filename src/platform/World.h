#pragma once
// The engine: the scene tree, persistent objects, time, timers, routines, tweens, taps, drawing and
// scene loading. One World is current at a time; game code reaches it through World::current().
//
// One frame (step):
//   1. time advances (scaled by timeScale)        5. routines resume whose waits are over
//   2. physics steps: fixedUpdate per 0.02 s        6. tweens advance
//   3. start for components not yet started         7. destroyed nodes are freed (onDisable, onDestroy)
//   4. queued taps are delivered, then update       8. a pending scene load replaces the scene
//      for every active component
// Changes during a walk are queued: nodes created in a frame are started and updated from the next.
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Tween.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioOutput;

using SceneBuilder = std::function<void(World&)>;
using TemplateBuilder = std::function<void(Node& root)>;

/// A scene loading in the background: progress rises to 0.9 and waits there until activation is allowed.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    long long startFrame = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool hasCurrent();

    // --- time -------------------------------------------------------------------------------------
    const Time& time() const { return time_; }
    int targetFrameRate = 60; ///< what the window loop aims for
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    long long frameCount() const { return frame_; }
    /// Runs one frame of dt real seconds.
    void step(float dt);
    void quit(); ///< calls onApplicationQuit everywhere
    /// The player asked to leave the game (the window then closes after this frame).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- nodes ------------------------------------------------------------------------------------
    /// A new shown node under parent, or a root of the loaded scene when parent is null.
    Node* createNode(const std::string& name, Node* parent = nullptr);
    /// Keeps a root node (and its subtree) across scene loads.
    void dontDestroyOnLoad(Node* node);
    void destroy(Node* node);
    void destroy(Component* c);
    std::vector<Node*> roots() const; ///< persistent roots, then scene roots
    /// "A/B/C" from any root; first match in tree order, shown or not.
    Node* find(std::string_view path) const;
    Node* findByName(const std::string& name, bool shownOnly = true) const;
    Node* findWithTag(const std::string& tag) const;
    std::vector<Node*> findAllWithTag(const std::string& tag) const;
    template <class T>
    T* findObjectOfType() const {
        for (Node* r : roots())
            if (auto* t = r->getComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (Node* r : roots()) r->getComponentsInChildren<T>(out, false);
        return out;
    }

    // --- scenes and templates ---------------------------------------------------------------------
    void registerScene(const std::string& name, SceneBuilder builder);
    void registerTemplate(const std::string& path, TemplateBuilder builder);
    bool hasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    bool hasTemplate(const std::string& path) const { return templates_.count(path) != 0; }
    std::vector<std::string> templatePaths() const;
    const std::string& sceneName() const { return sceneName_; }
    /// Replaces the scene: at once outside a frame, at the end of the frame inside one.
    void loadScene(const std::string& name);
    /// Starts a background load; the returned record stays valid until the load is done.
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    /// A copy of the template at path under parent, named after the last part of the path.
    Node* instantiate(const std::string& path, Node* parent = nullptr, Vec3 localPosition = {});
    /// Builds a scene or a template without waking anything: for checks of what the layouts use.
    void buildSceneUnwoken(const std::string& name);
    Node* buildTemplateUnwoken(const std::string& path);
    /// Builds a subtree without calling any hook, then wakes it: for scene and template builders.
    void buildThenWake(Node* root, const std::function<void()>& build);

    // --- derived state --------------------------------------------------------------------------
    /// c->settle() runs before the next draw, hit test or read of a posed node's world transform.
    void settleLater(Component* c) { unsettled_.emplace_back(c); }
    /// Runs every pending settle now.
    void settle();
    bool hasUnsettled() const { return !unsettled_.empty(); }

    // --- scheduling -------------------------------------------------------------------------------
    Tweens& tweens() { return tweens_; }

    // --- taps and drawing -------------------------------------------------------------------------
    /// The viewport of the 16:9 picture in output pixels: the camera rectangle, letterboxed to 16:9.
    RectF viewport(int outputW, int outputH) const;
    void setOutputSize(int w, int h) { outputW_ = w; outputH_ = h; }
    int outputWidth() const { return outputW_; }
    int outputHeight() const { return outputH_; }
    /// The main camera's share of the output in normalised units (x from the left, y from the bottom).
    RectF cameraRect{0, 0, 1, 1};
    Vec2 screenToWorld(Vec2 pixel) const;
    Vec2 worldToScreen(Vec2 world) const;
    /// Queues a tap at output pixel coordinates for the next frame.
    void queueTap(Vec2 pixel) { taps_.push_back(pixel); }
    /// Where the tap being delivered landed, in world units.
    Vec2 lastTapWorld() const { return lastTapWorld_; }
    /// Delivers a tap on a node now, as a player's tap on it would be (handlers of it or its ancestors).
    bool tapNode(Node* node);
    /// The node that a tap at this pixel reaches (top-most target), or null.
    Node* hitTest(Vec2 pixel) const;
    void render(Renderer& r, Color clear = {0, 0, 0, 1});
    /// Hands every picture that render would draw now to r.prepare, drawing nothing: before a slow
    /// update, the pictures of the coming frame are made meanwhile.
    void prepare(Renderer& r);
    static constexpr float kUnitsHigh = 10.f;
    static constexpr float kAspect = 16.f / 9.f;

    // --- sound ------------------------------------------------------------------------------------
    AudioOutput& audio() { return *audio_; }
    void setAudio(AudioOutput* a);

private:
    friend class Node;
    friend class Component;
    struct Timer {
        Handle<Component> owner;
        double at;
        double interval; ///< 0: once
        bool realTime;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct Task {
        Handle<Component> owner;
        std::unique_ptr<Routine> routine;
    };

    void wake(Node* node);
    void refreshActive(Node* node);
    void markDead(Node* node);
    void freeDead();
    void applySceneLoad(const std::string& name);
    void runTimers();
    void runRoutines();
    void deliverTaps();
    bool deliverTapTo(Node* node);
    void collectComponents(Node* n, std::vector<Component*>& out) const;
    /// Components with frame hooks were added or destroyed, or nodes moved: the frame list is rebuilt.
    void treeChanged() { frameListStale_ = true; }
    void collectFrameComponents(Node* n);
    struct DrawItem {
        Node* node;
        int layer;
        size_t order;
    };
    void collectDrawOrder(Node* n, int layer, std::vector<DrawItem>& out) const;
    std::vector<DrawItem> drawOrder() const;

    Time time_;
    bool quitRequested_ = false;
    long long frame_ = 0;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    int buildDepth_ = 0;
    std::vector<std::unique_ptr<Node>> sceneRoots_;
    std::vector<std::unique_ptr<Node>> persistentRoots_;
    std::vector<Node*> deadRoots_;
    std::vector<Component*> deadComponents_;
    /// Components with a start, update or fixedUpdate hook in tree order, shown or not, under live
    /// ancestors; rebuilt only when the tree changes.
    std::vector<Component*> frameList_;
    bool frameListStale_ = true;
    std::vector<Component*> frameComponents_; ///< this frame's share of frameList_, reused between frames
    std::vector<Component*> frameStarts_;     ///< of that share, those not started as the frame begins
    std::vector<Component*> frameFixed_;      ///< of that share, those with a fixed update
    std::vector<Handle<Component>> unsettled_;
    std::string sceneName_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> asyncLoad_;
    std::map<std::string, SceneBuilder> scenes_;
    std::map<std::string, TemplateBuilder> templates_;
    std::vector<Timer> timers_;
    std::vector<Task> tasks_;
    Tweens tweens_;
    std::vector<Vec2> taps_;
    Vec2 lastTapWorld_;
    int outputW_ = 1280, outputH_ = 720;
    AudioOutput* audio_;
    std::unique_ptr<AudioOutput> ownAudio_;
    World* previous_;
};

} // namespace engine
