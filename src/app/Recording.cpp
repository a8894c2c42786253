/*
 * Turns a play into a text recording and plays it back, checking that both end in the same state.
 * To record, startRecording writes the header and the profile's rows, then the callback set by
 * recordCommands appends the driver commands that can change the play, each with its frame. To
 * replay, replayRecording parses the file, boots a headless game on its seed, stops if the content
 * hash differs, runs the commands at their frames and compares the state digests. Order matters:
 * profile rows first, then the start scene, then the play. Recorder and parser share one command
 * list, header and hash, so a change to these touches both.
 */
#include "app/Recording.h"

#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Written by RecordingWriter::open and demanded by parseRecording. Raising kVersion makes the
// parser refuse the recordings already written with the old number.
constexpr const char* kHeader = "sizzlemoor-recording";
constexpr int kVersion = 1;

/// The driver commands a play is made of; the others only look at it.
const std::set<std::string, std::less<>>& playCommands() {
    // The recorder keeps a command only if its name is here, and the parser refuses a play command
    // whose name is not. A new driver command that alters the play must be added, or replays will
    // miss it.
    static const std::set<std::string, std::less<>> names = {
        "scene", "frames", "wait",   "until",    "tap",   "pref", "ads",
        "lives", "clock",  "social", "autoplay", "press", "move", "release", "back"};
    return names;
}

// Splits on runs of whitespace, so a blank line gives an empty list and callers must test for that
// before reading the first word.
std::vector<std::string> words(const std::string& line) {
    std::istringstream is(line);
    return {std::istream_iterator<std::string>(is), std::istream_iterator<std::string>()};
}

// The first character must be a digit because strtoll would otherwise skip leading blanks and take
// a sign; negative numbers are therefore refused. Text left after the digits ("12x") or a value
// out of range also fails, and out is then left unchanged.
bool wholeNumber(const std::string& s, long long& out) {
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])))) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}

// The same rules as wholeNumber over the full unsigned range, which a seed may use. The digit test
// matters more here: strtoull accepts "-1" and wraps it to the largest value.
bool unsignedNumber(const std::string& s, uint64_t& out) {
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])))) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}

bool hexNumber(const std::string& s, uint64_t& out) {
    // Exactly 16 digits fill 64 bits, so the conversion cannot overflow, and the character test
    // keeps out the sign and "0x" prefix that strtoull would accept.
    if (s.size() != 16 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    out = std::strtoull(s.c_str(), nullptr, 16);
    return true;
}

bool finiteNumber(const std::string& s) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", and turns "1e999" into infinity; isfinite refuses all
    // three.
    return !s.empty() && *end == '\0' && std::isfinite(v);
}

/// What is wrong with the arguments of a play command, checked before anything runs; empty when fine.
/// The driver checks the rest when it runs the line.
std::string badArguments(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    if (cmd == "press" || cmd == "move" || cmd == "release") {
        if (w.size() != 3 || !finiteNumber(w[1]) || !finiteNumber(w[2]))
            return cmd + " needs two numbers X Y (window points)";
    } else if (cmd == "clock" || cmd == "wait") {
        if (w.size() != 2 || !finiteNumber(w[1])) return cmd + " needs a number of seconds";
    } else if (cmd == "frames") {
        // wholeNumber already refuses negatives; the upper bound keeps the count within a 32-bit
        // int.
        long long n = 0;
        if (w.size() != 2 || !wholeNumber(w[1], n) || n > INT32_MAX)
            return "frames needs a whole number of frames";
    } else if (cmd == "lives") {
        // The argument is optional: "lives" alone passes, "lives 3" passes, "lives 3 4" does not.
        long long n = 0;
        if (w.size() > 2 || (w.size() == 2 && (!wholeNumber(w[1], n) || n > INT32_MAX)))
            return "lives takes one whole number";
    }
    return "";
}

} // namespace

uint64_t fnv1a(std::string_view bytes, uint64_t h) {
    // The bytes are taken as unsigned: a signed char above 0x7f would be sign-extended and flip
    // the upper bits of h too, giving another hash. Empty input returns h as it came, and hashing
    // a piece with the previous result as h equals hashing the pieces joined.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex16(uint64_t v) {
    // Sixteen digits and the closing zero. Leading zeros are kept, so 255 gives 00000000000000ff,
    // the fixed width hexNumber requires.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::optional<uint64_t> contentHash(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::vector<std::string> names;
    // The error_code overloads report failures through ec instead of throwing; an error stops the
    // walk and is turned into a message below it.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(fs::relative(it->path(), dir, ec).generic_string());
    if (ec) {
        error = "cannot read the content folder '" + dir + "': " + ec.message();
        return std::nullopt;
    }
    // Directory iteration has no defined order, so without the sort the same content could hash
    // differently on two machines.
    std::sort(names.begin(), names.end());
    uint64_t h = kFnvOffset;
    for (const std::string& name : names) {
        // Binary mode keeps line endings as they are on disk, so the hash covers the exact bytes.
        std::ifstream f(fs::path(dir) / name, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        if (f.bad() || !f.is_open()) {
            error = "cannot read the content file '" + dir + "/" + name + "'";
            return std::nullopt;
        }
        // The inner call folds in the name and the outer one the bytes, so renaming a file changes
        // the hash even when its bytes stay the same.
        h = fnv1a(bytes, fnv1a(name, h));
    }
    return h;
}

// The digest is taken over this very text, so any change to its wording, spacing or order changes
// the digests, and recordings ended before the change no longer match on replay.
std::string stateDump(const engine::World& w, const std::string& levelStateJson) {
    engine::ProfileStore& s = engine::Prefs::store();
    std::ostringstream out;
    for (const std::string& key : s.keys()) {
        out << "pref " << key << ' ';
        switch (*s.typeOf(key)) {
        case engine::PrefType::Int:
            out << "int " << s.getInt(key);
            break;
        case engine::PrefType::Float: {
            char buf[32];
            // Nine significant digits tell any two different floats apart, so the smallest change
            // shows in the digest; 0.1f is written as 0.100000001.
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(s.getFloat(key)));
            out << "float " << buf;
            break;
        }
        case engine::PrefType::String: {
            // The length first: a string holding a line break cannot pass for other rows.
            std::string v = s.getString(key);
            out << "string " << v.size() << ' ' << v;
            break;
        }
        case engine::PrefType::IntArray: {
            out << "array";
            for (int v : s.getIntArray(key))
                out << ' ' << v;
            break;
        }
        }
        out << '\n';
    }
    out << "scene " << w.sceneName() << '\n';
    out << "state " << levelStateJson << '\n';
    out << "frame " << w.frameCount() << '\n';
    return out.str();
}

uint64_t stateDigest(const engine::World& w, const std::string& levelStateJson) {
    return fnv1a(stateDump(w, levelStateJson));
}

uint64_t driverDigest(HeadlessDriver& driver) {
    // Stays 0 when the answer has no "digest" entry or its text is not 16 hex digits.
    uint64_t v = 0;
    hexNumber(nlohmann::json::parse(driver.execute("digest")).value("digest", std::string()), v);
    return v;
}

// Looks at the first word only; the arguments are not checked here. Blank lines do not change the
// play.
bool changesPlay(const std::string& line) {
    auto w = words(line);
    return !w.empty() && playCommands().count(w[0]) != 0;
}

std::vector<std::string> profileCommands(std::vector<std::string>& skipped) {
    engine::ProfileStore& s = engine::Prefs::store();
    std::vector<std::string> lines;
    for (const std::string& key : s.keys()) {
        // A driver line is split at blanks, so a key containing one would be read as several
        // words.
        if (key.empty() || key.find_first_of(" \t\r\n") != std::string::npos) {
            skipped.push_back(key);
            continue;
        }
        switch (*s.typeOf(key)) {
        case engine::PrefType::Int:
            lines.push_back("pref set int " + key + " " + std::to_string(s.getInt(key)));
            break;
        case engine::PrefType::Float: {
            float v = s.getFloat(key);
            // An infinite or NaN value is reported as skipped rather than written as a number.
            if (!std::isfinite(v)) {
                skipped.push_back(key);
                break;
            }
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
            lines.push_back("pref set float " + key + " " + buf);
            break;
        }
        case engine::PrefType::String: {
            std::string v = s.getString(key);
            bool oneLine = !v.empty() && v.find_first_of("\r\n") == std::string::npos && v.front() != ' ' &&
                           v.front() != '\t';
            if (!oneLine)
                skipped.push_back(key);
            else
                lines.push_back("pref set string " + key + " " + v);
            break;
        }
        case engine::PrefType::IntArray: {
            std::string v;
            for (int x : s.getIntArray(key))
                v += (v.empty() ? "" : ",") + std::to_string(x);
            // An empty array has no VALUE word for the driver to read.
            if (v.empty())
                skipped.push_back(key);
            else
                lines.push_back("pref set array " + key + " " + v);
            break;
        }
        }
    }
    return lines;
}

// Goes line by line: the header first, then seed and content in either order, then the play, then
// at most one end line. The end line is optional, so the recording of a play that crashed still
// reads. On failure out may be partly filled and must not be used.
bool parseRecording(std::istream& in, const std::string& name, Recording& out, std::string& error) {
    out = Recording{};
    int lineNo = 0;
    bool header = false, seed = false, content = false;
    auto bad = [&](const std::string& what) {
        error = name + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Accepts files with CRLF line endings; otherwise the carriage return would stay at the
        // end of the command text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        // endFrame doubles as the mark that the end line was seen. Blank lines and comments were
        // passed over before this test, so they may still follow it.
        if (out.endFrame) return bad("nothing may follow the end line");
        if (!header) {
            long long version = 0;
            if (w[0] != kHeader || w.size() != 2 || !wholeNumber(w[1], version))
                return bad("not a recording (it must start with '" + std::string(kHeader) + " " +
                           std::to_string(kVersion) + "')");
            if (version != kVersion)
                return bad("a recording of version " + w[1] + ", this game reads version " +
                           std::to_string(kVersion));
            header = true;
        } else if (w[0] == "seed") {
            if (seed) return bad("a second seed line");
            if (w.size() != 2 || !unsignedNumber(w[1], out.seed))
                return bad("the seed must be a whole number");
            seed = true;
        } else if (w[0] == "content") {
            if (content) return bad("a second content line");
            if (w.size() != 2 || !hexNumber(w[1], out.content))
                return bad("the content hash must be 16 hex digits");
            content = true;
        } else if (w[0][0] == '@' || w[0] == "end") {
            if (!seed || !content) return bad("the seed and content lines must come before the play");
            long long frame = 0;
            // Both line kinds carry a frame: "@120 tap Play" gives "120" from the first word, "end
            // 500 ..." gives "500" from the second. A bare "end" gives an empty text, which
            // wholeNumber refuses.
            const std::string f = w[0] == "end" ? (w.size() > 1 ? w[1] : "") : w[0].substr(1);
            if (!wholeNumber(f, frame)) return bad("the frame must be a whole number, not '" + f + "'");
            // Frames may repeat, since several commands can run before the same frame, but may not
            // go back: @5 after @7 is refused. The end frame is held to the same rule.
            long long last = out.entries.empty() ? 0 : out.entries.back().frame;
            if (frame < last)
                return bad("frame " + std::to_string(frame) + " comes after frame " + std::to_string(last) +
                           " (out of order)");
            if (w[0] == "end") {
                uint64_t digest = 0;
                if (w.size() != 3 || !hexNumber(w[2], digest))
                    return bad("usage: end FRAMES DIGEST (16 hex digits)");
                out.endFrame = frame;
                out.endDigest = digest;
                out.endLine = lineNo;
                continue;
            }
            if (w.size() < 2) return bad("no command after '" + w[0] + "'");
            std::vector<std::string> cmd(w.begin() + 1, w.end());
            if (!playCommands().count(cmd[0])) return bad("unknown command '" + cmd[0] + "'");
            if (std::string why = badArguments(cmd); !why.empty()) return bad(why);
            // The command is cut from the raw line rather than joined from its words, so runs of
            // blanks inside a string value survive. For "@12  tap Play" the marker ends at 3, the
            // next non-blank is at 5, and "tap Play" is kept. The size check above ensures there
            // is a non-blank to find.
            size_t at = line.find(w[0]) + w[0].size();
            at = line.find_first_not_of(" \t", at);
            out.entries.push_back({frame, line.substr(at), lineNo});
        } else {
            return bad("unknown line '" + w[0] + "' (expected seed, content, @FRAME COMMAND or end)");
        }
    }
    // getline stops the loop both at the end of the file and on a read error; only bad() tells the
    // second apart.
    if (in.bad()) return bad("cannot be read to its end");
    if (!header) return bad("an empty recording");
    if (!seed || !content) return bad("the recording lacks its seed or content line");
    return true;
}

bool readRecording(const std::string& path, Recording& out, std::string& error) {
    std::error_code ec;
    // On some platforms a folder opens as a stream and fails only on reading, so it is tested
    // first to give a clear message.
    if (fs::is_directory(path, ec)) {
        error = path + ": is a folder, not a recording";
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": cannot be read";
        return false;
    }
    return parseRecording(f, path, out, error);
}

bool RecordingWriter::open(const std::string& path, uint64_t seed, uint64_t content, std::string& error) {
    path_ = path;
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        error = "cannot write the recording '" + path + "'";
        return false;
    }
    // The header is checked after the flush as well, since opening can succeed where writing
    // fails, as on a full disk.
    file_ << kHeader << ' ' << kVersion << "\nseed " << seed << "\ncontent " << hex16(content) << '\n'
          << std::flush;
    if (!file_) error = "cannot write the recording '" + path + "'";
    return file_.good();
}

void RecordingWriter::command(long long frame, const std::string& line) {
    // The frame is the number of frames already run, so on replay the line runs before that frame.
    // The flush keeps the line even if the command then crashes the game.
    file_ << '@' << frame << ' ' << line << '\n' << std::flush;
}

void RecordingWriter::comment(const std::string& text) {
    file_ << "# " << text << '\n' << std::flush;
}

void RecordingWriter::end(long long frame, uint64_t digest) {
    file_ << "end " << frame << ' ' << hex16(digest) << '\n' << std::flush;
}

bool startRecording(RecordingWriter& rec, const GameApp& app, const CommandLine& cl, uint64_t seed,
                    std::string& error) {
    // The hash is taken before the file is opened, so unreadable content leaves no recording
    // behind.
    auto content = contentHash(app.paths().content, error);
    if (!content || !rec.open(cl.recordPath, seed, *content, error)) return false;
    std::vector<std::string> skipped;
    // Frame 0 puts the profile rows at the head of the play, where replayRecording applies them
    // before it loads the start scene.
    for (const std::string& line : profileCommands(skipped))
        rec.command(0, line);
    for (const std::string& key : skipped)
        rec.comment("the profile row '" + key +
                    "' cannot be written as a driver line; the replay starts without it");
    return true;
}

void recordCommands(HeadlessDriver& driver, RecordingWriter& rec) {
    // The callback holds rec by reference, so rec must outlive the driver's use of it.
    driver.onCommand = [&rec](long long frame, const std::string& line) {
        if (changesPlay(line)) rec.command(frame, line);
    };
}

int replayRecording(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    const std::string& path = cl.replayPath;
    Recording rec;
    std::string error;
    if (!readRecording(path, rec, error)) {
        err << "sizzlemoor: " << error << '\n';
        return 1;
    }
    // Built anew rather than copied from cl, so that only the content folder and verbosity carry
    // over; the seed comes from the recording, not from the command line.
    CommandLine play;
    play.headless = true;
    play.contentDir = cl.contentDir;
    play.verbose = cl.verbose;
    play.seed = rec.seed;
    GameApp app;
    if (!app.boot(play, true, error)) {
        err << "sizzlemoor: " << error << '\n';
        return 1;
    }
    auto content = contentHash(app.paths().content, error);
    if (!content) {
        err << "sizzlemoor: " << error << '\n';
        return 1;
    }
    // Checked before any command runs: with other content the same inputs could lead elsewhere,
    // and a digest mismatch would say nothing about the play.
    if (*content != rec.content) {
        err << "sizzlemoor: " << path << ": recorded with content " << hex16(rec.content)
            << ", but the content in use (" << app.paths().content << ") is " << hex16(*content) << '\n';
        return 1;
    }
    engine::World& w = app.world();
    std::ostringstream unused;
    HeadlessDriver driver(app, unused);
    // Runs frames up to the given frame, in the driver's own frame steps.
    auto reach = [&](long long frame, int line) {
        // Recorded commands such as "frames" advance the play themselves, so a replay that went
        // another way can already be past the next entry's frame. That entry can then no longer
        // run at its place, and the replay stops.
        if (w.frameCount() > frame) {
            err << "sizzlemoor: " << path << ":" << line << ": the play is already at frame "
                << w.frameCount() << ", past frame " << frame << '\n';
            return false;
        }
        while (w.frameCount() < frame) {
            // Runs only what is missing: at frame 40 with 100 wanted it sends "frames 60". The cap
            // matches the largest count the frames command takes, and the loop covers any
            // remainder.
            long long n = std::min<long long>(frame - w.frameCount(), INT32_MAX);
            driver.execute("frames " + std::to_string(n));
        }
        return true;
    };
    // The profile the play began with is there before the game starts, as the player's file was.
    size_t first = 0;
    // Stops at the first entry that is not a pref command at frame 0; first then marks where the
    // play proper begins. A refused row is reported but does not stop the replay.
    for (; first < rec.entries.size() && rec.entries[first].frame == 0; ++first) {
        const std::string& c = rec.entries[first].command;
        if (c.rfind("pref ", 0) != 0) break;
        std::string answer = driver.execute(c);
        if (!driver.lastOk())
            err << "sizzlemoor: " << path << ":" << rec.entries[first].line << ": " << c << ": " << answer
                << '\n';
    }
    w.loadScene(kStartScene);
    for (size_t i = first; i < rec.entries.size(); ++i) {
        const RecordingEntry& e = rec.entries[i];
        if (!reach(e.frame, e.line)) return 1;
        std::string answer = driver.execute(e.command);
        // A command that failed when recorded fails again; said, since it may be what the report is about.
        if (!driver.lastOk())
            err << "sizzlemoor: " << path << ":" << e.line << ": " << e.command << ": " << answer << '\n';
        if (driver.quitRequested()) break;
    }
    // A play that ran past its recorded end went another way: its digest is still told.
    const bool pastEnd = rec.endFrame && w.frameCount() > *rec.endFrame;
    // The result of reach can be ignored, since pastEnd being false means the play is not beyond
    // the end frame. Running the remaining frames matters because the frame count is part of the
    // digest.
    if (rec.endFrame && !pastEnd) reach(*rec.endFrame, rec.endLine);
    // Read before the world is told to quit, so that it describes the state the play ended in. It
    // is printed even when the comparison below fails, or when the recording has no end line to
    // compare with.
    std::string digest = hex16(driverDigest(driver));
    out << "digest " << digest << '\n' << std::flush;
    app.world().quit();
    if (pastEnd) {
        err << "sizzlemoor: " << path << ":" << rec.endLine << ": the replay ran " << w.frameCount()
            << " frames, past the recorded end at frame " << *rec.endFrame << " (digest " << digest
            << ", the recording " << hex16(*rec.endDigest) << ")\n";
        return 1;
    }
    // Without an end line there is nothing to compare, and a replay that got this far returns 0.
    // The parser sets endFrame, endDigest and endLine together, so a set endFrame above also
    // guarantees a digest to print.
    if (rec.endDigest && digest != hex16(*rec.endDigest)) {
        err << "sizzlemoor: " << path << ": the replay ends with digest " << digest << ", the recording with "
            << hex16(*rec.endDigest) << '\n';
        return 1;
    }
    return 0;
}
