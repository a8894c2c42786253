#pragma once
// Asks before the level is left for the map, since leaving costs a life.
#include "platform/Component.h"

class LoseLifeMessage : public engine::Component {
public:
    void goToMap();
    /// Stays in the level: only the confirmation closes.
    void closePopup();
};
