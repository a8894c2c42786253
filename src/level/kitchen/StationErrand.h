#pragma once
// A tap on a station or a food source: its tap flash plays and the chef is sent to where it is served
// from; on arrival he runs the given action of it, unless it is gone by then.
#include "level/customers/mainCharacter.h"
#include "level/kitchen/AnimationClip.h"

/// feedback runs after the flash, before the chef sets off. False when the level has no chef; nothing
/// happens then.
template <class T, class Feedback = void (*)()>
bool sendChef(T& station, void (T::*action)(), Feedback feedback = [] {}) {
    ::mainCharacter* chef = ::mainCharacter::find();
    if (!chef) return false;
    if (engine::Node* fx = station.Effect.get()) {
        fx->setActive(true);
        AnimationClip::restart(fx);
    }
    feedback();
    engine::Handle<T> self(&station);
    engine::Node* stand = station.invisiblePosition ? station.invisiblePosition.get() : station.node();
    chef->queueErrand(stand, [self, action] {
        if (T* s = self.get()) (s->*action)();
    });
    return true;
}
