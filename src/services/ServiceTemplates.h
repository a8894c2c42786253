#pragma once
// The advert templates: "Game/AdsManager", "Game/HouseAdvert" and "Game/Banner".
#include "platform/World.h"

void registerServiceTemplates(engine::World& world);
