/*
 * Brings a run from its command line to a world ready for scenes, and checks the content against
 * what the scenes really hold. boot() goes in a fixed order: folders, content, random seed,
 * profile, services, stage check, and the world last. The two checks build scenes and templates in
 * scratch worlds of their own and read names and pictures off the nodes, so they leave the game's
 * world alone. Both rely on Content being loaded already.
 */
#include "app/GameApp.h"

#include "data/Content.h"
#include "level/end/GameWin.h"
#include "level/kitchen/TappableCookedItem.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TappableIngredient.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "profile/PlayerNotices.h"
#include "scenes/Scenes.h"

#include <chrono>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// Asks the Linux /proc link for the running program. The error_code form does not throw on
// failure; the result is then empty, and findGamePaths skips the folders beside the program.
std::string programDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// A set and non-empty XDG_DATA_HOME is used as it is; ".local/share" is added only to the
// fallback. With HOME=/home/u alone the result is /home/u/.local/share/Sizzlemoor/profile.sqlite,
// and without HOME the path starts at the current folder.
std::string defaultProfilePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return (base / "Sizzlemoor" / "profile.sqlite").string();
}

// Walks the node and everything below it. The set holds pairs, so a picture used twice in one
// scene is noted once, but one used in two scenes is noted for both.
void collectPictures(engine::Node* n, const std::string& where, std::set<std::pair<std::string, std::string>>& out) {
    for (auto& c : n->components())
        if (auto* img = dynamic_cast<engine::Image*>(c.get()); img && !img->picture.empty())
            out.insert({img->picture, where});
    for (auto& ch : n->children()) collectPictures(ch.get(), where, out);
}

bool pictureExists(const std::string& assets, const std::string& picture) {
    return fs::exists(fs::path(assets) / (picture + ".svg")) || fs::exists(fs::path(assets) / (picture + ".png"));
}

} // namespace

namespace {

/// Whether s is a run of ingredient names, oldest last (the catalogue names the newest item first).
bool madeOf(const std::string& s, const std::set<std::string>& ingredients) {
    if (s.empty()) return true;
    // Tries every name that s starts with, not just the first. With Bun, BunTop and Cheese,
    // "BunTopCheese" fails after Bun, since nothing starts "TopCheese", and succeeds after BunTop.
    for (const std::string& i : ingredients)
        if (s.rfind(i, 0) == 0 && madeOf(s.substr(i.size()), ingredients)) return true;
    return false;
}

} // namespace

// Builds each restaurant's kitchen, gathers the names of its cooked items, ingredients and plated
// dishes, and tests every stage of that restaurant's menu against them. An empty result means that
// all stages can be made.
std::vector<std::string> unbuildableStages(const std::string& dishesPath) {
    std::vector<std::string> problems;
    engine::World scratch;
    scenes::registerAll(scratch);
    // Restaurants count from 1, as in the scene names, while the catalogue is indexed from 0.
    for (int r = 1; r <= static_cast<int>(Content::dishes().size()); ++r) {
        scratch.buildSceneUnwoken("Restaurant" + std::to_string(r));
        std::set<std::string> cooked, ingredients, plates;
        for (engine::Node* root : scratch.roots()) {
            std::vector<TappableCookedItem*> foods;
            root->getComponentsInChildren(foods, true);
            for (auto* f : foods) cooked.insert(f->node()->name);
            std::vector<TappableIngredient*> sources;
            root->getComponentsInChildren(sources, true);
            for (auto* src : sources)
                if (engine::Node* item = src->DraggableItem.get()) ingredients.insert(item->name);
            std::vector<TappableDish*> dishes;
            root->getComponentsInChildren(dishes, true);
            for (auto* d : dishes) plates.insert(d->foodID);
        }
        const Restaurant& menu = Content::dishes()[static_cast<size_t>(r - 1)];
        for (const Dish& d : menu.dish)
            for (const Levels& l : d.LevelsNumber)
                for (const ItemStage& st : l.FoodStages) {
                    bool ok = false;
                    // A stage named like its dish is ready-made and passes if a plate holds it. If
                    // none does, it may still pass below as a cooked item.
                    if (st.comboName == d.DishName) ok = plates.count(d.DishName) != 0;
                    // A combo ends in its cooked item, and the rest must be ingredients. With
                    // Patty cooked, "CheeseBunPatty" leaves "CheeseBun", which splits into Cheese
                    // and Bun. The length test comes first because the subtraction is unsigned and
                    // would wrap for a shorter combo.
                    for (const std::string& c : cooked)
                        if (!ok && st.comboName.size() >= c.size() &&
                            st.comboName.compare(st.comboName.size() - c.size(), c.size(), c) == 0)
                            ok = madeOf(st.comboName.substr(0, st.comboName.size() - c.size()), ingredients);
                    if (!ok)
                        problems.push_back(dishesPath + ": restaurant " + std::to_string(r) + " dish " + d.DishName +
                                           " level " + std::to_string(l.levelNumber) + ": no item of the kitchen makes the stage '" +
                                           st.comboName + "'");
                }
        // The next pass reads all roots of this world, so a kitchen left standing would lend its
        // items to the next restaurant and hide a stage that cannot be built.
        for (engine::Node* root : scratch.roots()) root->destroy();
        scratch.step(0);
    }
    return problems;
}

// The first root that has both content/levels.json and assets supplies both folders. If none does,
// the paths stay empty, which boot() reports.
GamePaths findGamePaths(const std::string& contentOverride) {
    GamePaths p;
    std::vector<fs::path> roots;
    std::string exe = programDir();
    if (!exe.empty()) {
        roots.push_back(fs::path(exe) / "..");
        roots.push_back(fs::path(exe));
    }
    roots.push_back(SIZZLEMOOR_SOURCE_DIR);
    for (const fs::path& r : roots)
        if (fs::exists(r / "content" / "levels.json") && fs::exists(r / "assets")) {
            p.content = fs::weakly_canonical(r / "content").string();
            p.assets = fs::weakly_canonical(r / "assets").string();
            break;
        }
    // The override replaces the content only; the assets still come from the root found above.
    if (!contentOverride.empty()) p.content = contentOverride;
    return p;
}

std::vector<std::string> missingPictures(const std::string& assetsDir) {
    std::set<std::pair<std::string, std::string>> used;
    {
        engine::World scratch;
        scenes::registerAll(scratch);
        // Scenes are checked by this list, so a new one must be named here; templates are listed
        // by the world itself.
        for (const char* scene : {"Start", "Map", "Restaurant1", "Restaurant5"}) {
            scratch.buildSceneUnwoken(scene);
            for (engine::Node* r : scratch.roots()) collectPictures(r, std::string("scene ") + scene, used);
        }
        for (const std::string& path : scratch.templatePaths()) {
            engine::Node* root = scratch.buildTemplateUnwoken(path);
            if (root) collectPictures(root, "template " + path, used);
        }
    }
    std::vector<std::string> missing;
    for (auto& [picture, where] : used)
        if (!pictureExists(assetsDir, picture)) missing.push_back(where + ": no picture file for '" + picture + "'");
    // A picture of the content is named by its file and field, so the author knows what to mend.
    for (const NamedPicture& p : Content::pictures())
        if (!pictureExists(assetsDir, p.picture))
            missing.push_back(p.field + " '" + p.picture + "' has no picture file (.svg or .png)");
    return missing;
}

// After a false return on a first boot there is no world yet, so world() must not be called.
bool GameApp::boot(const CommandLine& cl, bool headless, std::string& error, bool checkStages,
                   bool reuseContent) {
    engine::Log::setVerbose(cl.verbose);
    paths_ = findGamePaths(cl.contentDir);
    if (paths_.content.empty() || paths_.assets.empty()) {
        error = "cannot find the game's content and assets folders next to the program or in " +
                std::string(SIZZLEMOOR_SOURCE_DIR);
        return false;
    }
    // Static, so it outlives this GameApp and lets a later boot in the same process skip both the
    // loading and the stage check.
    static std::string checkedContent; // the folder whose content was last loaded with its stages checked
    const bool reuse = reuseContent && Content::loaded() && Content::dir() == paths_.content &&
                       checkedContent == paths_.content;
    if (!reuse) {
        // Forgotten before loading, so that neither a failed load nor a boot without checkStages
        // leaves the folder marked as checked.
        checkedContent.clear();
        if (!Content::load(paths_.content, error)) return false;
    }

    uint64_t seed = cl.seed ? *cl.seed
                            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::seed(seed);

    // The demo is the bot's game: it never touches the player's own profile.
    if ((headless || cl.demo) && cl.profilePath.empty()) {
        // This holds only while no --profile is given; a path named by the user is opened in every
        // mode.
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
    } else {
        std::string path = cl.profilePath.empty() ? defaultProfilePath() : cl.profilePath;
        std::error_code ec;
        // The error code is deliberately not tested: a folder that cannot be made must not stop
        // the start.
        fs::create_directories(fs::path(path).parent_path(), ec);
        std::string notice;
        engine::Prefs::setStore(engine::ProfileStore::openFile(path, &notice));
        if (!notice.empty()) notices_.push_back(notice);
    }
    if (headless) engine::Services::reset(std::make_unique<engine::ManualClock>());
    else engine::Services::reset(nullptr);
    // A game closed on a win screen still has its win.
    GameWin::settlePendingWin();
    engine::UrlOpener::setLaunching(!headless); // a scripted run only records the addresses it would open

    if (checkStages && !reuse) {
        auto unbuildable = unbuildableStages(paths_.content + "/dishes.json");
        if (!unbuildable.empty()) {
            // Only the first problem is passed on, as error holds one line.
            error = unbuildable.front();
            return false;
        }
        checkedContent = paths_.content;
    }
    world_ = std::make_unique<engine::World>();
    scenes::registerAll(*world_);
    for (const std::string& n : notices_) PlayerNotices::add(n);
    return true;
}
