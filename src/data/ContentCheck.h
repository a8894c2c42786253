#pragma once
// The checks every content loader makes of its JSON records, and the one line that refuses a broken
// file: "PATH: restaurant 3 level 12: gems (-1) is negative". A check that fails throws Refused; the
// loader catches it once, at its entry point (refusing).
#include "platform/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <set>
#include <string>
#include <utility>

namespace check {

struct Refused {
    std::string line;
};

/// Where a check is: a file and the record inside it ("restaurant 3 Tables level 2").
class Place {
public:
    explicit Place(std::string path, std::string where = "")
        : path_(std::move(path)), where_(std::move(where)) {}

    /// A record within this one, named after a space: "restaurant 3" -> "restaurant 3 level 2".
    Place in(const std::string& more) const {
        return Place(path_, where_.empty() ? more : where_ + " " + more);
    }
    /// A record listed by this one, named after a colon: "restaurant 3 level 2: ExcludedFood 1".
    Place then(const std::string& more) const {
        return Place(path_, where_.empty() ? more : where_ + ": " + more);
    }

    /// "PATH: WHERE: what", or "PATH: what" for the file as a whole.
    std::string line(const std::string& what) const;
    [[noreturn]] void refuse(const std::string& what) const;
    void require(bool holds, const std::string& what) const {
        if (!holds) refuse(what);
    }

private:
    std::string path_;
    std::string where_;
};

using nlohmann::json;

/// Ceilings of what content may ask for: far above anything the game is balanced for, low enough that
/// the sums of a level (prices of a whole order, patience plus bonus, a level's coins) stay in 32 bits.
namespace limit {
inline constexpr int coins = 10000;    ///< a dish's price, an interior item's coins and tip per order
inline constexpr int seconds = 3600;   ///< a level's time, a customer's patience and the plants' bonus
inline constexpr int customers = 1000; ///< customers of one level
inline constexpr int gems = 10000;     ///< gems a level pays
} // namespace limit

/// field of object; "missing field F" when it has none.
const json& member(const json& object, const char* field, const Place& at);
/// "must be an object", then "unknown field F" for the first field not in known.
void onlyFields(const json& object, const std::set<std::string>& known, const Place& at);
/// A 32-bit integer: "F must be an integer", "F is out of range".
int integer(const json& object, const char* field, const Place& at);
/// A non-negative 32-bit integer: as integer, and "F (n) is negative".
int count(const json& object, const char* field, const Place& at);
/// "F (n) is above the limit of L UNIT" unless value is at most limit.
void requireAtMost(int value, const char* field, int limit, const char* unit, const Place& at);
/// A count of at most limit UNIT: as count and requireAtMost.
int countUpTo(const json& object, const char* field, int limit, const char* unit, const Place& at);
/// A non-negative real below a million: "F must be a number", "F (x) is negative", "F is out of range".
float amount(const json& object, const char* field, const Place& at);
/// A text: "F must be a text".
std::string anyText(const json& object, const char* field, const Place& at);
/// A text with something in it: as anyText, and "F is empty".
std::string text(const json& object, const char* field, const Place& at);
/// "F must be true or false".
bool flag(const json& object, const char* field, const Place& at);
/// A flag that may be left out (false then).
bool optionalFlag(const json& object, const char* field, const Place& at);
/// A list: "F must be a list".
const json& list(const json& object, const char* field, const Place& at);
/// A list with something in it: as list, and "F is empty".
const json& filledList(const json& object, const char* field, const Place& at);
/// "N NOUN, expected M" (with " NOTE" after it when given) unless list holds exactly expected entries.
void requireSize(const json& list, std::size_t expected, const char* noun, const Place& at,
                 const std::string& note = "");
/// The document's list field of the eight restaurants: "must be an object with a list \"F\"", then as
/// onlyFields, list and requireSize.
const json& restaurantList(const json& doc, const char* field, const Place& file);
/// "F (n) does not match its position p": records numbered in file order.
void requirePosition(int number, const char* field, int position, const Place& at);

/// "F (n)": a value named in a refusal.
std::string valueOf(const char* field, int value);
/// A real as a refusal shows it: "0.25", "1.5".
std::string number(double value);

/// Runs checks, which refuse by throwing; false with the refusal's line in error.
template <class Checks> bool refusing(std::string& error, Checks&& checks) {
    try {
        checks();
    } catch (const Refused& refused) {
        error = refused.line;
        return false;
    }
    return true;
}

/// Reads the JSON file at path and the records read(doc, path) makes of it into out; false, with the
/// file's one unreadable line or the first refusal in error, and out untouched.
template <class Records, class Read>
bool loadFile(const std::string& path, Records& out, std::string& error, Read&& read) {
    nlohmann::json doc;
    if (!engine::readJsonFile(path, doc, error)) return false;
    return refusing(error, [&] { out = read(doc, path); });
}

} // namespace check
