#pragma once
// The benchmark: the game's speed and footprint on this machine, each figure beside its target.
#include "app/CommandLine.h"

#include <ostream>
#include <string>

/// Measures every figure once and prints them (a table, or one JSON object with --json). program is
/// this executable, started again for the window figures. Returns 0 when every target is met, else 1.
int runBench(const CommandLine& cl, const std::string& program, std::ostream& out);
