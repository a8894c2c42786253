/*
 * Joins the pending notices into one message and shows them in a single popup on the canvas;
 * without notices no popup is made.
 */
#include "map/NoticeBoard.h"

#include "platform/Text.h"
#include "platform/World.h"
#include "profile/PlayerNotices.h"

void NoticeBoard::start() {
    std::vector<std::string> lines = PlayerNotices::take();
    if (lines.empty()) return;
    std::string message;
    // The break goes before every line but the first: "a" and "b" give two lines with none
    // trailing.
    for (const std::string& l : lines) message += (message.empty() ? "" : "\n") + l;
    engine::Node* popup = world().instantiate("Game/Notice", world().findWithTag("Canvas"));
    if (!popup) return;
    popup->setActive(true);
    if (engine::Node* t = popup->find("Panel/Message"))
        if (auto* text = t->getComponent<engine::Text>()) text->text = message;
}
