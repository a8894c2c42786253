#pragma once
// Start-up of a run: finds the content and assets, loads and checks the content, opens the profile,
// starts the platform services and the engine world with every scene registered.
#include "app/CommandLine.h"
#include "platform/World.h"

#include <memory>
#include <string>
#include <vector>

struct GamePaths {
    std::string content;
    std::string assets;
};

/// The content and assets folders: the one given, else next to the program, else the source tree.
GamePaths findGamePaths(const std::string& contentOverride);

/// Pictures that the scenes and popups use but that have no file under assetsDir ("Scene: Map/Foo").
std::vector<std::string> missingPictures(const std::string& assetsDir);

/// Stages of the dish catalogue that no kitchen can build: a combo name that is not made of the names of
/// the items of its restaurant's kitchen, or a ready-made dish no plate of the kitchen holds. One line each.
std::vector<std::string> unbuildableStages(const std::string& dishesPath);

class GameApp {
public:
    /// False with one line in error when the content is broken. Profile trouble never stops a start:
    /// it ends up in notices() for the player. Without checkStages the caller runs unbuildableStages
    /// itself (the window does it once its first frame is shown). With reuseContent, content this process
    /// already loaded and checked from the same folder is kept rather than read again (the balance plays
    /// hundreds of levels over one content).
    bool boot(const CommandLine& cl, bool headless, std::string& error, bool checkStages = true,
              bool reuseContent = false);
    engine::World& world() { return *world_; }
    const GamePaths& paths() const { return paths_; }
    const std::vector<std::string>& notices() const { return notices_; }

private:
    std::unique_ptr<engine::World> world_;
    GamePaths paths_;
    std::vector<std::string> notices_;
};
