/*
 * Gives a screen a single banner and ties the banner's visibility and lifetime to that screen.
 * Request returns the banner already made for the screen, or builds one from the template and
 * fills in the next restaurant. From then on follow, run by update, copies the screen's active
 * state and destroys the banner once the screen is gone.
 */
#include "services/BannerView.h"

#include "data/DeploymentSettings.h"
#include "data/GameConstant.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "services/HouseAdvert.h"
#include "services/ServiceTemplates.h"
#include "platform/Localisation.h"

namespace {
int advertised = 0; // banners advertise the restaurants in turn
}

engine::Node* BannerView::Request(engine::Node* screen) {
    if (!screen || !screen->alive()) return nullptr;
    engine::World& w = screen->world();
    for (BannerView* b : w.findObjectsOfType<BannerView>())
        if (b->screen == screen) return b->node();
    engine::Node* canvas = w.findWithTag("Canvas");
    if (!canvas) return nullptr;
    if (!w.hasTemplate("Game/Banner")) registerServiceTemplates(w);
    engine::Node* banner = w.instantiate("Game/Banner", canvas);
    auto* view = banner ? banner->getComponent<BannerView>() : nullptr;
    if (!view) return banner;
    view->screen = screen;
    const int r = advertised++ % GameConstant::RestaurantsNumber + 1;
    if (engine::Image* img = view->Restaurant.get()) img->picture = "Map/Restaurant" + std::to_string(r);
    if (engine::Text* t = view->Caption.get()) t->text = engine::Localisation::format("HouseAdTry", {HouseAdvert::restaurantTitle(r)}, "Try the {n}!");
    // Run at once, so the strip matches the screen before the first update.
    view->follow();
    engine::Log::write("Banner requested: " + DeploymentSettings::current().BannerAdId);
    return banner;
}

void BannerView::Destroy(engine::Node* banner) {
    if (banner && banner->alive()) banner->destroy();
}

void BannerView::follow() {
    engine::Node* owner = screen.get();
    if (!owner) {
        node()->destroy();
        return;
    }
    // Only the strip is switched: the banner's own node stays active, so follow can bring the
    // strip back.
    if (engine::Node* strip = Strip.get()) strip->setActive(owner->activeInHierarchy());
}
