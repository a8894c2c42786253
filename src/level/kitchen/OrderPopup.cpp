/*
 * Marks an order entry as done by swapping its picture, then shrinks it in two chained tweens.
 */
#include "level/kitchen/OrderPopup.h"

#include "platform/World.h"

void OrderPopup::SetDone(int id) {
    if (id < 0 || id >= static_cast<int>(listFood.size())) return;
    engine::Image* entry = listFood[static_cast<size_t>(id)].get();
    if (!entry) return;
    entry->picture = "Images/done_order";
    engine::Handle<engine::Node> icon(entry->node());
    engine::Tweens& tweens = world().tweens();
    tweens.scale(icon.get(), {0.95f, 0.95f}, 0.4f).setEase(engine::Ease::InBack).onComplete([icon, &tweens] {
        // The handle is tested again because the entry may be gone once the first tween ends.
        if (icon) tweens.scale(icon.get(), {0, 0}, 0.9f).setEase(engine::Ease::InBack);
    });
}
