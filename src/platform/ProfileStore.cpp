#include "platform/ProfileStore.h"

#include "platform/Localisation.h"
#include "platform/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

enum class StoredType { Int = 0, Float = 1, String = 2, IntArray = 3 };

std::string backupPath(const std::string& path) {
    return path + ".backup";
}
std::string journalPath(const std::string& path) {
    return path + "-journal";
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

/// Flushes a file or folder to the disk, so that a rename that follows is not reordered before it.
void syncPath(const std::string& path, bool directory) {
    int fd = ::open(path.c_str(), directory ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string folderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

/// Atomically puts from in place of to, durably.
bool replaceFile(const std::string& from, const std::string& to, std::string& error) {
    syncPath(from, false);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    syncPath(folderOf(to), true);
    return true;
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

/// Runs a query that answers one value in one row.
bool queryOne(sqlite3* db, const char* sql, std::string& text, sqlite3_int64& number) {
    sqlite3_stmt* stmt = nullptr;
    bool ok =
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW;
    if (ok) {
        number = sqlite3_column_int64(stmt, 0);
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        text = t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(stmt);
    return ok;
}

std::string encodeArray(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

bool decodeArray(const std::string& text, std::vector<int>& out) {
    out.clear();
    if (text.empty()) return true;
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        int v = 0;
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) return false;
        out.push_back(v);
        if (next == end) return true;
        if (*next != ',') return false;
        p = next + 1;
    }
}

/// What could be read of a profile.
template <typename Value> struct Reading {
    std::map<std::string, Value> values;
    std::vector<std::string> lost; ///< keys of the rows that could not be read, in key order
};

/// Reads every row; a row that cannot be read (a value not of its type, an unknown type, no key) is left
/// out and listed in lost, so one bad row does not cost the others. False when the table cannot be read.
template <typename Value> bool readRows(sqlite3* db, Reading<Value>& out) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &stmt, nullptr) !=
        SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(stmt, 0);
        if (!keyText) {
            out.lost.push_back("(no name)");
            continue;
        }
        std::string key = reinterpret_cast<const char*>(keyText);
        int kind = sqlite3_column_type(stmt, 2);
        bool ok = false;
        switch (static_cast<StoredType>(sqlite3_column_int(stmt, 1))) {
        case StoredType::Int: {
            sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            ok = kind == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() &&
                 v <= std::numeric_limits<int>::max();
            if (ok) out.values[key] = static_cast<int>(v);
            break;
        }
        case StoredType::Float:
            // SQLite keeps NaN as NULL.
            ok = kind == SQLITE_FLOAT || kind == SQLITE_INTEGER || kind == SQLITE_NULL;
            if (ok)
                out.values[key] = kind == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                      : static_cast<float>(sqlite3_column_double(stmt, 2));
            break;
        case StoredType::String: {
            ok = kind == SQLITE_TEXT;
            if (ok) {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                out.values[key] = std::string(t, static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
            }
            break;
        }
        case StoredType::IntArray: {
            std::vector<int> values;
            ok = kind == SQLITE_TEXT &&
                 decodeArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)), values);
            if (ok) out.values[key] = std::move(values);
            break;
        }
        }
        if (!ok) out.lost.push_back(key);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

/// Looks at the file's header before SQLite opens it: SQLite would roll a journal found next to the file
/// into it, and a file that is not ours must stay exactly as it was.
bool headerIsOurs(const std::string& path, std::string& reason) {
    unsigned char header[100];
    int fd = ::open(path.c_str(), O_RDONLY);
    ssize_t n = fd < 0 ? -1 : ::read(fd, header, sizeof header);
    if (fd >= 0) ::close(fd);
    if (n < 0) {
        reason = "it cannot be opened";
        return false;
    }
    auto be32 = [&](int at) {
        return static_cast<int>(static_cast<unsigned>(header[at]) << 24 | header[at + 1] << 16 |
                                header[at + 2] << 8 | header[at + 3]);
    };
    if (n < static_cast<ssize_t>(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
        reason = "not a profile database";
    else if (be32(68) != ProfileStore::applicationId || be32(60) < 1)
        reason = "not a profile of this game";
    else if (be32(60) > ProfileStore::formatVersion)
        reason = "written by a newer version of the game";
    else
        return true;
    return false;
}

/// The name SQLite is given for a file: a relative name is anchored to the working folder, so that a
/// file named like one of SQLite's special names (":memory:") is still that file.
std::string sqliteName(const std::string& path) {
    return fs::path(path).is_relative() ? "./" + path : path;
}

/// Opens path when every row of it can be read. A profile of ours with some unreadable rows answers
/// null like any unreadable file, but with its readable rows and the lost keys in out (when given).
/// readOnly opens it without any write, for files that are only read from (a backup).
template <typename Value>
sqlite3* openChecked(const std::string& path, Reading<Value>* out, std::string& reason, bool readOnly) {
    if (!headerIsOurs(path, reason)) return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(sqliteName(path).c_str(), &db,
                        readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    std::string text;
    sqlite3_int64 appId = 0, version = 0;
    auto fail = [&](std::string why) {
        reason = std::move(why);
        sqlite3_close(db);
        return nullptr;
    };
    if (!queryOne(db, "PRAGMA application_id", text, appId)) return fail("not a profile database");
    // The whole check, not the quick one: a key index out of step with its rows passes the quick check,
    // and every commit through it would then be lost at the next start. A profile is small.
    if (!queryOne(db, "PRAGMA integrity_check", text, version) || text != "ok") return fail("damaged");
    if (appId != ProfileStore::applicationId) return fail("not a profile of this game");
    if (!queryOne(db, "PRAGMA user_version", text, version) || version < 1)
        return fail("not a profile of this game");
    if (version > ProfileStore::formatVersion) return fail("written by a newer version of the game");
    Reading<Value> reading;
    if (!readRows(db, reading)) return fail("damaged");
    if (!reading.lost.empty()) {
        if (out) *out = std::move(reading);
        return fail("some values cannot be read");
    }
    std::string error;
    if (!readOnly && !exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", error))
        return fail(error);
    if (out) *out = std::move(reading);
    return db;
}

/// Opens path when it holds a readable profile of ours, loading its values into out when given.
/// Answers null with the reason otherwise (out then holds what could be read of a partly readable file);
/// the file and its journal are left as they were found.
template <typename Value>
sqlite3* openProfile(const std::string& path, Reading<Value>* out, std::string& reason,
                     bool readOnly = false) {
    if (exists(journalPath(path))) {
        // Opening rolls the journal back into the file (or drops a journal it cannot use), so a copy
        // of the pair is checked first and the originals are touched only when they are readable.
        std::string copy = path + ".check";
        std::error_code ec;
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
        if (!ec)
            fs::copy_file(journalPath(path), journalPath(copy), fs::copy_options::overwrite_existing, ec);
        Reading<Value> checked;
        sqlite3* check = ec ? nullptr : openChecked<Value>(copy, &checked, reason, false);
        if (ec) reason = ec.message();
        bool readable = check != nullptr;
        sqlite3_close(check);
        fs::remove(copy, ec);
        fs::remove(journalPath(copy), ec);
        if (!readable) {
            if (out) *out = std::move(checked);
            return nullptr;
        }
    }
    return openChecked(path, out, reason, readOnly);
}

/// Reads the profile at path without changing it. True when every row was read; otherwise out holds
/// what could be read (nothing when the file is not a readable profile at all).
template <typename Value> bool readValues(const std::string& path, Reading<Value>& out, std::string& reason) {
    sqlite3* db = openProfile(path, &out, reason, true);
    sqlite3_close(db);
    return db != nullptr;
}

/// Takes the values a partly readable file lost from its backup, where the backup has them. Answers the
/// keys still lost.
template <typename Value>
std::vector<std::string> takeLostFrom(const Reading<Value>& backup, const std::vector<std::string>& unread,
                                      std::map<std::string, Value>& values) {
    std::vector<std::string> lost;
    for (const std::string& key : unread) {
        auto found = backup.values.find(key);
        if (found != backup.values.end())
            values.insert(*found);
        else
            lost.push_back(key);
    }
    return lost;
}

/// Writes an empty profile to path, whole or not at all.
bool createProfile(const std::string& path, std::string& error) {
    std::string tmp = path + ".new";
    std::error_code ec;
    fs::remove(tmp, ec);
    fs::remove(journalPath(tmp), ec);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(sqliteName(tmp).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    if (!ok) error = sqlite3_errmsg(db);
    std::string sql = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN; PRAGMA application_id=" +
                      std::to_string(ProfileStore::applicationId) +
                      "; PRAGMA user_version=" + std::to_string(ProfileStore::formatVersion) +
                      "; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                      " COMMIT;";
    ok = ok && exec(db, sql.c_str(), error);
    sqlite3_close(db);
    ok = ok && replaceFile(tmp, path, error);
    if (!ok) fs::remove(tmp, ec);
    return ok;
}

/// Renames an unreadable file and its journal out of the way. Answers the new name, empty on failure.
std::string setAside(const std::string& path, std::string& error) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path + ".unreadable-" + stamp;
    for (int n = 2; exists(aside) || exists(journalPath(aside)); ++n)
        aside = path + ".unreadable-" + stamp + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    if (exists(journalPath(path))) fs::rename(journalPath(path), journalPath(aside), ec);
    syncPath(folderOf(path), true);
    return aside;
}

/// A journal left without its profile would be rolled into whatever file is put at the path next.
void setAsideOrphanJournal(const std::string& path) {
    std::string error;
    if (!exists(path) && exists(journalPath(path))) setAside(journalPath(path), error);
}

/// Notices about the profile that the player has not seen yet, one a line: they survive a run that
/// ends before showing them.
std::string noticePath(const std::string& path) {
    return path + ".notice";
}

std::vector<std::string> readNoticeFile(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

/// Replaces the notice file whole, durably: it is written right after a file is set aside.
void writeNoticeFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string tmp = path + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        if (!out.flush()) return;
    }
    std::string error;
    std::error_code ec;
    if (!replaceFile(tmp, path, error)) fs::remove(tmp, ec);
}

std::string joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys)
        out += (out.empty() ? "" : ", ") + key;
    return out;
}

enum class Unwritable { No, FolderReadOnly, FileReadOnly, Other };

/// Whether nothing can be written to the profile at path (db its connection, if open); a cause without
/// words of its own comes with the system's in detail.
Unwritable unwritableCause(const std::string& path, sqlite3* db, std::string& detail) {
    std::string folder = folderOf(path);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        detail = std::generic_category().message(ENOTDIR);
        return Unwritable::Other;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        int e = errno;
        if (e == EACCES || e == EPERM || e == EROFS) return Unwritable::FolderReadOnly;
        detail = std::generic_category().message(e);
        return Unwritable::Other;
    }
    if (db && sqlite3_db_readonly(db, "main") == 1) return Unwritable::FileReadOnly;
    return Unwritable::No;
}

} // namespace

ProfileStore::ProfileStore(std::string path) : path_(std::move(path)) {}

ProfileStore::~ProfileStore() {
    closeDb();
}

void ProfileStore::closeDb() {
    sqlite3_close(db_);
    db_ = nullptr;
}

std::unique_ptr<ProfileStore> ProfileStore::inMemory() {
    return std::unique_ptr<ProfileStore>(new ProfileStore(""));
}

std::unique_ptr<ProfileStore> ProfileStore::openFile(const std::string& path, std::string* notice) {
    // SQLite's name for a database without a file: asked for, it must never become a file here.
    if (path == ":memory:") {
        if (notice) notice->clear();
        return inMemory();
    }
    std::unique_ptr<ProfileStore> store(new ProfileStore(path));
    std::string line;
    store->open(line);
    if (notice)
        *notice = line;
    else if (!line.empty())
        store->report(line);
    return store;
}

void ProfileStore::report(const std::string& line) {
    Log::write(line);
    notices_.push_back(line);
}

void ProfileStore::keepUntilShown(const std::string& line) {
    kept_.push_back(line);
    writeNoticeFile(noticePath(path_), kept_);
}

std::string ProfileStore::say(const std::string& term, const std::vector<std::string>& args,
                              const std::string& fallback) const {
    // The start-up applies the language the player chose only later, from this very profile.
    const std::string chosen = getString("Language"), active = Localisation::language();
    bool switched = !chosen.empty() && chosen != active && Localisation::setLanguage(chosen);
    std::string words = Localisation::format(term, args, fallback);
    if (switched) Localisation::setLanguage(active);
    return words;
}

std::string ProfileStore::unwritableNotice(const std::string& error) const {
    std::string why;
    switch (unwritableCause(path_, db_, why)) {
    case Unwritable::No:
        if (!db_) why = error.empty() ? "unknown error" : error;
        break;
    case Unwritable::FolderReadOnly:
        why = say("ProfileFolderReadOnly", {}, "its folder is read-only");
        break;
    case Unwritable::FileReadOnly:
        why = say("ProfileFileReadOnly", {}, "the file is read-only");
        break;
    case Unwritable::Other:
        break;
    }
    if (why.empty()) return {};
    return say("ProfileCannotBeSaved", {path_, why},
               "Your progress will not be saved: the profile {0} cannot be written ({1}).");
}

void ProfileStore::open(std::string& notice) {
    std::error_code ec;
    fs::create_directories(folderOf(path_), ec);
    // Lines an earlier run could not show before it ended are shown with this run's.
    kept_ = readNoticeFile(noticePath(path_));
    notices_ = kept_;
    std::string reason, aside, error;
    Reading<Value> file;
    if (exists(path_)) {
        db_ = openProfile(path_, &file, reason);
        if (db_) {
            values_ = std::move(file.values);
            notice = unwritableNotice("");
            return;
        }
        aside = setAside(path_, error);
        if (aside.empty()) {
            useUnmovable(std::move(file.values), file.lost, reason, error, notice);
            return;
        }
        // Said on disk at once, so that a crash before the end of open() still tells the next start.
        keepUntilShown("The profile " + path_ + " could not be read (" + reason + "); it was kept as " +
                       aside + ".");
    }
    setAsideOrphanJournal(path_);
    std::string backup = backupPath(path_), tmp = path_ + ".new", backupReason, backupAside;
    Reading<Value> saved;
    bool backupWhole = exists(backup) && readValues(backup, saved, backupReason);
    // A backup that cannot be read whole would be overwritten by the next commit's backup.
    if (exists(backup) && !backupWhole) backupAside = setAside(backup, error);
    if (aside.empty() && !backupAside.empty())
        keepUntilShown("The backup " + backup + " could not be read (" + backupReason + "); it was kept as " +
                       backupAside + ".");
    std::vector<std::string> lost;
    bool restored = false, salvaged = false;
    if (!file.lost.empty()) {
        // The file's readable rows are newer than the backup, which may still hold a value the file lost.
        values_ = std::move(file.values);
        lost = takeLostFrom(saved, file.lost, values_);
        salvaged = true;
    } else if (backupWhole) {
        fs::remove(tmp, ec);
        fs::copy_file(backup, tmp, ec);
        sqlite3* check = ec ? nullptr : openProfile<Value>(tmp, nullptr, backupReason);
        bool readable = check != nullptr;
        sqlite3_close(check);
        Reading<Value> restoredFile;
        if (readable && replaceFile(tmp, path_, error))
            db_ = openProfile(path_, &restoredFile, backupReason);
        else
            fs::remove(tmp, ec);
        // Where the backup cannot be put back on disk, its values are used from memory.
        values_ = db_ ? std::move(restoredFile.values) : std::move(saved.values);
        restored = true;
    } else if (!saved.lost.empty()) {
        values_ = std::move(saved.values);
        lost = saved.lost;
        salvaged = true;
    }
    if (!db_) {
        if (createProfile(path_, error)) db_ = openProfile<Value>(path_, nullptr, error);
        rewriteAll_ = true; // also when there is no file yet: the first commit writes everything
        // Values saved from an unreadable file reach the disk before anything else can happen.
        if (db_ && !values_.empty() && writeChanges(error)) {
            rewriteAll_ = false;
            refreshBackup();
        }
    }
    std::string keptAs = aside.empty() ? backupAside : aside;
    if (salvaged && !lost.empty())
        notice = say(
            "ProfileValuesLost", {path_, keptAs, joined(lost)},
            "The profile {0} could not be read whole; it was kept as {1} and every readable value was kept, "
            "but these were lost: {2}.");
    else if (!aside.empty()) {
        const std::string head = "The profile {0} could not be read ({1}); it was kept as {2}";
        if (salvaged)
            notice = say("ProfileSetAsideSalvaged", {path_, reason, aside},
                         head + " and its values were kept, with the help of the last backup.");
        else if (restored && db_)
            notice = say("ProfileSetAsideRestored", {path_, reason, aside}, head + " and the last backup was restored.");
        else if (restored)
            notice = say("ProfileSetAsideBackupUsed", {path_, reason, aside}, head + " and the last backup is used.");
        else
            notice = say("ProfileSetAsideNew", {path_, reason, aside}, head + " and a new profile was started.");
    } else if (restored)
        notice = db_ ? say("ProfileMissingRestored", {path_}, "The profile {0} was missing; the last backup was restored.")
                     : say("ProfileMissingBackupUsed", {path_}, "The profile {0} was missing; the last backup is used.");
    else if (!backupAside.empty())
        notice = say("ProfileMissingBackupUnreadable", {path_, backupReason, backupAside},
                     "The profile {0} was missing and its backup could not be read ({1}); it was kept as {2} and a "
                     "new profile was started.");
    if (!aside.empty() || !backupAside.empty()) kept_.pop_back(); // the early line, replaced by the whole one
    if (!notice.empty()) keepUntilShown(notice);
    std::string unwritable = unwritableNotice(error);
    if (!unwritable.empty()) notice += (notice.empty() ? "" : " ") + unwritable;
}

void ProfileStore::useUnmovable(std::map<std::string, Value> readable, const std::vector<std::string>& unread,
                                const std::string& reason, const std::string& error, std::string& notice) {
    // Nothing is written until the file can be moved aside; then what is in memory is written whole.
    rewriteAll_ = true;
    std::string used = "a new profile was started";
    Reading<Value> saved;
    std::string backupReason;
    bool backupWhole = exists(backupPath(path_)) && readValues(backupPath(path_), saved, backupReason);
    if (!unread.empty()) {
        values_ = std::move(readable);
        std::vector<std::string> lost = takeLostFrom(saved, unread, values_);
        used =
            "its readable values are used" + (lost.empty() ? std::string() : " (lost: " + joined(lost) + ")");
    } else if (backupWhole) {
        values_ = std::move(saved.values);
        used = "the last backup is used in its place";
    }
    notice = "The profile " + path_ + " could not be read (" + reason + ") nor moved aside (" + error +
             "); " + used + ".";
    std::string unwritable = unwritableNotice(error);
    if (!unwritable.empty()) notice += " " + unwritable;
}

bool ProfileStore::connect(std::string& error) {
    std::string reason;
    if (exists(path_)) {
        db_ = openProfile<Value>(path_, nullptr, reason);
        if (db_) return true;
        std::string aside = setAside(path_, error);
        if (aside.empty()) {
            error = "it holds an unreadable file that could not be moved aside: " + error;
            return false;
        }
        std::string line =
            "The profile " + path_ + " could not be read (" + reason + "); it was kept as " + aside + ".";
        report(line);
        keepUntilShown(line);
    }
    setAsideOrphanJournal(path_);
    if (createProfile(path_, error)) db_ = openProfile<Value>(path_, nullptr, error);
    return db_ != nullptr;
}

bool ProfileStore::writeChanges(std::string& error) {
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return false;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)", -1,
                                 &put, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    auto write = [&](const std::string& key, const Value& value) {
        sqlite3_bind_text(put, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string array;
        switch (value.index()) {
        case 0:
            sqlite3_bind_int(put, 2, static_cast<int>(StoredType::Int));
            sqlite3_bind_int(put, 3, std::get<int>(value));
            break;
        case 1:
            sqlite3_bind_int(put, 2, static_cast<int>(StoredType::Float));
            sqlite3_bind_double(put, 3, std::get<float>(value));
            break;
        case 2:
            sqlite3_bind_int(put, 2, static_cast<int>(StoredType::String));
            sqlite3_bind_text(put, 3, std::get<std::string>(value).data(),
                              static_cast<int>(std::get<std::string>(value).size()), SQLITE_TRANSIENT);
            break;
        default:
            array = encodeArray(std::get<std::vector<int>>(value));
            sqlite3_bind_int(put, 2, static_cast<int>(StoredType::IntArray));
            sqlite3_bind_text(put, 3, array.c_str(), -1, SQLITE_TRANSIENT);
        }
        bool done = sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
        return done;
    };
    if (ok && rewriteAll_) {
        ok = exec(db_, "DELETE FROM prefs", error);
        for (auto it = values_.begin(); ok && it != values_.end(); ++it)
            ok = write(it->first, it->second);
    } else {
        for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
            auto found = values_.find(*it);
            if (found != values_.end()) {
                ok = write(found->first, found->second);
            } else {
                sqlite3_bind_text(del, 1, it->c_str(), -1, SQLITE_TRANSIENT);
                ok = sqlite3_step(del) == SQLITE_DONE;
                sqlite3_reset(del);
            }
        }
    }
    if (!ok && error.empty()) error = sqlite3_errmsg(db_);
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && exec(db_, "COMMIT", error)) return true;
    std::string ignored;
    exec(db_, "ROLLBACK", ignored);
    return false;
}

void ProfileStore::refreshBackup() {
    std::string tmp = backupPath(path_) + ".new", error;
    std::error_code ec;
    fs::remove(tmp, ec);
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open_v2(sqliteName(tmp).c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    // The copy is a new file that only replaceFile makes the backup, after flushing it once: a journal
    // and SQLite's own flushes would guard nothing and cost a backup as much as the commit it follows.
    if (ok) ok = exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", error);
    if (ok) {
        sqlite3_backup* b = sqlite3_backup_init(copy, "main", db_, "main");
        ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(b) == SQLITE_OK && ok;
    }
    sqlite3_close(copy);
    // A backup that could not be refreshed leaves the older one in place; the profile itself is saved.
    if (!ok || !replaceFile(tmp, backupPath(path_), error)) fs::remove(tmp, ec);
}

bool ProfileStore::commit() {
    if (path_.empty()) {
        dirty_.clear();
        rewriteAll_ = false;
        return true;
    }
    if (db_ && !rewriteAll_ && dirty_.empty()) return true;
    std::string error;
    bool ok = (db_ || connect(error)) && writeChanges(error);
    if (ok) {
        dirty_.clear();
        rewriteAll_ = false;
        failureReported_ = false;
        refreshBackup();
        return true;
    }
    // Every failed save is in the log; the player is told once per run of failures.
    Log::write("Could not save the profile " + path_ + ": " + error);
    if (!failureReported_) {
        notices_.push_back(say("ProfileSaveFailed", {path_, error},
                               "Could not save the profile {0} ({1}); your progress is kept and saving will "
                               "be retried."));
        failureReported_ = true;
    }
    return false;
}

std::vector<std::string> ProfileStore::takeNotices() {
    if (!kept_.empty()) {
        std::error_code ec;
        fs::remove(noticePath(path_), ec);
        kept_.clear();
    }
    std::vector<std::string> out;
    out.swap(notices_);
    return out;
}

bool ProfileStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::optional<PrefType> ProfileStore::typeOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return static_cast<PrefType>(it->second.index());
}

int ProfileStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float ProfileStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    const float* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string ProfileStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

std::vector<int> ProfileStore::getIntArray(const std::string& key) const {
    auto it = values_.find(key);
    const std::vector<int>* v = it == values_.end() ? nullptr : std::get_if<std::vector<int>>(&it->second);
    return v ? *v : std::vector<int>{};
}

void ProfileStore::set(const std::string& key, Value v) {
    values_[key] = std::move(v);
    dirty_.insert(key);
}

void ProfileStore::setInt(const std::string& key, int v) {
    set(key, v);
}
void ProfileStore::setFloat(const std::string& key, float v) {
    set(key, v);
}
void ProfileStore::setString(const std::string& key, const std::string& v) {
    set(key, v);
}
void ProfileStore::setIntArray(const std::string& key, const std::vector<int>& v) {
    set(key, v);
}

void ProfileStore::addInt(const std::string& key, int amount) {
    long long sum = 0LL + getInt(key) + amount;
    setInt(key, static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max())));
}

void ProfileStore::deleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_.insert(key);
}

void ProfileStore::deleteAll() {
    values_.clear();
    dirty_.clear();
    rewriteAll_ = true;
}

std::vector<std::string> ProfileStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back(key);
    return out;
}

namespace {

std::unique_ptr<ProfileStore>& currentStore() {
    static std::unique_ptr<ProfileStore> store = ProfileStore::inMemory();
    return store;
}

bool savesHeld = false, saveDue = false;

} // namespace

ProfileStore& Prefs::store() {
    return *currentStore();
}

void Prefs::setStore(std::unique_ptr<ProfileStore> s) {
    currentStore() = s ? std::move(s) : ProfileStore::inMemory();
}

bool Prefs::HasKey(const std::string& k) {
    return store().hasKey(k);
}
int Prefs::GetInt(const std::string& k, int fallback) {
    return store().getInt(k, fallback);
}
float Prefs::GetFloat(const std::string& k, float fallback) {
    return store().getFloat(k, fallback);
}
std::string Prefs::GetString(const std::string& k, const std::string& fallback) {
    return store().getString(k, fallback);
}
std::vector<int> Prefs::GetIntArray(const std::string& k) {
    return store().getIntArray(k);
}
void Prefs::SetInt(const std::string& k, int v) {
    store().setInt(k, v);
}
void Prefs::SetFloat(const std::string& k, float v) {
    store().setFloat(k, v);
}
void Prefs::SetString(const std::string& k, const std::string& v) {
    store().setString(k, v);
}
void Prefs::SetIntArray(const std::string& k, const std::vector<int>& v) {
    store().setIntArray(k, v);
}
void Prefs::AddInt(const std::string& k, int amount) {
    store().addInt(k, amount);
}
void Prefs::DeleteKey(const std::string& k) {
    store().deleteKey(k);
}
void Prefs::DeleteAll() {
    store().deleteAll();
}
void Prefs::Save() {
    if (savesHeld) saveDue = true;
    else store().commit();
}
void Prefs::holdSaves() {
    savesHeld = true;
}
void Prefs::releaseSaves() {
    savesHeld = false;
    if (std::exchange(saveDue, false)) store().commit();
}

} // namespace engine
