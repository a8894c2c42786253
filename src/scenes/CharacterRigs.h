#pragma once
// Skeletal rigs of the game's characters, built from their pictures.
#include "platform/SkeletonData.h"

#include <memory>

namespace scenes {

/// The rig of customer look 1..4: one part "Body" (150x220, the full-body picture "Customers/Customer" +
/// look) with the variants "Walk", "Happy" and "Angry", and the animations "Idle", "Moving", "Eating" (loops)
/// and "Hello", "Angry", "Happy" (one-shots). Another look number is logged and look 1 is built.
std::shared_ptr<const engine::SkeletonData> customerRig(int look);

/// The chef: one part "Body" (170x260) whose picture is the pose of each animation, walking poses
/// "walk", "OneHand", "OneHandRight", "BothHands" (bobbing loops) and standing poses "Idle",
/// "OneHandIdle", "OneHandRightIdle", "BothHandIdle" (breathing loops); skins "skin1".."skin3" are the
/// chef's outfits (pictures "Chef/skinN/<pose>").
/// How many outfits the chef's rig has.
inline constexpr int kChefSkins = 3;
std::shared_ptr<const engine::SkeletonData> chefRig();

} // namespace scenes
