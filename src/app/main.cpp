// sizzlemoor: the game in a window, or headless for scripts and tests.
#include "app/Balance.h"
#include "app/Bench.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/Monkey.h"
#include "app/LayoutCheck.h"
#include "app/Recording.h"
#include "app/WindowLoop.h"
#include "platform/ProfileStore.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

// Parses the options, then runs the first mode that applies in a fixed order: help, version,
// validation, gallery, balance, monkey, bench, replay and, failing those, the play itself. Each
// earlier mode returns from its own branch, so options of a later one have no effect beside it.
// The play boots one GameApp, may attach a recording to it, and runs it through a HeadlessDriver
// or the window's loop; both ways meet again at the profile's commit. Where main itself gives up,
// status 2 means options, a report file or a script it could not use, and 1 another failure.
int main(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!parseCommandLine(argc, argv, cl, error)) {
        std::fprintf(stderr, "sizzlemoor: %s\n", error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("sizzlemoor %s\n", SIZZLEMOOR_VERSION);
        return 0;
    }
    if (cl.validate) {
        GamePaths paths = findGamePaths(cl.contentDir);
        if (paths.content.empty()) {
            std::fprintf(stderr, "sizzlemoor: cannot find the game's content folder\n");
            return 1;
        }
        CommandLine check = cl;
        check.headless = true;
        GameApp app;
        if (!app.boot(check, true, error)) {
            std::fprintf(stderr, "sizzlemoor: %s\n", error.c_str());
            return 1;
        }
        auto missing = missingPictures(app.paths().assets);
        // Every missing picture is listed before the status is decided, so one run names them all.
        for (const std::string& m : missing) std::fprintf(stderr, "sizzlemoor: %s\n", m.c_str());
        if (!missing.empty()) return 1;
        std::printf("content and pictures are valid\n");
        return 0;
    }

    if (!cl.galleryDir.empty()) {
        CommandLine shot = cl;
        shot.headless = true;
        // Replaces even a seed given on the command line, so that each gallery starts from the
        // same one.
        shot.seed = 1;
        GameApp app;
        // The gallery is written only if the boot succeeded; either failure leaves its reason in
        // error.
        if (!app.boot(shot, true, error) || !layout::writeGallery(app, cl.galleryDir, cl.windowW, cl.windowH, error)) {
            std::fprintf(stderr, "sizzlemoor: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s/index.html\n", cl.galleryDir.c_str());
        return 0;
    }

    if (cl.balance) {
        // A page of charts gets the tables beside it, in a Markdown file of the same name.
        const std::string html = ".html";
        // The length test comes first because the subtraction would wrap around on a shorter path.
        // "out/report.html" has 15 characters, so the comparison starts at 10 and the tables go to
        // "out/report.md"; a bare ".html" counts as no page.
        const bool charts = cl.outPath.size() > html.size() &&
                            cl.outPath.compare(cl.outPath.size() - html.size(), html.size(), html) == 0;
        const std::string tablesPath = charts ? cl.outPath.substr(0, cl.outPath.size() - html.size()) + ".md" : cl.outPath;
        std::ofstream file, page;
        // Both files are opened before the balance run starts, so a bad path ends it early. An
        // empty path leaves its stream closed: the page's without charts, both without an output
        // path.
        for (auto [stream, path] : {std::pair{&file, tablesPath}, std::pair{&page, charts ? cl.outPath : std::string()}}) {
            if (path.empty()) continue;
            stream->open(path);
            if (!*stream) {
                std::fprintf(stderr, "sizzlemoor: cannot write the report to '%s'\n", path.c_str());
                return 2;
            }
        }
        return runBalance(cl, tablesPath.empty() ? std::cout : file, std::cerr, charts ? &page : nullptr);
    }
    if (cl.monkey) return runMonkey({cl.seed.value_or(1), cl.monkeySeeds, cl.monkeySteps, cl.monkeyOutDir, cl.contentDir}, std::cout);
    if (cl.bench) {
        std::error_code ec;
        // On Linux this link leads to the running program whatever the working directory. With ec
        // a failure does not throw, and argv[0] serves instead.
        std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
        return runBench(cl, ec ? std::string(argv[0]) : self, std::cout);
    }

    if (!cl.replayPath.empty()) return replayRecording(cl, std::cout, std::cerr);
    // A recording needs its seed: a start without one picks it here, so that it can be written down.
    if (!cl.recordPath.empty() && !cl.seed)
        cl.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    // Checked before the profile is opened: without a display the game would run unseen.
    if (!cl.headless && !windowPossible()) return 1;
    GameApp app;
    if (!app.boot(cl, cl.headless, error)) {
        std::fprintf(stderr, "sizzlemoor: %s\n", error.c_str());
        return 1;
    }
    // Declared outside the branches because record points to it until the play has ended.
    RecordingWriter recording;
    RecordingWriter* record = nullptr;
    if (!cl.recordPath.empty()) {
        // The seed is set by now, given or picked above, and is the same one the app booted with.
        if (!startRecording(recording, app, cl, *cl.seed, error)) {
            std::fprintf(stderr, "sizzlemoor: %s\n", error.c_str());
            return 1;
        }
        record = &recording;
    }
    int status;
    if (cl.headless) {
        HeadlessDriver driver(app, std::cout);
        if (record) {
            // Attached before the driver runs its first command, so that the recording has the
            // commands from the start.
            recordCommands(driver, *record);
            // A recorded play starts as the game does, on the start scene, so that its replay starts alike.
            app.world().loadScene(kStartScene);
        }
        for (const std::string& n : app.notices()) std::fprintf(stderr, "sizzlemoor: %s\n", n.c_str());
        if (cl.scriptPath.empty()) status = driver.run(std::cin);
        else {
            std::ifstream script(cl.scriptPath);
            if (!script) {
                std::fprintf(stderr, "sizzlemoor: cannot read the script '%s'\n", cl.scriptPath.c_str());
                return 2;
            }
            status = driver.run(script);
        }
        if (record) {
            // Taken before the world quits, as in FrameLoop::finish, so that the digest describes
            // the state the last command left.
            record->end(app.world().frameCount(), driverDigest(driver));
            if (!record->good()) {
                std::fprintf(stderr, "sizzlemoor: the recording '%s' could not be written whole\n",
                             cl.recordPath.c_str());
                status = 1;
            }
        }
        app.world().quit();
    } else {
        // Only a play in the window insists on the pictures; a headless one starts without this
        // check.
        auto missing = missingPictures(app.paths().assets);
        for (const std::string& m : missing) std::fprintf(stderr, "sizzlemoor: %s\n", m.c_str());
        if (!missing.empty()) return 1;
        status = runWindow(app, cl, record);
    }
    engine::Prefs::store().commit();
    return status;
}
