// The start-up object and scene changes behind the loading overlay.
#include "profile/GlobalFunctions.h"

#include "data/GameConstant.h"
#include "data/KitchenStems.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/Persistent.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/World.h"

using engine::Prefs;

engine::Handle<GlobalFunctions> GlobalFunctions::instance;
// Shared by all callers of LoadNewScene, so one change at a time runs in the whole game.
bool GlobalFunctions::isLoadingScene = false;

namespace {

void setIfAbsent(const std::string& key, int value) {
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, value);
}

void scheduleReminders() {
    auto& n = engine::Services::notifications();
    // Runs at every start: dropping the pending reminders first makes the delays count from this
    // start and avoids duplicates. They are one, two and three days in seconds.
    n.cancelAll();
    // Written in the player's language at scheduling time: a reminder shows outside the game.
    using L = engine::Localisation;
    n.schedule(86400, "Sizzlemoor",
               L::format("ReminderDailyReward", {}, "Chef, Get Your Daily Reward! Come back and serve the customers!"));
    n.schedule(172800, "Sizzlemoor",
               L::format("ReminderCustomersWaiting", {}, "Chef, you've been Naughty! Your Customers are waiting for you!"));
    n.schedule(259200, "Sizzlemoor",
               L::format("ReminderRestaurantBurning", {}, "You Left your Restaurant Burning! Come & serve your customers!"));
}

/// Clears isLoadingScene when a change ends before releasing its scene: a routine whose component went
/// with a scene loaded directly must not block every later change.
struct LoadingFlag {
    // Stays true until LoadNewScene releases its scene. After that the destructor must leave
    // isLoadingScene alone, because a later change may already have set it.
    bool held = true;
    ~LoadingFlag() {
        if (held) GlobalFunctions::isLoadingScene = false;
    }
};

} // namespace

void GlobalFunctions::awake() {
    world().targetFrameRate = 60;
    // A false answer means another object already holds the role, so this one leaves the social
    // set-up to it. The frame rate is set before this test and so applies either way.
    if (!engine::keepFirstPersistent(instance, *this)) return;
    auto& social = engine::Services::social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callback may run after this object is gone, so it holds a handle and checks it rather
    // than capturing this.
    engine::Handle<GlobalFunctions> self(this);
    social.Init(
        [] {
            auto& sdk = engine::Services::social();
            if (sdk.IsInitialized()) sdk.ActivateApp();
            else engine::Log::write("Failed to Initialize the social SDK");
        },
        [self](bool shown) {
            // Game time stops when shown is false and runs at normal speed again when it is true.
            if (GlobalFunctions* g = self.get()) g->world().setTimeScale(shown ? 1.f : 0.f);
        });
}

void GlobalFunctions::onEnable() {
    if (!alive()) return;
    if (!Prefs::HasKey("VolumeMusic")) Prefs::SetFloat("VolumeMusic", 1.0f);
    if (!Prefs::HasKey("VolumeSound")) Prefs::SetFloat("VolumeSound", 1.0f);
}

void GlobalFunctions::start() {
    instance = this;
    if (!Prefs::HasKey("UnlockedRestaurant")) UnlockRestaurant(1);
    // The key is written at the end of its own block, so later starts leave the player's balance
    // and skins as they are.
    if (!Prefs::HasKey("setInitialCoinsGems")) {
        AddCoins(GameConstant::STARTING_COINS);
        AddGems(GameConstant::STARTING_GEMS);
        Prefs::SetInt("PlayerSkin", 1);
        Prefs::SetInt("PlayerSkinUnlocked1", 1);
        Prefs::SetInt("PlayerSkinUnlocked2", 1);
        Prefs::SetInt("setInitialCoinsGems", 1);
    }
    // One stem's key decides for all of them: a profile that has it keeps its upgrade levels, and
    // a stem added to the list later gets no value here.
    if (!Prefs::HasKey("CokeMachineUpgrade"))
        for (const std::string& stem : KitchenStems::all()) Prefs::SetInt(stem + "Upgrade", 1);
    scheduleReminders();
    if (!Prefs::HasKey("Aquarium_1"))
        for (int r = 1; r <= GameConstant::RestaurantsNumber; ++r)
            for (const char* item : {"Aquarium_", "Tables_", "TV_", "Plants_"})
                Prefs::SetInt(item + std::to_string(r), 0);
    // noBurnBoost stands for all six values. The test is for the key and not its amount, so a
    // player who has used up the boosts is not given new ones.
    if (!Prefs::HasKey("noBurnBoost")) {
        Prefs::SetInt("noBurnBoost", 2);
        Prefs::SetInt("profitBoost", 2);
        Prefs::SetInt("fastCookBoost", 2);
        Prefs::SetInt("PowerBoosterCandy", GameConstant::PowerBoosterValue);
        Prefs::SetInt("PowerBoosterFastBoots", GameConstant::PowerBoosterValue);
        Prefs::SetInt("PowerBoosterUniversalFood", GameConstant::PowerBoosterValue);
    }
    if (!Prefs::HasKey("infiniteLivesGiven")) {
        engine::Services::lives().giveInfiniteLives(30);
        Prefs::SetInt("infiniteLivesGiven", 1);
    }
    setIfAbsent("showKitchenUpgrade", 0);
    // Commits what was seeded above; the pink gems below have their own marker and their own
    // commit.
    Prefs::Save();
    if (!Prefs::HasKey("setInitialCoinsGemsHome")) {
        AddPinkGems(GameConstant::STARTING_PINKGEMS);
        Prefs::SetInt("setInitialCoinsGemsHome", 1);
        Prefs::Save();
    }
}

engine::Routine GlobalFunctions::LoadNewScene(std::string SceneName) {
    if (isLoadingScene) co_return;
    isLoadingScene = true;
    // Must come after the test above: a refused call would otherwise clear the flag of the change
    // that is still running.
    LoadingFlag flag;
    engine::World& w = engine::World::current();
    // Held by handle because the node can disappear while the routine is suspended; every later
    // use asks the handle again.
    engine::Handle<engine::Node> overlay(w.instantiate("Game/Loading", w.findWithTag("Canvas")));
    if (engine::Node* o = overlay.get()) o->setActive(true);
    std::shared_ptr<engine::SceneLoad> load = w.loadSceneAsync(SceneName);
    // Keeps the loaded scene from taking over until the overlay has had its time on screen.
    load->allowSceneActivation = false;
    const auto& tips = GameConstant::LoadingDescriptions();
    std::string tip = tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
    auto setSlider = [&](float v) {
        if (engine::Node* o = overlay.get())
            if (engine::Node* s = o->find("Slider"))
                if (auto* slider = s->getComponent<engine::Slider>()) slider->setValue(v, false);
    };
    if (engine::Node* o = overlay.get())
        if (engine::Node* t = o->find("LoadingText"))
            if (auto* text = t->getComponent<engine::Text>()) text->text = tip;
    // Each round looks at the load afresh. Below 0.3 the slider jumps to 0.3 and a second passes;
    // at exactly 0.9 it jumps to 0.9, two seconds pass and the scene is released. Other values
    // wait one frame. The slider therefore shows these two steps and not the real progress.
    for (;;) {
        // If the load is done without having been released below, the LoadingFlag destructor
        // clears isLoadingScene on this return.
        if (load->isDone) {
            if (engine::Node* o = overlay.get()) {
                o->setActive(false);
                o->destroy();
            }
            co_return;
        }
        if (load->progress < 0.3f) {
            setSlider(0.3f);
            co_await engine::WaitSeconds{1};
        }
        // Tested in the same round as the wait above, so a load that reached 0.9 during that
        // second goes on at once.
        if (load->progress == 0.9f) {
            setSlider(0.9f);
            co_await engine::WaitSeconds{2};
            load->allowSceneActivation = true;
            // Cleared before the next suspension, since the routine may end with the old scene and
            // never resume. The guard is disarmed with it.
            isLoadingScene = false;
            flag.held = false;
            co_await engine::NextFrame{};
        } else {
            co_await engine::NextFrame{};
        }
    }
}
