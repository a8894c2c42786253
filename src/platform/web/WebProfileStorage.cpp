#include "platform/web/WebProfileStorage.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

// The page's side (WebProfileStorage.js) keeps the problem as text; null when there is none.
EM_JS(char*, takeStorageProblem, (), {
    const problem = Module["sizzlemoorProfileProblem"];
    return problem ? allocateUTF8(problem) : 0;
});

namespace web {

namespace {

/// The folder WebProfileStorage.js mounts.
constexpr const char* kFolder = "/profile";

int onCommit(void*) {
    EM_ASM({ Module["sizzlemoorProfileChanged"](); });
    return 0; // let the commit go on
}

/// Runs for every connection SQLite opens; only the kept folder's files need syncing.
int watchConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    const char* file = sqlite3_db_filename(db, "main");
    const size_t n = std::strlen(kFolder);
    if (file && std::strncmp(file, kFolder, n) == 0 && file[n] == '/') sqlite3_commit_hook(db, onCommit, nullptr);
    return SQLITE_OK;
}

} // namespace

void keepProfileInBrowser() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    onCommit(nullptr);
}

std::string profileStorageProblem() {
    char* text = takeStorageProblem();
    if (!text) return {};
    std::string out = text;
    std::free(text);
    return out;
}

} // namespace web
