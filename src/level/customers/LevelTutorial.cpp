/*
 * Defines the shared handle that present() and running() read.
 */
#include "level/customers/LevelTutorial.h"

engine::Handle<LevelTutorial> LevelTutorial::instance;
