// voyage-transcript [--answers STRING] < SCRIPT
//
// Plays the voyage against a key script and prints what the screen shows
// whenever the script asks ({Screen}), every error box with its answer, and
// how the run ended.

#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "console/scripted/scripted_backend.h"
#include "voyage/voyage.h"

namespace {

int usage(const std::string& message) {
    std::cerr << "voyage-transcript: " << message << "\n"
              << "usage: voyage-transcript [--answers STRING] < SCRIPT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The transcript goes out through the stream's own buffer, a screen in
    // one write, not character by character through C's standard output.
    std::ios::sync_with_stdio(false);
    std::string answers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--answers" && i + 1 < argc) {
            answers = argv[++i];
        } else if (arg.rfind("--answers=", 0) == 0) {
            answers = arg.substr(std::strlen("--answers="));
        } else {
            return usage("unexpected argument '" + arg + "'");
        }
    }
    for (char answer : answers)
        if (answer != 'y' && answer != 'n') return usage("--answers takes only the letters y and n");

    const std::string script{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    try {
        console::write_transcript(script, answers, std::cout, [] { voyage::voyage_main(); });
    } catch (const console::ScriptError& error) {
        return usage(error.what());
    }
    return 0;
}
