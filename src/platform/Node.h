#pragma once
// A node of the scene tree: name, one tag, active flag, local transform, children and components.
// It owns its children and components. Position is in the parent's units; the node tagged "Canvas"
// scales its children so that their units are reference pixels of a 1280x720 screen.
#include "platform/Math.h"
#include "platform/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class World;

class Node final : public Object {
public:
    std::string name;
    std::string tag;
    Vec3 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0; ///< degrees, counter-clockwise
    Vec2 size;               ///< local units; the rectangle images fill and taps hit, centred on the position
    std::optional<int> sortingOrder; ///< draws this subtree by this order instead of tree order
    /// Set on nodes whose transform a component writes only when somebody looks (a skeleton's parts):
    /// reading a world transform at or below one settles the world first.
    bool posed = false;

    World& world() const { return *world_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool activeSelf() const { return active_; }
    /// Shown: this node and every ancestor active.
    bool activeInHierarchy() const { return shown_; }
    void setActive(bool active);

    /// A new child node, active, at the end of the children (drawn on top of its siblings).
    Node* addChild(const std::string& childName);
    /// Moves this node under newParent (nullptr: a scene root). keepWorld keeps its world position/scale.
    void setParent(Node* newParent, bool keepWorld = false);
    void setSiblingIndex(size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    size_t siblingIndex() const;

    /// Child names joined by "/"; first match in tree order, shown or not.
    Node* find(std::string_view path) const;
    Node* childByName(const std::string& childName) const;
    /// Path of names from the root ("Canvas/LevelUp/Coins").
    std::string path() const;

    // Defined in Component.h, which every user of components includes.
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    Affine localMatrix() const { return Affine::trs(localPosition.xy(), localRotation, localScale); }
    Affine worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec2 worldScale() const { return worldMatrix().scale(); }

    /// Dies now (handles read null, no more callbacks), freed at the end of the frame.
    void destroy();

private:
    friend class World;
    friend class Component;
    Node(World& world, std::string nodeName);

public:
    ~Node() override;

private:
    void attach(std::unique_ptr<Component> c);
    /// Recomputes the cached shown flag of this subtree after its own or an ancestor's flag changed.
    void refreshShown();
    void settleIfPosed() const;
    World* world_;
    Node* parent_ = nullptr;
    bool active_ = true;
    bool shown_ = true; ///< active_ and every ancestor's: read by every hook call of every frame
    bool persistent_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
