/*
 * Plays a skeleton's animations on numbered tracks and writes the resulting pose to a tree of
 * Image nodes, one per part. Track calls swap or queue entries; update() advances them and
 * collects completion and end events, which drain() hands to the callbacks afterwards. The pose is
 * not computed there: update() marks it stale and asks the world for a later settle(), which
 * layers the tracks from the lowest number up and writes the nodes. Methods that change tracks,
 * skin or flip, or hand out a part, settle first, so a pending pose never mixes in their change.
 */
#include "platform/SkeletonAnimation.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

// animationName() returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoName;

float lerpValue(float a, float b, float u) {
    return a + (b - a) * u;
}
Vec2 lerpValue(Vec2 a, Vec2 b, float u) {
    return lerp(a, b, u);
}

// Needs at least one key, in ascending time. Times outside the keys hold the first or last value.
// With keys 10 at time 0 and 20 at time 2, t = 0.5 gives u = 0.25, and 12.5 if the ease leaves u
// unchanged.
template <class T> T sample(const std::vector<Key<T>>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key<T>& k = keys[i];
        const Key<T>& next = keys[i + 1];
        if (t < next.time) {
            float span = next.time - k.time;
            float u = span > 0 ? (t - k.time) / span : 1;
            return lerpValue(k.value, next.value, ease(k.ease, u));
        }
    }
    return keys.back().value;
}

/// The variant of the last picture key at or before t; none before the first key.
std::optional<std::string> samplePicture(const std::vector<PictureKey>& keys, float t) {
    std::optional<std::string> out;
    for (const PictureKey& k : keys) {
        if (k.time > t) break;
        out = k.variant;
    }
    return out;
}

/// Where in its animation an entry is: loops wrap, one-shots stop at their end.
float animationTime(const TrackEntry& e) {
    float d = e.duration();
    float t = std::max(e.trackTime, 0.f);
    if (d <= 0) return 0;
    // With a duration of 2, a track time of 5 gives 1 for a loop and 2 for a one-shot; a loop at
    // exactly 2 is back at 0.
    return e.loop ? std::fmod(t, d) : std::min(t, d);
}

} // namespace

const std::string& TrackEntry::animationName() const {
    return animation_ ? animation_->name : kNoName;
}

float TrackEntry::duration() const {
    return animation_ ? animation_->duration : 0;
}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void SkeletonAnimation::awake() {
    build();
}

// Does its work once and needs a node, so it is called from awake() and again by methods that may
// run earlier. The part nodes are all direct children of one root, created in draw order so that
// sibling order is drawing order, while partNodes_ is indexed by part. The hierarchy between parts
// exists only in writePose().
void SkeletonAnimation::build() {
    if (built_ || !node()) return;
    // Set before the nodes are made: setToSetupPose() below does nothing while it is false.
    built_ = true;
    Node* root = node()->addChild("Skeleton");
    root->setAsFirstSibling();
    root_ = root;
    partNodes_.assign(data_->parts().size(), nullptr);
    for (int i : data_->resolvedDrawOrder()) {
        const SkeletonPart& p = data_->parts()[static_cast<size_t>(i)];
        Node* n = root->addChild(p.name);
        n->posed = true;
        n->size = p.size;
        n->addComponent<Image>(p.picture);
        partNodes_[static_cast<size_t>(i)] = n;
    }
    setToSetupPose();
}

Node* SkeletonAnimation::partNode(const std::string& partName) {
    settle(); // what changes next starts from the pose the last update left
    build();
    int i = data_->partIndex(partName);
    return i < 0 ? nullptr : partNodes_[static_cast<size_t>(i)].get();
}

Image* SkeletonAnimation::partImage(const std::string& partName) {
    Node* n = partNode(partName);
    return n ? n->getComponent<Image>() : nullptr;
}

// --- tracks -------------------------------------------------------------------------------------

SkeletonAnimation::Track* SkeletonAnimation::trackAt(int track, bool create) {
    if (track < 0) {
        Log::write("Skeleton \"" + data_->name + "\": no track " + std::to_string(track));
        return nullptr;
    }
    auto index = static_cast<size_t>(track);
    if (index >= tracks_.size()) {
        if (!create) return nullptr;
        // Creating track 3 on an empty list also makes tracks 0 to 2, which stay without an entry
        // and are skipped by the pose.
        tracks_.resize(index + 1);
    }
    return &tracks_[index];
}

const Animation* SkeletonAnimation::lookUp(const std::string& name) const {
    const Animation* a = data_->findAnimation(name);
    if (!a) Log::write("Skeleton \"" + data_->name + "\": no animation \"" + name + "\"");
    return a;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::makeEntry(int track, const Animation* a, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->track_ = track;
    e->animation_ = a;
    e->loop = loop;
    return e;
}

void SkeletonAnimation::endEntry(std::shared_ptr<TrackEntry> e) {
    // Ended by a callback: completions it still had queued from this frame are void.
    if (draining_) e->endedInCallback_ = true;
    raise(std::move(e), EventKind::End);
}

// Makes next the current entry and the old one the source of its fade; a fade still running from
// an even older animation is cut off. On a track without an entry there is nothing to fade from,
// so next applies in full at once. The fade length is read from next's mixDuration as time passes,
// so it can still be set after this call.
void SkeletonAnimation::replaceCurrent(Track& t, std::shared_ptr<TrackEntry> next) {
    if (std::shared_ptr<TrackEntry> old = std::exchange(t.entry, nullptr)) {
        // An empty animation has no pose of its own: the new entry fades in over what it was fading out.
        if (old->animation_) t.mixingFrom = old;
        t.mixTime = 0;
        endEntry(std::move(old));
    } else {
        t.mixingFrom.reset();
    }
    t.entry = std::move(next);
}

// An unknown name or negative track is logged and gives null, leaving the track as it was. The
// track owns the entry; the returned pointer is borrowed.
TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    settle(); // what changes next starts from the pose the last update left
    const Animation* a = lookUp(name);
    Track* t = a ? trackAt(track, true) : nullptr;
    if (!t) return nullptr;
    auto e = makeEntry(track, a, loop);
    // Queued entries have not started, so they vanish without an end event.
    t->queue.clear();
    replaceCurrent(*t, e);
    drain();
    return e.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    settle(); // what changes next starts from the pose the last update left
    const Animation* a = lookUp(name);
    Track* t = a ? trackAt(track, true) : nullptr;
    if (!t) return nullptr;
    auto e = makeEntry(track, a, loop);
    std::shared_ptr<TrackEntry> last = t->queue.empty() ? t->entry : t->queue.back();
    if (!last) {
        // With nothing to wait for, the entry becomes current at once and its negative time counts
        // off the delay; applyPose() leaves it out until it reaches 0.
        e->trackTime = -std::max(delay, 0.f);
        replaceCurrent(*t, e);
        drain();
        return e.get();
    }
    float end = last->animation_ ? last->duration() : last->mixDuration;
    // A running loop is left at the end of its current pass. With duration 2 and track time 5 the
    // end is 2 * (floor(2.5) + 1) = 6, so a delay of 0.5 gives a start at 6.5. A loop still in the
    // queue counts as one pass.
    if (last == t->entry && last->loop && end > 0)
        end *= std::floor(std::max(last->trackTime, 0.f) / end) + 1;
    // Measured in the track time of the entry before this one, not in the new entry's own time.
    e->startAt_ = end + delay;
    t->queue.push_back(e);
    return e.get();
}

// Fades the track out: the entry has no animation, so the old pose blends towards what the lower
// tracks give, and advance() removes the entry once mixDuration has passed.
TrackEntry* SkeletonAnimation::setEmptyAnimation(int track, float mixDuration) {
    settle(); // what changes next starts from the pose the last update left
    Track* t = trackAt(track, true);
    if (!t) return nullptr;
    auto e = makeEntry(track, nullptr, false);
    e->mixDuration = std::max(mixDuration, 0.f);
    t->queue.clear();
    replaceCurrent(*t, e);
    drain();
    return e.get();
}

// Stops without a fade. The nodes keep their last pose until the next one is written.
void SkeletonAnimation::clearTrack(int track) {
    settle(); // what changes next starts from the pose the last update left
    Track* t = trackAt(track, false);
    if (!t) return;
    t->queue.clear();
    t->mixingFrom.reset();
    if (std::shared_ptr<TrackEntry> old = std::exchange(t->entry, nullptr)) endEntry(std::move(old));
    drain();
}

void SkeletonAnimation::clearTracks() {
    settle(); // what changes next starts from the pose the last update left
    for (Track& t : tracks_) {
        t.queue.clear();
        t.mixingFrom.reset();
        if (std::shared_ptr<TrackEntry> old = std::exchange(t.entry, nullptr)) endEntry(std::move(old));
    }
    drain();
}

TrackEntry* SkeletonAnimation::current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].entry.get();
}

std::string SkeletonAnimation::currentAnimation(int track) const {
    TrackEntry* e = current(track);
    return e ? e->animationName() : std::string();
}

// --- time and callbacks -------------------------------------------------------------------------

void SkeletonAnimation::raise(std::shared_ptr<TrackEntry> e, EventKind kind) {
    events_.push_back({std::move(e), kind});
}

void SkeletonAnimation::drain() {
    // A callback that calls setAnimation() or the like gets here again; its events are just
    // appended, and the outer loop reaches them because it rereads the size.
    if (draining_) return;
    draining_ = true;
    for (size_t i = 0; i < events_.size() && alive(); ++i) {
        // A copy, since a callback may add to events_ or, by destroying the component, clear it.
        // It also keeps the entry alive during the call.
        Event ev = events_[i];
        if (ev.kind == EventKind::Complete && ev.entry->endedInCallback_) continue;
        // Copied too, so a callback may assign a new function to its own entry while it runs.
        std::function<void()> fn = ev.kind == EventKind::Complete ? ev.entry->onComplete : ev.entry->onEnd;
        if (fn) fn();
    }
    events_.clear();
    draining_ = false;
}

void SkeletonAnimation::advance(Track& t, float dt) {
    if (t.mixingFrom) {
        // The outgoing animation keeps moving while it fades.
        t.mixingFrom->trackTime += dt * t.mixingFrom->timeScale;
        t.mixTime += dt;
        if (!t.entry || t.mixTime >= t.entry->mixDuration) t.mixingFrom.reset();
    }
    float remaining = dt;
    // Each pass plays one entry until the frame's time runs out or the next queued entry takes over.
    // Borrowed pointers: every customer's track passes here each frame, and the entries stay owned by
    // the track until it hands them on below.
    for (int pass = 0; t.entry && pass < 64; ++pass) {
        TrackEntry* e = t.entry.get();
        float t0 = e->trackTime;
        float t1 = t0 + remaining * e->timeScale;
        TrackEntry* next = t.queue.empty() ? nullptr : t.queue.front().get();
        // Say a one-shot of length 1 stands at 0.9, the next entry starts at 1 and the step is
        // 0.3. Then t1 is 1.2, the hand-over is due, and reached is 1, which still counts the
        // completion; the 0.2 left over is played by the next entry in another pass.
        bool handOver = next && t1 >= next->startAt_;
        float reached = handOver ? std::max(t0, next->startAt_) : t1;
        if (const Animation* a = e->animation_) {
            float d = a->duration;
            float a0 = std::max(t0, 0.f), a1 = std::max(reached, 0.f);
            if (e->loop && d > 0) {
                // Counts the loop ends crossed: with a duration of 1, going from 0.5 to 2.25 gives
                // 2 - 0 = 2 completions.
                auto loops = static_cast<long>(std::floor(a1 / d) - std::floor(a0 / d));
                for (long i = 0; i < std::min(loops, 64L); ++i)
                    raise(t.entry, EventKind::Complete);
            } else if (a1 >= d && (a0 < d || (d <= 0 && t0 <= 0 && t1 > t0))) {
                raise(t.entry, EventKind::Complete);
            }
        }
        // Runs on past the end of a one-shot, so that an entry queued with a delay can still come
        // due; animationTime() holds the pose at the end.
        e->trackTime = t1;
        if (!handOver) {
            // An empty animation with no successor due ends by itself and leaves the track without
            // an entry.
            if (!e->animation_ && e->trackTime >= e->mixDuration) {
                std::shared_ptr<TrackEntry> ended = std::move(t.entry);
                t.mixingFrom.reset();
                endEntry(std::move(ended));
            }
            return;
        }
        // Track time past the hand-over, turned back into frame time: 0.4 left at a time scale of
        // 2 is 0.2 for the next entry.
        remaining = e->timeScale > 0 ? (t1 - next->startAt_) / e->timeScale : 0;
        std::shared_ptr<TrackEntry> taking = std::move(t.queue.front());
        t.queue.pop_front();
        replaceCurrent(t, std::move(taking));
    }
}

void SkeletonAnimation::update() {
    const Time& time = world().time();
    float dt = (unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * timeScale;
    for (Track& t : tracks_)
        advance(t, dt);
    // Callbacks wait until the loop over tracks_ is finished, because they may add or clear
    // tracks.
    drain();
    // The pose is written when somebody looks: a headless game never does.
    if (alive() && built_ && !poseStale_) {
        poseStale_ = true;
        world().settleLater(this);
    }
}

void SkeletonAnimation::settle() {
    // Cheap when nothing is pending, and it must come before a caller's change: afterwards it
    // would write a pose that already includes the change.
    if (!poseStale_) return;
    poseStale_ = false;
    if (alive()) applyPose();
}

void SkeletonAnimation::onDestroy() {
    // A settle the world still has pending then does nothing.
    poseStale_ = false;
    events_.clear();
    tracks_.clear();
}

// --- pose ---------------------------------------------------------------------------------------

void SkeletonAnimation::applyPose() {
    if (!built_) return;
    // Default poses stand for the setup pose. Tracks replace values rather than add to them, so a
    // higher track wins where it has keys, and parts it does not key keep what the lower tracks
    // gave.
    std::vector<Pose> pose(data_->parts().size());
    auto apply = [&](const TrackEntry& e, std::vector<Pose>& into, bool transforms, bool pictures) {
        if (!e.animation_ || e.trackTime < 0) return;
        float t = animationTime(e);
        for (auto& [partName, tl] : e.animation_->parts) {
            int i = data_->partIndex(partName);
            if (i < 0) continue;
            Pose& p = into[static_cast<size_t>(i)];
            if (transforms) {
                if (!tl.offset.empty()) p.offset = sample(tl.offset, t);
                if (!tl.rotation.empty()) p.rotation = sample(tl.rotation, t);
                if (!tl.scale.empty()) p.scale = sample(tl.scale, t);
            }
            if (pictures && !tl.pictures.empty())
                if (auto v = samplePicture(tl.pictures, t)) p.variant = *v;
        }
    };
    for (const Track& t : tracks_) {
        if (!t.entry) continue;
        const TrackEntry& e = *t.entry;
        bool mixing = t.mixingFrom && e.mixDuration > 0 && t.mixTime < e.mixDuration;
        if (!mixing) {
            apply(e, pose, true, true);
            continue;
        }
        float u = t.mixTime / e.mixDuration;
        // Both sides start from the lower tracks' result, so a part keyed by one side alone blends
        // to or from that. At mixTime 0.1 of 0.4, u is 0.25 and a rotation going from 40 to 0
        // stands at 30.
        std::vector<Pose> from = pose, to = pose;
        apply(*t.mixingFrom, from, true, true);
        // Pictures are left out because variants cannot be blended: the outgoing variant is kept,
        // and the last apply() below switches to the new entry's picture keys at once.
        apply(e, to, true, false);
        for (size_t i = 0; i < pose.size(); ++i) {
            pose[i].offset = lerp(from[i].offset, to[i].offset, u);
            pose[i].rotation = lerpValue(from[i].rotation, to[i].rotation, u);
            pose[i].scale = lerp(from[i].scale, to[i].scale, u);
            pose[i].variant = from[i].variant;
        }
        apply(e, pose, false, true);
    }
    writePose(pose);
}

void SkeletonAnimation::writePose(const std::vector<Pose>& pose) {
    const SkeletonSkin* skin = skinName_.empty() ? nullptr : data_->findSkin(skinName_);
    const auto& parts = data_->parts();
    std::vector<Affine> placed(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const SkeletonPart& p = parts[i];
        const Pose& q = pose[i];
        // Pose offsets and angles add to the part's setup values, while scales multiply them.
        Affine local = Affine::trs(p.offset + q.offset, p.rotation + q.rotation,
                                   {p.scale.x * q.scale.x, p.scale.y * q.scale.y});
        int parent = data_->parentIndex(static_cast<int>(i));
        // Relies on a parent standing before its children in parts(); otherwise its placement
        // would not be computed yet.
        placed[i] = parent < 0 ? local : placed[static_cast<size_t>(parent)] * local;
        Node* n = partNodes_[i].get();
        // A part whose node is gone is skipped after its placement is stored, since its children
        // still need it.
        if (!n) continue;
        const Affine& m = placed[i];
        float sx = std::sqrt(m.a * m.a + m.b * m.b);
        // The determinant divided by sx keeps the sign, so a mirrored part gets a negative sy. For
        // a = 0, b = 2, c = -3, d = 0, sx is 2 and sy is 6 / 2 = 3.
        float sy = sx > 0 ? (m.a * m.d - m.b * m.c) / sx : 0;
        float rotation = m.rotationDeg();
        // Mirroring the whole figure about the vertical axis negates every x and every angle.
        n->localPosition = {flipX_ ? -m.tx : m.tx, m.ty, n->localPosition.z};
        n->localRotation = flipX_ ? -rotation : rotation;
        n->localScale = {sx, sy};
        if (auto* img = n->getComponent<Image>()) {
            img->picture = data_->pictureFor(static_cast<int>(i), q.variant, skin);
            // An Image without a picture would draw a plain rectangle; a part without one shows nothing.
            img->setEnabled(!img->picture.empty());
            // The picture itself is mirrored here, so the scale above stays unflipped.
            img->flipX = flipX_;
        }
    }
}

void SkeletonAnimation::setToSetupPose() {
    // This also clears a pending pose, which would otherwise be written over the setup pose later.
    // Playing tracks take over again with the pose that follows the next update.
    settle(); // what changes next starts from the pose the last update left
    if (!built_) return;
    writePose(std::vector<Pose>(data_->parts().size()));
}

void SkeletonAnimation::setSkin(const std::string& name) {
    settle(); // what changes next starts from the pose the last update left
    // An empty name removes the skin; an unknown one is logged and the current skin stays.
    if (!name.empty() && !data_->findSkin(name)) {
        Log::write("Skeleton \"" + data_->name + "\": no skin \"" + name + "\"");
        return;
    }
    // Stored before build(), so a skin chosen while there is no node yet is used when the parts
    // are made later.
    skinName_ = name;
    build();
    applyPose();
}

void SkeletonAnimation::setFlipX(bool flip) {
    settle(); // what changes next starts from the pose the last update left
    flipX_ = flip;
    // applyPose() does nothing until the parts exist.
    build();
    applyPose();
}

} // namespace engine
