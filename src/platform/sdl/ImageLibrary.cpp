/*
 * Loads SDL_image's functions at run time and tells which version of it makes the rasters. The
 * load happens in a function-local static, so its result, good or bad, is shared by both public
 * functions and never retried. The version lookup goes from the cheapest source to the dearest: a
 * map in memory, a record file in the cache folder, then the library itself, whose answer is
 * written back to the record. Without the library, the version from the build headers stands in.
 */
#include "platform/sdl/ImageLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <type_traits>
#include <unistd.h>

namespace engine {
namespace {

struct Loaded {
    ImageCalls calls{};
    bool ok = false;
    std::string error;
    std::string file; ///< the library file the functions came from
};

const Loaded& loaded() {
    // The handle is never unloaded, because the pointers in calls stay in use until the process
    // ends.
    static const Loaded once = [] {
        Loaded l;
        void* handle = SDL_LoadObject(imageLibraryName);
        if (!handle) {
            l.error = std::string("cannot load ") + imageLibraryName + " (" + SDL_GetError() + ")";
            return l;
        }
        bool all = true;
        auto take = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(handle, name));
            // Later names are still looked up after a miss, but error keeps the first missing one.
            if (!fn && all) {
                l.error = std::string(imageLibraryName) + " has no " + name;
                all = false;
            }
        };
        take(l.calls.loadSizedSvg, "IMG_LoadSizedSVG_RW");
        take(l.calls.load, "IMG_Load");
        take(l.calls.savePng, "IMG_SavePNG_RW");
        take(l.calls.linkedVersion, "IMG_Linked_Version");
        l.ok = all;
        Dl_info info{};
        // The load was by soname alone, so the real path is found from the address of a loaded
        // function.
        if (all && dladdr(reinterpret_cast<void*>(l.calls.linkedVersion), &info) && info.dli_fname)
            l.file = info.dli_fname;
        return l;
    }();
    return once;
}

/// What identifies a library file's contents well enough: its size and modification time.
std::string identity(const std::string& file) {
    struct stat st {};
    // An empty result means unknown: it neither validates a record nor lets one be written.
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return {};
    return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

} // namespace

const ImageCalls* imageLibrary(std::string* error) {
    const Loaded& l = loaded();
    if (!l.ok && error) *error = l.error;
    return l.ok ? &l.calls : nullptr;
}

SDL_version rasteriserVersion(const std::string& dir) {
    static std::mutex guard;
    static std::map<std::string, SDL_version> known;
    std::lock_guard<std::mutex> lock(guard);
    if (auto it = known.find(dir); it != known.end()) return it->second;
    SDL_version v{};
    SDL_IMAGE_VERSION(&v); // without the library, what the game was built against
    const std::string record = dir.empty() ? std::string() : dir + "/rasteriser";
    std::string file, id;
    int major = -1, minor = -1, patch = -1;
    // The record holds path, identity and version on three lines, the last like "2 6 3". An empty
    // dir gives an empty path, which fails to open and leads to the library.
    if (std::ifstream in(record); in && std::getline(in, file) && std::getline(in, id) &&
                                  (in >> major >> minor >> patch) && !id.empty() && identity(file) == id) {
        v = {Uint8(major), Uint8(minor), Uint8(patch)};
    } else if (const ImageCalls* calls = imageLibrary()) {
        if (const SDL_version* linked = calls->linkedVersion()) v = *linked;
        const std::string& from = loaded().file;
        if (const std::string now = identity(from); !record.empty() && !now.empty()) {
            // Written aside and renamed, as the rasters are.
            const std::string aside = record + "." + std::to_string(::getpid()) + ".part";
            std::ofstream out(aside);
            out << from << '\n' << now << '\n';
            out << int(v.major) << ' ' << int(v.minor) << ' ' << int(v.patch) << '\n';
            out.close();
            // Closing first flushes, so a failed write shows in out.
            if (!out || std::rename(aside.c_str(), record.c_str()) != 0) std::remove(aside.c_str());
        }
    }
    known[dir] = v;
    return v;
}

} // namespace engine
