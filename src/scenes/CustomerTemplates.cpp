// The customer characters a restaurant releases.
#include "level/customers/PlayerController.h"
#include "platform/Animator.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

void registerCustomerTemplates(engine::World& w) {
    for (int i = 1; i <= 4; ++i) {
        std::string look = "Customers/Customer" + std::to_string(i);
        w.registerTemplate(look, [look](engine::Node& root) {
            root.size = {150, 220};
            root.tag = "Player";
            engine::Node* body = kit::node(&root, "Body", {0, 0}, {150, 220});
            body->addComponent<engine::Image>(look)->raycastTarget = false;
            engine::Node* patience = kit::node(&root, "Patience", {0, 128}, {160, 22});
            kit::image(patience, "Back", "Customers/PatienceBack", {0, 0}, {160, 22});
            kit::image(patience, "Fill", "", {0, 0}, {150, 14}, {0.35f, 0.8f, 0.3f, 1})->fillMethod =
                engine::FillMethod::Horizontal;
            auto* anim = root.addComponent<engine::Animator>();
            anim->visual = body;
            root.addComponent<PlayerController>();
        });
    }
}

} // namespace scenes
