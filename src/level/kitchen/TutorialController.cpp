#include "level/kitchen/TutorialController.h"

engine::Handle<TutorialController> TutorialController::instance;
