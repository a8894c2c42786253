/*
 * Turns fields of parsed JSON records into plain C++ values and stops at the first broken rule by
 * throwing Refused with a finished line of text. The readers build on one another: member finds
 * the field, wholeNumber or anyText checks its JSON type, and count, countUpTo or text narrows the
 * value further. Nothing is stored here; the Place passed along supplies the file and record for
 * the message. References returned by member and the list functions point into the caller's
 * document, which must outlive them.
 */
#include "data/ContentCheck.h"

#include "data/GameConstant.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace check {

std::string Place::line(const std::string& what) const {
    return path_ + ": " + (where_.empty() ? "" : where_ + ": ") + what;
}

void Place::refuse(const std::string& what) const {
    throw Refused{line(what)};
}

const json& member(const json& object, const char* field, const Place& at) {
    // On a value that is not an object find yields end(), so such a record is refused as missing
    // the field instead of raising a json exception.
    auto it = object.find(field);
    if (it == object.end()) at.refuse(std::string("missing field ") + field);
    return *it;
}

void onlyFields(const json& object, const std::set<std::string>& known, const Place& at) {
    at.require(object.is_object(), "must be an object");
    // The json object keeps its keys sorted, so with several unknown fields the alphabetically
    // first is reported, not the first in the file.
    for (const auto& [key, value] : object.items())
        if (!known.contains(key)) at.refuse("unknown field " + key);
}

namespace {

long long wholeNumber(const json& object, const char* field, const Place& at) {
    const json& value = member(object, field, at);
    // Judged by how the number is written: 3 passes, while 3.0 is stored as a real and refused.
    at.require(value.is_number_integer(), std::string(field) + " must be an integer");
    return value.get<long long>();
}

} // namespace

int integer(const json& object, const char* field, const Place& at) {
    const long long n = wholeNumber(object, field, at);
    // The range is tested in 64 bits before the cast; 3000000000 is refused here instead of
    // wrapping to a negative int.
    at.require(n >= INT32_MIN && n <= INT32_MAX, std::string(field) + " is out of range");
    return static_cast<int>(n);
}

int count(const json& object, const char* field, const Place& at) {
    const long long n = wholeNumber(object, field, at);
    at.require(n >= 0, std::string(field) + " (" + std::to_string(n) + ") is negative");
    at.require(n <= INT32_MAX, std::string(field) + " is out of range");
    return static_cast<int>(n);
}

void requireAtMost(int value, const char* field, int limit, const char* unit, const Place& at) {
    at.require(value <= limit,
               valueOf(field, value) + " is above the limit of " + std::to_string(limit) + " " + unit);
}

int countUpTo(const json& object, const char* field, int limit, const char* unit, const Place& at) {
    const int n = count(object, field, at);
    requireAtMost(n, field, limit, unit, at);
    return n;
}

float amount(const json& object, const char* field, const Place& at) {
    const json& value = member(object, field, at);
    at.require(value.is_number(), std::string(field) + " must be a number");
    const double x = value.get<double>();
    at.require(x >= 0, std::string(field) + " (" + number(x) + ") is negative");
    // The upper bound is exclusive: 999999.5 passes and 1000000 is refused.
    at.require(std::isfinite(x) && x < 1e6, std::string(field) + " is out of range");
    return static_cast<float>(x);
}

std::string anyText(const json& object, const char* field, const Place& at) {
    const json& value = member(object, field, at);
    at.require(value.is_string(), std::string(field) + " must be a text");
    return value.get<std::string>();
}

std::string text(const json& object, const char* field, const Place& at) {
    std::string s = anyText(object, field, at);
    at.require(!s.empty(), std::string(field) + " is empty");
    return s;
}

bool flag(const json& object, const char* field, const Place& at) {
    const json& value = member(object, field, at);
    at.require(value.is_boolean(), std::string(field) + " must be true or false");
    return value.get<bool>();
}

bool optionalFlag(const json& object, const char* field, const Place& at) {
    // Only absence gives false. A field that is present but null or 0 still goes through flag and
    // is refused.
    return object.contains(field) && flag(object, field, at);
}

const json& list(const json& object, const char* field, const Place& at) {
    const json& value = member(object, field, at);
    at.require(value.is_array(), std::string(field) + " must be a list");
    return value;
}

const json& filledList(const json& object, const char* field, const Place& at) {
    const json& value = list(object, field, at);
    at.require(!value.empty(), std::string(field) + " is empty");
    return value;
}

void requireSize(const json& list, std::size_t expected, const char* noun, const Place& at,
                 const std::string& note) {
    at.require(list.size() == expected, std::to_string(list.size()) + " " + noun + ", expected " +
                                            std::to_string(expected) + (note.empty() ? "" : " " + note));
}

const json& restaurantList(const json& doc, const char* field, const Place& file) {
    // Tested ahead of onlyFields so that the message can name the list the document needs.
    file.require(doc.is_object(), std::string("must be an object with a list \"") + field + "\"");
    onlyFields(doc, {field}, file);
    const json& restaurants = list(doc, field, file);
    requireSize(restaurants, GameConstant::RestaurantsNumber, "restaurants", file);
    return restaurants;
}

void requirePosition(int number, const char* field, int position, const Place& at) {
    at.require(number == position,
               valueOf(field, number) + " does not match its position " + std::to_string(position));
}

std::string valueOf(const char* field, int value) {
    return std::string(field) + " (" + std::to_string(value) + ")";
}

std::string number(double value) {
    // A stream prints six significant digits without trailing zeros, so -0.5 reads "-0.5" where
    // std::to_string would give "-0.500000".
    std::ostringstream s;
    s << value;
    return s.str();
}

} // namespace check
