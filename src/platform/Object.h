#pragma once
// Base of every engine object (nodes and components) and the generation-checked Handle that reads null
// once its object is destroyed. Raw pointers are only borrowed within a call; anything kept across frames
// is a Handle.
#include <cstdint>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
// Read by every handle dereference, many times a frame: a variable defined here, so that the read
// inlines and checks no first-use guard. No object is made before main, so none is made before it.
inline std::vector<Slot> slotTable;
inline std::vector<Slot>& slots() { return slotTable; }
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once destroyed (also during the rest of the frame in which destroy was asked).
    bool alive() const { return !dead_; }
    uint32_t slotIndex() const { return slot_; }
    uint32_t slotGeneration() const { return detail::slots()[slot_].generation; }

private:
    friend class World;
    friend class Node;
    uint32_t slot_;
    bool dead_ = false;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) {
            index_ = object->slotIndex();
            generation_ = object->slotGeneration();
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const {
        if (index_ == kNone) return nullptr;
        const detail::Slot& s = detail::slots()[index_];
        if (s.generation != generation_ || !s.object || !s.object->alive()) return nullptr;
        return static_cast<T*>(s.object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { index_ = kNone; }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t index_ = kNone;
    uint32_t generation_ = 0;
};

} // namespace engine
