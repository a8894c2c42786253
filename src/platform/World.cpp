#include "platform/World.h"

#include "platform/AudioOutput.h"
#include "platform/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
World* g_current = nullptr;
}

World::World() : audio_(nullptr), previous_(g_current) {
    ownAudio_ = std::make_unique<RecordingAudioOutput>();
    audio_ = ownAudio_.get();
    g_current = this;
}

World::~World() {
    tasks_.clear();
    timers_.clear();
    for (auto& r : sceneRoots_) markDead(r.get()), deadRoots_.push_back(r.get());
    for (auto& r : persistentRoots_) markDead(r.get()), deadRoots_.push_back(r.get());
    freeDead();
    tasks_.clear();
    if (g_current == this) g_current = previous_;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no engine world is running");
    return *g_current;
}

bool World::hasCurrent() { return g_current != nullptr; }

void World::setAudio(AudioOutput* a) { audio_ = a ? a : ownAudio_.get(); }

// --- nodes -------------------------------------------------------------------------------------

Node* World::createNode(const std::string& name, Node* parent) {
    std::unique_ptr<Node> n(new Node(*this, name));
    Node* raw = n.get();
    if (parent) {
        raw->parent_ = parent;
        raw->shown_ = parent->shown_;
        parent->children_.push_back(std::move(n));
    } else {
        sceneRoots_.push_back(std::move(n));
    }
    return raw;
}

void World::dontDestroyOnLoad(Node* node) {
    if (!node || node->persistent_) return;
    if (node->parent_) node->setParent(nullptr, true);
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [&](auto& p) { return p.get() == node; });
    if (it == sceneRoots_.end()) return;
    persistentRoots_.push_back(std::move(*it));
    sceneRoots_.erase(it);
    treeChanged();
    node->persistent_ = true;
}

void World::markDead(Node* n) {
    n->dead_ = true;
    for (auto& c : n->components_) {
        c->dead_ = true;
        if (c->frameHooks_) treeChanged(); // the frame list must not keep it past its freeing
    }
    for (auto& ch : n->children_) markDead(ch.get());
}

void World::destroy(Node* node) {
    if (!node || !node->alive()) return;
    markDead(node);
    deadRoots_.push_back(node);
}

void World::destroy(Component* c) {
    if (!c || !c->alive()) return;
    c->dead_ = true;
    deadComponents_.push_back(c);
}

void World::freeDead() {
    while (!deadRoots_.empty() || !deadComponents_.empty()) {
        std::vector<Component*> comps;
        comps.swap(deadComponents_);
        for (Component* c : comps) {
            Node* n = c->node_;
            if (!n->alive()) continue; // freed with its node below
            if (c->awoken_) {
                if (c->activeState_) c->activeState_ = false, c->onDisable();
                c->onDestroy();
            }
            if (c->frameHooks_) treeChanged();
            std::erase_if(n->components_, [&](auto& p) { return p.get() == c; });
        }
        std::vector<Node*> roots;
        roots.swap(deadRoots_);
        // A root inside another dead root goes with that one.
        std::vector<Node*> top;
        for (Node* r : roots) {
            bool inner = false;
            for (Node* p = r->parent_; p; p = p->parent_)
                if (p->dead_) inner = true;
            if (!inner && std::find(top.begin(), top.end(), r) == top.end()) top.push_back(r);
        }
        for (Node* r : top) {
            std::function<void(Node*)> farewell = [&](Node* n) {
                for (size_t i = 0; i < n->components_.size(); ++i) {
                    Component* c = n->components_[i].get();
                    if (!c->awoken_) continue;
                    if (c->activeState_) c->activeState_ = false, c->onDisable();
                    c->onDestroy();
                }
                for (size_t i = 0; i < n->children_.size(); ++i) farewell(n->children_[i].get());
            };
            farewell(r);
            auto& list = r->parent_ ? r->parent_->children_ : (r->persistent_ ? persistentRoots_ : sceneRoots_);
            std::erase_if(list, [&](auto& p) { return p.get() == r; });
        }
    }
}

std::vector<Node*> World::roots() const {
    // Persistent managers first: their hooks run before the scene's in every frame.
    std::vector<Node*> out;
    out.reserve(sceneRoots_.size() + persistentRoots_.size());
    for (auto& r : persistentRoots_)
        if (r->alive()) out.push_back(r.get());
    for (auto& r : sceneRoots_)
        if (r->alive()) out.push_back(r.get());
    return out;
}

Node* World::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (Node* r : roots()) {
        if (r->name != head) continue;
        if (rest.empty()) return r;
        if (Node* n = r->find(rest)) return n;
    }
    return nullptr;
}

namespace {

Node* firstNamed(Node* n, const std::string& name, bool shownOnly) {
    if (!n->alive() || (shownOnly && !n->activeSelf())) return nullptr;
    if (n->name == name) return n;
    for (auto& c : n->children())
        if (Node* f = firstNamed(c.get(), name, shownOnly)) return f;
    return nullptr;
}

void allTagged(Node* n, const std::string& tag, std::vector<Node*>& out) {
    if (!n->alive() || !n->activeSelf()) return;
    if (n->tag == tag) out.push_back(n);
    for (auto& c : n->children())
        allTagged(c.get(), tag, out);
}

} // namespace

Node* World::findByName(const std::string& name, bool shownOnly) const {
    for (Node* r : roots())
        if (Node* f = firstNamed(r, name, shownOnly)) return f;
    return nullptr;
}

Node* World::findWithTag(const std::string& tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> World::findAllWithTag(const std::string& tag) const {
    std::vector<Node*> out;
    for (Node* r : roots())
        allTagged(r, tag, out);
    return out;
}

// --- lifecycle ---------------------------------------------------------------------------------

void World::wake(Node* n) {
    if (buildDepth_ > 0 || !n->alive()) return;
    bool shown = n->activeInHierarchy();
    for (size_t i = 0; i < n->components_.size(); ++i) {
        Component* c = n->components_[i].get();
        if (!c->alive()) continue;
        shown = n->activeInHierarchy();
        if (shown && !c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        bool should = c->alive() && c->enabled_ && n->alive() && n->activeInHierarchy();
        if (c->awoken_ && should != c->activeState_) {
            c->activeState_ = should;
            if (should) c->onEnable();
            else c->onDisable();
        }
    }
    for (size_t i = 0; i < n->children_.size(); ++i) wake(n->children_[i].get());
}

void World::refreshActive(Node* node) { wake(node); }

void World::buildThenWake(Node* root, const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        --buildDepth_;
        throw;
    }
    --buildDepth_;
    if (buildDepth_ == 0 && root) wake(root);
}

// --- scenes ------------------------------------------------------------------------------------

void World::registerScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void World::registerTemplate(const std::string& path, TemplateBuilder builder) {
    templates_[path] = std::move(builder);
}

std::vector<std::string> World::templatePaths() const {
    std::vector<std::string> out;
    for (auto& [k, v] : templates_) out.push_back(k);
    return out;
}

void World::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::write("Scene '" + name + "' couldn't be loaded: no such scene");
        return;
    }
    if (inFrame_) pendingScene_ = name;
    else applySceneLoad(name);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    load->startFrame = frame_;
    if (!hasScene(name)) {
        Log::write("Scene '" + name + "' couldn't be loaded: no such scene");
        return load;
    }
    asyncLoad_ = load;
    return load;
}

void World::applySceneLoad(const std::string& requested) {
    // The name may live in an object of the scene about to go (a button's scene field).
    const std::string name = requested;
    pendingScene_.clear();
    for (auto& r : sceneRoots_)
        if (r->alive()) markDead(r.get()), deadRoots_.push_back(r.get());
    freeDead();
    sceneName_ = name;
    ++buildDepth_;
    scenes_[name](*this);
    --buildDepth_;
    for (Node* r : roots())
        if (!r->persistent_) wake(r);
}

void World::buildSceneUnwoken(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    ++buildDepth_;
    it->second(*this);
    --buildDepth_;
}

Node* World::buildTemplateUnwoken(const std::string& path) {
    ++buildDepth_;
    Node* n = instantiate(path, nullptr);
    --buildDepth_;
    return n;
}

Node* World::instantiate(const std::string& path, Node* parent, Vec3 localPosition) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        Log::write("Template '" + path + "' couldn't be found");
        return nullptr;
    }
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    Node* root = nullptr;
    buildThenWake(nullptr, [&] {
        root = createNode(name, parent);
        root->localPosition = localPosition;
        it->second(*root);
    });
    if (buildDepth_ == 0) wake(root);
    return root;
}

// --- the frame ---------------------------------------------------------------------------------

void World::collectComponents(Node* n, std::vector<Component*>& out) const {
    if (!n->alive() || !n->activeSelf()) return;
    for (auto& c : n->components_) out.push_back(c.get());
    for (auto& ch : n->children_) collectComponents(ch.get(), out);
}

void World::collectFrameComponents(Node* n) {
    if (!n->alive()) return;
    for (auto& c : n->components_) {
        uint8_t hooks = c->frameHooks_;
        // Once started, a component whose only per-frame hook is start has nothing more to do.
        if (c->started_) hooks &= ~Component::kStart;
        if (hooks) frameList_.push_back(c.get());
    }
    for (auto& ch : n->children_)
        collectFrameComponents(ch.get());
}

void World::step(float dt) {
    inFrame_ = true;
    ++frame_;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realTime += dt;

    if (frameListStale_) {
        frameList_.clear();
        for (Node* r : roots())
            collectFrameComponents(r);
        frameListStale_ = false;
    }
    // The components shown as the frame begins; what is shown or created during it waits for the next.
    std::vector<Component*> comps;
    comps.swap(frameComponents_);
    comps.clear();
    for (Component* c : frameList_)
        if (c->node_->shown_) comps.push_back(c);

    fixedAccumulator_ += time_.deltaTime;
    for (int i = 0; i < 8 && fixedAccumulator_ >= Time::fixedDeltaTime; ++i) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        for (Component* c : comps)
            if ((c->frameHooks_ & Component::kFixedUpdate) && c->alive() && c->started_ &&
                c->isActiveAndEnabled())
                c->fixedUpdate();
    }
    if (fixedAccumulator_ > Time::fixedDeltaTime) fixedAccumulator_ = 0; // never spiral after a long frame

    for (Component* c : comps) {
        if (c->alive() && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            if (c->frameHooks_ & Component::kStart) c->start();
            if (!(c->frameHooks_ & (Component::kUpdate | Component::kFixedUpdate))) treeChanged();
        }
    }
    // After the starts: a tap in a scene's first frame lands on what its start put up (a popup over a button).
    deliverTaps();
    for (Component* c : comps)
        if ((c->frameHooks_ & Component::kUpdate) && c->alive() && c->started_ && c->isActiveAndEnabled())
            c->update();

    comps.swap(frameComponents_);

    runTimers();
    runRoutines();
    tweens_.advance(time_.deltaTime, dt);
    freeDead();

    if (asyncLoad_ && !asyncLoad_->isDone) {
        asyncLoad_->progress = std::min(0.9f, 0.45f * static_cast<float>(frame_ - asyncLoad_->startFrame));
        if (asyncLoad_->progress >= 0.9f && asyncLoad_->allowSceneActivation) pendingScene_ = asyncLoad_->sceneName;
    }
    if (!pendingScene_.empty()) {
        std::string name = pendingScene_;
        applySceneLoad(name);
        if (asyncLoad_ && asyncLoad_->sceneName == name) {
            asyncLoad_->progress = 1;
            asyncLoad_->isDone = true;
            asyncLoad_.reset();
        }
    }
    inFrame_ = false;
}

void World::settle() {
    std::vector<Handle<Component>> pending;
    pending.swap(unsettled_);
    for (const Handle<Component>& h : pending)
        if (Component* c = h.get()) c->settle();
}

void World::quit() {
    std::vector<Component*> comps;
    for (Node* r : roots()) collectComponents(r, comps);
    for (Component* c : comps)
        if (c->alive() && c->awoken_) c->onApplicationQuit();
}

void World::runTimers() {
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.cancelled || !t.owner) {
            t.cancelled = true;
            continue;
        }
        double now = t.realTime ? time_.realTime : time_.time;
        if (now + 1e-9 < t.at) continue;
        std::function<void()> fn = t.fn; // the call may add timers and move the vector
        if (t.interval > 0) t.at += t.interval;
        else t.cancelled = true;
        fn();
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

void World::runRoutines() {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Component* owner = tasks_[i].owner.get();
        Routine* r = tasks_[i].routine.get();
        if (!r) continue;
        if (!owner || !owner->node()->activeInHierarchy()) {
            tasks_[i].routine.reset(); // a routine stops with its node
            continue;
        }
        if (r->step(time_.time, time_.realTime, frame_)) tasks_[i].routine.reset();
    }
    std::erase_if(tasks_, [](const Task& t) { return !t.routine; });
}

// --- taps and drawing --------------------------------------------------------------------------

RectF World::viewport(int w, int h) const {
    float ox = static_cast<float>(w) * cameraRect.x;
    float oy = static_cast<float>(h) * (1 - cameraRect.y - cameraRect.h);
    float fw = static_cast<float>(w) * cameraRect.w, fh = static_cast<float>(h) * cameraRect.h;
    if (fw / fh > kAspect) {
        float vw = fh * kAspect;
        return {ox + (fw - vw) / 2, oy, vw, fh};
    }
    float vh = fw / kAspect;
    return {ox, oy + (fh - vh) / 2, fw, vh};
}

Vec2 World::worldToScreen(Vec2 p) const {
    RectF v = viewport(outputW_, outputH_);
    float ppu = v.h / kUnitsHigh;
    return {v.x + v.w / 2 + p.x * ppu, v.y + v.h / 2 - p.y * ppu};
}

Vec2 World::screenToWorld(Vec2 px) const {
    RectF v = viewport(outputW_, outputH_);
    float ppu = v.h / kUnitsHigh;
    return {(px.x - v.x - v.w / 2) / ppu, -(px.y - v.y - v.h / 2) / ppu};
}

void World::collectDrawOrder(Node* n, int layer, std::vector<DrawItem>& out) const {
    if (!n->alive() || !n->activeSelf()) return;
    int own = n->sortingOrder.value_or(layer);
    out.push_back({n, own, out.size()});
    for (auto& c : n->children_) collectDrawOrder(c.get(), own, out);
}

std::vector<World::DrawItem> World::drawOrder() const {
    std::vector<DrawItem> items;
    for (Node* r : roots()) collectDrawOrder(r, 0, items);
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; });
    return items;
}

bool World::tapNode(Node* node) {
    if (!node || !node->alive() || !node->activeInHierarchy()) return false;
    lastTapWorld_ = node->worldPosition().xy();
    return deliverTapTo(node);
}

bool World::deliverTapTo(Node* node) {
    for (Node* n = node; n; n = n->parent()) {
        std::vector<Component*> handlers;
        for (auto& c : n->components_)
            if (c->alive() && c->isActiveAndEnabled() && c->handlesTap()) handlers.push_back(c.get());
        if (handlers.empty()) continue;
        std::vector<Handle<Component>> keep(handlers.begin(), handlers.end());
        for (auto& h : keep)
            if (Component* c = h.get()) c->onTap();
        return true;
    }
    return false;
}

Node* World::hitTest(Vec2 pixel) const {
    const_cast<World*>(this)->settle(); // taps land on what the frame shows
    // The bars beside the 16:9 picture show nothing, so nothing there takes a tap.
    const RectF v = viewport(outputW_, outputH_);
    if (pixel.x < v.x || pixel.x >= v.x + v.w || pixel.y < v.y || pixel.y >= v.y + v.h) return nullptr;
    auto items = drawOrder();
    Vec2 p = screenToWorld(pixel);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Node* n = it->node;
        if (n->size.x <= 0 || n->size.y <= 0) continue;
        bool target = false;
        for (auto& c : n->components_)
            if (c->alive() && c->isActiveAndEnabled() && (c->handlesTap() || c->blocksTaps())) target = true;
        if (!target) continue;
        Vec2 local = n->worldMatrix().inverse().apply(p);
        if (std::abs(local.x) <= n->size.x / 2 && std::abs(local.y) <= n->size.y / 2) return n;
    }
    return nullptr;
}

void World::deliverTaps() {
    std::vector<Vec2> taps;
    taps.swap(taps_);
    for (Vec2 t : taps) {
        lastTapWorld_ = screenToWorld(t);
        if (Node* n = hitTest(t)) deliverTapTo(n);
    }
}

namespace {

// Turns the draws of a frame into prepare hints for another renderer.
class Preparing final : public Renderer {
public:
    explicit Preparing(Renderer& target) : target_(target) {}
    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }
    void beginFrame(Color) override {}
    void drawPicture(const PictureDraw& d) override { target_.prepare(d); }
    void drawRect(const RectF&, Color) override {}
    void drawText(const TextDraw&) override {}
    void endFrame() override {}
    bool saveFrame(const std::string&, std::string* error) override {
        if (error) *error = "nothing is drawn while preparing";
        return false;
    }
    bool hasPicture(const std::string& picture) const override { return target_.hasPicture(picture); }

private:
    Renderer& target_;
};

} // namespace

void World::prepare(Renderer& r) {
    Preparing preparing(r);
    render(preparing);
}

void World::render(Renderer& r, Color clear) {
    settle();
    setOutputSize(r.width(), r.height());
    r.beginFrame(clear);
    RectF v = viewport(outputW_, outputH_);
    r.clipTo(v);
    float ppu = v.h / kUnitsHigh;
    for (const DrawItem& item : drawOrder()) {
        Node* n = item.node;
        bool any = false;
        for (auto& c : n->components_)
            if (c->alive() && c->enabled_) any = true;
        if (!any) continue;
        Affine m = n->worldMatrix();
        Vec2 centre = worldToScreen(m.apply({0, 0}));
        Vec2 s = m.scale();
        float w = n->size.x * s.x * ppu, h = n->size.y * s.y * ppu;
        RectF rect{centre.x - w / 2, centre.y - h / 2, w, h};
        float rot = -m.rotationDeg();
        for (auto& c : n->components_)
            if (c->alive() && c->enabled_) c->draw(r, rect, rot);
    }
    r.endFrame();
}

} // namespace engine
