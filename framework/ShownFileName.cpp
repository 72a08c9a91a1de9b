// Escaping and shortening a file's name for a message.
#include "ShownFileName.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view Ellipsis = "\u2026";

// One character as shown: its text and how many characters that text is on the screen.
struct ShownCharacter {
    std::string text;
    std::size_t length;
};

ShownCharacter Escape(char prefix, std::uint32_t value, int digits) {
    constexpr char Hex[] = "0123456789abcdef";
    std::string text = {'\\', prefix};
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        text += Hex[(value >> shift) & 0xF];
    }
    return {text, text.size()};
}

// Characters that would break the message's line, or reorder what follows them, when shown
// as they are.
bool MustEscape(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) ||  // C0, DEL and C1 controls
           c == 0x2028 || c == 0x2029 ||            // line and paragraph separators
           (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);  // direction marks, embeddings, overrides, isolates
}

ShownCharacter Shown(std::uint32_t c, std::string_view bytes) {
    switch (c) {
    case '\n': return {"\\n", 2};
    case '\t': return {"\\t", 2};
    case '\r': return {"\\r", 2};
    default: break;
    }
    if (c < 0x80 && MustEscape(c)) {
        return Escape('x', c, 2);
    }
    if (MustEscape(c)) {
        return Escape('u', c, 4);
    }
    return {std::string(bytes), 1};
}

// The length of the valid UTF-8 sequence at the start of bytes with its value, or 0 when the
// first byte does not start one (a stray continuation byte, an overlong form, a surrogate, a
// value past U+10FFFF, a cut sequence).
std::size_t Decode(std::string_view bytes, std::uint32_t& value) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
        value = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, value = lead & 0x07u;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    return length;
}

std::vector<ShownCharacter> ShownCharacters(std::string_view path) {
    std::vector<ShownCharacter> shown;
    while (!path.empty()) {
        std::uint32_t value = 0;
        const std::size_t length = Decode(path, value);
        if (length == 0) {
            shown.push_back(Escape('x', static_cast<unsigned char>(path[0]), 2));
            path.remove_prefix(1);
        } else {
            shown.push_back(Shown(value, path.substr(0, length)));
            path.remove_prefix(length);
        }
    }
    return shown;
}

}  // namespace

std::string ShownFileName(std::string_view path, std::size_t maxLength) {
    const std::vector<ShownCharacter> shown = ShownCharacters(path);
    std::size_t total = 0;
    for (const ShownCharacter& c : shown) {
        total += c.length;
    }
    std::string result;
    if (total <= maxLength) {
        for (const ShownCharacter& c : shown) {
            result += c.text;
        }
        return result;
    }
    // The end holds the file's own name: it gets the larger half, and whatever room the start
    // leaves unused before an escape that would not fit.
    const std::size_t room = maxLength > 0 ? maxLength - 1 : 0;
    std::size_t head = 0;
    std::size_t headLength = 0;
    while (head < shown.size() && headLength + shown[head].length <= room / 2) {
        headLength += shown[head++].length;
    }
    std::size_t tail = shown.size();
    for (std::size_t tailLength = 0;
         tail > head && tailLength + shown[tail - 1].length <= room - headLength; --tail) {
        tailLength += shown[tail - 1].length;
    }
    for (std::size_t i = 0; i < head; ++i) {
        result += shown[i].text;
    }
    result += Ellipsis;
    for (std::size_t i = tail; i < shown.size(); ++i) {
        result += shown[i].text;
    }
    return result;
}
