/*
 * Connects the engine to the page in both directions. Events are polled one at a time and
 * translated to InputEvent, while animation frames and command lines come in through callbacks
 * held in function-local statics. Those callbacks outlive the call that sets them, and both entry
 * points cope with an empty one.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

extern "C" {
int sm_page_next_event(void* out);
void sm_page_first_frame();
void sm_toggle_fullscreen();
void sm_page_closed();
int sm_open_address(const char* url);
}

namespace engine {
namespace {

std::function<void()>& frameCallback() {
    static std::function<void()> f;
    return f;
}

std::function<std::string(const std::string&)>& commandHandler() {
    static std::function<std::string(const std::string&)> h;
    return h;
}

void onAnimationFrame() {
    if (frameCallback()) frameCallback()();
}

} // namespace

bool nextPageEvent(InputEvent& e) {
    // Filled through a void pointer, so the order and types of these fields must match what
    // sm_page_next_event writes.
    struct {
        int kind;
        float x, y;
        int key;
    } raw{};
    // With no event waiting, e keeps its previous contents.
    if (!sm_page_next_event(&raw)) return false;
    e = InputEvent{};
    e.x = raw.x;
    e.y = raw.y;
    switch (raw.kind) {
    case 1: e.kind = InputEvent::Kind::PointerDown; break;
    case 2: e.kind = InputEvent::Kind::PointerUp; break;
    case 3: e.kind = InputEvent::Kind::PointerMove; break;
    // Kinds other than 1 to 3 count as keys: key 2 becomes F11, while 7 becomes Other.
    default:
        e.kind = InputEvent::Kind::Key;
        e.key = raw.key == 1 ? Key::Escape : raw.key == 2 ? Key::F11 : raw.key == 3 ? Key::Space : Key::Other;
        break;
    }
    return true;
}

double pageSeconds() { return emscripten_get_now() / 1000.0; }

void runPageFrames(std::function<void()> frame) {
    // Stored before the loop starts, because statements after emscripten_set_main_loop are not
    // reached when it simulates an endless loop.
    frameCallback() = std::move(frame);
    // 0 frames per second: on the browser's animation frames. The simulated endless loop unwinds the
    // caller's stack, so what the frames use must not live there.
    emscripten_set_main_loop(onAnimationFrame, 0, 1);
}

void stopPageFrames() {
    emscripten_cancel_main_loop();
    frameCallback() = nullptr;
}

void firstPageFrameDrawn() { sm_page_first_frame(); }
void togglePageFullscreen() { sm_toggle_fullscreen(); }
void closePage() { sm_page_closed(); }
bool openPageAddress(const std::string& url) { return sm_open_address(url.c_str()) != 0; }

void setPageCommandHandler(std::function<std::string(const std::string&)> handler) {
    commandHandler() = std::move(handler);
}

} // namespace engine

/// window.sizzlemoor.command: one driver command line in, its JSON answer out (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* sizzlemoor_command(const char* line) {
    // Static so that the returned pointer outlives this call; the next call overwrites the text.
    static std::string answer;
    auto& handler = engine::commandHandler();
    // A null line reaches the handler as an empty string; without a handler the answer is a fixed
    // JSON error.
    answer = handler ? handler(line ? line : "") : std::string(R"({"ok":false,"error":"the game has not started"})");
    return answer.c_str();
}
