#pragma once
// Persistent managers: a node that survives scene loads holding one manager component, reached through a
// handle the manager's class keeps. The first manager made is the one kept; a later copy (a scene that
// brings its own) destroys its node as it wakes.
#include "platform/World.h"

namespace engine {

/// The manager held, else the first one in w (which becomes held), else the one on the node make(w)
/// returns (null when make returns none). make is one of persistentFromTemplate, persistentOnOwnNode.
template <class T, class Make> T* findOrCreatePersistent(Handle<T>& held, World& w, Make&& make) {
    if (T* live = held.get()) return live;
    if (T* found = w.findObjectOfType<T>()) {
        held = found;
        return found;
    }
    Node* made = make(w);
    held = made ? made->getComponent<T>() : nullptr;
    return held.get();
}

/// Makes a missing manager as a copy of the template at path, registering the templates first when the
/// world has none at path. Texts, not strings: a live manager is found without building any.
inline auto persistentFromTemplate(const char* path, void (*registerTemplates)(World&)) {
    return [path, registerTemplates](World& w) -> Node* {
        if (!w.hasTemplate(path)) registerTemplates(w);
        return w.instantiate(path);
    };
}

/// Makes a missing manager as the only component of a new node named name.
template <class T> auto persistentOnOwnNode(const char* name) {
    return [name](World& w) -> Node* {
        Node* n = w.createNode(name);
        w.buildThenWake(n, [&] { n->addComponent<T>(); });
        return n;
    };
}

/// For the manager's awake: true when self is the one kept (it becomes held and survives scene loads);
/// false when another is held already, and self's node is then destroyed.
template <class T> bool keepFirstPersistent(Handle<T>& held, T& self) {
    if (held && held.get() != &self) {
        self.node()->destroy();
        return false;
    }
    held = &self;
    self.world().dontDestroyOnLoad(self.node());
    return true;
}

} // namespace engine
