#include "map/MissionPopup.h"

#include "audio/SoundManager.h"
#include "data/GameSetting.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"

namespace {
std::string goalText() {
    if (GS.TIME_LEVEL > 0 || GS.levelType == 2)
        return "Earn " + std::to_string(GS.STAR1) + " coins in " + std::to_string(GS.TIME_LEVEL) + " seconds";
    std::string goal = "Earn " + std::to_string(GS.STAR1) + " coins from " + std::to_string(GS.CUS_NUM) + " customers";
    if (GS.levelType == 3) goal += ", burn nothing";
    if (GS.levelType == 4) goal += ", let nobody leave";
    return goal;
}
} // namespace

void MissionPopup::awake() {
    GS._gameState = GameSetting::isPause;
    engine::Node* n = node();
    engine::setTextAt(n, "Panel/Title", "Level " + std::to_string(GS.currentLevel));
    engine::setTextAt(n, "Panel/Goal", goalText());
    for (int i = 1; i <= 3; ++i) {
        int target = i == 1 ? GS.STAR1 : i == 2 ? GS.STAR2 : GS.STAR3;
        engine::setTextAt(n, "Panel/Stars/Star" + std::to_string(i) + "/Value", std::to_string(target));
    }
    GlobalFunctions::ShowLevelTypes(n->find("Panel/LevelType"));
}

void MissionPopup::StartLevel() {
    if (SoundManager* s = SoundManager::instance()) s->Sound_ButtonPlay();
    GS._gameState = GameSetting::isPlaying;
    world().setTimeScale(1);
    node()->destroy();
}
