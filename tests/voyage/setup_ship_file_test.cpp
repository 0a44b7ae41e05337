// The ship file: the sixteen label and value pairs, a missing file, short
// and malformed files. Every run takes ship 0, so the file's values stand,
// and stops at the watch entry of the date screen, before the first watch.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/voyage/scenario.h"

namespace {

using voyage::VoyageState;

const std::string to_watch_entry = "0\n\n\n";

// The sample file with one line replaced (or the rest cut off after it).
std::string sample_with(int pair, const std::string& line, bool cut = false) {
    std::istringstream in(scenario::sample_ship_file);
    std::string out, l;
    for (int n = 1; std::getline(in, l); ++n) {
        if (n == pair) {
            out += line;
            if (cut) return out;
        } else {
            out += l + "\n";
        }
    }
    return out;
}

TEST(ShipFile, MissingFileGivesSeventeenBoxesAndEmptyValues) {
    const scenario::Run r = scenario::run(to_watch_entry, scenario::with_file(std::nullopt));
    std::vector<int> expected{53};
    expected.insert(expected.end(), 16, 52);
    ASSERT_EQ(r.box_codes(), expected);
    EXPECT_EQ(r.boxes[0].lines.at(1), "File not found");
    EXPECT_EQ(r.boxes[16].lines.at(1), "Bad file name or number");
    EXPECT_EQ(r.ending, "waiting");

    const VoyageState& s = r.state;
    EXPECT_EQ(s.ship_name, "");
    EXPECT_EQ(s.sail_grade, "");
    EXPECT_EQ(s.rig, "");
    for (float v : {s.size_value, s.port_seamanship, s.starboard_seamanship, s.port_shipwright,
                    s.starboard_shipwright, s.port_hazard_rating, s.starboard_hazard_rating, s.hull_max,
                    s.hull_damage, s.tightness_max, s.tightness_damage, s.rigging_max, s.rigging_damage})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.ship_modifier, -25);  // size value 0
}

TEST(ShipFile, NoAtTheFirstBoxStopsTheRun) {
    const scenario::Run r = scenario::run("{Screen}" + to_watch_entry, scenario::with_file(std::nullopt, "n"));
    EXPECT_EQ(r.box_codes(), std::vector<int>{53});
    EXPECT_EQ(r.ending, "stopped");
    EXPECT_TRUE(r.screens.empty());
}

#ifdef VOYAGE_TOOL
// The same through the transcript tool, in a folder without a ship file.
TEST(ShipFile, ToolStopsAtTheFirstBoxWhenAnsweredNo) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("voyage_no_ship_" + std::to_string(::getpid()));
    fs::create_directories(folder / "fonts");
    fs::create_symlink("/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf", folder / "fonts" / "DroidSansMono.ttf");
    const std::string command = "cd '" + folder.string() + "' && printf '0\\n' | SYSTEMROOT=. '" VOYAGE_TOOL
                                "' --answers n";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        EXPECT_EQ(::pclose(pipe), 0);
    }
    fs::remove_all(folder);
    ASSERT_TRUE(out.starts_with("=== box Unhandled Error #53\n")) << out;
    EXPECT_NE(out.find("\nFile not found\n"), std::string::npos);
    EXPECT_TRUE(out.ends_with("=== answer no\n=== stopped\n")) << out;
    EXPECT_EQ(out.find("=== box", 1), std::string::npos) << out;
}
#endif

struct FileCase {
    const char* name;
    std::string file;
    std::vector<int> boxes;
    std::string ship_name;
    std::vector<std::pair<float VoyageState::*, float>> values;
    std::vector<std::pair<std::string VoyageState::*, std::string>> texts = {};
};

class ShipFileCases : public testing::TestWithParam<FileCase> {};

TEST_P(ShipFileCases, BoxesAndValues) {
    const FileCase& c = GetParam();
    const scenario::Run r = scenario::run(to_watch_entry, scenario::with_file(c.file));
    EXPECT_EQ(r.box_codes(), c.boxes);
    EXPECT_EQ(r.state.ship_name, c.ship_name);
    for (const auto& [field, value] : c.values) EXPECT_EQ(r.state.*field, value);
    for (const auto& [field, text] : c.texts) EXPECT_EQ(r.state.*field, text);
}

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

std::string without_last_line_end() {
    std::string t = scenario::sample_ship_file;
    t.pop_back();
    return t;
}

const std::vector<int> six_past_end(6, 62);

INSTANTIATE_TEST_SUITE_P(
    , ShipFileCases,
    testing::Values(
        // Every value lands in its field.
        FileCase{"SampleFile", scenario::sample_ship_file, {}, "Seawolf 54",
                 {{&VoyageState::size_value, 9.5f},
                  {&VoyageState::port_seamanship, 61},
                  {&VoyageState::starboard_seamanship, 73},
                  {&VoyageState::port_shipwright, 44},
                  {&VoyageState::starboard_shipwright, 47},
                  {&VoyageState::port_hazard_rating, 88},
                  {&VoyageState::starboard_hazard_rating, 66},
                  {&VoyageState::hull_max, 81},
                  {&VoyageState::hull_damage, 3},
                  {&VoyageState::tightness_max, 64},
                  {&VoyageState::tightness_damage, 2},
                  {&VoyageState::rigging_max, 70},
                  {&VoyageState::rigging_damage, 5},
                  {&VoyageState::ship_modifier, 22.5f}},  // (9.5 - 5) * 5
                 {{&VoyageState::sail_grade, "E"}, {&VoyageState::rig, "Square"}}},
        FileCase{"EmptyFile", "", std::vector<int>(16, 62), "",
                 {{&VoyageState::size_value, 0}, {&VoyageState::rigging_damage, 0}}},
        // Ends after pair 10: the labels of pairs 11 to 16 fail.
        FileCase{"TenPairs", sample_with(11, "", true), six_past_end, "Seawolf 54",
                 {{&VoyageState::starboard_hazard_rating, 66}, {&VoyageState::hull_max, 0},
                  {&VoyageState::hull_damage, 0}, {&VoyageState::rigging_max, 0}}},
        // Byte 26 ends the file just the same.
        FileCase{"EndOfFileByte", sample_with(11, "\x1a" "Hull factor maximum,81\n"), six_past_end, "Seawolf 54",
                 {{&VoyageState::starboard_hazard_rating, 66}, {&VoyageState::hull_max, 0}}},
        FileCase{"NoLineEndAfterTheLastValue", without_last_line_end(), {}, "Seawolf 54",
                 {{&VoyageState::rigging_damage, 5}}},
        FileCase{"LastLineEndsAtItsComma", sample_with(16, "Rigging damage,", true), {62}, "Seawolf 54",
                 {{&VoyageState::rigging_max, 70}, {&VoyageState::rigging_damage, 0}}},
        FileCase{"LastValueEmpty", sample_with(16, "Rigging damage,\n", true), {}, "Seawolf 54",
                 {{&VoyageState::rigging_damage, 0}}},
        FileCase{"CarriageReturnLineEnds", crlf(scenario::sample_ship_file), {}, "Seawolf 54",
                 {{&VoyageState::size_value, 9.5f}, {&VoyageState::starboard_hazard_rating, 66},
                  {&VoyageState::rigging_damage, 5}}},
        FileCase{"QuotedNameWithComma", sample_with(1, "Ship name,\"Sea, Wolf 54\"\n"), {}, "Sea, Wolf 54",
                 {{&VoyageState::size_value, 9.5f}, {&VoyageState::rigging_damage, 5}}},
        FileCase{"Overflow", sample_with(12, "Hull damage,1e39\n"), {6}, "Seawolf 54",
                 {{&VoyageState::hull_damage, 0}, {&VoyageState::tightness_max, 64}}},
        FileCase{"TabBeforeDigits", sample_with(12, "Hull damage,\t3\n"), {}, "Seawolf 54",
                 {{&VoyageState::hull_damage, 0}, {&VoyageState::tightness_max, 64}}},
        FileCase{"WordForANumber", sample_with(2, "Size value,large\n"), {}, "Seawolf 54",
                 {{&VoyageState::size_value, 0}, {&VoyageState::port_seamanship, 61}}},
        // "62 5": the 5 is the label of pair 6, whose value reads the next
        // label as 0 and stops at its first blank: "starboard watch" is the
        // label of pair 7, and from there every value is the one of the pair
        // before.
        FileCase{"BlankInsideANumberShiftsTheFields", sample_with(5, "Seamanship port watch,62 5\n"), {}, "Seawolf 54",
                 {{&VoyageState::port_seamanship, 62}, {&VoyageState::starboard_seamanship, 0},
                  {&VoyageState::port_shipwright, 73}, {&VoyageState::hull_max, 66},
                  {&VoyageState::rigging_damage, 70}}},
        // An empty line is one field: pair 5 reads the label "Seamanship port
        // watch" as 0 up to its first blank, and from there every value is
        // the one of the pair before.
        FileCase{"EmptyLineShiftsTheFields", sample_with(3, "\nSail grade,E\n"), {}, "Seawolf 54",
                 {{&VoyageState::port_seamanship, 0}, {&VoyageState::starboard_seamanship, 61},
                  {&VoyageState::rigging_damage, 70}}}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

}  // namespace
