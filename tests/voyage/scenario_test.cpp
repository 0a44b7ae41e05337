// What the scenario run promises the tests around it: the folder, SYSTEMROOT
// and the runtime are left as they were, also when the run throws, and the
// long voyage's fixtures make the key script that the tests play.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "console/scripted/script.h"
#include "tests/voyage/scenario.h"

namespace {

std::optional<std::string> system_root() {
    const char* root = std::getenv("SYSTEMROOT");
    return root ? std::optional<std::string>(root) : std::nullopt;
}

// Sets SYSTEMROOT (or unsets it) for one test and puts it back afterwards.
class ScenarioRun : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (GetParam()) ::setenv("SYSTEMROOT", GetParam(), 1);
        else ::unsetenv("SYSTEMROOT");
    }
    void TearDown() override {
        if (saved_) ::setenv("SYSTEMROOT", saved_->c_str(), 1);
        else ::unsetenv("SYSTEMROOT");
    }
    const std::optional<std::string> saved_ = system_root();
};

TEST_P(ScenarioRun, PutsBackFolderAndSystemRoot) {
    const std::filesystem::path here = std::filesystem::current_path();
    const scenario::Run r = scenario::run("{Screen}");
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(std::filesystem::current_path(), here);
    EXPECT_EQ(system_root(), GetParam() ? std::optional<std::string>(GetParam()) : std::nullopt);
}

TEST_P(ScenarioRun, PutsBackFolderAndSystemRootWhenTheRunThrows) {
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_THROW(scenario::run("0{Nope}"), console::ScriptError);
    EXPECT_EQ(std::filesystem::current_path(), here);
    EXPECT_EQ(system_root(), GetParam() ? std::optional<std::string>(GetParam()) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, ScenarioRun, testing::Values("/nowhere/windows", nullptr),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param ? "SystemRootSet" : "SystemRootUnset");
                         });

// The runtime is started afresh on a backend that outlives the run: the
// random source is at its start and a key poll reaches a live backend,
// which has no keys.
TEST(ScenarioRunEnd, LeavesTheRuntimeIdle) {
    scenario::run(scenario::file_ship_setup);
    EXPECT_FLOAT_EQ(console::random_value(), 0.7055475f);
    try {
        console::poll_key();
        ADD_FAILURE() << "the idle backend has no keys";
    } catch (const console::ProgramEnd& end) {
        EXPECT_EQ(end.reason, console::ProgramEnd::Reason::used_up);
    }
}

TEST(LongVoyageFixture, MakesTheKeyScriptOfTwelveWatches) {
    EXPECT_EQ(scenario::long_voyage_script(),
              "0\n\n\n\n"
              "4{Screen}OG{Screen}R5G{Screen}R3{Screen}RA{Screen}SG{Screen}cxO"
              "4{Screen}RG{Screen}RG{Screen}RG{Screen}RG{Screen}RG{Screen}R");
    EXPECT_TRUE(scenario::kestrel_ship_file.starts_with("Ship name,Kestrel 54\n"));
}

}  // namespace
