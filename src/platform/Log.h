#pragma once
// The debug log: lines the game writes for diagnosis. Tests and the driver read them back;
// with verbose on they are also printed to standard error.
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    static void write(const std::string& line);
    /// Lines written since the last take.
    static std::vector<std::string> take();
    /// Every line kept so far (the last few thousand).
    static const std::vector<std::string>& all();
    static bool contains(const std::string& line);
    static void setVerbose(bool on);
    static void clear();
};

} // namespace engine
