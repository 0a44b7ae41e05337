// voyage: the voyage simulator in its window.

#include <unistd.h>

#include <climits>
#include <string>

#include "console/standard_descriptors.h"
#include "console/window/window.h"
#include "voyage/voyage.h"

namespace {

// The program works in the folder of its executable: "ship.dat" is read
// from there.
void enter_program_folder() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return;
    std::string folder(path, static_cast<std::size_t>(n));
    const auto slash = folder.rfind('/');
    if (slash == std::string::npos) return;
    folder.resize(slash == 0 ? 1 : slash);
    if (::chdir(folder.c_str()) != 0) return;
}

}  // namespace

int main(int argc, char** argv) {
    console::open_closed_standard_descriptors();
    enter_program_folder();
    console::run_in_window(argc, argv, [] { voyage::voyage_main(); });
}
