/*
 * Parts, their parent indices, skins and animations are stored here as a character is built, then
 * looked up by name or index. Parents are resolved to indices as parts are added, so a parent's
 * index is lower than its child's and a walk in index order meets parents first. Draw order and
 * animation timelines hold plain names that nothing checks on entry; problems() reports the ones
 * that match no part. pictureFor() combines skin, variant and setup picture into the one a part
 * shows.
 */
#include "platform/SkeletonData.h"

#include "platform/Log.h"

#include <algorithm>

namespace engine {

SkeletonPart& SkeletonData::addPart(const std::string& partName, const std::string& parentName, Vec2 offset,
                                    Vec2 size, const std::string& picture) {
    // An empty parent name and an unknown one both give -1, but only the unknown one is logged.
    int parent = parentName.empty() ? -1 : partIndex(parentName);
    if (!parentName.empty() && parent < 0)
        Log::write("Skeleton \"" + name + "\": part \"" + partName + "\" has no parent \"" + parentName +
                   "\"");
    SkeletonPart p;
    p.name = partName;
    // The stored name is cleared along with the index, so both say the part is a root.
    p.parent = parent < 0 ? std::string() : parentName;
    p.offset = offset;
    p.size = size;
    p.picture = picture;
    parts_.push_back(std::move(p));
    // parents_ runs parallel to parts_; the two must grow together or parentIndex() reads the
    // wrong entry.
    parents_.push_back(parent);
    return parts_.back();
}

SkeletonSkin& SkeletonData::addSkin(const std::string& skinName) {
    skins_.push_back({skinName, {}});
    return skins_.back();
}

Animation& SkeletonData::addAnimation(const std::string& animationName, float duration, bool loopable) {
    // A name already present gives back the same animation: its duration and loopable flag are
    // overwritten, but its timelines stay. Map elements don't move, so pointers to other
    // animations survive an insertion.
    Animation& a = animations_[animationName];
    a.name = animationName;
    a.duration = duration;
    a.loopable = loopable;
    return a;
}

int SkeletonData::partIndex(const std::string& partName) const {
    // With duplicate names the first part wins, so a later one can't be reached by name.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == partName) return static_cast<int>(i);
    return -1;
}

SkeletonPart* SkeletonData::findPart(const std::string& partName) {
    int i = partIndex(partName);
    return i < 0 ? nullptr : &parts_[static_cast<size_t>(i)];
}

const SkeletonPart* SkeletonData::findPart(const std::string& partName) const {
    int i = partIndex(partName);
    return i < 0 ? nullptr : &parts_[static_cast<size_t>(i)];
}

const SkeletonSkin* SkeletonData::findSkin(const std::string& skinName) const {
    for (const SkeletonSkin& s : skins_)
        if (s.name == skinName) return &s;
    return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& animationName) const {
    auto it = animations_.find(animationName);
    return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonData::animationNames() const {
    std::vector<std::string> out;
    for (auto& [n, a] : animations_)
        out.push_back(n);
    return out;
}

float SkeletonData::duration(const std::string& animationName) const {
    const Animation* a = findAnimation(animationName);
    return a ? a->duration : 0;
}

std::vector<int> SkeletonData::resolvedDrawOrder() const {
    std::vector<int> order;
    for (const std::string& n : drawOrder) {
        int i = partIndex(n);
        // Unknown names and repeats are skipped, so each part index appears once. With parts body,
        // arm, head and a drawOrder of head, hat, head, the result is 2, 0, 1.
        if (i >= 0 && std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    }
    for (int i = 0; i < static_cast<int>(parts_.size()); ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    return order;
}

namespace {

// Stops at the first bad key, so a channel adds at most one line. Equal times pass, and the small
// tolerance lets a last key computed in floats land just past the duration.
template <class K>
void checkKeys(const std::vector<K>& keys, float duration, const std::string& where,
               std::vector<std::string>& out) {
    for (size_t i = 0; i < keys.size(); ++i) {
        bool outside = keys[i].time < 0 || keys[i].time > duration + 1e-4f;
        bool unordered = i > 0 && keys[i].time < keys[i - 1].time;
        if (outside || unordered) {
            out.push_back(where +
                          (outside ? " has a key outside the animation" : " has keys out of time order"));
            return;
        }
    }
}

} // namespace

std::vector<std::string> SkeletonData::problems() const {
    std::vector<std::string> out;
    std::string self = "Skeleton \"" + name + "\": ";
    auto anySkinHas = [&](const std::string& key) {
        return std::any_of(skins_.begin(), skins_.end(),
                           [&](const SkeletonSkin& s) { return s.pictures.count(key); });
    };
    for (const std::string& n : drawOrder)
        if (partIndex(n) < 0) out.push_back(self + "draw order names no part \"" + n + "\"");
    for (auto& [animName, a] : animations_) {
        for (auto& [partName, tl] : a.parts) {
            std::string where = self + "animation \"" + animName + "\" part \"" + partName + "\"";
            const SkeletonPart* p = findPart(partName);
            if (!p) {
                out.push_back(self + "animation \"" + animName + "\" keys no part \"" + partName + "\"");
                continue;
            }
            checkKeys(tl.offset, a.duration, where + " offset", out);
            checkKeys(tl.rotation, a.duration, where + " rotation", out);
            checkKeys(tl.scale, a.duration, where + " scale", out);
            checkKeys(tl.pictures, a.duration, where + " pictures", out);
            // A variant counts as known if the part or at least one skin has it; a skin without it
            // falls back in pictureFor().
            for (const PictureKey& k : tl.pictures)
                if (!k.variant.empty() && !p->variants.count(k.variant) &&
                    !anySkinHas(partName + "/" + k.variant))
                    out.push_back(where + " shows no variant \"" + k.variant + "\"");
        }
    }
    return out;
}

std::string SkeletonData::pictureFor(int part, const std::string& variant, const SkeletonSkin* skin) const {
    const SkeletonPart& p = parts_[static_cast<size_t>(part)];
    std::string key = variant.empty() ? p.name : p.name + "/" + variant;
    if (skin) {
        auto it = skin->pictures.find(key);
        // An empty picture is returned too, since a skin hides a part that way.
        if (it != skin->pictures.end()) return it->second;
    }
    if (variant.empty()) return p.picture;
    auto it = p.variants.find(variant);
    if (it != p.variants.end()) return it->second;
    // The second call has an empty variant, so it can't recurse again. It still asks the skin
    // first: an unknown "Angry" on head tries "head/Angry", then the skin's "head", then the
    // part's own picture.
    return pictureFor(part, "", skin);
}

} // namespace engine
