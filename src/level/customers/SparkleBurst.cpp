/*
 * Bursts a node's children from its centre out to the places they held at awake(), fading each as
 * it arrives.
 */
#include "level/customers/SparkleBurst.h"

#include "platform/Image.h"
#include "platform/World.h"

void SparkleBurst::awake() {
    for (const auto& child : node()->children())
        homes_.push_back(child->localPosition);
}

void SparkleBurst::start() {
    if (playOnStart) Play();
}

void SparkleBurst::Play() {
    engine::Tweens& tweens = world().tweens();
    const auto& children = node()->children();
    for (size_t i = 0; i < children.size() && i < homes_.size(); ++i) {
        engine::Node* spark = children[i].get();
        auto* img = spark->getComponent<engine::Image>();
        if (!img) continue;
        // Without this, replaying during a burst would leave two sets of tweens driving the same
        // spark.
        tweens.cancelAll(spark);
        spark->localPosition = {};
        spark->localScale = {0.2f, 0.2f};
        img->color.a = 1;
        tweens.moveLocal(spark, homes_[i], duration).setEase(engine::Ease::OutQuart);
        tweens.scale(spark, {1, 1}, duration * 0.5f).setEase(engine::Ease::OutBack);
        engine::Handle<engine::Image> fade(img);
        // With a duration of 1, a spark grows until 0.5, then fades from 0.5 to 1.
        tweens.value(duration * 0.5f, spark).setDelay(duration * 0.5f).onUpdate([fade](float k) {
            if (engine::Image* f = fade.get()) f->color.a = 1 - k;
        });
    }
}
