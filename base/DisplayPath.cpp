#include "base/DisplayPath.h"

#include <cstdio>

namespace tolvane {

std::string DisplayPath(std::string_view path) {
    std::string shown;
    const auto escape = [&](unsigned char byte) {
        char text[5];
        std::snprintf(text, sizeof text, "\\x%02X", byte);
        shown += text;
    };
    std::size_t i = 0;
    while (i < path.size()) {
        const auto lead = static_cast<unsigned char>(path[i]);
        if (lead < 0x20 || lead == 0x7f) {
            escape(lead);
            ++i;
            continue;
        }
        if (lead < 0x80) {
            shown += path[i++];
            continue;
        }
        // The length of a UTF-8 sequence and the range its second byte must lie in, which
        // rules out overlong forms, surrogates and values beyond U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0)
                low = 0xa0;
            if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0)
                low = 0x90;
            if (lead == 0xf4)
                high = 0x8f;
        }
        bool valid = length > 0 && i + length <= path.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(path[i + k]);
            valid = k == 1 ? byte >= low && byte <= high : byte >= 0x80 && byte <= 0xbf;
        }
        if (!valid) {
            escape(lead);
            ++i;
            continue;
        }
        shown.append(path.substr(i, length));
        i += length;
    }
    return shown;
}

std::string ShownValue(std::string_view value, std::size_t longest) {
    const std::string shown = DisplayPath(value);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Count the first byte of each UTF-8 character; cut before the one past `longest`.
        if ((static_cast<unsigned char>(shown[i]) & 0xc0) != 0x80 && characters++ == longest)
            return shown.substr(0, i) + "\xe2\x80\xa6"; // …
    }
    return shown;
}

} // namespace tolvane
