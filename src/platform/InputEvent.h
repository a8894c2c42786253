#pragma once
// Window input, already converted to output pixels so that hit tests need no knowledge of the window.

namespace engine {

enum class Key { Escape, F11, Space, Other };

struct InputEvent {
    enum class Kind { Quit, PointerDown, PointerUp, PointerMove, Resized, Key };
    Kind kind = Kind::Quit;
    float x = 0, y = 0;        ///< pointer position in output (drawable) pixels, origin top-left
    int width = 0, height = 0; ///< Resized: the new output size in pixels
    engine::Key key = Key::Other;
};

} // namespace engine
