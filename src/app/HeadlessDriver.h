#pragma once
// The headless driver: one command per line, one JSON answer per command, time moving only by frames
// of exactly 1/60 s. See the README for the command table.
#include "app/GameApp.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>

class HeadlessDriver {
public:
    HeadlessDriver(GameApp& app, std::ostream& out) : app_(app), out_(out) {}
    /// Runs commands until the input ends or "quit"; returns the exit status (0 all ok, 1 otherwise).
    int run(std::istream& in);
    /// Runs one command line and returns its answer (one line of JSON); blank and # lines answer "".
    std::string execute(const std::string& line);
    bool quitRequested() const { return quit_; }
    bool lastOk() const { return lastOk_; }
    /// Told each command line before it runs, with the frames run so far (the recorder keeps them).
    std::function<void(long long frame, const std::string& line)> onCommand;

private:
    GameApp& app_;
    std::ostream& out_;
    bool quit_ = false;
    bool lastOk_ = true;
    int lineNumber_ = 0;
};
