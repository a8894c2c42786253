#pragma once
// SDL_image, loaded at run time at its first use: a start that reads every picture from the raster cache
// never needs it, and the libraries it brings (for TIFF, WebP, JPEG...) cost such a start a millisecond.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace engine {

/// The functions of SDL_image the game calls.
struct ImageCalls {
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg;
    decltype(&IMG_Load) load;
    decltype(&IMG_SavePNG_RW) savePng;
    decltype(&IMG_Linked_Version) linkedVersion;
};

/// The library's soname, as the game was built against it.
inline constexpr const char* imageLibraryName = "libSDL2_image-2.0.so.0";

/// SDL_image, loaded once for the process from any thread; null when it cannot be, with the reason in
/// *error.
const ImageCalls* imageLibrary(std::string* error = nullptr);

/// The version of the SDL_image that rasters are made with. The raster cache folder dir remembers it with
/// the library file it was read from (path, size and time): while that file is unchanged, the version is
/// taken from there and the library is not loaded. Read once per process and folder.
SDL_version rasteriserVersion(const std::string& dir);

} // namespace engine
