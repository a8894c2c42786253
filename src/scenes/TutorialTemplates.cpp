// The tutorial overlays: one hidden step per authored step of the restaurant's kitchen (or of the
// interior screen's first visit), each a pointing hand, a ring for the object to tap and a hint bubble. The controller places them
// over the step's target every frame, so none of them takes a tap.
#include "data/Content.h"
#include "level/kitchen/TutorialController.h"
#include "platform/Localisation.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;

/// A picture that is only drawn: taps go through it to the object it points at.
engine::Image* overlayImage(Node* parent, const std::string& name, const std::string& picture,
                            engine::Vec2 at, engine::Vec2 size) {
    engine::Image* img = kit::image(parent, name, picture, at, size);
    img->raycastTarget = false;
    return img;
}

/// The hidden overlay of every step: a ring for the object to tap, a hint bubble and a pointing hand.
void buildSteps(TutorialController* controller, engine::Node* root, const KitchenTutorial& authored) {
    controller->steps = authored.steps;
    for (size_t i = 0; i < authored.steps.size(); ++i) {
        Node* step = kit::node(root, "Step" + std::to_string(i));
        overlayImage(step, "Ring", "Tutorial/Ring", {0, 0}, {120, 120});
        // Room for three lines of the longest hint in every language.
        Node* bubble = kit::node(step, "Bubble", {0, 150}, {480, 124});
        overlayImage(bubble, "Back", "Tutorial/Bubble", {0, 0}, {480, 124});
        engine::Text* hint =
            kit::text(bubble, "Hint", engine::Localisation::translate(authored.steps[i].hint), {0, 2},
                      {380, 104}, 22, kit::kBrown, {0, 0, 0, 0});
        hint->wrap = true;
        overlayImage(step, "Hand", "Tutorial/Hand", {0, 0}, {74, 96});
        step->setActive(false);
        controller->Tutorial.emplace_back(step);
    }
}

} // namespace

namespace scenes {

void buildLevelTutorial(engine::World& world, int restaurant) {
    // Built before the canvas, so that it is awake when the mission popup looks for it; it moves itself
    // under the canvas, its layout in the canvas's reference pixels, on its first frame.
    Node* root = world.createNode("TutorialController");
    auto* controller = root->addComponent<TutorialController>();
    if (const KitchenTutorial* kitchen = kitchenTutorial(Content::tutorials(), restaurant))
        buildSteps(controller, root, *kitchen);
}

void buildMapTutorial(engine::World& world) {
    const KitchenTutorial* screen = screenTutorial(Content::tutorials(), "Map");
    if (!screen) return;
    Node* root = world.createNode("TutorialController");
    auto* controller = root->addComponent<TutorialController>();
    controller->MapTutorial = true;
    buildSteps(controller, root, *screen);
}

void buildInteriorTutorial(engine::World& world) {
    const KitchenTutorial* screen = screenTutorial(Content::tutorials(), "InteriorUpgrade");
    if (!screen) return;
    Node* root = world.createNode("TutorialController");
    auto* controller = root->addComponent<TutorialController>();
    controller->InteriorTutorial = true;
    buildSteps(controller, root, *screen);
}

} // namespace scenes
