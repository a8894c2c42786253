#pragma once
// The level's tutorial controller. Present in every level scene because patience and timers ask it
// whether a scripted tutorial is running; the scripted steps themselves are not authored yet, so
// isTutorial stays false. Its state is the LevelTutorial part, which the customers below see.
#include "level/customers/LevelTutorial.h"

class TutorialController : public LevelTutorial {};
