// Huge ship files through the transcript tool under a memory limit: the
// file is read as a stream, no further than the fields asked for, a label
// is never held, and running out of memory is error 7 in the error box.
// The files are sparse, so they cost no disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/voyage/scenario.h"

#if defined(VOYAGE_TOOL) && !defined(__SANITIZE_ADDRESS__)
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t one_gigabyte = std::uintmax_t{1} << 30;

struct ToolRun {
    int status = -1;
    std::string out;
    std::vector<std::string> boxes;  // the captions
};

// Runs the tool in a folder holding `ship_file` grown to `size` bytes with
// NUL bytes, with 300 MB of address space.
ToolRun run_with_ship_file(const std::string& ship_file, std::uintmax_t size, const std::string& script) {
    const fs::path folder = fs::temp_directory_path() / ("voyage_stream_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "fonts");
    fs::create_symlink("/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf", folder / "fonts" / "DroidSansMono.ttf");
    std::ofstream(folder / "ship.dat", std::ios::binary) << ship_file;
    fs::resize_file(folder / "ship.dat", size);
    std::ofstream(folder / "script", std::ios::binary) << script;
    const std::string command = "cd '" + folder.string() + "' && ulimit -v 300000 && SYSTEMROOT=. '" VOYAGE_TOOL
                                "' <script 2>&1";
    ToolRun run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
        run.status = ::pclose(pipe);
    }
    fs::remove_all(folder);
    for (std::size_t at = 0; (at = run.out.find("=== box ", at)) != std::string::npos; ++at)
        run.boxes.push_back(run.out.substr(at + 8, run.out.find('\n', at) - at - 8));
    return run;
}

TEST(ShipFileStream, AValidFileWithAGigabyteTailReadsAsTheShortFile) {
    const std::string script = "{Screen}";
    const ToolRun tail = run_with_ship_file(scenario::sample_ship_file, one_gigabyte, script);
    const ToolRun plain = run_with_ship_file(scenario::sample_ship_file, scenario::sample_ship_file.size(), script);
    EXPECT_EQ(tail.status, 0);
    EXPECT_TRUE(tail.boxes.empty()) << tail.out;
    EXPECT_EQ(tail.out, plain.out);
}

TEST(ShipFileStream, AGigabyteOfNulBytesIsOneLabelNeverHeld) {
    const ToolRun run = run_with_ship_file("", one_gigabyte, "");
    EXPECT_EQ(run.status, 0) << run.out;
    // The first label takes the whole file; every read after it is past the end.
    EXPECT_EQ(run.boxes, std::vector<std::string>(16, "Unhandled Error #62"));
    EXPECT_TRUE(run.out.ends_with("=== waiting\n"));
}

TEST(ShipFileStream, AShipNameTooLargeForMemoryIsError7AndYesGoesOn) {
    const ToolRun run = run_with_ship_file("Ship name,", one_gigabyte, "0\n\n\n{Screen}");
    EXPECT_EQ(run.status, 0) << run.out.substr(0, 2000);
    ASSERT_FALSE(run.boxes.empty()) << run.out.substr(0, 2000);
    EXPECT_EQ(run.boxes[0], "Unhandled Error #7");
    EXPECT_NE(run.out.find("Line: 211 (in main module)\nOut of memory\nContinue?\n=== answer yes\n"),
              std::string::npos);
    // The rest of the NUL bytes are the next label; then the file has ended.
    EXPECT_EQ(std::vector<std::string>(run.boxes.begin() + 1, run.boxes.end()),
              std::vector<std::string>(15, "Unhandled Error #62"));
    EXPECT_TRUE(run.out.ends_with("=== waiting\n"));
}

}  // namespace
#endif
