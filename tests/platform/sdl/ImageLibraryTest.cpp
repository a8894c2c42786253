/*
 * Checks how the rasteriser's version is read back from a note kept in a cache folder. The test
 * first lets rasteriserVersion write a fresh note, then cuts that note into its parts and builds
 * other notes from them, so the expected results follow the library installed on the machine. Each
 * note gets a folder of its own under a temp root that carries the process id.
 */
#include "platform/sdl/ImageLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace engine;

namespace {

std::string lines(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// The version names every raster in the cache: a wrong one would show another rasteriser's pictures.
TEST(ImageLibrary, TheRasterisersVersionIsTakenFromTheCacheOnlyWhileItsLibraryFileIsUnchanged) {
    ASSERT_NE(imageLibrary(), nullptr);
    const SDL_version* linked = imageLibrary()->linkedVersion();
    ASSERT_NE(linked, nullptr);
    const fs::path root = fs::temp_directory_path() / ("sizzlemoor-rasteriser-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // An empty record leaves the folder without a note, which is how the first call is made to ask
    // the library itself.
    auto folder = [&](const char* name, const std::string& record) {
        fs::create_directories(root / name);
        if (!record.empty()) std::ofstream(root / name / "rasteriser") << record;
        return (root / name).string();
    };

    // No note yet: the library says, and the note is written.
    const std::string fresh = folder("fresh", "");
    SDL_version v = rasteriserVersion(fresh);
    EXPECT_EQ(v.major, linked->major);
    EXPECT_EQ(v.minor, linked->minor);
    EXPECT_EQ(v.patch, linked->patch);
    const std::string note = lines(fs::path(fresh) / "rasteriser");
    const std::string file = note.substr(0, note.find('\n'));
    ASSERT_TRUE(fs::exists(file)) << note;
    // The search starts just before the closing newline, so it finds the end of the line above the
    // version. What is kept is everything but the last line, and a version of choice can be
    // appended to it.
    const std::string identity = note.substr(0, note.rfind('\n', note.size() - 2) + 1);

    struct Case {
        const char* name;
        std::string record;
        int major, minor, patch; ///< the version expected
    };
    // Getting 9 8 7 back shows that the note was believed; getting the linked version shows that
    // it was refused.
    const Case cases[] = {
        {"trusted", identity + "9 8 7\n", 9, 8, 7},
        {"other size or time", file + "\n1 2.3\n9 8 7\n", linked->major, linked->minor, linked->patch},
        {"no such library", "/nowhere/libSDL2_image-2.0.so.0\n" + note.substr(file.size() + 1), linked->major,
         linked->minor, linked->patch},
        {"cut short", identity, linked->major, linked->minor, linked->patch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = folder(c.name, c.record);
        v = rasteriserVersion(dir);
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
        EXPECT_EQ(v.patch, c.patch);
        // A refused note must end up equal to the first one, byte for byte.
        if (c.major != 9) {
            EXPECT_EQ(lines(fs::path(dir) / "rasteriser"), note) << "the note is written anew";
        }
    }
    fs::remove_all(root);
}
