// The layer's text type: a std::string of UTF-8 with printf-style formatting, and atoi's reading.
#pragma once

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__GNUC__)
#define PRISMEL_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define PRISMEL_PRINTF_FORMAT(fmt, args)
#endif

class CString : public std::string {
public:
    using std::string::string;
    CString() = default;
    CString(const std::string& text) : std::string(text) {}  // converts like the text it holds

    // Replaces the text with format and its arguments, as printf would write them.
    void Format(const char* format, ...) PRISMEL_PRINTF_FORMAT(2, 3) {
        std::va_list args;
        va_start(args, format);
        std::va_list probe;
        va_copy(probe, args);
        const int length = std::vsnprintf(nullptr, 0, format, probe);
        va_end(probe);
        if (length < 0) {
            clear();
        } else {
            resize(static_cast<size_type>(length));
            // length + 1 bytes fit: std::string keeps room for its terminator.
            std::vsnprintf(data(), static_cast<size_t>(length) + 1, format, args);
        }
        va_end(args);
    }
};

// Reads text as atoi does (leading blanks, a sign, digits; 0 when there are none), except that a
// number beyond the range of int is clamped to it: atoi leaves that case undefined.
inline int TextToInt(const CString& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
