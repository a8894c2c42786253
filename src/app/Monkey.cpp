/*
 * Plays the game without a window, with random input drawn from a seed, and ends a run at the
 * first broken rule. Each seed gets its own temporary profile and a freshly booted game, then
 * alternates one random step with checks on balances, popups and the saved profile; frame times
 * are judged while frames run. Input goes to the headless driver as text commands, each noted with
 * its frame number, so a failing run can leave a recording. The failure text is the shared stop
 * signal: the frame and step loops test it, and a run passes if it is still empty at the end.
 */
#include "app/Monkey.h"

#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/Recording.h"
#include "data/GameSetting.h"
#include "level/kitchen/PowerBooster.h"
#include "platform/Adverts.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/ProfileStore.h"
#include "platform/Services.h"
#include "profile/GlobalFunctions.h"
#include "services/HouseAdvert.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <time.h>
#include <unistd.h>
#include <variant>

namespace fs = std::filesystem;

namespace {

// Every step of the world advances by this fixed time, so waits counted in frames mean the same
// game time on a slow and a fast machine.
constexpr float kFrame = 1.f / 60.f;
// Besides bounding the taps, this size is the least a dimming layer must have for its owner to
// count as a popup.
constexpr int kScreenW = 1280, kScreenH = 720;
/// A popup busy on its own (a loading card, a banner, the wheel's slowest spin of 44 s) may show no way out
/// for this long.
constexpr long long kSelfClosingFrames = 60 * 60;

// Counts only the time the calling thread spent computing, not the time it waited for a processor;
// work done on other threads is not in it. 2 s and 500,000,000 ns give 2500.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool isAdvert(engine::Node* n) {
    return n->getComponent<HouseAdvert>() != nullptr;
}

// Looks at the node's own components only, so a plain picture inside a button answers false even
// though a tap on it may reach the button.
bool handlesTaps(engine::Node* n) {
    for (auto& c : n->components())
        if (c->alive() && c->isActiveAndEnabled() && c->handlesTap()) return true;
    return false;
}

// A node counts as within itself, and a null node is within nothing.
bool within(engine::Node* n, engine::Node* root) {
    for (; n; n = n->parent())
        if (n == root) return true;
    return false;
}

// Parents come before their children, and a hidden node cuts off its whole subtree. shownPopups
// depends on this order. The pointers are plain, so the list should be used before the world
// changes.
void collectShown(engine::Node* n, std::vector<engine::Node*>& out) {
    if (!n->alive() || !n->activeSelf()) return;
    out.push_back(n);
    for (auto& c : n->children())
        collectShown(c.get(), out);
}

std::vector<engine::Node*> allShown(engine::World& w) {
    std::vector<engine::Node*> out;
    for (engine::Node* r : w.roots())
        collectShown(r, out);
    return out;
}

/// The screen point of a node's world point, in whole window points.
engine::Vec2 screenPoint(engine::World& w, engine::Vec2 world) {
    engine::Vec2 p = w.worldToScreen(world);
    return {std::round(p.x), std::round(p.y)};
}

// The right and bottom edges are outside: x = 1279 is on the screen, x = 1280 is not.
bool onScreen(engine::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < kScreenW && p.y < kScreenH;
}

/// Whether a tap at the node's centre lands on the node (or on a part of it).
bool reaches(engine::World& w, engine::Node* n, engine::Vec2* at = nullptr) {
    // The centre may be covered by the node's own label or icon, so a hit on a descendant counts.
    // A hit on a parent or on something lying over the node does not.
    engine::Vec2 p = screenPoint(w, n->worldPosition().xy());
    if (!onScreen(p)) return false;
    engine::Node* hit = w.hitTest(p);
    // Written for any centre on the screen, even when the answer is false; left untouched when the
    // centre is outside.
    if (at) *at = p;
    return hit && within(hit, n);
}

std::string lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for the negative
    // values a plain char can have.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// Names of the controls that close a popup or lead on from it.
bool isExitName(const std::string& name) {
    const std::string n = lower(name);
    static const char* const starts[] = {"close",  "ok",       "collect", "continue",
                                         "gonext", "gotomap",  "back",    "startlevel",
                                         "replay", "losegame", "claim",   "fakereviewandclose"};
    // Searching backwards from position 0 tests the start of the name only: "OkButton" matches
    // "ok", "Booklet" does not. The word "close" is accepted anywhere, so "BtnClose" matches too.
    for (const char* s : starts)
        if (n.rfind(s, 0) == 0) return true;
    return n.find("close") != std::string::npos;
}

std::string names(const std::vector<engine::Node*>& nodes) {
    std::string out;
    for (engine::Node* n : nodes)
        out += (out.empty() ? "" : ", ") + n->path();
    return out;
}

/// Each popup with its close, back or OK controls and what a tap at each reaches instead.
std::string exitsOf(engine::World& w, const std::vector<engine::Node*>& popups) {
    std::string out;
    for (engine::Node* p : popups) {
        out += (out.empty() ? "" : "; ") + p->path() + " (";
        std::vector<engine::Node*> shown;
        collectShown(p, shown);
        bool any = false;
        // Only controls that handle taps are listed, each with the object a tap at its centre
        // hits, which names whatever covers it. A centre off the screen is reported as reaching
        // nothing.
        for (engine::Node* n : shown) {
            if (!isExitName(n->name) || !handlesTaps(n)) continue;
            engine::Vec2 at = screenPoint(w, n->worldPosition().xy());
            engine::Node* hit = onScreen(at) ? w.hitTest(at) : nullptr;
            out += std::string(any ? ", " : "") + n->name + " reaches " + (hit ? hit->path() : "nothing");
            any = true;
        }
        out += any ? ")" : "no control)";
    }
    return out;
}

using Row = std::variant<int, float, std::string, std::vector<int>>;

// Reads through a second, read-only connection, so the rows are what the file holds and not what
// the running store remembers. The type column picks the form: 0 int, 1 float, 2 string, anything
// else a comma-separated list of ints.
bool readFileRows(const std::string& path, std::map<std::string, Row>& rows, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = "the profile file cannot be opened read-only: " +
                std::string(db ? sqlite3_errmsg(db) : "no memory");
        // SQLite usually hands out a handle even when opening fails, and it must still be closed;
        // closing null does nothing. The message is taken before this, since it belongs to the
        // handle.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK;
    // Starts as "done" so that the test after the loop has a defined value when the statement
    // could not be prepared and no row was stepped.
    int rc = SQLITE_DONE;
    while (ok && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // Asked before the value is read, because reading it as text or as a double may convert
        // it, after which SQLite no longer defines its type.
        const int kind = sqlite3_column_type(stmt, 2);
        switch (sqlite3_column_int(stmt, 1)) {
        case 0:
            rows[key] = static_cast<int>(sqlite3_column_int64(stmt, 2));
            break;
        case 1:
            // SQLite stores a NaN as NULL, so NULL in a float row is read back as NaN; a plain
            // read would give 0 and report a false difference.
            rows[key] =
                kind == SQLITE_NULL ? std::nanf("") : static_cast<float>(sqlite3_column_double(stmt, 2));
            break;
        case 2: {
            // The text is fetched before its byte count, so the count is that of the UTF-8 text.
            // Using the count keeps zero bytes inside the string.
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            rows[key] = std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
            break;
        }
        default: {
            // "3,5,8" becomes the three values 3, 5 and 8; an empty text becomes an empty list.
            std::vector<int> values;
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            std::stringstream ss(t ? t : "");
            for (std::string part; std::getline(ss, part, ',');)
                values.push_back(std::stoi(part));
            rows[key] = values;
        }
        }
    }
    // Any end other than "done" means the rows are incomplete, so they must not be compared. The
    // message is read before the statement and the connection are released.
    if (!ok || rc != SQLITE_DONE) {
        error = "the profile file cannot be read: " + std::string(sqlite3_errmsg(db));
        ok = false;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ok;
}

std::string show(const Row& r) {
    std::ostringstream os;
    if (auto* i = std::get_if<int>(&r))
        os << "int " << *i;
    else if (auto* f = std::get_if<float>(&r))
        os << "float " << *f;
    else if (auto* s = std::get_if<std::string>(&r))
        os << "string '" << *s << "'";
    else {
        os << "array";
        for (int x : std::get<std::vector<int>>(r))
            os << " " << x;
    }
    return os.str();
}

bool same(const Row& a, const Row& b) {
    // The stored types must agree first: int 1 and float 1 are different rows.
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) {
        float g = std::get<float>(b);
        // NaN is unequal to itself, so two NaNs are matched by hand. Other floats must be exactly
        // equal, with no tolerance.
        return (std::isnan(*f) && std::isnan(g)) || *f == g;
    }
    return a == b;
}

/// One soak: the game, its random steps and the checks after each.
class Soak {
public:
    // The multiplication wraps and spreads neighbouring seeds far apart before they reach the
    // generator; seed 0 becomes 1. The options are kept by reference and must outlive the soak.
    Soak(const MonkeyOptions& options, uint64_t seed)
        : options_(options), rng_(seed * 0x9E3779B97F4A7C15ULL + 1) {
        run_.seed = seed;
    }

    MonkeyRun run() {
        const auto t0 = std::chrono::steady_clock::now();
        // Process id and seed together keep parallel runs apart. The folder is emptied first,
        // because an earlier process with the same id may have left one behind.
        folder_ = fs::temp_directory_path() /
                  ("sizzlemoor-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(run_.seed));
        std::error_code ec;
        fs::remove_all(folder_, ec);
        fs::create_directories(folder_, ec);
        profilePath_ = (folder_ / "profile.sqlite").string();
        try {
            boot();
            if (run_.failure.empty()) play();
        } catch (const std::exception& e) {
            // An escaping exception counts as a failure like any other, so the clean-up below
            // still runs and the following seeds still get their turn.
            fail(std::string("an exception escaped: ") + e.what());
        }
        if (booted_ && driver_) {
            // The digest is taken while the world is still up; after quit() it would no longer
            // describe the state the steps led to.
            endDigest_ = driverDigest(*driver_);
            run_.recording.push_back("end " + std::to_string(frames_) + " " + hex16(endDigest_));
        }
        if (booted_) app_.world().quit();
        // The preferences are shared by the whole process, so they are moved to a store in memory
        // before the folder with this run's profile is deleted.
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        fs::remove_all(folder_, ec);
        run_.passed = run_.failure.empty();
        run_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Comes after the verdict, which decides whether the recording is kept, and before the
        // return, because it fills in the recording's path.
        finishRecording();
        return run_;
    }

private:
    // Gives 0 to n - 1, or 0 for n = 0 without drawing. The random choices of a step all come
    // through here, so adding or removing a draw changes everything a given seed does afterwards.
    uint64_t below(uint64_t n) { return n ? rng_() % n : 0; }

    void boot() {
        CommandLine cl;
        cl.headless = true;
        cl.seed = run_.seed;
        cl.contentDir = options_.contentDir;
        cl.profilePath = profilePath_;
        // These outlive a game in this process; each seed starts as a fresh process would.
        engine::Adverts::setReady("all", true);
        GameSetting::reset();
        GlobalFunctions::isLoadingScene = false;
        std::string error;
        if (!app_.boot(cl, true, error)) {
            fail("the game did not start: " + error);
            return;
        }
        // Set as soon as the game is up, so that run() quits the world even if a later part of the
        // start fails.
        booted_ = true;
        driver_ = std::make_unique<HeadlessDriver>(app_, sink_);
        auto content = contentHash(app_.paths().content, error);
        if (!content) return fail(error);
        run_.recording = {"sizzlemoor-recording 1", "seed " + std::to_string(run_.seed),
                          "content " + hex16(*content)};
        // Written as it goes, so that a crash leaves the steps that led to it.
        if (!options_.outDir.empty()) {
            fs::create_directories(options_.outDir, ec_);
            const std::string path =
                (fs::path(options_.outDir) / ("monkey-" + std::to_string(run_.seed) + ".rec")).string();
            if (!writer_.open(path, run_.seed, *content, error)) return fail(error);
            writing_ = true;
        }
        // The play begins from the profile as it stands before the start scene, as a recorded play does.
        std::vector<std::string> skipped;
        // These lines are noted at frame 0 and not executed, since they describe the profile the
        // game already has.
        for (const std::string& line : profileCommands(skipped))
            record(line);
        app_.world().loadScene(kStartScene);
    }

    // Makes lines such as "@120 press 640 360". The list in memory is always kept; the file is
    // written only when an output folder was given. runMonkey finds the steps by the leading "@".
    void record(const std::string& command) {
        run_.recording.push_back("@" + std::to_string(frames_) + " " + command);
        if (writing_) writer_.command(frames_, command);
    }

    // The first reason wins, since later ones may only follow from it.
    void fail(const std::string& why) {
        if (run_.failure.empty()) run_.failure = why;
    }

    void frames(long long n) {
        engine::World& w = app_.world();
        // Stops in the middle of a wait once something has failed, so the frame count stays at the
        // point of failure.
        for (long long i = 0; i < n && run_.failure.empty(); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const double cpu0 = threadCpuMs();
            w.step(kFrame);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            const double cpu = threadCpuMs() - cpu0;
            ++frames_;
            // Both maxima are updated before the bound is tested, so they include frames that are
            // later excused as waiting.
            run_.maxFrameMs = std::max(run_.maxFrameMs, ms);
            run_.maxFrameCpuMs = std::max(run_.maxFrameCpuMs, cpu);
            // With a bound of 100 ms, a frame of 180 ms that computed for 30 ms is counted as
            // stalled, while one that computed for 60 ms fails the run.
            if (ms <= options_.frameBoundMs) continue;
            // On a busy machine a frame can wait for the processor: that wait is counted, not failed. A
            // frame that spent half the bound computing is the game's own slowness.
            if (cpu < options_.frameBoundMs / 2) {
                ++run_.stalledFrames;
                continue;
            }
            char buf[160];
            // The counter has already moved on, so one is taken off to name the frame that was
            // slow, counted from 0.
            std::snprintf(buf, sizeof buf, "frame %lld took %.1f ms (%.1f ms computing; bound %.0f ms)",
                          frames_ - 1, ms, cpu, options_.frameBoundMs);
            fail(buf);
        }
    }

    void command(const std::string& line) {
        // Noted before it is executed, so a command that brings the game down is the last one in
        // the recording.
        record(line);
        const std::string answer = driver_->execute(line);
        if (!driver_->lastOk()) fail("the driver refused '" + line + "': " + answer);
    }

    /// A tap where a player would put his finger: a press and a release at the point, before a frame.
    void tapAt(engine::Vec2 p) {
        const std::string xy =
            std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
        engine::World& w = app_.world();
        // Looked up before the press, because the tap may close, move or cover what lies under the
        // point.
        engine::Node* hit = w.hitTest(p);
        command("press " + xy);
        command("release " + xy);
        // A tap on an advert leaves the popup that asked for it as the one that may open its reward.
        std::vector<engine::Node*> popups = monkey::shownPopups(w);
        if (std::any_of(popups.begin(), popups.end(),
                        [&](engine::Node* a) { return isAdvert(a) && hit && within(hit, a); }))
            return;
        // The popup list was taken after the tap, so a tap outside the popups, or one that closed
        // its popup at once, leaves no opener. check() then accepts no newly stacked popup.
        lastTapped_ = nullptr;
        for (engine::Node* popup : popups)
            if (hit && within(hit, popup)) lastTapped_ = popup;
    }

    /// One random step.
    void step() {
        engine::World& w = app_.world();
        // The shares out of 100 are: 74 a tap on a reachable control, 4 a tap anywhere, 12 a wait,
        // 5 a clock jump, 3 an advert switch and 2 a change of lives.
        const uint64_t roll = below(100);
        if (roll < 74) {
            std::vector<std::pair<engine::Node*, engine::Vec2>> targets;
            for (engine::Node* n : allShown(w)) {
                engine::Vec2 at;
                // reaches() fills in the point, so the tap later goes exactly where the hit test
                // succeeded. Controls that are covered or off the screen are never chosen here.
                if (n->size.x > 0 && n->size.y > 0 && handlesTaps(n) && reaches(w, n, &at))
                    targets.push_back({n, at});
            }
            if (!targets.empty()) {
                auto& [n, at] = targets[below(targets.size())];
                tapAt(at);
            } else {
                // Inside braces the two draws happen from left to right, x before y, so a seed
                // gives the same point with every compiler.
                tapAt({static_cast<float>(below(kScreenW)), static_cast<float>(below(kScreenH))});
            }
            // A wait of 1 to 20 frames lets the next tap arrive while an animation is still
            // running.
            frames(1 + static_cast<long long>(below(20)));
        } else if (roll < 78) {
            tapAt({static_cast<float>(below(kScreenW)), static_cast<float>(below(kScreenH))});
            frames(1 + static_cast<long long>(below(20)));
        } else if (roll < 90) {
            // Waits 30 to 929 frames, about 0.5 to 15.5 seconds of game time.
            frames(30 + static_cast<long long>(below(900)));
        } else if (roll < 95) {
            static const long long jumps[] = {60, 1800, 3600, 4 * 3600, 86400, 2 * 86400, 8 * 86400, -3600};
            // One of the jumps is negative, so the game also meets a clock that goes back.
            command("clock " + std::to_string(jumps[below(std::size(jumps))]));
            frames(1);
        } else if (roll < 98) {
            const auto& sources = engine::Adverts::sources();
            // The two extra values both mean "all": with three sources, two draws in five switch
            // every source together.
            const uint64_t pick = below(sources.size() + 2);
            const std::string source = pick < sources.size() ? sources[pick] : "all";
            command("ads " + source + (below(2) ? " on" : " off"));
            frames(1);
        } else {
            command("lives " + std::to_string(below(6)));
            frames(1);
        }
    }

    void play() {
        engine::World& w = app_.world();
        for (int s = 0; s < options_.steps && run_.failure.empty(); ++s) {
            // Held as handles and not as pointers, because the step may destroy a popup that was
            // open before it.
            std::vector<engine::Handle<engine::Node>> before;
            for (engine::Node* p : monkey::shownPopups(w))
                before.emplace_back(p);
            step();
            // Set before the failure test, so the count includes the step that failed.
            run_.stepsRun = s + 1;
            if (!run_.failure.empty()) break;
            check(before);
        }
        run_.frames = frames_;
    }

    void check(const std::vector<engine::Handle<engine::Node>>& before) {
        engine::World& w = app_.world();
        if (std::string neg = monkey::negativeBalance(); !neg.empty())
            return fail("a negative balance: " + neg);

        std::vector<engine::Node*> popups = monkey::shownPopups(w);
        // An advert is the network's screen over the game: a reward is granted at once while it shows, so the
        // game's own popups open beneath it. Adverts count among themselves, popups among themselves.
        std::vector<engine::Node*> adverts, game, fresh;
        // The two groups are judged apart, so an advert over one of the game's popups is not taken
        // for a stacked pair.
        for (engine::Node* p : popups)
            (isAdvert(p) ? adverts : game).push_back(p);
        if (adverts.size() > 1) return fail("two adverts at once: " + names(adverts));
        // The designed sequences, which open a second popup over the first in one moment: the map's arrival
        // opens the kitchen screen a won level asked for, then the first restaurant's daily reward, then the
        // restaurant popup; the level-up owed on arrival and a gift bag's popup open above the restaurant
        // popup, so that a player who goes straight on to play still sees them; the win screen asks for a
        // rating over itself, and the rating's thanks take its place.
        static const std::pair<const char*, const char*> designed[] = {
            {"KitchenUpgrades", "Daily Rewards Landscape"},
            {"Daily Rewards Landscape", "PrePlay"},
            {"PrePlay", "LevelUp"},
            {"PrePlay", "GiftRewardPopup"},
            {"GameWin", "RateUs"},
            {"GameWin", "FeedbackThanks"}};
        auto shownNamed = [&](const char* name) {
            return std::any_of(game.begin(), game.end(), [&](engine::Node* p) { return p->name == name; });
        };
        // The upper popup of a designed pair is left out while its lower one is shown: PrePlay
        // with LevelUp counts as one popup. What is removed here cannot count as newly opened
        // below either.
        for (const auto& [lower, upper] : designed)
            if (shownNamed(lower)) std::erase_if(game, [&](engine::Node* p) { return p->name == upper; });
        // Collects the popups that were not shown before this step.
        for (engine::Node* p : game)
            if (std::none_of(before.begin(), before.end(), [&](auto& h) { return h.get() == p; }))
                fresh.push_back(p);
        // A popup may open another over itself when its control is tapped (at once or after its animation);
        // nothing else may put a second one on the screen.
        engine::Node* opener = lastTapped_.get();
        // One new popup is accepted if the popup last tapped is still active beneath it; two new
        // ones in the same step fail. A stack with nothing new was already judged when it formed,
        // so it passes.
        if (game.size() > 1 && !fresh.empty() &&
            !(fresh.size() == 1 && opener && opener->activeInHierarchy()))
            return fail("two modal popups at once: " + names(game));

        // One reachable exit on any shown popup or advert is enough. Otherwise the frame at which
        // the player was first seen without one is kept: from frame 1000 on, the run fails at the
        // first check after frame 4600, a minute of game time later.
        const bool someExit = std::any_of(popups.begin(), popups.end(), [&](engine::Node* p) {
            return monkey::reachableExit(w, p) != nullptr;
        });
        if (popups.empty() || someExit)
            stuckSince_ = -1;
        else if (stuckSince_ < 0)
            stuckSince_ = frames_;
        else if (frames_ - stuckSince_ > kSelfClosingFrames)
            return fail("no shown popup can be closed (no close, back or OK control a tap reaches): " +
                        exitsOf(w, popups));

        // Pending changes must reach the file first, or the comparison below would report them as
        // differences.
        if (!engine::Prefs::store().commit()) return fail("the profile could not be written");
        std::vector<std::string> diff = monkey::profileDifferences(profilePath_);
        if (!diff.empty()) return fail("the profile on disk differs from the one in memory: " + diff.front());
    }

    // A passing run deletes its recording. A failing one gets its reason as a comment and its
    // closing line, and only then is the path reported.
    void finishRecording() {
        if (!writing_) return;
        if (run_.passed) {
            fs::remove(writer_.path(), ec_);
            return;
        }
        writer_.comment("failed at step " + std::to_string(run_.stepsRun) + ": " + run_.failure);
        // Uses the digest run() took before the world quit, so the file and the list in memory end
        // on the same value.
        if (driver_) writer_.end(frames_, endDigest_);
        run_.recordingPath = writer_.path();
    }

    const MonkeyOptions& options_;
    std::mt19937_64 rng_;
    MonkeyRun run_;
    GameApp app_;
    std::ostringstream sink_;
    // Declared after app_ and sink_, from which it is built, so it is destroyed before them.
    std::unique_ptr<HeadlessDriver> driver_;
    fs::path folder_;
    std::string profilePath_;
    RecordingWriter writer_;
    bool writing_ = false;
    uint64_t endDigest_ = 0;
    std::error_code ec_;
    long long frames_ = 0;
    // Frame at which the present spell without a reachable exit began; -1 while there is none.
    long long stuckSince_ = -1;
    engine::Handle<engine::Node> lastTapped_; ///< the popup whose control the last tap aimed at
    bool booted_ = false;
};

} // namespace

namespace monkey {

// Returns the first negative amount as "key = value", or an empty text when there is none.
std::string negativeBalance() {
    std::vector<std::string> keys = {"GlobalCoins", "GlobalGems",  "GlobalPinkGems",
                                     "noBurnBoost", "profitBoost", "fastCookBoost"};
    // Walks the booster types as a range of numbers, so a new type is covered only if its value
    // lies between these two.
    for (int type = PowerBooster::Candy; type <= PowerBooster::FastBoots; ++type)
        keys.push_back(PowerBooster::storedKey(type));
    for (const std::string& k : keys)
        if (int v = engine::Prefs::GetInt(k); v < 0) return k + " = " + std::to_string(v);
    if (int lives = engine::Services::lives().lives(); lives < 0) return "lives = " + std::to_string(lives);
    return "";
}

std::vector<std::string> profileDifferences(const std::string& path) {
    std::map<std::string, Row> disk;
    std::string error;
    // A file that cannot be read is returned as the single difference, so the caller needs no
    // separate error path.
    if (!readFileRows(path, disk, error)) return {error};
    engine::ProfileStore& s = engine::Prefs::store();
    std::map<std::string, Row> memory;
    for (const std::string& key : s.keys()) {
        // The keys come from the store itself, so each has a type to look up.
        switch (*s.typeOf(key)) {
        case engine::PrefType::Int:
            memory[key] = s.getInt(key);
            break;
        case engine::PrefType::Float:
            memory[key] = s.getFloat(key);
            break;
        case engine::PrefType::String:
            memory[key] = s.getString(key);
            break;
        case engine::PrefType::IntArray:
            memory[key] = s.getIntArray(key);
            break;
        }
    }
    std::vector<std::string> out;
    // The map is sorted by key, so the differences come in the same order each time and the first
    // one reported is repeatable.
    for (const auto& [key, value] : memory) {
        auto it = disk.find(key);
        if (it == disk.end())
            out.push_back(key + ": " + show(value) + " in memory, absent on disk");
        else if (!same(value, it->second))
            out.push_back(key + ": " + show(value) + " in memory, " + show(it->second) + " on disk");
    }
    // The first loop sees only keys in memory; this one finds rows that were deleted there but are
    // still in the file.
    for (const auto& [key, value] : disk)
        if (!memory.count(key)) out.push_back(key + ": absent in memory, " + show(value) + " on disk");
    return out;
}

std::vector<engine::Node*> shownPopups(engine::World& w) {
    std::vector<engine::Node*> out;
    for (engine::Node* n : allShown(w)) {
        // A card a popup opens within itself (a result, a confirmation) is part of that popup.
        if (!out.empty() && within(n, out.back())) continue;
        if (auto* advert = n->getComponent<HouseAdvert>(); advert && advert->isActiveAndEnabled()) {
            out.push_back(n);
            continue;
        }
        // A popup is known by its shown "Dim" child, which must cover the full 1280 by 720 and
        // block taps. A smaller or tap-through layer leaves the screen beneath usable, so its
        // owner is not counted.
        engine::Node* dim = n->childByName("Dim");
        if (!dim || !dim->activeInHierarchy() || dim->size.x < kScreenW || dim->size.y < kScreenH) continue;
        auto* img = dim->getComponent<engine::Image>();
        if (img && img->blocksTaps()) out.push_back(n);
    }
    return out;
}

engine::Node* reachableExit(engine::World& w, engine::Node* popup) {
    std::vector<engine::Node*> shown;
    collectShown(popup, shown);
    // Returns the first match in tree order. A control that exists but is covered or off the
    // screen does not count, so null can also mean that the exits are blocked.
    for (engine::Node* n : shown)
        if (isExitName(n->name) && handlesTaps(n) && reaches(w, n)) return n;
    return nullptr;
}

} // namespace monkey

MonkeyRun soakSeed(const MonkeyOptions& options, uint64_t seed) {
    // A new object for each seed starts the counters, the generator and the game afresh.
    return Soak(options, seed).run();
}

int runMonkey(const MonkeyOptions& options, std::ostream& out) {
    int failed = 0;
    double maxFrame = 0, maxCpu = 0, seconds = 0;
    long long stalled = 0;
    for (int i = 0; i < options.seeds; ++i) {
        // Seeds are consecutive: a start of 7 with three seeds runs 7, 8 and 9, so a failed one
        // can be repeated alone by its printed number.
        const uint64_t seed = options.seed + static_cast<uint64_t>(i);
        MonkeyRun r = soakSeed(options, seed);
        maxFrame = std::max(maxFrame, r.maxFrameMs);
        seconds += r.wallSeconds;
        char buf[240];
        std::snprintf(buf, sizeof buf,
                      "seed %llu: %s, %d steps, %lld frames, longest frame %.1f ms (%.1f ms computing), %lld "
                      "frames waited for the machine, %.1f s",
                      static_cast<unsigned long long>(seed), r.passed ? "passed" : "FAILED", r.stepsRun,
                      r.frames, r.maxFrameMs, r.maxFrameCpuMs, r.stalledFrames, r.wallSeconds);
        stalled += r.stalledFrames;
        maxCpu = std::max(maxCpu, r.maxFrameCpuMs);
        out << buf << '\n';
        if (!r.passed) {
            ++failed;
            out << "  invariant: " << r.failure << '\n';
            if (!r.recordingPath.empty()) out << "  recording: " << r.recordingPath << '\n';
            out << "  steps:\n";
            // Prints only the timed commands; the header lines and the closing digest do not start
            // with "@".
            for (const std::string& l : r.recording)
                if (!l.empty() && l[0] == '@') out << "    " << l << '\n';
        }
        // Flushed after each seed, so finished results are already out if a later seed brings the
        // process down.
        out << std::flush;
    }
    char buf[240];
    std::snprintf(
        buf, sizeof buf,
        "monkey: %d of %d seeds passed, %d steps each, longest frame %.1f ms (%.1f ms computing), %lld "
        "frames waited for the machine, %.1f s",
        options.seeds - failed, options.seeds, options.steps, maxFrame, maxCpu, stalled, seconds);
    out << buf << '\n';
    // One failed seed is enough for exit code 1; with no seeds at all the result is 0.
    return failed ? 1 : 0;
}
