#include "platform/Node.h"

#include "platform/Component.h"
#include "platform/World.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

Node::Node(World& world, std::string nodeName) : name(std::move(nodeName)), world_(&world) {}

Node::~Node() = default;

void Node::refreshShown() {
    bool shown = active_ && (!parent_ || parent_->shown_);
    if (shown == shown_) return; // the subtree below already agrees with this node
    shown_ = shown;
    // The frame list holds the shown components alone.
    for (auto& c : components_)
        if (c->frameHooks_) {
            world_->treeChanged();
            break;
        }
    for (auto& c : children_)
        c->refreshShown();
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshShown();
    if (alive()) world_->refreshActive(this);
}

Node* Node::addChild(const std::string& childName) { return world_->createNode(childName, this); }

void Node::setParent(Node* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    Affine world = worldMatrix();
    std::unique_ptr<Node> self;
    auto take = [&](std::vector<std::unique_ptr<Node>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_) take(parent_->children_);
    else {
        take(world_->sceneRoots_);
        if (!self) take(world_->persistentRoots_);
    }
    if (!self) return;
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(std::move(self));
    else world_->sceneRoots_.push_back(std::move(self));
    refreshShown();
    world_->treeChanged();
    if (keepWorld) {
        Affine local = (newParent ? newParent->worldMatrix().inverse() : Affine{}) * world;
        localPosition = {local.tx, local.ty, localPosition.z};
        localScale = local.scale();
        localRotation = local.rotationDeg();
    }
    if (alive()) world_->refreshActive(this);
}

void Node::setSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : (persistent_ ? world_->persistentRoots_ : world_->sceneRoots_);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<long>(index), std::move(self));
    world_->treeChanged();
}

size_t Node::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : (persistent_ ? world_->persistentRoots_ : world_->sceneRoots_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

Node* Node::childByName(const std::string& childName) const {
    for (auto& c : children_)
        if (c->alive() && c->name == childName) return c.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    // Views into the path: asked every few frames, a lookup builds no strings.
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& c : children_) {
        if (!c->alive() || c->name != head) continue;
        if (rest.empty()) return c.get();
        if (Node* found = c->find(rest)) return found;
    }
    return nullptr;
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void Node::settleIfPosed() const {
    if (!world_->hasUnsettled()) return;
    for (const Node* n = this; n; n = n->parent_)
        if (n->posed) return world_->settle();
}

namespace {
/// Most ancestors only shift what they hold: unturned (a positive zero, as trs takes it) and unscaled.
/// trs gives those exactly {1, +0, -0, 1, x, y}; multiplied as a constant, the product skips trs and
/// the multiplications by one, and every figure comes out the same to the bit.
bool onlyShifts(const Node& n) {
    std::uint32_t turn; // the rotation's bits: zero for a positive zero alone
    std::memcpy(&turn, &n.localRotation, sizeof turn);
    return turn == 0 && n.localScale.x == 1.f && n.localScale.y == 1.f;
}
} // namespace

Affine Node::worldMatrix() const {
    settleIfPosed();
    Affine m = localMatrix();
    for (const Node* p = parent_; p; p = p->parent_)
        m = onlyShifts(*p) ? Affine{1.f, 0.f, -0.f, 1.f, p->localPosition.x, p->localPosition.y} * m
                           : p->localMatrix() * m;
    return m;
}

Vec3 Node::worldPosition() const {
    settleIfPosed();
    Vec2 p = parent_ ? parent_->worldMatrix().apply(localPosition.xy()) : localPosition.xy();
    return {p.x, p.y, localPosition.z};
}

void Node::setWorldPosition(Vec3 p) {
    settleIfPosed();
    Vec2 local = parent_ ? parent_->worldMatrix().inverse().apply(p.xy()) : p.xy();
    localPosition = {local.x, local.y, p.z};
}

void Node::destroy() { world_->destroy(this); }

void Node::attach(std::unique_ptr<Component> c) {
    c->node_ = this;
    // Only components with frame hooks are in the frame list: a picture or a label leaves it as it is.
    if (c->frameHooks_) world_->treeChanged();
    components_.push_back(std::move(c));
    if (world_->buildDepth_ == 0 && alive() && activeInHierarchy()) world_->wake(this);
}

} // namespace engine
