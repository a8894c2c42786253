#pragma once
// What the browser build's older libc++ lacks, so that code is written once against std:: for both
// builds: <coroutine> (its experimental forerunner stands in) and std::from_chars / std::to_chars for
// double (engine::compat's stand-ins below, which the desktop build's tests hold against the real ones).
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif

namespace engine::compat {

/// std::from_chars of a double in the general format, over strtod.
inline std::from_chars_result parseDouble(const char* first, const char* last, double& value) {
    // No leading space or plus sign, and no hexadecimal: strtod would take all three.
    if (first == last || *first == ' ' || *first == '+' || (*first >= '\t' && *first <= '\r'))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    text = text.substr(0, text.find_first_of("xXpP"));
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    // strtod says ERANGE for a subnormal too, which from_chars reads; only what overflows or vanishes fails.
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return {ptr, std::errc::result_out_of_range};
    value = v;
    return {ptr, std::errc()};
}

/// std::to_chars of a double: the fewest significant digits that read back as the same value, in fixed
/// or scientific notation, whichever is shorter (fixed on a tie).
inline std::to_chars_result formatDouble(char* first, char* last, double value) {
    char sci[40], fixed[400];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
        if (std::strtod(sci, nullptr) == value) break;
    }
    int n = std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
    const char* text = sci;
    if (std::isfinite(value)) {
        const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
        const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
        const int f = std::snprintf(fixed, sizeof fixed, "%.*f", decimals, value);
        if (f > 0 && f <= n && std::strtod(fixed, nullptr) == value) {
            text = fixed;
            n = f;
        }
    }
    if (n <= 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(n));
    return {first + n, std::errc()};
}

} // namespace engine::compat

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return engine::compat::parseDouble(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return engine::compat::formatDouble(first, last, value);
}
} // namespace std
#endif
