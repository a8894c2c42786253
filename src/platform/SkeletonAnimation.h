#pragma once
// Plays a SkeletonData's animations on tracks. On waking it builds, as the node's first child, a node
// "Skeleton" holding one node per part (named after the part, in draw order, each with an Image), so
// drawing and taps work as for any image; the node's own later children draw over the character.
//
// Tracks: each track plays one entry at a time and may queue more behind it. The pose is built from the
// setup pose, then tracks from 0 upward: a track overrides lower ones on each channel
// (offset, rotation, scale, picture) of each part its animation keys.
//   - A looped entry fires onComplete at the end of every loop.
//   - A one-shot fires onComplete once when it reaches its duration and then holds its last pose until it
//     is replaced, cleared or followed by a queued entry.
//   - onEnd fires when an entry that has started leaves its track (replaced, cleared, followed by the next
//     queued entry, or an empty animation mixed out). Queued entries that never start get no callbacks.
// The pose reaches the parts when somebody looks (a draw, a hit test, a part's world transform, partNode),
// never later than what the last update left; nothing is computed for a skeleton nobody draws.
// Callbacks run after the frame's time has advanced; what they change takes effect at once, and callbacks
// that their changes raise run after the current one returns. Nothing is called back once the node dies.
// Time is the world's scaled time (real time with unscaledTime); a hidden node does not animate.
#include "platform/Component.h"
#include "platform/SkeletonData.h"

#include <deque>
#include <functional>
#include <memory>

namespace engine {

class TrackEntry {
public:
    std::function<void()> onComplete;
    std::function<void()> onEnd;
    bool loop = false;
    float timeScale = 1;   ///< multiplies the skeleton's time for this entry; 0 freezes it
    float trackTime = 0;   ///< seconds played, after timeScale; below 0 while a queued delay runs
    float mixDuration = 0; ///< seconds over which this entry fades in over the one it replaced

    int track() const { return track_; }
    /// The animation's name; empty for an empty animation.
    const std::string& animationName() const;
    float duration() const; ///< seconds of one play

private:
    friend class SkeletonAnimation;
    int track_ = 0;
    const Animation* animation_ = nullptr;
    float startAt_ = 0; ///< for a queued entry: its predecessor's trackTime at which it starts
    bool endedInCallback_ = false;
};

class Image;

class SkeletonAnimation : public Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    bool unscaledTime = false;
    float timeScale = 1; ///< multiplies time for every track

    /// Plays an animation on a track at once, dropping what the track played or queued. An unknown name
    /// is logged and leaves the track as it was (null returned).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    /// Queues an animation to start delay seconds after the last entry of the track ends its current loop
    /// (a one-shot: its duration); on an empty track it starts after delay. Unknown names as setAnimation.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// Fades the track out over mixDuration seconds (at once for 0), after which the track is empty.
    TrackEntry* setEmptyAnimation(int track, float mixDuration);
    void clearTrack(int track);
    void clearTracks();
    /// The entry playing on a track, or null.
    TrackEntry* current(int track) const;
    /// The name of the animation playing on a track; empty when none.
    std::string currentAnimation(int track) const;

    /// Selects the pictures of a skin ("" for the parts' own). An unknown name is logged and ignored.
    void setSkin(const std::string& name);
    const std::string& skin() const { return skinName_; }
    /// Puts every part back to its setup transform and picture now; playing tracks apply again next frame.
    void setToSetupPose();
    /// Mirrors the character about its vertical axis.
    void setFlipX(bool flip);
    bool flipX() const { return flipX_; }

    /// The node of a part (to attach things to a hand, or for tests); null for an unknown part.
    Node* partNode(const std::string& partName);
    Image* partImage(const std::string& partName);

    void awake() override;
    void update() override;
    void settle() override;
    void onDestroy() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> entry;
        std::shared_ptr<TrackEntry> mixingFrom;
        float mixTime = 0;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    enum class EventKind { Complete, End };
    struct Event {
        std::shared_ptr<TrackEntry> entry;
        EventKind kind;
    };
    struct Pose {
        Vec2 offset;
        float rotation = 0;
        Vec2 scale{1, 1};
        std::string variant;
    };

    void build();
    Track* trackAt(int track, bool create);
    const Animation* lookUp(const std::string& name) const;
    std::shared_ptr<TrackEntry> makeEntry(int track, const Animation* a, bool loop);
    void replaceCurrent(Track& t, std::shared_ptr<TrackEntry> next);
    void endEntry(std::shared_ptr<TrackEntry> e);
    void advance(Track& t, float dt);
    void raise(std::shared_ptr<TrackEntry> e, EventKind kind);
    void drain();
    void applyPose();
    void writePose(const std::vector<Pose>& pose);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
    bool draining_ = false;
    std::string skinName_;
    bool flipX_ = false;
    bool built_ = false;
    bool poseStale_ = false; ///< tracks moved since the pose was last written to the parts
    Handle<Node> root_;
    std::vector<Handle<Node>> partNodes_; ///< per part index
};

} // namespace engine
