/*
 * Turns the runtime's error numbers into the wording of the error box. The text builder takes its
 * message from the same lookup that serves other callers, so a number without a case still gives a
 * readable box.
 */
#include "console/errors.h"

#include <cstdio>

namespace console {

std::string error_message(int code) {
    switch (code) {
        case illegal_function_call: return "Illegal function call";
        case overflow: return "Overflow";
        case out_of_memory: return "Out of memory";
        case subscript_out_of_range: return "Subscript out of range";
        case bad_file_name_or_number: return "Bad file name or number";
        case file_not_found: return "File not found";
        case input_past_end_of_file: return "Input past end of file";
        case permission_denied: return "Permission denied";
        case path_file_access_error: return "Path/File access error";
        case path_not_found: return "Path not found";
        case invalid_handle: return "Invalid handle";
        default: return "Unprintable error";
    }
}

std::string error_caption(int code) { return "Unhandled Error #" + std::to_string(code); }

std::string error_box_text(int code, unsigned line) {
    const std::string message = error_message(code);
    const char* const format = "Line: %u (in %s)\n%s%s";
    // This first pass only measures: the size leaves out the closing zero, so the buffer gets one
    // byte more and drops it afterwards.
    const int size = std::snprintf(nullptr, 0, format, line, "main module", message.c_str(), "\nContinue?");
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, line, "main module", message.c_str(), "\nContinue?");
    text.resize(static_cast<std::size_t>(size));
    return text;
}

}  // namespace console
