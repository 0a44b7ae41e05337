// The runtime's file operations: opening, reading fields, closing, and the
// errors they give under the step rule.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/runtime.h"
#include "tests/support/idle_runtime.h"

namespace {

namespace fs = std::filesystem;

// Answers every error box Yes and keeps the error numbers it showed.
class BoxCollector : public console::Backend {
public:
    // A wait for a key ends the program instead of hanging the test.
    std::string next_key(const console::Screen&) override {
        throw console::ProgramEnd{console::ProgramEnd::Reason::closed};
    }
    bool error_box(const console::Screen&, const std::string& caption, const std::string&) override {
        const std::string prefix = "Unhandled Error #";
        // rfind from position 0 tests whether the caption starts with the prefix, so "Unhandled
        // Error #53" gives 53. Any other caption gives -1, which no test expects, and so shows up
        // as a failure.
        errors.push_back(caption.rfind(prefix, 0) == 0 ? std::stoi(caption.substr(prefix.size())) : -1);
        return true;
    }
    int load_font(const std::string&, int, std::string_view) override { return -1; }
    bool font_loaded(int) override { return false; }
    void await_last_key(const console::Screen&) override {}

    std::vector<int> errors;
};

class FileOps : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the six X's, so it needs a string of our own that
        // it can change.
        std::string pattern = (fs::temp_directory_path() / "file_ops_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        console::start_runtime(backend_);
    }
    void TearDown() override {
        // The runtime was started on backend_, so it is put to rest here, while the fixture's
        // members still exist.
        test_support::leave_runtime_idle();
        std::error_code ignored;
        // Removing files needs write and search permission on their folder, so the owner's are put
        // back first. The error code overloads keep a failed cleanup from throwing.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    // The name may contain folders, which are created as needed. Binary mode leaves "\r\n" as
    // given, and the stream is a temporary, so the file is closed before the path is returned.
    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Runs one step and gives the errors shown at its end.
    std::vector<int> step(const std::function<void()>& body) {
        // Cleared first, so the result holds this step's errors alone.
        backend_.errors.clear();
        console::step(++line_, body);
        return backend_.errors;
    }

    fs::path folder_;
    BoxCollector backend_;
    unsigned line_ = 0;
};

using Errors = std::vector<int>;

TEST_F(FileOps, ReadsPairsAndClosing) {
    const std::string file = write("ship.dat", "Name,\"Sea, wolf 54\"\r\nSize,9.5\r\nHull,1e39\r\n");
    EXPECT_EQ(step([&] { console::open_input(file, 1); }), Errors{});
    std::string name;
    float size = -1;
    EXPECT_EQ(step([&] { console::input_text(1); name = console::input_text(1); }), Errors{});
    EXPECT_EQ(step([&] { console::input_text(1); size = console::input_number_field(1); }), Errors{});
    EXPECT_EQ(name, "Sea, wolf 54");
    EXPECT_EQ(size, 9.5f);

    float hull = -1;
    // 1e39 is above the largest single: the read gives error 6 and returns 0, which replaces the
    // -1.
    EXPECT_EQ(step([&] { console::input_text(1); hull = console::input_number_field(1); }), Errors{6});
    EXPECT_EQ(hull, 0);

    // The file ended: each later read is "Input past end of file".
    std::string label = "untouched";
    // The label ends up empty rather than "untouched", so the failed read returned a value to the
    // step and did not leave it by an exception.
    EXPECT_EQ(step([&] { label = console::input_text(1); }), Errors{62});
    EXPECT_EQ(label, "");
    EXPECT_EQ(step([&] { console::input_number_field(1); }), Errors{62});

    EXPECT_EQ(step([&] { console::close_file(1); }), Errors{});
    EXPECT_EQ(step([&] { console::input_text(1); }), Errors{52});
}

// The overflow in the first read makes the second one return 0 without touching the file. The next
// step therefore gets 5; had the second read gone ahead, it would get 7.
TEST_F(FileOps, FailedReadLeavesTheRestOfItsStepUnread) {
    const std::string file = write("ship.dat", "1e39,5,7");
    console::open_input(file, 1);
    float later = -1;
    EXPECT_EQ(step([&] {
                  console::input_number_field(1);
                  later = console::input_number_field(1);
              }),
              Errors{6});
    EXPECT_EQ(later, 0);
    // The skipped read took nothing from the file.
    float next = 0;
    EXPECT_EQ(step([&] { next = console::input_number_field(1); }), Errors{});
    EXPECT_EQ(next, 5);
}

TEST_F(FileOps, MissingFileGives53ThenBadFileNumberForEachRead) {
    EXPECT_EQ(step([&] {
                  console::open_input(path("ship.dat"), 1);
                  console::input_text(1);  // same step: does nothing
              }),
              Errors{53});
    std::string text = "untouched";
    float number = -1;
    // Both reads fail, yet one error is shown for the step, and each variable still receives its
    // empty value.
    EXPECT_EQ(step([&] { text = console::input_text(1); number = console::input_number_field(1); }),
              Errors{52});
    EXPECT_EQ(text, "");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(step([&] { console::input_number_field(1); }), Errors{52});
    // Closing a number that isn't open is no error.
    EXPECT_EQ(step([&] { console::close_file(1); }), Errors{});
}

TEST_F(FileOps, OpeningErrors) {
    struct Case {
        const char* name;
        std::function<std::string()> make;  // lays out the folder, gives the path to open
        int error;
    };
    // The cases share one folder and run in order, each laying out its part just before its open.
    // "missing file" has to come before the case that creates a folder called ship.dat. A plain
    // blocking open of the pipe would wait for a writer, so the test also shows that the runtime
    // doesn't hang on it.
    const Case cases[] = {
        {"missing file", [&] { return path("ship.dat"); }, 53},
        {"missing folder", [&] { return path("gone/ship.dat"); }, 76},
        {"a file used as a folder", [&] { write("plain", "x"); return path("plain/ship.dat"); }, 76},
        {"a folder named like the file",
         [&] { fs::create_directory(path("ship.dat")); return path("ship.dat"); }, 75},
        {"a named pipe", [&] { ::mkfifo(path("pipe").c_str(), 0644); return path("pipe"); }, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = c.make();
        EXPECT_EQ(step([&] { console::open_input(target, 1); }), Errors{c.error});
        EXPECT_EQ(step([&] { console::input_text(1); }), Errors{52});
    }
}

TEST_F(FileOps, BackslashSeparatesFolders) {
    std::string file = write("sub/ship.dat", "Name,Pinda 12\n");
    // This changes every slash of the full path, those of the temporary folder included.
    for (char& ch : file)
        if (ch == '/') ch = '\\';
    std::string name;
    EXPECT_EQ(step([&] {
                  console::open_input(file, 1);
                  console::input_text(1);
                  name = console::input_text(1);
              }),
              Errors{});
    EXPECT_EQ(name, "Pinda 12");
}

// Root reads any file, so as root the open is made as the user "nobody".
class AsNobody {
public:
    AsNobody() {
        // Without root the file's mode already applies, so there is nothing to give up and this is
        // no failure.
        if (::geteuid() != 0) return;
        // Only the effective user changes; the real one stays root, which lets the destructor
        // switch back.
        dropped_ = ::seteuid(65534) == 0;
        failed_ = !dropped_;
    }
    ~AsNobody() {
        // Carrying on as another user could change the results of all later tests, so the program
        // stops instead.
        if (dropped_ && ::seteuid(0) != 0) std::abort();
    }
    bool failed() const { return failed_; }

private:
    bool dropped_ = false;
    bool failed_ = false;
};

TEST_F(FileOps, UnreadableFileGivesPermissionDenied) {
    const std::string file = write("ship.dat", "Name,x\n");
    // mkdtemp made the folder for its owner alone. It is opened to everyone so that the refusal
    // comes from the file's own mode and not from the folder's.
    fs::permissions(folder_, fs::perms::all);
    fs::permissions(file, fs::perms::none);
    // Declared outside the block, so that only the open runs as the other user and the checks run
    // after the switch back.
    std::vector<int> errors;
    {
        AsNobody nobody;
        if (nobody.failed()) GTEST_SKIP() << "cannot give up root to test file permissions";
        errors = step([&] { console::open_input(file, 1); });
    }
    EXPECT_EQ(errors, Errors{70});
    EXPECT_EQ(step([&] { console::input_text(1); }), Errors{52});
}

}  // namespace
