#pragma once
// The player's profile: a key-value store of 32-bit integers, floats, strings and integer arrays.
//
// Values live in memory; reads and writes are immediate. commit() writes every change since the last
// commit to the SQLite file in one transaction, so killing the game at any moment leaves the last commit
// readable. After each successful commit a copy of the file is kept as "<file>.backup".
//
// A file that is not a readable profile (not SQLite, damaged, another program's database, a newer
// format) is never overwritten: it is renamed to "<file>.unreadable-<date>-<time>" together with its
// journal, the backup is restored or a new profile started, and the player gets one line saying so.
// A profile of ours with some unreadable rows is set aside the same way, but its readable rows are kept
// (a lost row is taken from the backup when the backup has it) and the line names the keys lost. That
// line is also kept in "<file>.notice" until takeNotices() hands it over, so a run that ends before
// showing it does not lose it. When the file cannot be set aside its readable values, or else the
// backup's, are used from memory. A profile that cannot be written (read-only file or folder) is said so
// at open. A failed commit keeps the values in memory, is logged, told to the player once and retried
// at the next commit.
//
// Reading a key with another type than it was written with (an integer key as float, a string as an
// array, ...) gives the fallback: values are never converted between types.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

enum class PrefType { Int, Float, String, IntArray };

class ProfileStore {
public:
    /// Marks the file as ours ("Szmr").
    static constexpr int applicationId = 0x537A6D72;
    /// Format of the file; a file with a higher number was written by a newer game and is not read.
    static constexpr int formatVersion = 1;

    /// A store with no file, for headless runs: commit() succeeds and writes nothing.
    static std::unique_ptr<ProfileStore> inMemory();
    /// Opens or creates the profile at path (":memory:" gives inMemory()). Never fails: an unreadable
    /// file is set aside and *notice gets one line for the player (left empty when all went well). With
    /// notice null the line is queued for takeNotices() instead. Lines an earlier run kept and never
    /// handed over are queued for takeNotices().
    static std::unique_ptr<ProfileStore> openFile(const std::string& path, std::string* notice);

    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    bool hasKey(const std::string& key) const;
    std::optional<PrefType> typeOf(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    /// Empty when absent or not an array.
    std::vector<int> getIntArray(const std::string& key) const;

    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);
    void setIntArray(const std::string& key, const std::vector<int>& v);
    /// Adds amount to an integer (absent reads 0), saturating at the int range instead of wrapping.
    void addInt(const std::string& key, int amount);
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes every change since the last commit in one transaction. False when it failed (values kept).
    bool commit();
    /// One-line messages for the player since the last call (unreadable file set aside, commit failed).
    /// The caller shows them: the notices kept on disk for a later run are forgotten.
    std::vector<std::string> takeNotices();
    /// Every key, sorted.
    std::vector<std::string> keys() const;

    /// The file behind the store; empty for an in-memory store.
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string, std::vector<int>>;

    explicit ProfileStore(std::string path);
    void set(const std::string& key, Value v);
    void open(std::string& notice);
    /// open() for an unreadable file that cannot be moved aside: nothing is written until it can be.
    void useUnmovable(std::map<std::string, Value> readable, const std::vector<std::string>& unread,
                      const std::string& reason, const std::string& error, std::string& notice);
    /// The term's words in the language the profile names ("Language"), else in the active one.
    std::string say(const std::string& term, const std::vector<std::string>& args,
                    const std::string& fallback) const;
    /// The localised line saying the profile cannot be written and why; empty when it can.
    std::string unwritableNotice(const std::string& error) const;
    void report(const std::string& line);
    void keepUntilShown(const std::string& line);
    bool connect(std::string& error);
    bool writeChanges(std::string& error);
    void refreshBackup();
    void closeDb();

    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;  ///< keys changed or deleted since the last commit
    bool rewriteAll_ = false;      ///< the file must be made equal to values_ as a whole
    bool failureReported_ = false; ///< the current run of failed commits has been reported
    std::vector<std::string> notices_;
    std::vector<std::string> kept_; ///< lines in the notice file, not handed over yet
};

/// The store the game uses: static access for game code, like a settings store of an engine.
class Prefs {
public:
    /// An in-memory store until setStore is called.
    static ProfileStore& store();
    /// Replaces the store (the old one is destroyed); call Services::reset afterwards.
    static void setStore(std::unique_ptr<ProfileStore> s);

    static bool HasKey(const std::string& k);
    static int GetInt(const std::string& k, int fallback = 0);
    static float GetFloat(const std::string& k, float fallback = 0);
    static std::string GetString(const std::string& k, const std::string& fallback = "");
    static std::vector<int> GetIntArray(const std::string& k);
    static void SetInt(const std::string& k, int v);
    static void SetFloat(const std::string& k, float v);
    static void SetString(const std::string& k, const std::string& v);
    static void SetIntArray(const std::string& k, const std::vector<int>& v);
    /// Adds to an integer without wrapping (see ProfileStore::addInt).
    static void AddInt(const std::string& k, int amount);
    static void DeleteKey(const std::string& k);
    static void DeleteAll();
    /// Commits the store; while saves are held, only notes that a commit is due.
    static void Save();
    /// Holds the game's saves until releaseSaves(), which commits once if any was asked for. A window
    /// holds them over its first frame: a commit waits for the disk, the first sight of the game need
    /// not. The store's own commit() is never held.
    static void holdSaves();
    static void releaseSaves();
};

} // namespace engine
