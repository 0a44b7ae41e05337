#include "console/font_file.h"

#include <cstring>
#include <fstream>

namespace console {

bool looks_like_font_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char tag[4] = {};
    if (!file.read(tag, sizeof tag)) return false;
    static const char* const tags[] = {"\x00\x01\x00\x00", "true", "OTTO", "ttcf"};
    for (const char* t : tags)
        if (std::memcmp(tag, t, 4) == 0) return true;
    return false;
}

}  // namespace console
