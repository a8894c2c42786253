#include "platform/Button.h"

namespace engine {

void Button::onTap() {
    if (interactable) clicked_.emit(); // a listener may close the popup that holds this button
}

} // namespace engine
