#pragma once
// Recordings of a play: a text file of the seed, the content's hash and every input with the frame
// before which it ran, so that a player's bug report replays headless to the same state.
//
//   sizzlemoor-recording 1
//   seed N
//   content HEX            FNV-1a of the content files' names and bytes, in name order
//   @F COMMAND...          a headless driver command run before frame F
//   end F DIGEST           the play ran F frames and ended with this state digest
//
// Lines starting with # are comments. A play starts as the game does: the profile (the leading `@0 pref`
// lines, on a fresh in-memory profile), then the start scene loaded; frames count from 0 after that.
#include "app/CommandLine.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

/// The scene a play starts on, loaded before its frame 0.
inline constexpr const char* kStartScene = "Start";

inline constexpr uint64_t kFnvOffset = 14695981039346656037ull;
/// 64-bit FNV-1a of bytes, continuing from h.
uint64_t fnv1a(std::string_view bytes, uint64_t h = kFnvOffset);
/// 16 lower-case hex digits.
std::string hex16(uint64_t v);

/// The content's hash: FNV-1a over each file's path below dir ('/'-separated) and its bytes, in name
/// order. Nullopt with error when the folder or a file cannot be read.
std::optional<uint64_t> contentHash(const std::string& dir, std::string& error);

/// What the state digest hashes, one item a line: the profile's rows in key order, the scene, the
/// level state (the driver's `state` answer, given as its JSON text) and the frame count.
std::string stateDump(const engine::World& w, const std::string& levelStateJson);
uint64_t stateDigest(const engine::World& w, const std::string& levelStateJson);

class GameApp;
class HeadlessDriver;
/// The state digest as the driver's `digest` command answers it.
uint64_t driverDigest(HeadlessDriver& driver);

/// Whether a driver command line can change the play, so that a recording keeps it (and a replay runs it).
bool changesPlay(const std::string& line);

/// The current profile's rows as `pref set` lines. A row that no driver line can carry (a string over
/// several lines, or with spaces at its ends) is named in skipped instead.
std::vector<std::string> profileCommands(std::vector<std::string>& skipped);

struct RecordingEntry {
    long long frame = 0;
    std::string command;
    int line = 0; ///< in the file, for messages
};

struct Recording {
    uint64_t seed = 0;
    uint64_t content = 0;
    std::vector<RecordingEntry> entries;
    std::optional<long long> endFrame;
    std::optional<uint64_t> endDigest;
    int endLine = 0;
};

/// Reads a recording. False with one line "NAME:LINE: what is wrong" in error.
bool parseRecording(std::istream& in, const std::string& name, Recording& out, std::string& error);
bool readRecording(const std::string& path, Recording& out, std::string& error);

/// Writes a recording line by line, flushed at once, so that a play that crashes keeps what led to it.
class RecordingWriter {
public:
    bool open(const std::string& path, uint64_t seed, uint64_t content, std::string& error);
    void command(long long frame, const std::string& line);
    void comment(const std::string& text);
    void end(long long frame, uint64_t digest);
    /// False once a write failed.
    bool good() const { return file_.good(); }
    const std::string& path() const { return path_; }

private:
    std::ofstream file_;
    std::string path_;
};

/// Opens cl.recordPath for a play of app on seed: the header, then the current profile's rows as the
/// play's first lines (a replay starts from them). The caller then loads the start scene. False with one
/// line in error.
bool startRecording(RecordingWriter& rec, const GameApp& app, const CommandLine& cl, uint64_t seed,
                    std::string& error);

/// From now on, the driver's commands that change the play go into rec, each with the frames run before it.
void recordCommands(HeadlessDriver& driver, RecordingWriter& rec);

/// --replay: plays cl.replayPath headless on a fresh in-memory profile and prints `digest HEX` on out.
/// Returns 0, or 1 with one line on err when the recording is damaged, was made with other content or
/// ends with another digest.
int replayRecording(const CommandLine& cl, std::ostream& out, std::ostream& err);
