#pragma once
// The wheel's fixed pointer. Every physics step it records the sector it touches; when the wheel stops
// it gives that sector's prize, once per paid spin.
#include "platform/Component.h"

#include <string>

class spinner;

class needle : public engine::Component {
public:
    engine::Handle<spinner> _spinner;
    std::string currentObject;

    void fixedUpdate() override;
    void checkNeedlePosition();

private:
    void touch();
};
