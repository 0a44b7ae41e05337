#pragma once

#include <string>

namespace console {

// Whether a file can be read and begins like a TrueType or OpenType font.
bool looks_like_font_file(const std::string& path);

}  // namespace console
