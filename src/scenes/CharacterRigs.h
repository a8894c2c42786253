#pragma once
// Skeletal rigs of the game's characters, built from their pictures.
#include "platform/SkeletonData.h"

#include <memory>

namespace scenes {

/// The rig of customer look 1..4: one part "Body" (150x220, the full-body picture "Customers/Customer" +
/// look) with the variants "Walk", "Happy" and "Angry", and the animations "Idle", "Moving", "Eating" (loops)
/// and "Hello", "Angry", "Happy" (one-shots). Another look number is logged and look 1 is built.
std::shared_ptr<const engine::SkeletonData> customerRig(int look);

} // namespace scenes
