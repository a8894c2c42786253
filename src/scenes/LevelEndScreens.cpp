// The level's end screens and its pause popup, hidden until the level shows them.
#include "audio/SoundManager.h"
#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "profile/GlobalFunctions.h"
#include "profile/GoToScene.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

#include <tuple>

namespace {

using engine::Node;

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

/// Leaves the level by the loading overlay; the level's own components run the change.
void goTo(engine::Component* runner, const std::string& scene) {
    runner->world().setTimeScale(1);
    runner->startRoutine(GlobalFunctions::LoadNewScene(scene));
}

void endPanels(Node* canvas, RestaurantManager* manager, const std::string& sceneName) {
    engine::Handle<RestaurantManager> m(manager);
    auto leaveTo = [m](const std::string& scene) {
        return [m, scene] {
            click();
            if (RestaurantManager* r = m.get()) goTo(r, scene);
        };
    };
    struct PanelSpec {
        const char* name;
        const char* title;
        const char* message;
    };
    for (const PanelSpec& spec : {PanelSpec{"GameWin", "LEVEL COMPLETE", "The restaurant did well today!"},
                                  PanelSpec{"GameLose", "LEVEL FAILED", "The customers went home hungry."}}) {
        Node* root = kit::node(canvas, spec.name, {0, 0}, {1280, 720});
        kit::dim(root);
        Node* p = kit::panel(root, "Panel", spec.title, {620, 420});
        kit::text(p, "Message", spec.message, {0, 70}, {540, 50}, 28, kit::kBrown, {0, 0, 0, 0});
        kit::image(p, "CoinIcon", "UI/Coin", {-70, -10}, {64, 64});
        kit::text(p, "Coins", "0", {40, -10}, {160, 60}, 44, kit::kGold, kit::kBrown);
        for (auto [label, picture, x, target] : {std::tuple{"MAP", "UI/ButtonBlue", -130.f, std::string("Map")},
                                                 std::tuple{"REPLAY", "UI/ButtonGreen", 130.f, sceneName}}) {
            engine::Button* b = kit::button(p, label == std::string("MAP") ? "Map" : "Replay", picture, {x, -140},
                                            {220, 84}, label, nullptr);
            auto* go = b->node()->addComponent<GoToScene>();
            go->sceneName = target;
            engine::Handle<GoToScene> h(go);
            b->addListener(go, [h] {
                click();
                if (GoToScene* g = h.get()) g->GoToSceneNow();
            });
        }
        root->setActive(false);
    }
    Node* pause = kit::node(canvas, "PopupPause", {0, 0}, {1280, 720});
    kit::dim(pause);
    Node* p = kit::panel(pause, "Panel", "PAUSED", {520, 380});
    kit::button(p, "Resume", "UI/ButtonGreen", {0, 40}, {260, 90}, "RESUME", [m] {
        click();
        RestaurantManager* r = m.get();
        if (!r) return;
        GameSetting::_gameState = GameSetting::isPlaying;
        r->world().setTimeScale(1);
        if (Node* popup = r->popupPause.get()) popup->setActive(false);
    });
    kit::button(p, "Leave", "UI/ButtonRed", {0, -80}, {260, 90}, "MAP", leaveTo("Map"));
    pause->setActive(false);
}

/// Shows the coins of the level on the end panels as they open.
class EndPanelCoins : public engine::Component {
public:
    void onEnable() override { kit::setText(node(), "Panel/Coins", std::to_string(GameSetting::Current_Coins)); }
};


} // namespace

namespace scenes {

void buildLevelEndScreens(engine::Node* canvas, RestaurantManager* manager, const std::string& sceneName) {
    endPanels(canvas, manager, sceneName);
    manager->_gameWin = canvas->find("GameWin");
    manager->_gameLose = canvas->find("GameLose");
    manager->popupPause = canvas->find("PopupPause");
    canvas->find("GameWin")->addComponent<EndPanelCoins>();
    canvas->find("GameLose")->addComponent<EndPanelCoins>();
}

} // namespace scenes
