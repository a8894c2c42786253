// Short effects of the level: the coin and gem flights to the top bar and the star sparkle.
#include "level/customers/SparkleBurst.h"
#include "level/customers/StarEffect.h"
#include "level/kitchen/AutoDestroy.h"
#include "level/kitchen/SetLayerParticles.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

#include <cmath>

namespace {

using engine::Node;

/// A flight object whose first child, the flying picture, carries the flight.
void flight(Node& root, const std::string& childName, const std::string& picture) {
    kit::image(&root, childName, picture, {0, 0}, {48, 48})->node()->addComponent<StarEffect>();
}

void starParticles(Node& root) {
    constexpr int kSparks = 5;
    constexpr float kRadius = 34;
    for (int i = 0; i < kSparks; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / kSparks + 1.5707963f;
        engine::Image* spark = kit::image(&root, "Spark" + std::to_string(i + 1), "UI/Star",
                                          {kRadius * std::cos(a), kRadius * std::sin(a)}, {18, 17});
        spark->color.a = 0; // unseen until the burst starts from the centre
    }
    auto* burst = root.addComponent<SparkleBurst>();
    burst->playOnStart = true;
    burst->duration = 0.7f;
    root.addComponent<AutoDestroy>()->AutoDestroyTime = 0.8f;
    root.addComponent<SetLayerParticles>();
}

} // namespace

namespace scenes {

void registerEffectTemplates(engine::World& w) {
    w.registerTemplate("Game/CoinEffect", [](Node& root) { flight(root, "Coin", "UI/Coin"); });
    w.registerTemplate("Game/GemsEffect", [](Node& root) { flight(root, "Gem", "UI/Gem"); });
    w.registerTemplate("Game/StarParticles", starParticles);
}

} // namespace scenes
