/*
 * Passes a tap on the button to the chef's ThrowToTrash, looking the chef up when the set node is
 * empty or lacks the component.
 */
#include "level/kitchen/GoToTrashBtn.h"

#include "level/customers/mainCharacter.h"
#include "platform/Button.h"

void GoToTrashBtn::awake() {
    if (auto* button = node()->getComponent<engine::Button>())
        button->addListener(this, [this] { ThrowToTrash(); });
}

void GoToTrashBtn::ThrowToTrash() {
    ::mainCharacter* chef = mainCharacter ? mainCharacter->getComponent<::mainCharacter>() : nullptr;
    if (!chef) chef = ::mainCharacter::find();
    if (chef) chef->ThrowToTrash();
}
