#include "map/MissionPopup.h"

#include "audio/SoundManager.h"
#include "data/GameSetting.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

namespace {
std::string goalText() {
    if (GameSetting::TIME_LEVEL > 0 || GameSetting::levelType == 2)
        return "Earn " + std::to_string(GameSetting::STAR1) + " coins in " + std::to_string(GameSetting::TIME_LEVEL) + " seconds";
    std::string goal = "Earn " + std::to_string(GameSetting::STAR1) + " coins from " + std::to_string(GameSetting::CUS_NUM) + " customers";
    if (GameSetting::levelType == 3) goal += ", burn nothing";
    if (GameSetting::levelType == 4) goal += ", let nobody leave";
    return goal;
}
} // namespace

void MissionPopup::awake() {
    GameSetting::_gameState = GameSetting::isPause;
    engine::Node* n = node();
    engine::setTextAt(n, "Panel/Title", "Level " + std::to_string(GameSetting::currentLevel));
    engine::setTextAt(n, "Panel/Goal", goalText());
    for (int i = 1; i <= 3; ++i) {
        int target = i == 1 ? GameSetting::STAR1 : i == 2 ? GameSetting::STAR2 : GameSetting::STAR3;
        engine::setTextAt(n, "Panel/Stars/Star" + std::to_string(i) + "/Value", std::to_string(target));
    }
    GlobalFunctions::ShowLevelTypes(n->find("Panel/LevelType"));
}

void MissionPopup::StartLevel() {
    if (SoundManager* s = SoundManager::instance()) s->Sound_ButtonPlay();
    GameSetting::_gameState = GameSetting::isPlaying;
    world().setTimeScale(1);
    node()->destroy();
}
