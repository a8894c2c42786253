// Fuzz target of the profile: an input is written as the profile file and opened by the profile store,
// every value is read (also as the other types), one value is changed and committed, and the file opened
// again must read back exactly what the store held when its commit succeeded.
#include "FuzzRun.h"

#include "platform/ProfileStore.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using engine::PrefType;
using engine::ProfileStore;

namespace {

using Value = std::variant<int, uint32_t, std::string, std::vector<int>>; // a float by its bits

std::map<std::string, Value> everyValue(const ProfileStore& store) {
    std::map<std::string, Value> out;
    for (const std::string& key : store.keys()) {
        auto type = store.typeOf(key);
        if (!type) fuzzrun::fault("a listed key without a type: '" + key + "'");
        // Reads as another type give the fallback, never a converted value.
        if (*type != PrefType::Int && store.getInt(key, 7) != 7) fuzzrun::fault("'" + key + "' read as an int");
        if (*type != PrefType::String && store.getString(key, "x") != "x")
            fuzzrun::fault("'" + key + "' read as a string");
        if (*type != PrefType::IntArray && !store.getIntArray(key).empty())
            fuzzrun::fault("'" + key + "' read as an array");
        switch (*type) {
        case PrefType::Int: out[key] = store.getInt(key); break;
        case PrefType::Float: {
            float f = store.getFloat(key);
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            out[key] = f != f ? 0x7fc00000u : bits; // every NaN is one value: the file keeps none of its bits
            break;
        }
        case PrefType::String: out[key] = store.getString(key); break;
        case PrefType::IntArray: out[key] = store.getIntArray(key); break;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = fuzzrun::scratch("profile");
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    const std::string path = (dir / "profile.sqlite").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    std::string notice;
    auto store = ProfileStore::openFile(path, &notice);
    everyValue(*store);
    store->setInt("fuzzCommits", store->getInt("fuzzCommits") == 1 ? 2 : 1);
    store->setIntArray("fuzzArray", {1, -2, 2147483647});
    bool committed = store->commit();
    std::map<std::string, Value> held = everyValue(*store);
    store.reset();

    std::string again;
    auto reopened = ProfileStore::openFile(path, &again);
    if (committed) {
        if (!again.empty()) fuzzrun::fault("a profile just committed is not readable: " + again);
        if (everyValue(*reopened) != held) fuzzrun::fault("the committed profile reads back other values");
    }
    return 0;
}
