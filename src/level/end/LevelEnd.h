#pragma once
// What the level's end screens and popups share: the click, opening a popup under the canvas, leaving
// the level behind the loading overlay, the real-time scale-in and the music pause.
#include "platform/Component.h"

#include <string>

struct LevelEnd {
    static void buttonClick();
    /// A copy of the template at path under the object tagged "Canvas", shown.
    static engine::Node* openPopup(engine::World& w, const std::string& path);
    /// The same, in place of the popup below: that one is hidden while the new one is open and shows again
    /// when it closes, so that two panels, ribbons and close buttons never stack.
    static engine::Node* openPopupInsteadOf(engine::World& w, const std::string& path, engine::Node* below);
    /// Opens path and closes current in its place: a popup current keeps hidden stays hidden until the new
    /// one closes in turn.
    static engine::Node* openPopupReplacing(engine::World& w, const std::string& path, engine::Node* current);
    /// Loads scene behind the loading overlay at time scale 1. The level controller runs the change, since
    /// it lasts as long as the scene does, so the popup that asked may close at once.
    static void loadScene(engine::Component* caller, const std::string& scene);
    /// Whether a scene change has begun; screens then ignore further presses.
    static bool leaving();
    /// Grows n from its current scale to full size in seconds of real time, as the game may be frozen.
    static void scaleIn(engine::Node* n, float seconds = 0.2f);
    static void pauseMusic();
    static void resumeMusic();
    /// Back to the level from a popup that froze it: playing state, time running, the click, the music.
    static void resumePlay(engine::World& w);
};
