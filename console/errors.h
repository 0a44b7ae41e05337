#pragma once

#include <string>

namespace console {

// The runtime's numbered errors.
enum ErrorCode : int {
    illegal_function_call = 5,
    overflow = 6,
    out_of_memory = 7,
    subscript_out_of_range = 9,
    bad_file_name_or_number = 52,
    file_not_found = 53,
    input_past_end_of_file = 62,
    permission_denied = 70,
    path_file_access_error = 75,
    path_not_found = 76,
    invalid_handle = 258,
};

// The message of an error, "Illegal function call" for 5 and so on.
std::string error_message(int code);

// The caption and the text of the error box for an error that arose in the
// step numbered `line`.
std::string error_caption(int code);
std::string error_box_text(int code, unsigned line);

}  // namespace console
