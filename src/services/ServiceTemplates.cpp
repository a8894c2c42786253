/*
 * Builds the node trees of the three advert templates and registers each builder under its name.
 * Small helpers add a placed child, an image or an outlined label; the builders use them and store
 * handles to the parts in HouseAdvert or BannerView, whose own code sets the restaurant and
 * caption later. The templates must be registered in a world before they are instantiated there,
 * which putOnScreen and BannerView::Request check first.
 */
#include "services/ServiceTemplates.h"

#include "data/DeploymentSettings.h"
#include "platform/Button.h"
#include "services/AdsManager.h"
#include "services/BannerView.h"
#include "services/HouseAdvert.h"
#include "platform/Localisation.h"

namespace {

using engine::Node;

constexpr engine::Color kCream{1.f, 0.97f, 0.88f, 1};
constexpr engine::Color kBrown{0.36f, 0.2f, 0.09f, 1};
constexpr int kAdvertOrder = 2000; // above the loading overlay too: the advert covers the whole game
constexpr int kBannerOrder = 900;  // above the screen it belongs to, below the loading overlay

Node* child(Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
    Node* n = parent->addChild(name);
    n->localPosition = {pos.x, pos.y, 0};
    n->size = size;
    return n;
}

engine::Image* picture(Node* parent, const std::string& name, const std::string& pic, engine::Vec2 pos,
                       engine::Vec2 size, engine::Color tint = {}) {
    auto* img = child(parent, name, pos, size)->addComponent<engine::Image>(pic, tint);
    // Pictures let touches through unless the builder turns this back on, as houseAdvert does for
    // its background.
    img->raycastTarget = false;
    return img;
}

engine::Text* label(Node* parent, const std::string& name, const std::string& s, engine::Vec2 pos,
                    engine::Vec2 size, float fontSize) {
    auto* t = child(parent, name, pos, size)->addComponent<engine::Text>(s, fontSize, kCream);
    t->outlineColor = kBrown;
    // The outline grows with the text: size 38 gets about 3 units, size 16 about 1.3.
    t->outlineWidth = fontSize * 0.08f;
    return t;
}

void adsManager(Node& root) {
    auto* m = root.addComponent<AdsManager>();
    const DeploymentSettings& s = DeploymentSettings::current();
    m->appId = s.appId;
    m->HighEcpmAdId = s.HighEcpmAdId;
    m->MediumEcpmAdId = s.MediumEcpmAdId;
    m->LowEcpmAdId = s.LowEcpmAdId;
}

/// Reference pixels of a 1280x720 screen, as under a canvas, but a root of its own.
void houseAdvert(Node& root) {
    // At this scale the 720 reference pixels of height become 10 world units, and the 1280 of
    // width about 17.8.
    root.localScale = {1.f / 72.f, 1.f / 72.f};
    root.size = {1280, 720};
    root.sortingOrder = kAdvertOrder;
    auto* advert = root.addComponent<HouseAdvert>();
    // The full-size background takes touches, so they do not reach the game beneath the advert.
    picture(&root, "Background", "Map/Background", {0, 0}, {1280, 720})->raycastTarget = true;
    picture(&root, "Shade", "", {0, 0}, {1280, 720}, {0, 0, 0, 0.35f});
    picture(&root, "Panel", "UI/Panel", {0, -10}, {820, 600});
    advert->Restaurant = picture(&root, "Restaurant", "Map/Restaurant1", {0, 45}, {440, 400});
    advert->Caption = label(&root, "Caption", "", {0, -205}, {720, 64}, 38);
    label(&root, "AdLabel", engine::Localisation::format("AdvertLabel", {}, "ADVERT"), {-560, 322}, {140, 40}, 24);
    Node* close = child(&root, "Close", {572, 296}, {84, 84});
    close->addComponent<engine::Image>("UI/Close");
    auto* button = close->addComponent<engine::Button>();
    // The listener holds a handle, not the raw pointer, so a click after the advert has gone does
    // nothing.
    engine::Handle<HouseAdvert> owner(advert);
    button->addListener(advert, [owner] {
        if (HouseAdvert* a = owner.get()) a->close();
    });
    close->setActive(false); // until closeDelay has passed
    // The timer in HouseAdvert::awake finds the button through this handle; unset, the button
    // would stay hidden.
    advert->Close = close;
}

void banner(Node& root) {
    root.sortingOrder = kBannerOrder;
    auto* view = root.addComponent<BannerView>();
    // Centred at -315 and 90 high, the strip spans -360 to -270, flush with the lower edge of a
    // canvas 720 high.
    Node* strip = child(&root, "Strip", {0, -315}, {728, 90});
    strip->addComponent<engine::Image>("", engine::Color{kBrown.r, kBrown.g, kBrown.b, 0.95f});
    view->Strip = strip;
    view->Restaurant = picture(strip, "Restaurant", "Map/Restaurant1", {-300, 0}, {96, 87});
    view->Caption = label(strip, "Caption", "", {30, 0}, {520, 60}, 28);
    label(strip, "AdLabel", engine::Localisation::format("AdLabelShort", {}, "AD"), {336, 28}, {44, 26}, 16);
}

} // namespace

void registerServiceTemplates(engine::World& world) {
    world.registerTemplate("Game/AdsManager", adsManager);
    world.registerTemplate("Game/HouseAdvert", houseAdvert);
    world.registerTemplate("Game/Banner", banner);
}
