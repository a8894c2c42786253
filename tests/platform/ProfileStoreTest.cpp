/*
 * Checks that a player's values survive what can happen to their file: reopening, damage, a lost
 * file, a folder that refuses writes and a process killed during a commit. Most tests commit
 * through a store, change the file behind its back, open it again and look at three things: the
 * values, the notice and the files left in the folder. A commit also refreshes a backup beside the
 * profile, and recovery draws on it. A store must be closed before its file is spoiled, which is
 * why many stores live in a block of their own.
 */
#include "platform/ProfileStore.h"

#include "platform/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::PrefType;
using engine::ProfileStore;

namespace {

// Reads in binary mode so that files can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// Runs SQL on a file directly, bypassing the store (to build foreign or damaged files).
void rawSql(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    // An assertion in a helper returns from the helper only; the test that called it goes on with
    // the failure recorded.
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

// Gives "ok" for a sound database, otherwise the first problem or SQLite's error text. It opens
// read-only, so the check can neither create nor change the file.
std::string quickCheck(const fs::path& p) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        else
            result = sqlite3_errmsg(db);
        sqlite3_finalize(st);
    }
    // SQLite wants the handle closed even when opening failed, so this stands outside the
    // condition.
    sqlite3_close(db);
    return result;
}

// Gives each test an empty folder of its own. Tests that loop over cases call `TearDown` and
// `SetUp` themselves to get a new folder for each case.
class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        // `mkdtemp` replaces the six X's in place, so it needs a writable buffer, and afterwards
        // `tmpl` holds the real name.
        std::string tmpl = (fs::temp_directory_path() / "sizzlemoor-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        file = dir / "profile.db";
    }
    void TearDown() override {
        // With an error code, a cleanup that fails does not throw.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Without a caller's string the notice goes to a local one. Passing null on to `openFile`
    // would queue the line in the store instead, and `takeNotices` would then find it.
    std::unique_ptr<ProfileStore> open(std::string* notice = nullptr) {
        std::string ignored;
        return ProfileStore::openFile(file.string(), notice ? notice : &ignored);
    }

    /// Files in the folder set aside as unreadable (not their journals).
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string name = e.path().filename().string();
            // The prefix must match from the start, so a backup set aside as
            // "profile.db.backup.unreadable-" is not counted either.
            if (name.rfind("profile.db.unreadable-", 0) == 0 && name.find("-journal") == std::string::npos)
                out.push_back(e.path());
        }
        return out;
    }

    // `open` uses `file` as it stands at the call, so a test may point it into a subfolder first.
    fs::path dir, file;
};

} // namespace

TEST_F(ProfileFile, EveryTypeSurvivesAReopen) {
    {
        std::string notice;
        auto s = open(&notice);
        EXPECT_EQ(notice, "");
        // The lowest int is written as a subtraction because 2147483648 does not fit in an int
        // before the minus sign is applied.
        s->setInt("GlobalCoins", -2147483647 - 1);
        s->setInt("Max", 2147483647);
        s->setFloat("VolumeMusic", 0.1f);
        // The literal is split after `\xa9` because a hex escape takes every hex digit that
        // follows, and the "f" would become part of it.
        s->setString("Name", "Ch\xc3\xa9"
                             "f \"quoted\", with\ncomma");
        // An empty string or array is a value, not an absent key. `typeOf` checks this below,
        // since `getString` gives "" in both cases.
        s->setString("Empty", "");
        s->setIntArray("Restaurant1_level_1", {1, 3, 250, -4, 0, 7, 2147483647});
        s->setIntArray("EmptyArray", {});
        s->setInt("Gone", 5);
        ASSERT_TRUE(s->commit());
        // The key is already in the file from the first commit, so the second one has to remove a
        // row and not just forget a pending value.
        s->deleteKey("Gone");
        ASSERT_TRUE(s->commit());
    }
    auto s = open();
    EXPECT_EQ(s->getInt("GlobalCoins"), -2147483647 - 1);
    EXPECT_EQ(s->getInt("Max"), 2147483647);
    EXPECT_EQ(s->getFloat("VolumeMusic"), 0.1f);
    EXPECT_EQ(s->getString("Name"), "Ch\xc3\xa9"
                                    "f \"quoted\", with\ncomma");
    EXPECT_EQ(s->typeOf("Empty"), PrefType::String);
    EXPECT_EQ(s->getIntArray("Restaurant1_level_1"), (std::vector<int>{1, 3, 250, -4, 0, 7, 2147483647}));
    EXPECT_EQ(s->typeOf("EmptyArray"), PrefType::IntArray);
    EXPECT_FALSE(s->hasKey("Gone"));
    EXPECT_EQ(s->keys(), (std::vector<std::string>{"Empty", "EmptyArray", "GlobalCoins", "Max", "Name",
                                                   "Restaurant1_level_1", "VolumeMusic"}));
}

TEST_F(ProfileFile, OnlyCommittedValuesReachTheFile) {
    {
        auto s = open();
        s->setInt("Kept", 1);
        s->setInt("Changed", 1);
        ASSERT_TRUE(s->commit());
        // A change, a new key and a deletion are all left uncommitted. The store is then
        // destroyed, which must not save them.
        s->setInt("Changed", 2);
        s->setInt("New", 3);
        s->deleteKey("Kept");
    }
    auto s = open();
    EXPECT_EQ(s->getInt("Kept"), 1);
    EXPECT_EQ(s->getInt("Changed"), 1);
    EXPECT_FALSE(s->hasKey("New"));
}

TEST_F(ProfileFile, DeleteAllThenWritesLeavesOnlyTheNewKeys) {
    {
        auto s = open();
        s->setInt("A", 1);
        s->setString("B", "b");
        ASSERT_TRUE(s->commit());
        // The clearing and the new key go into one commit: the old rows have to leave the file
        // without taking C with them.
        s->deleteAll();
        s->setInt("C", 3);
        ASSERT_TRUE(s->commit());
    }
    EXPECT_EQ(open()->keys(), std::vector<std::string>{"C"});
}

TEST(ProfileStore, ReadingWithAnotherTypeGivesTheFallback) {
    auto s = ProfileStore::inMemory();
    s->setInt("i", 7);
    s->setFloat("f", 2.5f);
    s->setString("s", "12");
    s->setIntArray("a", {1});
    // Values are not converted between types: 7 is not read as 7.0, nor the string "12" as 12.
    EXPECT_EQ(s->getFloat("i", -1), -1);
    EXPECT_EQ(s->getString("i", "x"), "x");
    EXPECT_TRUE(s->getIntArray("i").empty());
    EXPECT_EQ(s->getInt("f", -1), -1);
    EXPECT_EQ(s->getInt("s", -1), -1);
    EXPECT_EQ(s->getInt("a", -1), -1);
    EXPECT_EQ(s->getString("a"), "");
    EXPECT_EQ(s->getInt("absent"), 0);
    EXPECT_EQ(s->getFloat("absent"), 0.0f);
    EXPECT_EQ(s->getString("absent"), "");
    EXPECT_EQ(s->typeOf("absent"), std::nullopt);
    // Setting a key with another type replaces both its value and its type, so the old integer can
    // no longer be read.
    s->setString("i", "now a string");
    EXPECT_EQ(s->typeOf("i"), PrefType::String);
    EXPECT_EQ(s->getInt("i", -1), -1);
}

TEST(ProfileStore, InMemoryStoreCommitsWithoutAFile) {
    auto s = ProfileStore::inMemory();
    s->setInt("x", 1);
    EXPECT_TRUE(s->commit());
    EXPECT_EQ(s->getInt("x"), 1);
    EXPECT_EQ(s->path(), "");
    EXPECT_TRUE(s->takeNotices().empty());
}

TEST(Prefs, StaticAccessGoesToTheStoreSetLast) {
    engine::Prefs::setStore(ProfileStore::inMemory());
    engine::Prefs::SetInt("GlobalGems", 15);
    engine::Prefs::SetIntArray("arr", {4, 5});
    EXPECT_TRUE(engine::Prefs::HasKey("GlobalGems"));
    EXPECT_EQ(engine::Prefs::store().getInt("GlobalGems"), 15);
    EXPECT_EQ(engine::Prefs::GetIntArray("arr"), (std::vector<int>{4, 5}));
    // Values belong to the store and not to the static front, so a new store starts without them.
    engine::Prefs::setStore(ProfileStore::inMemory());
    EXPECT_FALSE(engine::Prefs::HasKey("GlobalGems"));
}

TEST_F(ProfileFile, PrefsSaveCommitsTheStore) {
    engine::Prefs::setStore(open());
    engine::Prefs::SetFloat("VolumeSound", 0.5f);
    engine::Prefs::Save();
    // Lets go of the static store so that the value is read back through a newly opened one, and
    // no later test works on this file.
    engine::Prefs::setStore(nullptr);
    EXPECT_EQ(open()->getFloat("VolumeSound"), 0.5f);
}

TEST_F(ProfileFile, HeldSavesReachTheFileOnceReleasedAndTheStoresOwnCommitIsNotHeld) {
    engine::Prefs::setStore(open());
    engine::Prefs::holdSaves();
    engine::Prefs::SetInt("GlobalCoins", 40);
    engine::Prefs::Save();
    // A second store opened on the same file sees what is on disk, while the first one still holds
    // 40 in memory.
    EXPECT_FALSE(open()->hasKey("GlobalCoins")) << "a held save waits";
    engine::Prefs::releaseSaves();
    EXPECT_EQ(open()->getInt("GlobalCoins"), 40);

    engine::Prefs::holdSaves();
    engine::Prefs::SetInt("GlobalGems", 3);
    // A commit asked of the store directly goes past the hold, so 3 reaches the file while saves
    // are still held.
    ASSERT_TRUE(engine::Prefs::store().commit());
    EXPECT_EQ(open()->getInt("GlobalGems"), 3);
    engine::Prefs::SetInt("GlobalGems", 4);
    engine::Prefs::releaseSaves(); // no save was asked for while held: nothing is written
    EXPECT_EQ(open()->getInt("GlobalGems"), 3);
    engine::Prefs::setStore(nullptr);
}

namespace {

struct BadFile {
    const char* what;
    /// Turns a committed, good profile at the path into an unreadable one.
    void (*spoil)(const fs::path& file);
};

const BadFile badFiles[] = {
    {"garbage", [](const fs::path& f) { writeBytes(f, std::string(5000, 'x') + "not a database"); }},
    {"empty", [](const fs::path& f) { writeBytes(f, ""); }},
    {"truncated",
     [](const fs::path& f) {
         // Half the length keeps the header but loses later pages. This needs a profile of several
         // pages, which `fillProfile` provides.
         std::string bytes = readBytes(f);
         writeBytes(f, bytes.substr(0, bytes.size() / 2));
     }},
    {"another program's database",
     [](const fs::path& f) {
         // The file is replaced by a new database that also has a table called `prefs`, so the
         // table's name is not enough to accept it.
         fs::remove(f);
         rawSql(f, "PRAGMA application_id=1234; CREATE TABLE prefs (key TEXT, type INTEGER, value);");
     }},
    {"newer format", [](const fs::path& f) { rawSql(f, "PRAGMA user_version=2;"); }},
    {"damaged page",
     [](const fs::path& f) {
         std::string bytes = readBytes(f);
         // The first 4096 bytes stay whole, so the file still begins like a good database and the
         // damage shows only further in.
         for (size_t i = 4096 + 8; i < bytes.size(); i += 3)
             bytes[i] = '\x5a';
         writeBytes(f, bytes);
     }},
    // Every page well formed, but the key index lists none of the rows: a quick check passes it, and
    // writes through it add a second row for a key and delete nothing, so a reopen reads stale values.
    {"key index out of step with its rows",
     [](const fs::path& f) {
         // The spare index covers only null keys and so is empty. Swapping the two root pages
         // makes the key index point at it. The temporary table keeps both page numbers from
         // before the swap, or the second update would read a number already changed.
         rawSql(f, "CREATE INDEX spare ON prefs(key) WHERE key IS NULL;"
                   "CREATE TEMP TABLE roots AS SELECT name, rootpage FROM sqlite_master;"
                   "PRAGMA writable_schema=ON;"
                   "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM roots WHERE name = 'spare')"
                   " WHERE name = 'sqlite_autoindex_prefs_1';"
                   "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM roots"
                   " WHERE name = 'sqlite_autoindex_prefs_1') WHERE name = 'spare';");
         // Makes sure the damage is of the kind a quick check cannot see; otherwise this case
         // would add nothing to the others.
         ASSERT_EQ(quickCheck(f), "ok");
     }},
};

/// A profile big enough to span several pages, so that cutting it in half loses real data.
void fillProfile(ProfileStore& s, int marker) {
    // 300 texts of 60 characters are 18000 bytes, more than four pages of 4096.
    for (int i = 0; i < 300; ++i)
        s.setString("Filler" + std::to_string(i), std::string(60, 'a' + i % 26));
    s.setInt("Marker", marker);
}

} // namespace

TEST_F(ProfileFile, UnreadableFileIsSetAsideAndTheBackupRestored) {
    for (const BadFile& bad : badFiles) {
        SCOPED_TRACE(bad.what);
        TearDown();
        SetUp();
        {
            auto s = open();
            fillProfile(*s, 1);
            ASSERT_TRUE(s->commit());
            // The second commit matters: the backup has to hold 2, so it must follow each commit
            // and not stay one behind.
            s->setInt("Marker", 2);
            ASSERT_TRUE(s->commit());
        }
        bad.spoil(file);
        // Written after the spoiling, because some of the cases open the file with SQLite, which
        // looks for a journal of this name beside it.
        writeBytes(dir / "profile.db-journal", "stale journal");
        // Taken before the store opens the file, to compare with the copy set aside afterwards.
        std::string spoiled = readBytes(file);

        std::string notice;
        auto s = open(&notice);
        EXPECT_EQ(s->getInt("Marker"), 2) << "the backup of the last commit is restored";
        EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
        EXPECT_NE(notice.find("backup"), std::string::npos) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);

        auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), spoiled) << "the unreadable file is kept byte for byte";
        EXPECT_EQ(readBytes(aside[0].string() + "-journal"), "stale journal") << "with its journal";
        EXPECT_NE(notice.find(aside[0].string()), std::string::npos) << notice;

        // The restored profile must be an ordinary one again: it takes a commit and then opens
        // without a notice.
        s->setInt("Marker", 3);
        ASSERT_TRUE(s->commit());
        s.reset();
        // Starts as a text that no check accepts, so an empty notice proves that `open` cleared
        // it.
        notice = "?";
        EXPECT_EQ(open(&notice)->getInt("Marker"), 3);
        EXPECT_EQ(notice, "");
    }
}

TEST_F(ProfileFile, UnreadableFileWithoutBackupStartsANewProfile) {
    for (const BadFile& bad : badFiles) {
        SCOPED_TRACE(bad.what);
        TearDown();
        SetUp();
        {
            auto s = open();
            fillProfile(*s, 1);
            ASSERT_TRUE(s->commit());
        }
        // With only the spoiled file left, there is nothing to restore from.
        fs::remove(file.string() + ".backup");
        bad.spoil(file);
        std::string spoiled = readBytes(file);

        auto s = ProfileStore::openFile(file.string(), nullptr);
        auto notices = s->takeNotices();
        ASSERT_EQ(notices.size(), 1u) << "without a notice pointer the line is queued";
        EXPECT_NE(notices[0].find("new profile"), std::string::npos) << notices[0];
        EXPECT_TRUE(s->keys().empty());
        auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), spoiled);
        // Checked before any commit is made: the new file is written at open, so a game that ends
        // at once leaves a sound profile.
        EXPECT_EQ(quickCheck(file), "ok") << "the new profile is already a valid file";
    }
}

TEST_F(ProfileFile, MissingProfileComesBackFromItsBackup) {
    {
        auto s = open();
        s->setInt("GlobalCoins", 1000);
        ASSERT_TRUE(s->commit());
    }
    fs::remove(file);
    // This journal belonged to the profile that was removed. SQLite could apply it to the restored
    // file, which has the same name.
    writeBytes(dir / "profile.db-journal", "orphan journal");
    std::string notice;
    EXPECT_EQ(open(&notice)->getInt("GlobalCoins"), 1000);
    EXPECT_NE(notice.find("backup"), std::string::npos) << notice;
    bool journalKept = false;
    for (const auto& e : fs::directory_iterator(dir))
        journalKept |= e.path().filename().string().rfind("profile.db-journal.unreadable-", 0) == 0 &&
                       readBytes(e.path()) == "orphan journal";
    EXPECT_TRUE(journalKept) << "a journal without its profile is set aside, not rolled into the backup";
}

TEST_F(ProfileFile, UnreadableBackupIsNotRestored) {
    {
        auto s = open();
        s->setInt("GlobalCoins", 1000);
        ASSERT_TRUE(s->commit());
    }
    // Neither file can be read, so the store must start empty instead of copying one bad file over
    // the other.
    writeBytes(file.string() + ".backup", "garbage");
    writeBytes(file, "garbage too");
    std::string notice;
    auto s = open(&notice);
    EXPECT_TRUE(s->keys().empty());
    EXPECT_NE(notice.find("new profile"), std::string::npos) << notice;
}

namespace {

/// Makes a folder unable to take new files in a way that holds for root too: the folder is moved away
/// and a plain file put in its place, so creating anything inside the old path fails.
class BlockedFolder {
public:
    // The new name has the same parent folder, so the move is a plain rename within one file
    // system.
    explicit BlockedFolder(fs::path folder)
        : folder_(std::move(folder)), moved_(folder_.string() + ".moved") {
        fs::rename(folder_, moved_);
        writeBytes(folder_, "not a folder");
    }
    // The plain file has to go before the folder can take its name back. No destructor does this,
    // so the test must call it.
    void unblock() {
        fs::remove(folder_);
        fs::rename(moved_, folder_);
    }

private:
    // `moved_` is worked out from `folder_`, so `folder_` must be declared first.
    fs::path folder_, moved_;
};

} // namespace

TEST_F(ProfileFile, FailedCommitKeepsValuesReportsOnceAndRetries) {
    // The profile gets a subfolder so that blocking it leaves the test's own folder usable.
    fs::create_directory(dir / "saves");
    file = dir / "saves" / "profile.db";
    auto s = open();
    s->setInt("GlobalCoins", 1);
    ASSERT_TRUE(s->commit());
    ASSERT_TRUE(s->takeNotices().empty());

    BlockedFolder blocked(dir / "saves");
    s->setInt("GlobalCoins", 2);
    EXPECT_FALSE(s->commit());
    // A second key is set between the two failures, to show that values from several failed
    // commits are kept together.
    s->setInt("GlobalGems", 15);
    EXPECT_FALSE(s->commit());
    auto notices = s->takeNotices();
    ASSERT_EQ(notices.size(), 1u) << "reported once, not at every failed commit";
    EXPECT_NE(notices[0].find(file.string()), std::string::npos) << notices[0];
    EXPECT_EQ(s->getInt("GlobalCoins"), 2);

    blocked.unblock();
    // The retry needs no new change: 2 and 15 are still pending and both reach the file.
    EXPECT_TRUE(s->commit());
    EXPECT_TRUE(s->takeNotices().empty());
    s.reset();
    auto again = open();
    EXPECT_EQ(again->getInt("GlobalCoins"), 2);
    EXPECT_EQ(again->getInt("GlobalGems"), 15);
}

TEST_F(ProfileFile, ProfileThatCannotBeCreatedIsWrittenOnceItCan) {
    // A plain file stands where the folder should be, so no profile can be created there, even by
    // root.
    writeBytes(dir / "saves", "a file where the folder should be");
    file = dir / "saves" / "profile.db";
    std::string notice;
    auto s = open(&notice);
    EXPECT_NE(notice.find("cannot be written"), std::string::npos) << "said at open: " << notice;
    s->setInt("GlobalCoins", 1000);
    EXPECT_FALSE(s->commit());
    // The notice from opening went into the caller's string; this one was queued by the failed
    // commit.
    EXPECT_EQ(s->takeNotices().size(), 1u);

    fs::remove(dir / "saves");
    fs::create_directory(dir / "saves");
    // The store was opened when no file could exist, and this commit has to create one.
    EXPECT_TRUE(s->commit());
    s.reset();
    EXPECT_EQ(open()->getInt("GlobalCoins"), 1000);
}

TEST_F(ProfileFile, ReadOnlyFolderByPermissions) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root; BlockedFolder covers this case";
    fs::create_directory(dir / "saves");
    file = dir / "saves" / "profile.db";
    auto s = open();
    s->setInt("GlobalCoins", 1);
    ASSERT_TRUE(s->commit());
    // Without write permission on the folder the profile can be read, but no new file can be made
    // beside it.
    fs::permissions(dir / "saves", fs::perms::owner_read | fs::perms::owner_exec);
    s->setInt("GlobalCoins", 2);
    EXPECT_FALSE(s->commit());
    EXPECT_EQ(s->takeNotices().size(), 1u);
    // Given back before the test ends, or the cleanup could not remove what is in the folder.
    fs::permissions(dir / "saves", fs::perms::owner_all);
    EXPECT_TRUE(s->commit());
}

TEST_F(ProfileFile, KillingTheGameMidCommitLeavesTheLastOrPreviousCommit) {
    // A fixed seed makes the random numbers the same in each run, though what the child reaches in
    // that time still varies.
    std::mt19937 random(12345);
    int last = 0; // the last commit known to have finished, over all rounds
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // No store is open in the parent here, which matters because an SQLite connection must not
        // be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto s = open();
            for (int i = s->getInt("Counter") + 1;; ++i) {
                s->setInt("Counter", i);
                // The length follows from the counter, so a commit of which only one part was kept
                // would show as a mismatch between the two.
                s->setString("Payload", std::string(static_cast<size_t>(i % 5000), 'p'));
                if (!s->commit()) _exit(3);
                // The number is sent after the commit has returned, so whatever the parent reads
                // was surely saved. `_exit` ends the child without running the test program's own
                // shutdown.
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        // The parent must close its writing end, or the read loop below would wait for ever once
        // the child is dead.
        close(pipeFds[1]);
        // The kill comes after 2 to 60 ms, so it lands at different points of opening and
        // committing.
        usleep(std::uniform_int_distribution<useconds_t>(2000, 60000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The child should end by the signal. An exit with 3 or 4 means that a commit or a write
        // to the pipe failed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
        int v = 0;
        // Reads what is left in the pipe and keeps the last number. If the child reported nothing,
        // `last` stays as the round before left it.
        while (read(pipeFds[0], &v, sizeof v) == sizeof v)
            last = v;
        close(pipeFds[0]);

        std::string notice;
        auto s = open(&notice);
        EXPECT_EQ(notice, "");
        int counter = s->getInt("Counter");
        // The child may have been killed after a commit finished but before it reported it, so one
        // more than `last` is right too.
        EXPECT_TRUE(counter == last || counter == last + 1) << "counter " << counter << ", last " << last;
        EXPECT_EQ(s->getString("Payload").size(), static_cast<size_t>(counter % 5000));
        s.reset();
        EXPECT_EQ(quickCheck(file), "ok");
        // The next child counts on from what the file holds, which may be one more than was
        // reported.
        last = counter;
    }
}

TEST_F(ProfileFile, AddingToAnIntegerStopsAtTheIntRangeInsteadOfWrapping) {
    auto s = open();
    // 73 below the highest int, and 74 is added: the sum is one too many and must stop at
    // 2147483647. The debt stops at the lowest int in the same way, where it would pass it by 4.
    s->setInt("Total", 2147483647 - 73);
    s->addInt("Total", 74);
    s->setInt("Debt", -2147483647);
    s->addInt("Debt", -5);
    // An absent key counts from 0.
    s->addInt("Absent", 3);
    EXPECT_EQ(s->getInt("Total"), 2147483647);
    EXPECT_EQ(s->getInt("Debt"), -2147483647 - 1);
    EXPECT_EQ(s->getInt("Absent"), 3);
    ASSERT_TRUE(s->commit());
    s.reset();
    EXPECT_EQ(open()->getInt("Total"), 2147483647) << "the saved total is the saturated one";
}

namespace {

/// A row of a committed profile made unreadable by hand, the rest of the file left sound.
struct BadRow {
    const char* what;
    const char* sql;
};

// Each statement touches one key, `GlobalWins`, so the loss of anything else is an error.
// 4294967296 is 2 to the power 32, which would read as 0 if it were cut to 32 bits.
const BadRow badRows[] = {
    {"an integer holding text", "UPDATE prefs SET value = 'lots' WHERE key = 'GlobalWins'"},
    {"an integer beyond 32 bits", "UPDATE prefs SET value = 4294967296 WHERE key = 'GlobalWins'"},
    {"an unknown type", "UPDATE prefs SET type = 9 WHERE key = 'GlobalWins'"},
    {"an array that is not numbers", "UPDATE prefs SET type = 3, value = '1,x' WHERE key = 'GlobalWins'"},
    {"a string holding a number", "UPDATE prefs SET type = 2, value = 5 WHERE key = 'GlobalWins'"},
};

/// A hundred rows worth keeping, and the one that is spoiled.
void fillWorthKeeping(ProfileStore& s) {
    // 100 rows here and two below make the 102 keys that the tests count.
    for (int i = 0; i < 100; ++i)
        s.setInt("Restaurant" + std::to_string(i) + "_totalCoins", 1000 + i);
    s.setInt("GlobalCoins", 4321);
    s.setInt("GlobalWins", 7);
}

} // namespace

TEST_F(ProfileFile, AnUnreadableRowIsLostAloneTheRestIsKeptAndTheFileSetAside) {
    for (const BadRow& bad : badRows)
        for (bool backupToo : {true, false}) {
            SCOPED_TRACE(std::string(bad.what) + (backupToo ? ", in the backup too" : ", in the file only"));
            TearDown();
            SetUp();
            {
                auto s = open();
                fillWorthKeeping(*s);
                ASSERT_TRUE(s->commit());
            }
            rawSql(file, bad.sql);
            if (backupToo) rawSql(file.string() + ".backup", bad.sql);
            std::string spoiled = readBytes(file);

            std::string notice;
            auto s = open(&notice);
            EXPECT_EQ(s->getInt("GlobalCoins"), 4321);
            EXPECT_EQ(s->getInt("Restaurant99_totalCoins"), 1099);
            // With the damage in both files only `GlobalWins` is lost, leaving 101 keys; a sound
            // backup fills the gap and all 102 are there.
            EXPECT_EQ(s->keys().size(), backupToo ? 100u + 1 : 100u + 2);
            if (backupToo) {
                EXPECT_FALSE(s->hasKey("GlobalWins"));
                EXPECT_NE(notice.find("lost: GlobalWins"), std::string::npos) << notice;
            } else {
                EXPECT_EQ(s->getInt("GlobalWins"), 7) << "the backup still had it";
                EXPECT_EQ(notice.find("lost"), std::string::npos) << notice;
            }
            EXPECT_EQ(notice.find('\n'), std::string::npos);
            auto aside = setAside();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(readBytes(aside[0]), spoiled) << "the file itself is kept as it was";
            EXPECT_NE(notice.find(aside[0].string()), std::string::npos) << notice;

            s.reset();
            notice = "?";
            auto again = open(&notice);
            EXPECT_EQ(notice, "") << "what was kept is already a sound file";
            EXPECT_EQ(again->getInt("Restaurant0_totalCoins"), 1000);
            // Still one file set aside: the second opening found nothing to complain of.
            EXPECT_EQ(setAside().size(), 1u);
        }
}

TEST_F(ProfileFile, AGarbageFileWithAPartlyReadableBackupKeepsWhatTheBackupCanGive) {
    {
        auto s = open();
        fillWorthKeeping(*s);
        ASSERT_TRUE(s->commit());
    }
    std::string backup = file.string() + ".backup";
    // The backup has one bad row and the profile is garbage, so the other 101 values can come only
    // from the backup.
    rawSql(backup, badRows[0].sql);
    std::string spoiledBackup = readBytes(backup);
    writeBytes(file, "garbage");

    std::string notice;
    auto s = open(&notice);
    EXPECT_EQ(s->getInt("GlobalCoins"), 4321);
    EXPECT_FALSE(s->hasKey("GlobalWins"));
    EXPECT_NE(notice.find("GlobalWins"), std::string::npos) << notice;
    // This commit writes a new backup, so the spoiled one has to be under another name by now.
    ASSERT_TRUE(s->commit());
    bool backupKept = false;
    for (const auto& e : fs::directory_iterator(dir))
        backupKept |= e.path().filename().string().rfind("profile.db.backup.unreadable-", 0) == 0 &&
                      readBytes(e.path()) == spoiledBackup;
    EXPECT_TRUE(backupKept) << "the backup's unreadable row is not overwritten by the next backup";
}

TEST_F(ProfileFile, TheNoticeOfAFileSetAsideWaitsUntilItIsTaken) {
    {
        auto s = open();
        fillProfile(*s, 1);
        ASSERT_TRUE(s->commit());
    }
    writeBytes(file, "garbage");
    std::string first;
    // The returned store is destroyed at once, without anyone calling `takeNotices`.
    open(&first); // the run ends (a crash, a kill) before anything shows the line
    ASSERT_FALSE(first.empty());

    std::string notice;
    auto s = open(&notice);
    EXPECT_EQ(notice, "") << "nothing new happened at this start";
    // A line from an earlier start comes through the queue, while `notice` tells of the present
    // opening only.
    EXPECT_EQ(s->takeNotices(), std::vector<std::string>{first}) << "the earlier line comes back";
    s.reset();
    EXPECT_TRUE(open()->takeNotices().empty()) << "once taken, it is not shown again";
    // Taking the line also removes the file that kept it between runs.
    EXPECT_FALSE(fs::exists(file.string() + ".notice"));
}

TEST(ProfileStore, TheInMemoryNameNeverBecomesAFile) {
    std::string tmpl = (fs::temp_directory_path() / "sizzlemoor-memory-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    fs::path before = fs::current_path();
    // The working folder is a new empty one, so a file made under the name ":memory:" would be
    // found there.
    fs::current_path(tmpl);
    // The second run would also meet anything that the first had left behind.
    for (int run = 0; run < 2; ++run) {
        std::string notice = "?";
        auto s = ProfileStore::openFile(":memory:", &notice);
        EXPECT_EQ(notice, "");
        EXPECT_EQ(s->path(), "");
        s->setInt("GlobalCoins", 5);
        EXPECT_TRUE(s->commit());
    }
    // The working folder belongs to the whole process, so it is put back before the temporary one
    // is removed and later tests run.
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(tmpl)) << "nothing was written beside the working folder";
    fs::remove_all(tmpl);
}

namespace {

/// Runs body where permissions hold: as it is for an ordinary user, in a child process that gives up
/// root first when the tests run as root. A failure inside the child fails the test.
void whereReadOnlyHolds(const fs::path& dir, const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child needs to own the files, since it changes their permissions after giving up
        // root.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (chown(e.path().c_str(), nobody, nobody) != 0) _exit(2);
        // The order matters: the groups and the group id go first, because after `setuid` the
        // process may no longer change them.
        if (chown(dir.c_str(), nobody, nobody) != 0 || setgroups(0, nullptr) != 0 || setgid(nobody) != 0 ||
            setuid(nobody) != 0)
            _exit(2);
        body();
        // Passes the result on as the exit code and ends the child here, so that it does not go on
        // to run the remaining tests.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 2 tells a failed set-up apart from a failed check, which gives 1.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not give up root";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a check failed as an ordinary user (see above)";
}

int logLinesWith(const std::string& part) {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const std::string& line : engine::Log::all())
        n += line.find(part) != std::string::npos;
    return n;
}

} // namespace

TEST_F(ProfileFile, AProfileThatCannotBeWrittenSaysWhyAtOpenAndLogsEveryFailedSave) {
    // One way for a profile to be unwritable, with the permissions to set and the reason that the
    // notice must give in brackets.
    struct Case {
        const char* what;
        bool spoil;   ///< the file itself is unreadable
        bool missing; ///< the file is gone, only the backup is left
        fs::perms file, folder;
        const char* why;
    };
    // Read and search permission on the folder lets files be opened but not created, so even a
    // writable profile in it cannot be saved.
    const fs::perms ro = fs::perms::owner_read, rx = fs::perms::owner_read | fs::perms::owner_exec;
    const Case cases[] = {
        {"read-only file", false, false, ro, fs::perms::owner_all, "the file is read-only"},
        {"read-only folder", false, false, fs::perms::owner_read | fs::perms::owner_write, rx,
         "its folder is read-only"},
        {"unreadable file in a read-only folder", true, false, ro, rx, "its folder is read-only"},
        {"missing file in a read-only folder", false, true, ro, rx, "its folder is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        fs::path saves = dir / "saves";
        fs::create_directory(saves);
        file = saves / "profile.db";
        {
            auto s = open();
            s->setInt("GlobalCoins", 4321);
            ASSERT_TRUE(s->commit());
        }
        // Spoiled or removed before the permissions are set, while the folder still allows it.
        if (c.spoil) writeBytes(file, "garbage");
        if (c.missing) fs::remove(file);
        whereReadOnlyHolds(dir, [&] {
            if (!c.missing) fs::permissions(file, c.file);
            fs::permissions(saves, c.folder);
            std::string before = c.missing ? "" : readBytes(file);
            // The log is shared by the process, so it is cleared for the count below to cover this
            // case alone.
            engine::Log::clear();

            std::string notice;
            auto s = open(&notice);
            EXPECT_EQ(s->getInt("GlobalCoins"), 4321) << "the values come from the file or its backup";
            EXPECT_NE(notice.find("cannot be written (" + std::string(c.why) + ")"), std::string::npos)
                << notice;
            EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
            if (c.spoil) {
                EXPECT_NE(notice.find("backup"), std::string::npos) << notice;
            }

            s->setInt("GlobalCoins", 5000);
            // Two failed saves with different values should give one notice for the player but two
            // lines in the log.
            EXPECT_FALSE(s->commit());
            s->setInt("GlobalCoins", 6000);
            EXPECT_FALSE(s->commit());
            EXPECT_EQ(s->takeNotices().size(), 1u) << "the player is told once";
            EXPECT_EQ(logLinesWith("Could not save the profile"), 2) << "every failed save is in the log";
            EXPECT_TRUE(c.missing ? !fs::exists(file) : readBytes(file) == before) << "the file is untouched";
            // Gives the folder back its rights so that `TearDown` can empty it.
            fs::permissions(saves, fs::perms::owner_all);
        });
    }
}
