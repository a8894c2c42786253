#pragma once
// The page around the game: its input events, its clock, the animation-frame loop and the hook through
// which the page's script runs driver commands (window.sizzlemoor.command).
#include "platform/InputEvent.h"

#include <functional>
#include <string>

namespace engine {

/// The next pointer or key event the page has seen since the last call, in canvas pixels; false when
/// none waits.
bool nextPageEvent(InputEvent& e);
/// A steady counter in seconds; only differences mean anything.
double pageSeconds();
/// Calls frame on every animation frame of the page, from now on; returns at once and never calls back
/// into the caller's stack. stopPageFrames ends it.
void runPageFrames(std::function<void()> frame);
void stopPageFrames();
/// Tells the page's script that the first frame is on the canvas (window.sizzlemoor.ready).
void firstPageFrameDrawn();
void togglePageFullscreen();
/// Opens url in a new tab (a mailto: address in the mail program). A popup blocker's refusal cannot be
/// seen from the page, so this is true whenever the address was handed over.
bool openPageAddress(const std::string& url);
/// Tells the page that the game has ended (a quit), so that it says so.
void closePage();
/// What window.sizzlemoor.command(line) answers.
void setPageCommandHandler(std::function<std::string(const std::string&)> handler);

} // namespace engine
