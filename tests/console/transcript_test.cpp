// The key-script language and the transcript that the scripted backend
// writes, and the voyage-transcript tool's own failures.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/font_file.h"
#include "console/keys.h"
#include "console/runtime.h"
#include "console/scripted/script.h"
#include "console/scripted/scripted_backend.h"
#include "test_backend.h"

namespace {

using console_test::row_with;

// ---- the script language -------------------------------------------------------

std::vector<std::string> keys_of(console::Script script) {
    std::vector<std::string> keys;
    // A screen mark carries no key, so at_screen() is asked before key(). The script is a copy,
    // and advancing it leaves the caller's alone.
    for (; !script.done(); script.advance()) keys.push_back(script.at_screen() ? "<screen>" : script.key());
    return keys;
}

TEST(Script, CharactersLineFeedsAndCarriageReturns) {
    EXPECT_EQ(keys_of(console::Script::parse("a1 \n")), (std::vector<std::string>{"a", "1", " ", "\r"}));
    EXPECT_EQ(keys_of(console::Script::parse("a\r\nb\r")), (std::vector<std::string>{"a", "\r", "b"}));
    EXPECT_EQ(keys_of(console::Script::parse("{{}x{{{Enter}")),
              (std::vector<std::string>{"{", "}", "x", "{", "\r"}));
    EXPECT_EQ(keys_of(console::Script::parse("5{Screen}{Screen}")),
              (std::vector<std::string>{"5", "<screen>", "<screen>"}));
    EXPECT_TRUE(console::Script::parse("").done());
    // Byte 0 and byte 255 are keys like any other.
    EXPECT_EQ(keys_of(console::Script::parse(std::string("\0\xff{Screen}\0", 11))),
              (std::vector<std::string>{std::string(1, '\0'), "\xff", "<screen>", std::string(1, '\0')}));
}

TEST(Script, NamedKeysGiveThePollsCharacters) {
    const struct {
        const char* name;
        std::string key;
    } cases[] = {
        {"Enter", "\r"}, {"Esc", "\x1b"}, {"Backspace", "\b"}, {"Tab", "\t"},
        {"Up", std::string{'\0', 72}}, {"Down", std::string{'\0', 80}}, {"Left", std::string{'\0', 75}},
        {"Right", std::string{'\0', 77}}, {"Home", std::string{'\0', 71}}, {"End", std::string{'\0', 79}},
        {"PgUp", std::string{'\0', 73}}, {"PgDn", std::string{'\0', 81}}, {"Ins", std::string{'\0', 82}},
        {"Del", std::string{'\0', 83}}, {"F1", std::string{'\0', 59}}, {"F2", std::string{'\0', 60}},
        {"F9", std::string{'\0', 67}}, {"F10", std::string{'\0', 68}},
        {"F11", std::string{'\0', static_cast<char>(133)}}, {"F12", std::string{'\0', static_cast<char>(134)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keys_of(console::Script::parse(std::string("{") + c.name + "}")), std::vector<std::string>{c.key})
            << c.name;
    }
}

TEST(Script, MalformedNameIsAScriptError) {
    for (const char* script : {"{Nope}", "ab{", "{Enter", "{}", "{F0}", "{F13}", "{enter}", "{screen}", "{ Up}"})
        EXPECT_THROW(console::Script::parse(script), console::ScriptError) << script;
}

// The message names an unknown key by its first 24 bytes at most, with every
// byte outside printable ASCII, and the backslash, escaped: a long name or
// one with terminal controls in it reaches standard error short and inert.
TEST(Script, UnknownNameIsShownShortAndEscaped) {
    const std::string long_name(10'000'000, 'A');
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {"ab{Nope}", "unknown key name {Nope} at offset 2"},
        {"{" + std::string(24, 'x') + "}", "unknown key name {" + std::string(24, 'x') + "} at offset 0"},
        {"{" + std::string(25, 'x') + "}", "unknown key name {" + std::string(24, 'x') + "...} at offset 0"},
        {"1{" + long_name + "}", "unknown key name {" + std::string(24, 'A') + "...} at offset 1"},
        {"{Up\x1b[2J\a}", "unknown key name {Up\\x1b[2J\\x07} at offset 0"},
        {"{Up\\x1b}", "unknown key name {Up\\\\x1b} at offset 0"},
        {"{Tab\tTab\nX\x7f}", "unknown key name {Tab\\x09Tab\\x0aX\\x7f} at offset 0"},
        {"{\xc3\xa9t\xc3\xa9}", "unknown key name {\\xc3\\xa9t\\xc3\\xa9} at offset 0"},
        {"{" + std::string(23, 'x') + "\xff" + "}", "unknown key name {" + std::string(23, 'x') + "\\xff} at offset 0"},
    };
    for (const auto& c : cases) {
        try {
            console::Script::parse(c.script);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const console::ScriptError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// ---- the transcript -------------------------------------------------------------

std::string screen_block(const std::vector<std::string>& rows) {
    std::string text = "=== screen\n";
    // Rows that are not given count as blank, so a caller lists only the rows down to the last one
    // with text.
    for (std::size_t i = 0; i < 25; ++i) text += row_with(i < rows.size() ? rows[i] : "") + "\n";
    return text;
}

// A tiny program: a title, then every key echoed, until "q" ends it.
void echo_until_q() {
    console::print_line("Tiny");
    while (true) {
        const std::string key = console::poll_key();
        // end_program() does not return, so the "q" is never echoed and does not appear on the
        // expected screens.
        if (key == "q") console::end_program();
        // Enter has to be tested before the echo, which would otherwise print "\r" as a character.
        if (key == console::key::enter) console::end_row();
        else if (!key.empty()) console::print(key[0] == '\0' ? std::string("<ext>") : key);
    }
}

std::string transcript(std::string_view script, const std::string& answers,
                       const std::function<void()>& main) {
    std::ostringstream out;
    console::write_transcript(script, answers, out, main);
    test_support::leave_runtime_idle();  // the transcript's backend is gone
    return out.str();
}

TEST(Transcript, ScreensAndTheEndOfTheProgram) {
    std::vector<std::string> end_rows = {"Tiny", "ab{", "<ext>"};
    // Fills up to 24 rows so that the message added next lands on row 25.
    end_rows.resize(24);
    end_rows.push_back("Press any key to continue");
    // The first screen is due after "ab". Then come "{", Enter and Up, which make row 2 "ab{" and
    // row 3 "<ext>" before the second screen; "q" leads to the final one.
    EXPECT_EQ(transcript("ab{Screen}{{\r\n{Up}{Screen}q", "", echo_until_q),
              screen_block({"Tiny", "ab"}) + screen_block({"Tiny", "ab{", "<ext>"}) + screen_block(end_rows) +
                  "=== end\n");
}

// The last wait is a wait like any other: a {Screen} due there prints
// first, then one key is taken, then the final screen.
TEST(Transcript, ScreenAtTheLastKeyPrintsBeforeTheFinalScreen) {
    std::vector<std::string> end_rows = {"Tiny", "a"};
    end_rows.resize(24);
    end_rows.push_back("Press any key to continue");
    const std::string final_screen = screen_block(end_rows);
    // "q" ends the program, the mark prints at the last wait, "x" is taken there, and the final
    // screen follows: two equal blocks.
    EXPECT_EQ(transcript("aq{Screen}x", "", echo_until_q), final_screen + final_screen + "=== end\n");
    EXPECT_EQ(transcript("aq{Screen}{Screen}", "", echo_until_q),
              final_screen + final_screen + final_screen + "=== end\n");
    // Here "x" already ends the last wait, so the mark behind it never comes due.
    EXPECT_EQ(transcript("aqx{Screen}", "", echo_until_q), final_screen + "=== end\n");
    // With no key left the last wait still ends normally, with "=== end" and not "=== waiting".
    EXPECT_EQ(transcript("aq", "", echo_until_q), final_screen + "=== end\n");
}

TEST(Transcript, ScriptUsedUpWhileWaitingEndsWithWaiting) {
    // The program is still polling when the keys run out, so there is no message on row 25 and no
    // "=== end".
    EXPECT_EQ(transcript("xy", "", echo_until_q), screen_block({"Tiny", "xy"}) + "=== waiting\n");
}

TEST(Transcript, EveryScreenRowIsExactly80Characters) {
    const std::string text = transcript("{Screen}", "", [] {
        console::locate(25, 1);
        console::print("edge");
        // Four characters from column 77 end exactly at column 80, so the text stays on row 10 and
        // the row must not grow or lose its edge.
        console::locate(10, 77);
        console::print("wrap");
        console::poll_key();
    });
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "=== screen");
    for (int row = 1; row <= 25; ++row) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line.size(), 80u) << "row " << row;
    }
}

// Keys are typed one at a time, only when the program waits: a screen
// marked after a key shows what the program did with the key before.
TEST(Transcript, KeysAreTypedOnlyWhenTheProgramWaits) {
    const std::string text = transcript("ab{Screen}c", "", [&] {
        while (true) console::print(console::poll_key());
    });
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "=== screen");
    std::getline(lines, line);
    EXPECT_EQ(line, "ab" + std::string(78, ' '));
}

// Two failing steps: boxes with the answers given, yes once they run out.
void two_failing_steps() {
    console::print_line("start");
    console::step(3, [] { console::select_font(-1); });
    console::step(4, [] { console::table_index(99, 42); });
    console::poll_key();
}

const std::string box_258 =
    "=== box Unhandled Error #258\nLine: 3 (in main module)\nInvalid handle\nContinue?\n";
const std::string box_9 =
    "=== box Unhandled Error #9\nLine: 4 (in main module)\nSubscript out of range\nContinue?\n";

TEST(Transcript, ErrorBoxesTakeTheirAnswersInOrder) {
    // The "n" stops the program at the second box, so the poll is not reached and no screen is
    // printed.
    EXPECT_EQ(transcript("", "yn", two_failing_steps),
              box_258 + "=== answer yes\n" + box_9 + "=== answer no\n=== stopped\n");
    // A no at the first box means that the second step never runs, so its box is missing.
    EXPECT_EQ(transcript("", "n", two_failing_steps), box_258 + "=== answer no\n=== stopped\n");
}

TEST(Transcript, AnswerIsYesOnceTheAnswersAreUsedUp) {
    // Both boxes pass, and the poll then meets an empty script: the screen is printed and the
    // transcript ends as waiting.
    EXPECT_EQ(transcript("", "", two_failing_steps), box_258 + "=== answer yes\n" + box_9 +
                                                         "=== answer yes\n" + screen_block({"start"}) +
                                                         "=== waiting\n");
}

TEST(Transcript, MalformedScriptRunsNothing) {
    bool ran = false;
    std::ostringstream out;
    // The script is parsed to its end before the program starts, so the good keys "ab" ahead of
    // the bad name have no effect either.
    EXPECT_THROW(console::write_transcript("ab{Bogus}", "", out, [&] { ran = true; }), console::ScriptError);
    EXPECT_FALSE(ran);
    EXPECT_EQ(out.str(), "");
}

// The font check that both backends make: only a regular file that FreeType
// loads as a scalable face, with a "W" at the height; and only a font asked
// for as MONOSPACE can become the screen's font.
TEST(ScriptedBackend, LoadsWhatTheWindowLoads) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("console-font-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "folder.ttf");
    const std::string noto = "/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf";
    const std::string font_bytes = [&] {
        std::ifstream in(noto, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    ASSERT_GT(font_bytes.size(), 5000u);
    std::ofstream(folder / "cut.ttf", std::ios::binary) << font_bytes.substr(0, 5000);
    std::ofstream(folder / "header.ttf", std::ios::binary) << std::string("\0\1\0\0rest", 8);
    std::ofstream(folder / "text.ttf") << "hello";
    ASSERT_EQ(::mkfifo((folder / "pipe.ttf").c_str(), 0644), 0);

    const struct {
        std::string path;
        bool loads;
    } cases[] = {
        {noto, true},
        {(folder / "cut.ttf").string(), false},     // the first 5000 bytes of the font
        {(folder / "header.ttf").string(), false},  // a font's first bytes and nothing more
        {(folder / "text.ttf").string(), false},
        {(folder / "missing.ttf").string(), false},
        {(folder / "folder.ttf").string(), false},
        {(folder / "pipe.ttf").string(), false},  // refused at once, no writer awaited
    };
    std::ostringstream out;
    console::ScriptedBackend backend(console::Script::parse(""), "", out);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(console::FontFace::open(c.path, 22) != nullptr, c.loads);
        const int font = backend.load_font(c.path, 22, "MONOSPACE, BOLD, ITALIC");
        EXPECT_EQ(font > 0, c.loads);
        EXPECT_EQ(backend.font_loaded(font), c.loads);
    }
    // Loaded without MONOSPACE, a font has a handle but can't be selected.
    const int bold = backend.load_font(noto, 22, "BOLD");
    EXPECT_GT(bold, 0);
    EXPECT_FALSE(backend.font_loaded(bold));
    EXPECT_TRUE(backend.font_loaded(backend.load_font(noto, 22, " monospace ")));
    EXPECT_EQ(backend.load_font(noto, 0, "MONOSPACE"), -1);
    EXPECT_FALSE(backend.font_loaded(-1));
    fs::remove_all(folder);
}

// ---- the tool as a program --------------------------------------------------------

#ifdef VOYAGE_TOOL
struct ToolRun {
    int status = -1;
    std::string out, err;
};

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path tool_folder() {
    return std::filesystem::temp_directory_path() / ("console-tool-" + std::to_string(::getpid()));
}

// The tool in a folder of its own with the file "script", its descriptors
// set up by the shell's `redirections`; "out" and "err" are read back.
ToolRun run_tool(const std::string& arguments, const std::string& script,
                 const std::string& redirections = "<script >out 2>err") {
    const auto folder = tool_folder();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "script") << script;
    const std::string command = "cd '" + folder.string() + "' && '" VOYAGE_TOOL "' " + arguments + " " +
                                redirections;
    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = read_file(folder / "out");
    run.err = read_file(folder / "err");
    std::filesystem::remove_all(folder);
    return run;
}

TEST(TranscriptTool, FailsWithStatus2AndAMessage) {
    const struct {
        const char* arguments;
        const char* script;
        const char* message;
    } cases[] = {
        {"--bogus", "", "--bogus"},
        {"--answers", "", "--answers"},
        {"--answers yx", "", "y and n"},
        {"", "12{Nope}\n", "{Nope}"},
        {"", "12{Enter", "unclosed"},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_tool(c.arguments, c.script);
        EXPECT_EQ(run.status, 2) << c.arguments << " " << c.script;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.arguments << " " << c.script;
    }
}

// Standard input that can't be read and standard output that can't be
// written are failures of the tool: one line, status 2, nothing on the
// standard output. A transcript cut short is never passed off as whole.
TEST(TranscriptTool, InputOrOutputThatFailsIsReported) {
    std::string screens;
    for (int i = 0; i < 200; ++i) screens += "{Screen}";  // 200 screens, far more than a buffer holds
    const struct {
        const char* redirections;
        std::string script;
        const char* message;
    } cases[] = {
        {"<&- >out 2>err", "", "standard input is closed"},
        {"<. >out 2>err", "", "cannot read the script from standard input: Is a directory"},
        {"<script >&- 2>err", "", "standard output is closed"},
        {"<script >/dev/full 2>err", "", "cannot write the transcript to standard output: No space left on device"},
        {"<script >/dev/full 2>err", screens,
         "cannot write the transcript to standard output: No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.redirections);
        const ToolRun run = run_tool("", c.script, c.redirections);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, std::string("voyage-transcript: ") + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// Started with standard error closed, the tool has /dev/null there before
// it reads the script (no file it opens later can take descriptor 2), and
// writes its transcript as with standard error open.
TEST(TranscriptTool, ClosedStandardErrorBecomesDevNull) {
    const std::string script = "{Screen}1\n{Screen}";
    const ToolRun open_run = run_tool("", script);
    ASSERT_EQ(open_run.status, 0);

    const auto folder = tool_folder();
    std::filesystem::create_directories(folder);
    int input[2];
    ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_addclose(&actions, 2);
    char tool[] = VOYAGE_TOOL;
    char* const argv[] = {tool, nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, tool, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ASSERT_EQ(spawned, 0);

    // It waits for the script on the pipe: look at its descriptor 2, for
    // up to 10 s while it starts.
    const std::string fd2 = "/proc/" + std::to_string(pid) + "/fd/2";
    std::string target;
    for (int i = 0; i < 1000; ++i) {
        std::error_code error;
        target = std::filesystem::read_symlink(fd2, error).string();
        if (target == "/dev/null") break;
        ::usleep(10'000);
    }
    EXPECT_EQ(target, "/dev/null");

    EXPECT_EQ(::write(input[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    ::close(input[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read_file(folder / "out"), open_run.out);
    std::filesystem::remove_all(folder);
}
#endif

}  // namespace
