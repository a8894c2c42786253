// Fuzz target of the content: an input replaces one content file of a copy of the shipped content, then
// the game boots on it (every loader and the checks of the whole), the pictures are checked as --validate
// does and, when the content is accepted, a short play runs: the map, then a level played by the bot.
//
// An input is the name of the file on its first line (a name that is none picks one by its hash),
// optionally followed by the restaurant to play ("levels.json 3"); the rest is the file's new text.
// Without a restaurant, the file's place in name order picks it: so the shipped files, which load alike,
// play different kitchens and the fuzzer keeps the seed of each.
//
// Byte changes nearly always break the JSON, so the fuzz build also mutates an input as a document (a
// number set to a bound, a string, a record or a field dropped or doubled, a value of another type):
// that reaches the checks of the whole and the play.
#include "FuzzRun.h"

#include "app/HeadlessDriver.h"
#include "data/Content.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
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

#ifdef SIZZLEMOOR_FUZZING
namespace {

using Doc = nlohmann::ordered_json;

void collect(Doc& v, std::vector<Doc*>& out) {
    out.push_back(&v);
    if (v.is_structured())
        for (auto& child : v) collect(child, out);
}

template <typename T> const T& pick(const std::vector<T>& from, std::mt19937& rng) {
    return from[rng() % from.size()];
}

void mutateValue(Doc& v, const std::vector<Doc*>& all, std::mt19937& rng) {
    if (rng() % 8 == 0) { // another type
        v = pick(std::vector<Doc>{Doc(), Doc(0), Doc(-1), Doc("x"), Doc::array(), Doc::object(), Doc(true)}, rng);
        return;
    }
    if (v.is_number_integer() || v.is_number_unsigned()) {
        long long n = v.get<long long>();
        if (n > 1000000000000LL || n < -1000000000000LL) n = 0; // so that the sums below cannot overflow
        v = pick(std::vector<long long>{0, 1, -1, n + 1, n - 1, n * 2, -n, n * 1000, INT_MAX, INT_MIN,
                                        static_cast<long long>(INT_MAX) + 1, 1000000000, LLONG_MAX},
                 rng);
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        v = pick(std::vector<double>{0.0, -d, d * 10, d / 10, 1e-9, 1e9, 3e38, -3e38, 1e308, 2147483648.0}, rng);
    } else if (v.is_string()) {
        std::vector<Doc*> strings;
        for (Doc* o : all)
            if (o->is_string()) strings.push_back(o);
        std::string s = v.get<std::string>();
        switch (rng() % 4) {
        case 0: v = ""; break;
        case 1: v = *pick(strings, rng); break;
        case 2: v = s + s; break;
        default: v = s.substr(0, s.size() / 2); break;
        }
    } else if (v.is_boolean()) {
        v = !v.get<bool>();
    } else if (v.is_array() && !v.empty()) {
        size_t i = rng() % v.size();
        if (rng() % 2) v.erase(i);
        else v.insert(v.begin() + static_cast<long>(i), v[i]);
    } else if (v.is_object() && !v.empty()) {
        v.erase(std::next(v.begin(), static_cast<long>(rng() % v.size())).key());
    }
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::mt19937 rng(seed);
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t eol = input.find('\n');
    // Now and then bytes, for the parsers' own errors.
    if (eol == std::string::npos || rng() % 5 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    Doc doc = Doc::parse(input.substr(eol + 1), nullptr, false);
    if (doc.is_discarded()) return LLVMFuzzerMutate(data, size, maxSize);
    for (unsigned n = 1 + rng() % 3; n > 0; --n) {
        std::vector<Doc*> all; // anew each time: a change may free what the last one collected
        collect(doc, all);
        mutateValue(*pick(all, rng), all, rng);
    }
    std::string head = input.substr(0, eol);
    if (rng() % 10 == 0) head = head.substr(0, head.find(' ')) + " " + std::to_string(1 + rng() % 8);
    std::string out = head + "\n" + doc.dump(1, ' ', false, Doc::error_handler_t::replace);
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
#endif
