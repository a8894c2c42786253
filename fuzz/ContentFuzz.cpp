// Fuzz target of the content: an input replaces one content file of a copy of the shipped content, then
// the game boots on it (every loader and the checks of the whole), the pictures are checked as --validate
// does and, when the content is accepted, a short play runs: the map, then a level played by the bot.
//
// An input is the name of the file on its first line (a name that is none picks one by its hash),
// optionally followed by the restaurant to play ("levels.json 3"); the rest is the file's new text.
// Without a restaurant, the file's place in name order picks it: so the shipped files, which load alike,
// play different kitchens and the fuzzer keeps the seed of each.
#include "FuzzRun.h"

#include "app/HeadlessDriver.h"
#include "data/Content.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Copy {
    fs::path dir;
    std::map<std::string, std::string> files; ///< the shipped text of each file the game reads
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) fuzzrun::fault("cannot write " + p.string());
}

const Copy& shippedCopy() {
    static const Copy copy = [] {
        Copy c;
        c.dir = fuzzrun::scratch("content");
        fs::path shipped = fs::path(SIZZLEMOOR_SOURCE_DIR) / "content";
        for (const auto& e : fs::directory_iterator(shipped)) {
            std::string text = readAll(e.path());
            writeAll(c.dir / e.path().filename(), text);
            if (e.path().extension() == ".json") c.files[e.path().filename().string()] = text;
        }
        if (c.files.empty()) fuzzrun::fault("no content files in " + shipped.string());
        return c;
    }();
    return copy;
}

/// The index, in name order, of the file the input replaces.
size_t chosenFile(const std::string& name, const Copy& copy) {
    auto at = copy.files.find(name);
    if (at != copy.files.end()) return static_cast<size_t>(std::distance(copy.files.begin(), at));
    return std::hash<std::string>{}(name) % copy.files.size();
}

void play(GameApp& app, int restaurant) {
    std::ostringstream answers;
    HeadlessDriver driver(app, answers);
    const std::string level = "Restaurant" + std::to_string(restaurant);
    for (const std::string& line : {std::string("scene Map"), std::string("frames 30"), "scene " + level,
                                    std::string("tap Canvas/MissionPopup/Panel/StartLevel"),
                                    std::string("autoplay 20")})
        driver.execute(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Copy& copy = shippedCopy();
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t eol = input.find('\n');
    std::istringstream head(input.substr(0, eol));
    std::string name;
    head >> name;
    const size_t index = chosenFile(name, copy);
    long long restaurant = static_cast<long long>(index) + 1;
    if (long long given; head >> given) restaurant = given;
    const std::string& file = std::next(copy.files.begin(), static_cast<long>(index))->first;
    writeAll(copy.dir / file, eol == std::string::npos ? std::string() : input.substr(eol + 1));

    std::string error;
    auto app = fuzzrun::boot(copy.dir.string(), error);
    if (app) {
        missingPictures(app->paths().assets);
        long long restaurants = static_cast<long long>(Content::levels().size());
        if (restaurants > 0) play(*app, static_cast<int>(((restaurant % restaurants) - 1 + restaurants) % restaurants + 1));
    } else if (error.empty()) {
        fuzzrun::fault("content refused without a reason");
    }
    fuzzrun::end(app);
    writeAll(copy.dir / file, copy.files.at(file));
    return 0;
}
