/*
 * Drives the game from lines of text: execute reads one line, finds its branch in a single chain
 * of commands, acts on the world, the stored preferences or the platform services, and answers in
 * JSON, while run feeds it a stream and turns the outcomes into an exit status. Time passes
 * through commands, in whole frames, so a script decides how far the game moves between two looks
 * at it. Helpers report bad input by throwing through fail, and execute turns that into an error
 * answer. The state functions build one snapshot that serves both the state answer and the digest.
 */
#include "app/HeadlessDriver.h"

#include "app/BackKey.h"

#include "app/Autoplay.h"
#include "app/Recording.h"
#include "app/WindowLoop.h"

#include "data/GameSetting.h"
#include "level/customers/CountTimeOrder.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/PowerBooster.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TutorialController.h"
#include "map/TutorialControllerHome.h"
#include "platform/Adverts.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/UrlOpener.h"
#include "platform/Services.h"
#include "platform/Text.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebRenderer.h" // in a page, a screenshot is drawn on an off-screen canvas
#else
#include "platform/sdl/SdlRenderer.h"
#endif
#include "scenes/Scenes.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

using json = nlohmann::ordered_json;

namespace {

// The step of every frame run here. framesFor and the "waited" answer of until count 60 frames to
// the second on their own, so a change here must be made there too.
constexpr float kFrame = 1.f / 60.f;
/// Game seconds an autoplay runs at most when no limit is given: longer than any level.
constexpr double kAutoplaySeconds = 1800;
/// The most game time one command may run: a day of frames takes minutes, and any more would only
/// overflow the frame count and run nothing.
constexpr double kMaxSeconds = 86400;

// Deliberately its own type: execute catches this one alone, so an exception of another type
// passes through execute to its caller.
struct CommandError {
    std::string message;
};

// Being noreturn, it lets callers use a pointer or a value right after their check without an else
// branch.
[[noreturn]] void fail(const std::string& message) { throw CommandError{message}; }

// Runs of blanks collapse here, so a value that may hold spaces is cut from the raw line by
// restAfter instead. A blank line gives an empty list.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream is(line);
    std::vector<std::string> words;
    for (std::string w; is >> w;) words.push_back(w);
    return words;
}

/// Everything after the first n words, as written (a text value may hold spaces).
std::string restAfter(const std::string& line, size_t n) {
    // Each round skips the blanks before a word and then the word itself. With n = 4, "pref set
    // string title Two  words" gives "Two  words": inner and trailing blanks stay, the blanks
    // before the value go. A line with too few words gives "".
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

double number(const std::string& s, const char* what) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The empty test is needed because strtod stops at once on "", where *end is already '\0', and
    // would pass it as 0. Trailing characters ("5s") are refused, and so are "inf", "nan" and
    // values too large for a double.
    if (s.empty() || *end != '\0' || !std::isfinite(v)) fail(std::string(what) + " must be a number, not '" + s + "'");
    return v;
}

/// A length of game time for wait, until and autoplay, within what one command can run.
double seconds(const std::string& s) {
    double v = number(s, "SECONDS");
    // The bounds are inclusive: 0 is a valid wait of no frames, and 86400 seconds come to
    // 5,184,000 frames.
    if (v < 0 || v > kMaxSeconds)
        fail("SECONDS must be between 0 and " + std::to_string(static_cast<int>(kMaxSeconds)) + ", not '" +
             s + "'");
    return v;
}

long long framesFor(double seconds) {
    // Rounds up, so that a part of a frame still runs a whole one: 0.51 s is 30.6 frames and runs
    // 31. The small subtraction keeps a product that rounding left a hair above a whole number
    // from costing one frame more.
    return static_cast<long long>(std::ceil(seconds * 60 - 1e-9));
}

int integer(const std::string& s, const char* what) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // Same checks as number, with the range of a 32-bit int in place of finiteness; "3.5" fails at
    // the point.
    if (s.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX)
        fail(std::string(what) + " must be a whole number, not '" + s + "'");
    return static_cast<int>(v);
}

// Finds the object a command names: "@tag" or "@tag[i]" takes the i-th shown node with that tag,
// counted from 0, and anything else is a path in the tree. Hidden nodes are skipped before
// counting, so with three tagged nodes and the second hidden, "@tag[1]" is the third, and an index
// may mean another node once one appears or goes. Gives null when nothing matches, and fails only
// on a malformed index.
engine::Node* resolve(engine::World& w, const std::string& path) {
    if (!path.empty() && path[0] == '@') {
        std::string tag = path.substr(1);
        size_t index = 0;
        if (size_t b = tag.find('['); b != std::string::npos) {
            if (tag.back() != ']') fail("bad tag index in '" + path + "'");
            // For "Player[2]" b is 6 and the size 9, so the number is the 9 - 6 - 2 = 1 character
            // after the bracket. A negative index becomes a huge size_t and so matches nothing.
            index = static_cast<size_t>(integer(tag.substr(b + 1, tag.size() - b - 2), "a tag index"));
            tag = tag.substr(0, b);
        }
        std::vector<engine::Node*> shown;
        for (engine::Node* n : w.findAllWithTag(tag))
            if (n->activeInHierarchy()) shown.push_back(n);
        return index < shown.size() ? shown[index] : nullptr;
    }
    return w.find(path);
}

// For commands that cannot go on without the object. Commands to which absence is a valid answer,
// such as exists and until, call resolve instead.
engine::Node* require(engine::World& w, const std::string& path) {
    engine::Node* n = resolve(w, path);
    if (!n) fail("no object at '" + path + "'");
    return n;
}

// Walks the subtree depth first. Components and children that are no longer alive are left out,
// but hidden children stay in, marked by "shown".
json treeOf(engine::Node* n) {
    json comps = json::array();
    for (auto& c : n->components())
        if (c->alive()) comps.push_back(c->componentName());
    json kids = json::array();
    for (auto& ch : n->children())
        if (ch->alive()) kids.push_back(treeOf(ch.get()));
    return {{"name", n->name}, {"shown", n->activeInHierarchy()}, {"components", comps}, {"children", kids}};
}

/// The running tutorial: whether it runs, its step and the path of the object its hand points at.
json tutorialState() {
    const TutorialController* t = TutorialController::get();
    engine::Node* target = t ? t->pointedTarget() : nullptr;
    // Without a tutorial the same keys are still there with neutral values, so a script can read
    // them without first testing "present".
    return {{"present", t != nullptr},
            {"isTutorial", t && t->isTutorial},
            {"CurrentStep", t ? t->CurrentStep : 0},
            {"target", target ? target->path() : std::string()}};
}

/// The map's first-visit tutorial: whether the screen has one, whether it runs, its step and the path
/// of the object its hand points at.
json homeTutorialState() {
    const TutorialControllerHome* t = TutorialControllerHome::instance.get();
    engine::Node* target = t ? t->pointedTarget() : nullptr;
    // The running flag and the step are static members and outlive the object, so they are
    // reported only while an instance exists; otherwise they read false and 0.
    return {{"present", t != nullptr},
            {"isTutorial", t && TutorialControllerHome::isTutorial},
            {"CurrentStep", t ? TutorialControllerHome::CurrentStep : 0},
            {"target", target ? target->path() : std::string()}};
}

/// What the power boosters act on: the stored counts, the chef's walk and hands, and each waiting
/// customer's patience, so that a run can measure a booster's effect.
json boosterState(engine::World& w) {
    json out;
    // Relies on the booster types being consecutive from Candy to FastBoots: a type added outside
    // that range would not be reported.
    for (int type = PowerBooster::Candy; type <= PowerBooster::FastBoots; ++type)
        out[PowerBooster::storedKey(type)] = engine::Prefs::GetInt(PowerBooster::storedKey(type));
    out["fastBoots"] = GS.rollerActive;
    mainCharacter* chef = mainCharacter::find();
    // Null rather than 0 when there is no chef, so that a missing chef is not taken for one
    // standing still.
    out["chefSpeed"] = chef ? json(chef->speed()) : json(nullptr);
    out["chefWalking"] = chef && chef->walking();
    out["chefX"] = chef ? json(chef->node()->worldPosition().x) : json(nullptr);
    json hands = json::array();
    if (chef)
        for (const auto& hand : chef->Hands) {
            // An empty pointer in Hands still gets an entry, which keeps the positions in the
            // answer equal to those in Hands. "universal" can be true only for a hand that is also
            // full.
            auto* slot = hand ? hand->getComponent<TappableDish>() : nullptr;
            bool full = hand && hand->activeInHierarchy();
            hands.push_back({{"full", full}, {"universal", full && slot && slot->isUniversal}});
        }
    out["chefHands"] = hands;
    json waiting = json::array();
    for (engine::Node* n : w.findAllWithTag("Player")) {
        auto* c = n->getComponent<PlayerController>();
        // A customer counts as waiting only while shown with the order banner shown too; one
        // without an order on display is left out.
        if (!c || !n->activeInHierarchy() || !c->_OrderBanner || !c->_OrderBanner->activeInHierarchy()) continue;
        CountTimeOrder* bar = c->orderTimer();
        waiting.push_back({{"name", n->name}, {"patience", bar ? bar->fill() : 0.f}, {"waited", c->_timeLeft}});
    }
    out["waitingCustomers"] = waiting;
    return out;
}

// The digest command hashes the text of this same object, and ordered_json keeps the keys in the
// order written here. Adding, renaming or moving a key therefore changes that text even when the
// game behaves as before.
json levelState(engine::World& w) {
    json excluded = json::array();
    for (const ExcludedFood& e : GS.excludedFood)
        excluded.push_back({{"DishName", e.DishName}, {"removeAllLevels", e.removeAllLevels},
                            {"maxLevelNumber", e.maxLevelNumber}, {"maxFoodStageNumber", e.maxFoodStageNumber}});
    return {{"currentRestaurant", GS.currentRestaurant},
            {"currentLevel", GS.currentLevel},
            {"_gameState", std::string(GameSetting::gameStateName(GS._gameState))},
            {"CUS_NUM", GS.CUS_NUM},
            {"TIME_LEVEL", GS.TIME_LEVEL},
            {"currentTimeLevel", GS.currentTimeLevel},
            {"TIME_CUS", GS.TIME_CUS},
            {"STAR1", GS.STAR1},
            {"STAR2", GS.STAR2},
            {"STAR3", GS.STAR3},
            {"levelType", GS.levelType},
            {"maxFoodId", GS.maxFoodId},
            {"maxDishesPerCustomer", GS.maxDishesPerCustomer},
            {"excludedFood", excluded},
            {"Current_Coins", GS.Current_Coins.get()},
            {"Current_Gems", GS.Current_Gems},
            {"Current_XP", GS.Current_XP.get()},
            {"Current_Bonus", GS.Current_Bonus},
            {"Current_Stars", GS.Current_Stars},
            {"customersServed", GS.customersServed},
            {"dishesServed", GS.dishesServed},
            {"customersLeftUnserved", GS.customersLeftUnserved},
            {"foodBurned", GS.foodBurned},
            {"burnBoostActive", GS.burnBoostActive},
            {"profitBoostActive", GS.profitBoostActive},
            {"fastCookBoostActive", GS.fastCookBoostActive},
            {"rollerActive", GS.rollerActive},
            {"countComboDishesServed", GS.countComboDishesServed},
            {"countComboTimer", GS.countComboTimer},
            {"customerBuyTimeActivated", GS.customerBuyTimeActivated},
            {"triggerHideCustomerBuyTime", GS.triggerHideCustomerBuyTime},
            {"NoMoreChances", GS.NoMoreChances},
            {"gameLoseType", GS.gameLoseType},
            {"scene", w.sceneName()},
            {"timeScale", w.time().timeScale},
            {"tutorial", tutorialState()},
            {"homeTutorial", homeTutorialState()},
            {"powerBoosters", boosterState(w)}};
}

json prefValue(const std::string& key) {
    engine::ProfileStore& s = engine::Prefs::store();
    auto type = s.typeOf(key);
    // An absent key answers null for both type and value, which tells it apart from a stored 0 or
    // empty string.
    if (!type) return {{"type", nullptr}, {"value", nullptr}};
    switch (*type) {
    case engine::PrefType::Int: return {{"type", "int"}, {"value", s.getInt(key)}};
    case engine::PrefType::Float: return {{"type", "float"}, {"value", s.getFloat(key)}};
    case engine::PrefType::String: return {{"type", "string"}, {"value", s.getString(key)}};
    case engine::PrefType::IntArray: return {{"type", "array"}, {"value", s.getIntArray(key)}};
    }
    return {};
}

std::vector<int> parseArray(const std::string& s) {
    std::vector<int> out;
    if (s.empty()) return out;
    std::stringstream ss(s);
    // "1,2,3" gives three numbers and "1,2," gives two, since getline yields no part after a final
    // comma. An empty part in the middle, as in "1,,2", fails in integer.
    for (std::string part; std::getline(ss, part, ',');) out.push_back(integer(part, "an array element"));
    return out;
}

void runFrames(engine::World& w, long long n) {
    for (long long i = 0; i < n; ++i) w.step(kFrame);
}

/// One line of JSON whatever the strings hold: bytes that are not UTF-8 (echoed from the command line,
/// or read from a text) become U+FFFD instead of aborting the run.
std::string dumped(const json& answer) {
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

std::string HeadlessDriver::execute(const std::string& rawLine) {
    // Counted before blank and # lines are dropped, so the number in an error message matches the
    // line of the input.
    ++lineNumber_;
    std::string line = rawLine;
    // getline leaves the '\r' of a Windows line ending in place, and it would otherwise end up in
    // a stored text or a file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = splitWords(line);
    // Returns before onCommand and without touching lastOk_, which still tells of the command
    // before.
    if (words.empty() || words[0][0] == '#') return "";
    engine::World& w = app_.world();
    const std::string& cmd = words[0];
    // A command whose only argument is a PATH takes the rest of the line, so a name may hold spaces.
    std::string onePath = restAfter(line, 1);
    // When onePath is empty or all blank, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // the whole string is erased as wanted.
    onePath.erase(onePath.find_last_not_of(" \t\r") + 1);
    // Each branch adds its fields to this answer. A failure replaces the whole object, so no
    // half-filled result goes out.
    json answer = {{"ok", true}};
    // n counts the arguments without the command word, hence the n + 1.
    auto need = [&](size_t n, const char* usage) {
        if (words.size() < n + 1) fail("usage: " + std::string(usage));
    };
    // Called before the command is even recognised, so commands that then fail are passed on too,
    // each with the frame at which it starts.
    if (onCommand) onCommand(w.frameCount(), line);
    try {
        if (cmd == "scene") {
            need(1, "scene NAME");
            // Tested before anything is stored, so a mistyped name leaves the current restaurant
            // and scene as they were.
            if (!w.hasScene(words[1])) fail("no scene named '" + words[1] + "'");
            // A restaurant scene is that restaurant chosen, as on the map (the stored level stays).
            const std::string stem = "Restaurant";
            // rfind from position 0 is a prefix test: "Restaurant3" stores 3, while a bare
            // "Restaurant" has no number to read and is skipped.
            if (words[1].rfind(stem, 0) == 0 && words[1].size() > stem.size())
                engine::Prefs::SetInt("currentRestaurant", integer(words[1].substr(stem.size()), "the restaurant"));
            scenes::ensurePersistentObjects(w);
            w.loadScene(words[1]);
            runFrames(w, 1);
            answer["scene"] = w.sceneName();
        } else if (cmd == "back") {
            answer["did"] = backkey::press(w);
            runFrames(w, 1);
            // A quit asked for by the game is only reported; the driver reads on until its own
            // quit command or the end of the input.
            answer["quit"] = w.quitRequested();
        } else if (cmd == "frames") {
            need(1, "frames N");
            int n = integer(words[1], "N");
            // runFrames would silently do nothing for a negative count, so it is refused here.
            if (n < 0) fail("N must not be negative");
            runFrames(w, n);
            answer["time"] = w.time().time;
        } else if (cmd == "wait") {
            need(1, "wait SECONDS");
            runFrames(w, framesFor(seconds(words[1])));
            answer["time"] = w.time().time;
        } else if (cmd == "until") {
            need(1, "until PATH [SECONDS]");
            // PATH is a single word in this command, as the optional limit follows it. The default
            // of 30 s is 1800 frames.
            const long long maxFrames = framesFor(words.size() > 2 ? seconds(words[2]) : 30);
            long long frames = 0;
            auto shownNow = [&] {
                engine::Node* n = resolve(w, words[1]);
                return n && n->activeInHierarchy();
            };
            // Looks before stepping, so an object already shown costs no frame and a limit of 0 is
            // a plain test.
            while (!shownNow() && frames < maxFrames) {
                w.step(kFrame);
                ++frames;
            }
            // Asked again because the loop may also have ended at the limit. Not finding the
            // object is an answer, not an error: "ok" stays true and the script must read "found".
            answer["found"] = shownNow();
            answer["waited"] = frames / 60.0;
        } else if (cmd == "tap") {
            need(1, "tap PATH");
            engine::Node* n = require(w, onePath);
            if (!n->activeInHierarchy()) fail("'" + onePath + "' is not shown");
            answer["handled"] = w.tapNode(n);
            // Gives the game one frame to act on the tap before the next command looks at it.
            runFrames(w, 1);
        } else if (cmd == "where") {
            // Where a player would put his finger, and what it would reach there: tools that drive the
            // real window click at this point, and a covered button shows as reaching something else.
            need(1, "where PATH");
            engine::Node* n = require(w, onePath);
            if (!n->activeInHierarchy()) fail("'" + onePath + "' is not shown");
            // In window points, as press takes them, whatever the output's size (a page's canvas).
            const engine::Vec2 pixel = w.worldToScreen(n->worldPosition().xy());
            const engine::Vec2 at = windowPointOf(w, pixel);
            answer["x"] = at.x;
            answer["y"] = at.y;
            // The hit test takes the output pixel, not the window point reported above, so both
            // forms are kept.
            engine::Node* hit = w.hitTest(pixel);
            answer["reaches"] = hit ? json(hit->path()) : json(nullptr);
        } else if (cmd == "exists") {
            need(1, "exists PATH");
            engine::Node* n = resolve(w, onePath);
            answer["exists"] = n != nullptr;
            answer["shown"] = n && n->activeInHierarchy();
        } else if (cmd == "find") {
            need(1, "find NAME");
            engine::Node* n = w.findByName(words[1], true);
            // An unknown name answers a null path instead of failing.
            answer["path"] = n ? json(n->path()) : json(nullptr);
        } else if (cmd == "text") {
            need(1, "text PATH");
            engine::Node* n = require(w, onePath);
            auto* t = n->getComponent<engine::Text>();
            if (!t) fail("'" + onePath + "' shows no text");
            answer["text"] = t->text;
        } else if (cmd == "tree") {
            if (words.size() > 1) answer["tree"] = treeOf(require(w, onePath));
            else {
                json roots = json::array();
                for (engine::Node* r : w.roots()) roots.push_back(treeOf(r));
                answer["tree"] = roots;
            }
        } else if (cmd == "state") {
            // Merged in beside "ok", so no key of the state may bear that name.
            answer.update(levelState(w));
        } else if (cmd == "pref") {
            need(1, "pref get|set|delete|commit ...");
            const std::string& sub = words[1];
            if (sub == "get") {
                need(2, "pref get KEY");
                answer.update(prefValue(words[2]));
            } else if (sub == "set") {
                need(4, "pref set int|float|string|array KEY VALUE");
                const std::string& type = words[2];
                const std::string& key = words[3];
                // Taken from the raw line, so a string keeps its inner and trailing spaces.
                std::string value = restAfter(line, 4);
                if (type == "int") engine::Prefs::SetInt(key, integer(value, "VALUE"));
                else if (type == "float") engine::Prefs::SetFloat(key, static_cast<float>(number(value, "VALUE")));
                else if (type == "string") engine::Prefs::SetString(key, value);
                else if (type == "array") engine::Prefs::SetIntArray(key, parseArray(value));
                else fail("pref set: the type must be int, float, string or array, not '" + type + "'");
            } else if (sub == "delete") {
                need(2, "pref delete KEY");
                engine::Prefs::DeleteKey(words[2]);
            } else if (sub == "commit") {
                if (!engine::Prefs::store().commit()) fail("the profile could not be written");
            } else {
                fail("pref: unknown action '" + sub + "' (get, set, delete, commit)");
            }
        } else if (cmd == "ads") {
            need(2, "ads SOURCE on|off");
            if (words[2] != "on" && words[2] != "off") fail("ads: say on or off, not '" + words[2] + "'");
            if (!engine::Adverts::setReady(words[1], words[2] == "on")) fail("ads: no advert source '" + words[1] + "'");
        } else if (cmd == "lives") {
            if (words.size() > 1) engine::Services::lives().setLives(integer(words[1], "N"));
            // Read back from the service after any change, so the answer shows what it now holds;
            // without N the command only asks.
            answer["lives"] = engine::Services::lives().lives();
        } else if (cmd == "clock") {
            need(1, "clock SECONDS");
            // Uses number and not seconds, so the range of a wait does not apply. This moves the
            // wall clock alone and runs no frame.
            double s = number(words[1], "SECONDS");
            auto* manual = dynamic_cast<engine::ManualClock*>(&engine::Services::clock());
            if (!manual) fail("the wall clock of this run cannot be moved");
            manual->advance(s);
        } else if (cmd == "social") {
            need(1, "social on|off");
            if (words[1] != "on" && words[1] != "off") fail("social: say on or off, not '" + words[1] + "'");
            engine::Services::social().setInitializedForTests(words[1] == "on");
        } else if (cmd == "log") {
            answer["lines"] = engine::Log::take();
        } else if (cmd == "events") {
            json events = json::array();
            for (const auto& e : engine::Services::social().sentEvents()) {
                json ev = {{"name", e.name}, {"params", e.params}};
                ev["value"] = e.value ? json(*e.value) : json(nullptr);
                events.push_back(ev);
            }
            answer["events"] = events;
        } else if (cmd == "opened") {
            // Headless runs launch nothing: the safe opener only records what it was asked to open.
            answer["addresses"] = engine::UrlOpener::opened();
        } else if (cmd == "notifications") {
            json list = json::array();
            // "inSeconds" is measured against the services' clock at this moment: fireAt 1000 at
            // time 400 gives 600, and it shrinks as the clock command moves on.
            for (const auto& n : engine::Services::notifications().scheduled())
                list.push_back({{"title", n.title}, {"text", n.text}, {"fireAt", n.fireAt},
                                {"inSeconds", n.fireAt - engine::Services::clock().now()}});
            answer["notifications"] = list;
        } else if (cmd == "screenshot") {
            need(1, "screenshot FILE");
            // Always 1280x720, whatever size the game's own output has. No frame is stepped, so
            // the picture shows the world as the last command left it.
            auto renderer = engine::createSoftwareRenderer(1280, 720, app_.paths().assets);
            w.render(*renderer);
            std::string error;
            if (!renderer->saveFrame(restAfter(line, 1), &error)) fail(error);
        } else if (cmd == "autoplay") {
            const double limit = words.size() > 1 ? seconds(words[1]) : kAutoplaySeconds;
            if (!RestaurantManager::instance) fail("autoplay: no level is loaded (load a Restaurant scene first)");
            AutoplayResult r = autoplay(w, limit);
            // Only r.error makes the command fail; a level that was not won still answers "ok"
            // with "won" false.
            if (!r.error.empty()) fail("autoplay: " + r.error);
            answer["won"] = r.won;
            answer["stars"] = r.stars;
            answer["coins"] = r.coins;
            answer["customersServed"] = r.customersServed;
            answer["customersLeftUnserved"] = r.customersLeftUnserved;
            answer["foodBurned"] = r.foodBurned;
            answer["seconds"] = r.seconds;
            answer["ended"] = r.ended;
        } else if (cmd == "press" || cmd == "move" || cmd == "release") {
            // The window's mouse and touch, in 1280x720 window points; the game sees it in the next frame.
            need(2, "press|move|release X Y");
            const double x = number(words[1], "X"), y = number(words[2], "Y");
            const engine::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
            using Kind = engine::InputEvent::Kind;
            const Kind kind = cmd == "press"  ? Kind::PointerDown
                              : cmd == "move" ? Kind::PointerMove
                                              : Kind::PointerUp;
            // Unlike tap, this runs no frame: a script follows it with its own, such as press,
            // frames 1, release, frames 1.
            pointerInput(w, kind, at);
        } else if (cmd == "digest") {
            // Bytes that are not UTF-8 in a shown text must not stop the digest.
            const std::string state = levelState(w).dump(-1, ' ', false, json::error_handler_t::replace);
            answer["digest"] = hex16(stateDigest(w, state));
        } else if (cmd == "quit") {
            quit_ = true;
        } else {
            fail("unknown command '" + cmd + "'");
        }
    } catch (const CommandError& e) {
        // Changes the command made before it failed are not undone; only the answer is replaced.
        answer = {{"ok", false}, {"error", e.message + " (line " + std::to_string(lineNumber_) + ")"}};
        lastOk_ = false;
        return dumped(answer);
    }
    lastOk_ = true;
    return dumped(answer);
}

// A failed command does not stop the run: later lines still execute, and the status stays 1 once
// any has failed.
int HeadlessDriver::run(std::istream& in) {
    int status = 0;
    // quit_ is tested before getline, so nothing after the quit line is taken from the stream.
    for (std::string line; !quit_ && std::getline(in, line);) {
        std::string answer = execute(line);
        // Must come before the lastOk_ test, since a skipped line leaves that flag from an earlier
        // command.
        if (answer.empty()) continue;
        // Flushed after each answer, so that a tool on the other end of a pipe can wait for it
        // before sending its next command.
        out_ << answer << '\n' << std::flush;
        if (!lastOk_) status = 1;
    }
    return status;
}
