/*
 * Plays levels with the bot under three sets of upgrades and several seeds, and turns the results
 * into a table of means. The jobs are listed with the seeds innermost, played in this process or
 * by forked workers, and averaged in groups of that same order. A worker sends its results through
 * a pipe of its own as length-prefixed records, while a counter in shared memory hands out the
 * jobs. The parent gathers the records by job index, so the order in which plays finish does not
 * matter. The same machinery, timed with one worker and with one per core, measures how well the
 * work spreads.
 */
#include "app/Balance.h"

#include "app/BalanceChart.h"
#include "app/GameApp.h"
#include "data/GameSetting.h"
#include "platform/ProfileStore.h"
#include "scenes/Scenes.h"
#include "upgrades/KitchenItems.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <new>
#include <sched.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Game time, not wall time: at 60 frames a second a level gets at most 108000 frames.
constexpr double kLevelSeconds = 1800;
// This order is also the order of a level's rows in the report and of the lines in its summary.
constexpr UpgradeProfile kProfiles[] = {UpgradeProfile::Fresh, UpgradeProfile::Expected, UpgradeProfile::Full};

// The upgrades are written as saved preferences, so they must be in place before the restaurant's
// scene is loaded. Interior keys end in the restaurant's number, as in "Tables_3", and are set for
// all eight whichever one is played.
void applyUpgrades(Upgrades u) {
    for (const std::string& stem : KitchenItems::allStems()) engine::Prefs::SetInt(stem + "Upgrade", u.kitchen);
    for (int r = 1; r <= 8; ++r)
        for (const char* item : {"Aquarium_", "Tables_", "TV_", "Plants_"})
            engine::Prefs::SetInt(item + std::to_string(r), u.interior);
}

std::string fixed(double v, int decimals) {
    std::ostringstream os;
    os << std::fixed << std::setprecision(decimals) << v;
    return os.str();
}

// A worker's records on its pipe: a length, then the kind, the job's index and, once played, its result.
enum : int32_t { kStarted = 0, kPlayed = 1 };

// The parent's view of one forked process. The fd is the reading end of its pipe and turns to -1
// once closed, which takes the worker out of the polling.
struct Worker {
    pid_t pid = 0;
    int fd = -1;
    std::string buffer; ///< bytes read and not yet taken
    int playing = -1;   ///< the job started and not yet sent back
};

// Copies the value's bytes as they lie in memory. Both ends of the pipe are forks of one process,
// so sizes and byte order agree; T must be a plain type without pointers.
template <class T> void put(std::string& bytes, T v) {
    bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Moves the position only when the whole value is there; on false both the position and v are as
// before.
template <class T> bool take(const std::string& bytes, std::size_t& at, T& v) {
    if (at + sizeof v > bytes.size()) return false;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    at += sizeof v;
    return true;
}

// A null run makes the short record that announces a start: an 8-byte body behind a 4-byte length,
// 12 bytes in all. The length counts the body only, not itself.
std::string record(int32_t kind, int32_t index, const LevelRun* run) {
    std::string body;
    put(body, kind);
    put(body, index);
    if (run) {
        const AutoplayResult& a = run->result;
        // readRun takes these twelve numbers back by position, so a field added or moved here must
        // change there too, along with the size of its array.
        for (int v : {int(a.ended), int(a.won), a.stars, a.coins, a.customersServed, a.customersLeftUnserved,
                      a.foodBurned, a.taps, run->star1, run->star2, run->star3, run->levelType})
            put(body, static_cast<int32_t>(v));
        put(body, a.seconds);
        put(body, run->wallSeconds);
        put(body, static_cast<uint32_t>(a.error.size()));
        body += a.error;
    }
    std::string bytes;
    put(bytes, static_cast<uint32_t>(body.size()));
    return bytes + body;
}

// Reads what record wrote after the kind and index, starting at the given position. On false the
// run may be partly filled, so the caller has to drop the whole result.
bool readRun(const std::string& body, std::size_t at, LevelRun& run) {
    AutoplayResult& a = run.result;
    int32_t v[12];
    for (int32_t& x : v)
        if (!take(body, at, x)) return false;
    a.ended = v[0];
    a.won = v[1];
    a.stars = v[2];
    a.coins = v[3];
    a.customersServed = v[4];
    a.customersLeftUnserved = v[5];
    a.foodBurned = v[6];
    a.taps = v[7];
    run.star1 = v[8];
    run.star2 = v[9];
    run.star3 = v[10];
    run.levelType = v[11];
    uint32_t errorSize = 0;
    // The error text must fill the rest of the body exactly; a byte too few or too many marks the
    // record as damaged.
    if (!take(body, at, a.seconds) || !take(body, at, run.wallSeconds) || !take(body, at, errorSize) ||
        at + errorSize != body.size())
        return false;
    a.error = body.substr(at);
    return true;
}

// A pipe may accept only part of the bytes, so writing goes on from where it stopped, and a call
// interrupted by a signal is repeated.
bool writeAll(int fd, const std::string& bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

/// A forked worker: plays jobs until none is left, sends each back, and ends the process without
/// running the parent's exit handlers or flushing its buffers.
[[noreturn]] void workerLoop(int fd, const std::vector<BalanceJob>& jobs, std::atomic<int>& next, const PlayJob& play) {
    // No exception may leave this function: it would unwind into the child's copy of the parent's
    // code. The exit status tells the parent what happened: 0 when the jobs ran out, 1 when the
    // pipe could not be written, 3 on an exception.
    try {
        // Later levels take longer: handed out from the last, the short plays fill the end of the run.
        const int count = static_cast<int>(jobs.size());
        // The atomic increment gives each worker a number no other gets. With 5 jobs, number 0
        // plays job 4 and number 4 plays job 0; a number of 5 or more ends the loop.
        for (int k = next.fetch_add(1); k < count; k = next.fetch_add(1)) {
            const int i = count - 1 - k;
            // Sent before the play, so that the parent can name the job if the process dies during
            // it.
            if (!writeAll(fd, record(kStarted, i, nullptr))) _exit(1);
            const LevelRun run = play(jobs[static_cast<std::size_t>(i)]);
            if (!writeAll(fd, record(kPlayed, i, &run))) _exit(1);
        }
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

/// Takes the complete records out of the worker's buffer; false on one that makes no sense.
bool takeMessages(Worker& w, std::size_t jobCount, std::vector<LevelRun>& runs, std::size_t& done) {
    std::size_t at = 0;
    uint32_t size = 0;
    // One read may bring several records, or end in the middle of one.
    while (take(w.buffer, at, size)) {
        // The body has not fully arrived, so the length is put back for the next call. With 10
        // bytes of a 12-byte record, the position returns from 4 to 0 and all 10 bytes stay
        // buffered.
        if (at + size > w.buffer.size()) {
            at -= sizeof size;
            break;
        }
        const std::string body = w.buffer.substr(at, size);
        at += size;
        std::size_t b = 0;
        int32_t kind = 0, index = 0;
        // The index is checked before it is used to reach into the runs.
        if (!take(body, b, kind) || !take(body, b, index) || index < 0 || static_cast<std::size_t>(index) >= jobCount)
            return false;
        if (kind == kStarted) {
            w.playing = index;
            continue;
        }
        // A result is accepted only for the job this worker last announced, which also rules out
        // the same result sent twice in a row.
        if (kind != kPlayed || index != w.playing || !readRun(body, b, runs[static_cast<std::size_t>(index)]))
            return false;
        w.playing = -1;
        ++done;
    }
    w.buffer.erase(0, at);
    return true;
}

// Expects the rows grouped by restaurant, since a new heading and table begin wherever the number
// changes. Zero stands for no restaurant yet, so the first row opens a table as well.
void writeMarkdown(const std::vector<BalanceRow>& rows, int seeds, std::ostream& report) {
    // Totals per profile for the summary under the tables.
    struct Totals {
        int levels = 0, levelsWon = 0, runsWon = 0;
        double stars = 0, lost = 0, burned = 0;
    } totals[3];
    report << "# Balance report\n\n"
           << "Every level played by the bot from " << seeds << " seeds (1 to " << seeds
           << ") with three upgrade profiles: fresh (kitchen units at 1, no interior), expected (the upgrades "
              "a player would have bought by then) and full (kitchen units at 3, interior at 3). Figures are "
              "means over the seeds; coins stand beside the level's three star targets.\n";
    int restaurant = 0;
    for (const BalanceRow& row : rows) {
        if (row.restaurant != restaurant) {
            restaurant = row.restaurant;
            report << "\n## Restaurant " << restaurant << "\n\n"
                   << "| Level | Type | Targets | Profile | Won | Stars | Coins | Lost | Burned | Seconds |\n"
                   << "|---:|---:|---|---|---:|---:|---:|---:|---:|---:|\n";
        }
        // The profile's numeric value picks the slot, so the values must stay within 0 to 2.
        Totals& total = totals[static_cast<int>(row.profile)];
        ++total.levels;
        // A level counts once here if any seed won it, while runsWon adds up every winning seed.
        // Two wins out of three seeds add 1 to the first and 2 to the second.
        total.levelsWon += row.won > 0;
        total.runsWon += row.won;
        total.stars += row.stars;
        total.lost += row.lost;
        total.burned += row.burned;
        report << "| " << row.level << " | " << row.levelType << " | " << row.star1 << "/" << row.star2 << "/"
               << row.star3 << " | " << profileName(row.profile) << " | " << row.won << "/" << seeds << " | "
               << fixed(row.stars, 1) << " | " << fixed(row.coins, 0) << " | " << fixed(row.lost, 1) << " | "
               << fixed(row.burned, 1) << " | " << fixed(row.seconds, 0) << " |\n";
    }
    report << "\n## Summary\n\n"
           << "| Profile | Levels won at least once | Runs won | Stars | Lost | Burned |\n"
           << "|---|---:|---:|---:|---:|---:|\n";
    for (UpgradeProfile p : kProfiles) {
        const Totals& t = totals[static_cast<int>(p)];
        // A profile without rows would otherwise divide by zero.
        const double levels = std::max(1, t.levels);
        report << "| " << profileName(p) << " | " << t.levelsWon << "/" << t.levels << " | " << t.runsWon << "/"
               << t.levels * seeds << " | " << fixed(t.stars / levels, 2) << " | " << fixed(t.lost / levels, 2)
               << " | " << fixed(t.burned / levels, 2) << " |\n";
    }
    report << "\nStars, lost and burned are means per level over the seeds.\n";
}

} // namespace

const char* profileName(UpgradeProfile p) {
    switch (p) {
    case UpgradeProfile::Fresh: return "fresh";
    case UpgradeProfile::Expected: return "expected";
    case UpgradeProfile::Full: return "full";
    }
    return "";
}

// The first number is the level of the kitchen units, the second that of the interior. Only the
// expected profile looks at the level.
Upgrades upgradesFor(UpgradeProfile profile, int level) {
    switch (profile) {
    case UpgradeProfile::Fresh: return {1, 0};
    case UpgradeProfile::Full: return {3, 3};
    case UpgradeProfile::Expected: break;
    }
    // The kitchen runs ahead of the interior: level 5 gives 1 and 0, level 6 gives 2 and 1, level
    // 12 gives 2 and 2, level 15 gives 3 and 2, and level 19 gives 3 and 3.
    return {level >= 15 ? 3 : level >= 6 ? 2 : 1, level >= 19 ? 3 : level >= 12 ? 2 : level >= 6 ? 1 : 0};
}

// Each play boots a game of its own, taking only the content folder from the caller's command
// line. A refused boot is not thrown but returned as the result's error, with the rest of the run
// left at its defaults.
LevelRun playLevel(const CommandLine& cl, int restaurant, int level, uint64_t seed, Upgrades upgrades) {
    LevelRun run;
    CommandLine c;
    c.headless = true;
    c.seed = seed;
    c.contentDir = cl.contentDir;
    GameApp app;
    std::string error;
    if (!app.boot(c, true, error, true, true)) {
        run.result.error = error;
        return run;
    }
    engine::World& w = app.world();
    applyUpgrades(upgrades);
    engine::Prefs::SetInt("currentRestaurant", restaurant);
    engine::Prefs::SetInt("currentRestaurantLevel", level);
    scenes::ensurePersistentObjects(w);
    w.loadScene("Restaurant" + std::to_string(restaurant));
    // This frame runs before the targets are read and before autoplay takes its starting time, so
    // it is not part of the reported seconds.
    w.step(1.f / 60.f);
    run.star1 = GS.STAR1;
    run.star2 = GS.STAR2;
    run.star3 = GS.STAR3;
    run.levelType = GS.levelType;
    auto t0 = std::chrono::steady_clock::now();
    run.result = autoplay(w, kLevelSeconds);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    w.quit();
    return run;
}

// A restaurant or level of 0 means all of them: 8 restaurants, 25 levels and 3 profiles make 600
// jobs for each seed. The seeds must stay the innermost loop, because runBalance averages
// neighbouring jobs.
std::vector<BalanceJob> balanceJobs(const CommandLine& cl) {
    std::vector<BalanceJob> jobs;
    const int first = cl.restaurant ? cl.restaurant : 1, last = cl.restaurant ? cl.restaurant : 8;
    for (int r = first; r <= last; ++r)
        for (int l = cl.level ? cl.level : 1; l <= (cl.level ? cl.level : 25); ++l)
            for (UpgradeProfile p : kProfiles)
                for (int s = 1; s <= cl.seeds; ++s) jobs.push_back({r, l, p, s});
    return jobs;
}

// The affinity mask comes first because the process may be allowed fewer cores than the machine
// has. The fallback may report 0 when the count is unknown, hence the lower bound of 1.
int availableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    return std::max(1u, std::thread::hardware_concurrency());
}

// On success runs[i] belongs to jobs[i], whichever worker played it. On false the error says why,
// and the runs may be incomplete. A play that merely reports an error in its result does not fail
// the whole.
bool playJobs(const std::vector<BalanceJob>& jobs, int workers, const PlayJob& play, std::vector<LevelRun>& runs,
              std::string& error) {
    runs.assign(jobs.size(), LevelRun{});
    // More workers than jobs would be idle. The inner maximum keeps the clamp's upper bound from
    // falling below 1 when there are no jobs.
    workers = std::clamp(workers, 1, std::max(1, static_cast<int>(jobs.size())));
    if (workers == 1) {
        for (std::size_t i = 0; i < jobs.size(); ++i) runs[i] = play(jobs[i]);
        return true;
    }
    // The engine keeps its state in statics, so each worker is a process of its own. Workers take the
    // next job from a shared counter, which keeps them all busy to the end whatever each play costs.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        error = std::string("cannot share the job counter with the workers: ") + std::strerror(errno);
        return false;
    }
    // The mapping is shared across fork, so all workers increment this one counter; an ordinary
    // variable would be copied, and each worker would play every job.
    auto* next = new (shared) std::atomic<int>(0);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr); // what is buffered here must not be written again by each worker
    std::vector<Worker> pool;
    for (int k = 0; k < workers && error.empty(); ++k) {
        int fds[2];
        if (pipe(fds) != 0) {
            error = std::string("cannot open a pipe to a worker: ") + std::strerror(errno);
            break;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            error = std::string("cannot start a worker: ") + std::strerror(errno);
            close(fds[0]);
            close(fds[1]);
            break;
        }
        if (pid == 0) {
            close(fds[0]);
            // The child inherits the reading ends of the workers before it. Were they left open,
            // those workers could go on writing to a pipe nobody reads after the parent is gone.
            for (const Worker& w : pool) close(w.fd);
            workerLoop(fds[1], jobs, *next, play);
        }
        // The parent must give up the writing end before the next fork. While any other process
        // holds it open, the end of this worker never shows as the end of its pipe.
        close(fds[1]);
        pool.push_back({pid, fds[0], {}, -1});
    }

    std::size_t done = 0;
    std::vector<pollfd> polls;
    char chunk[4096];
    const Worker* culprit = nullptr; // a worker whose pipe closed in the middle of a play
    // Runs until every pipe is closed, or until the first failure. The culprit points into the
    // pool, which must not grow from here on.
    while (error.empty() && !culprit) {
        polls.clear();
        for (const Worker& w : pool)
            if (w.fd >= 0) polls.push_back({w.fd, POLLIN, 0});
        if (polls.empty()) break;
        if (poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            error = std::string("lost the workers: ") + std::strerror(errno);
            break;
        }
        for (Worker& w : pool) {
            if (w.fd < 0) continue;
            const auto it = std::find_if(polls.begin(), polls.end(), [&](const pollfd& p) { return p.fd == w.fd; });
            // A hang-up is read as well: data may still be waiting in the pipe, and only a read
            // that returns nothing confirms its end.
            if (it == polls.end() || !(it->revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(w.fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                close(w.fd);
                w.fd = -1;
                // A pipe that closes between plays may be a normal exit, so that case is left to
                // the exit status below.
                if (w.playing >= 0 && !culprit) culprit = &w;
                continue;
            }
            w.buffer.append(chunk, static_cast<std::size_t>(n));
            if (!takeMessages(w, jobs.size(), runs, done) && error.empty()) error = "a worker sent a damaged record";
        }
    }
    // One failure fails the run: the other workers need not play on.
    if (!error.empty() || culprit)
        for (const Worker& w : pool)
            if (&w != culprit) kill(w.pid, SIGKILL);
    // Every worker is waited for, even after a failure, so that none stays behind as a zombie
    // process.
    for (Worker& w : pool) {
        if (w.fd >= 0) close(w.fd);
        int status = 0;
        while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // The first error stands, and with a culprit the others were killed from here, so their
        // status says nothing about the cause.
        if (!error.empty() || (culprit && &w != culprit)) continue;
        // A clean exit needs both status 0 and no play left open.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && w.playing < 0) continue;
        const std::string how = WIFSIGNALED(status) ? "was killed by signal " + std::to_string(WTERMSIG(status))
                                                    : "quit with status " + std::to_string(WEXITSTATUS(status));
        error = "a balance worker " + how;
        if (w.playing >= 0) {
            const BalanceJob& j = jobs[static_cast<std::size_t>(w.playing)];
            error += " while playing restaurant " + std::to_string(j.restaurant) + " level " + std::to_string(j.level) +
                     " (" + profileName(j.profile) + ", seed " + std::to_string(j.seed) + ")";
        }
    }
    munmap(shared, sizeof(std::atomic<int>));
    // Catches jobs that went missing although no worker reported trouble.
    if (error.empty() && done != jobs.size())
        error = "the workers played " + std::to_string(done) + " of " + std::to_string(jobs.size()) + " levels";
    return error.empty();
}

// Returns 1 both when the plays fail, with no report written, and when a level is never won with
// the expected upgrades; in the second case the report and the page are still written.
int runBalance(const CommandLine& cl, std::ostream& report, std::ostream& problems, std::ostream* page) {
    const std::vector<BalanceJob> jobs = balanceJobs(cl);
    std::vector<LevelRun> runs;
    std::string error;
    const PlayJob play = [&cl](const BalanceJob& j) {
        return playLevel(cl, j.restaurant, j.level, static_cast<uint64_t>(j.seed), upgradesFor(j.profile, j.level));
    };
    if (!playJobs(jobs, cl.jobs > 0 ? cl.jobs : availableCores(), play, runs, error)) {
        problems << "sizzlemoor: the balance report was not written: " << error << "\n";
        return 1;
    }

    // The seeds of one level and profile follow each other in the jobs.
    std::vector<BalanceRow> rows;
    // With 3 seeds, jobs 0 to 2 make the first row, jobs 3 to 5 the second, and so on.
    for (std::size_t i = 0; i < jobs.size(); i += static_cast<std::size_t>(cl.seeds)) {
        const BalanceJob& j = jobs[i];
        BalanceRow row;
        row.restaurant = j.restaurant;
        row.level = j.level;
        row.profile = j.profile;
        row.seeds = cl.seeds;
        double stars = 0, coins = 0, lost = 0, burned = 0, seconds = 0;
        for (int s = 0; s < cl.seeds; ++s) {
            const LevelRun& run = runs[i + static_cast<std::size_t>(s)];
            const AutoplayResult& a = run.result;
            // The last error among the seeds is kept. A failed play still counts in the means with
            // whatever figures it has.
            if (!a.error.empty()) row.error = a.error;
            row.levelType = run.levelType;
            row.star1 = run.star1;
            row.star2 = run.star2;
            row.star3 = run.star3;
            row.won += a.won;
            stars += a.stars;
            coins += a.coins;
            lost += a.customersLeftUnserved;
            burned += a.foodBurned;
            seconds += a.seconds;
        }
        const double n = cl.seeds;
        row.stars = stars / n;
        row.coins = coins / n;
        row.lost = lost / n;
        row.burned = burned / n;
        row.seconds = seconds / n;
        rows.push_back(row);
    }

    int status = 0;
    for (const BalanceRow& row : rows)
        if (row.profile == UpgradeProfile::Expected && row.won == 0) {
            status = 1;
            problems << "sizzlemoor: restaurant " << row.restaurant << " level " << row.level
                     << " is never won by the bot with the expected upgrades"
                     << (row.error.empty() ? "" : " (" + row.error + ")") << "\n";
        }
    writeMarkdown(rows, cl.seeds, report);
    if (page) writeBalancePage(rows, cl.seeds, *page);
    return status;
}

// Compares one worker's time with the time of all cores together: 1 means perfect sharing. If a
// timing fails, the error is set and the value is not computed.
ParallelEfficiency balanceParallelEfficiency(const CommandLine& cl) {
    ParallelEfficiency e;
    CommandLine c;
    c.contentDir = cl.contentDir;
    c.seeds = 1;
    // The whole report from one seed: the same mix of short and long plays as the full report, and enough of
    // them that the spread of the last plays over the workers weighs as little as it does there.
    const std::vector<BalanceJob> jobs = balanceJobs(c);
    const PlayJob play = [&c](const BalanceJob& j) {
        return playLevel(c, j.restaurant, j.level, static_cast<uint64_t>(j.seed), upgradesFor(j.profile, j.level));
    };
    e.cores = availableCores();
    e.plays = static_cast<int>(jobs.size());
    std::vector<LevelRun> runs;
    auto timed = [&](int workers, double& seconds) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = playJobs(jobs, workers, play, runs, e.error);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return ok;
    };
    if (!timed(1, e.oneJobSeconds)) return e;
    // Every core finishes in about half a second, where one worker slow to start or a short busy spell of the
    // machine weighs much: the median of three such runs.
    std::vector<double> all(3);
    for (double& seconds : all)
        if (!timed(e.cores, seconds)) return e;
    std::sort(all.begin(), all.end());
    e.allCoresSeconds = all[1];
    // With 8 cores, 40 s alone and 6.25 s together give 40 / (8 * 6.25) = 0.8.
    e.value = e.allCoresSeconds > 0 ? e.oneJobSeconds / (e.cores * e.allCoresSeconds) : 0;
    return e;
}
