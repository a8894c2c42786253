#pragma once
// A character's description for SkeletonAnimation, built in code by the scene builders: its parts
// (bones that carry one picture each), its skins and its animations. One SkeletonData is shared by every
// character of that look; it is also the character's table of animation durations.
//
// Keyframe values are relative to the part's setup pose: offsets add, rotations add, scales multiply.
// So the setup pose is what an animation shows where it keys nothing.
#include "platform/Math.h"
#include "platform/Tween.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct SkeletonPart {
    std::string name;
    std::string parent;  ///< empty: the character's node
    Vec2 offset;         ///< setup position in the parent part's units (the node's units for a root part)
    float rotation = 0;  ///< setup degrees, counter-clockwise
    Vec2 scale{1, 1};    ///< setup scale
    Vec2 size;           ///< the picture's rectangle, centred on the part
    std::string picture; ///< setup picture; empty: the part shows nothing
    std::map<std::string, std::string> variants; ///< named pictures animations swap in ("Angry" -> a face)
};

/// Pictures that replace the parts' own. Keys are a part name for its setup picture, or "part/variant"
/// for one of its variants; what a skin leaves out stays the part's own picture. An empty picture hides
/// the part.
struct SkeletonSkin {
    std::string name;
    std::map<std::string, std::string> pictures;
};

template <class T> struct Key {
    float time = 0; ///< seconds from the start of the animation
    T value{};
    Ease ease = Ease::Linear; ///< the curve from this key to the next
};

struct PictureKey {
    float time = 0;
    std::string variant; ///< empty: back to the setup picture
};

/// What one animation does to one part. A channel without keys leaves that channel to lower tracks.
struct PartTimeline {
    std::vector<Key<Vec2>> offset;
    std::vector<Key<float>> rotation;
    std::vector<Key<Vec2>> scale;
    std::vector<PictureKey> pictures;
};

struct Animation {
    std::string name;
    float duration = 0;    ///< seconds of one play
    bool loopable = false; ///< authored to repeat seamlessly (its last keys meet its first)
    std::map<std::string, PartTimeline> parts;

    /// The timeline of a part, created empty on first use; list its keys in time order.
    PartTimeline& part(const std::string& partName) { return parts[partName]; }
};

class SkeletonData {
public:
    explicit SkeletonData(std::string dataName) : name(std::move(dataName)) {}

    std::string name;

    /// Adds a part; its parent must already be listed. An unknown parent is logged and the part made a root.
    /// The reference (as that of addSkin) is valid until the next part (skin) is added.
    SkeletonPart& addPart(const std::string& partName, const std::string& parentName, Vec2 offset, Vec2 size,
                          const std::string& picture);
    SkeletonSkin& addSkin(const std::string& skinName);
    Animation& addAnimation(const std::string& animationName, float duration, bool loopable);

    const std::vector<SkeletonPart>& parts() const { return parts_; }
    SkeletonPart* findPart(const std::string& partName);
    const SkeletonPart* findPart(const std::string& partName) const;
    int partIndex(const std::string& partName) const;                               ///< -1 when absent
    int parentIndex(int part) const { return parents_[static_cast<size_t>(part)]; } ///< -1 for a root
    const SkeletonSkin* findSkin(const std::string& skinName) const;
    const Animation* findAnimation(const std::string& animationName) const;
    std::vector<std::string> animationNames() const;
    /// Seconds of one play of the animation; 0 for an unknown name.
    float duration(const std::string& animationName) const;

    /// Part names from back to front; parts left out are drawn after the listed ones, in part order.
    std::vector<std::string> drawOrder;
    /// Part indices from back to front.
    std::vector<int> resolvedDrawOrder() const;

    /// One line per authoring fault: timelines of unknown parts, picture keys naming no variant, keys out of
    /// time order or outside the animation, unknown parts in drawOrder. Empty when the data is sound.
    std::vector<std::string> problems() const;

    /// The picture a part shows for a variant ("" for its setup picture) in a skin (null: no skin).
    /// A variant that neither the skin nor the part names shows the setup picture.
    std::string pictureFor(int part, const std::string& variant, const SkeletonSkin* skin) const;

private:
    std::vector<SkeletonPart> parts_;
    std::vector<int> parents_;
    std::vector<SkeletonSkin> skins_;
    std::map<std::string, Animation> animations_;
};

} // namespace engine
