// Fuzz target of the content: an input replaces one content file of a copy of the shipped content, then
// the game boots on it (every loader and the checks of the whole), the pictures are checked as --validate
// does and, when the content is accepted, a short play runs: the map, then a level played by the bot.
//
// An input is the name of the file on its first line (a name that is none picks one by its hash),
// optionally followed by the restaurant to play ("levels.json 3"); the rest is the file's new text.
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

std::string chosenFile(const std::string& name, const Copy& copy) {
    if (copy.files.count(name)) return name;
    size_t i = std::hash<std::string>{}(name) % copy.files.size();
    return std::next(copy.files.begin(), static_cast<long>(i))->first;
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
    long long restaurant = 1;
    head >> name >> restaurant;
    std::string file = chosenFile(name, copy);
    writeAll(copy.dir / file, eol == std::string::npos ? std::string() : input.substr(eol + 1));

    std::string error;
    auto app = fuzzrun::boot(copy.dir.string(), error);
    if (app) {
        missingPictures(app->paths().assets);
        long long restaurants = static_cast<long long>(Content::levels().size());
        if (restaurants > 0) play(*app, static_cast<int>(1 + ((restaurant - 1) % restaurants + restaurants) % restaurants));
    } else if (error.empty()) {
        fuzzrun::fault("content refused without a reason");
    }
    fuzzrun::end(app);
    writeAll(copy.dir / file, copy.files.at(file));
    return 0;
}
