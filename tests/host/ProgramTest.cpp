/*
 * Runs the built program as a process of its own and judges it from outside, by its exit status,
 * its output and the files it writes. The play helper prepares the environment, so that a run
 * neither finds a display nor saves outside the test's folder.
 */
#include <gmock/gmock.h>

#include "host/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/Program.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

class Program : public support::GameTest {
protected:
    // Each -u takes a variable away, so a desktop on the developer's machine cannot change the
    // result. The program is looked for beside the running test executable, and the options come
    // after its name, where env no longer reads them as its own.
    support::ProgramResult play(const std::vector<std::string>& options) {
        std::vector<std::string> command{"env",
                                         "-u",
                                         "DISPLAY",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "-u",
                                         "XDG_RUNTIME_DIR",
                                         "-u",
                                         "SDL_VIDEODRIVER",
                                         "XDG_DATA_HOME=" + files().string(),
                                         fs::read_symlink("/proc/self/exe").replace_filename("zarkenfall")};
        command.insert(command.end(), options.begin(), options.end());
        return support::runProgram(command);
    }
};

TEST_F(Program, PlaysWithoutADisplayAndSavesTheLastFrame) {
    const fs::path screenshot = files() / "last.png";

    const auto [status, output] =
        play({"--headless", "--frames", "3", "--size", "300x200", "--screenshot", screenshot});

    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(engine::Image::measure(host::readFile(screenshot)), engine::Size(300, 200));
    // The comparison is exact: a single permission for the group or for others would fail it.
    EXPECT_EQ(fs::status(files() / "zarkenfall/device/key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Program, SaysInOneLineWhatIsWrong) {
    // /dev/null is not a folder, so nothing can be created below it, whoever runs the test. The
    // last case is valid apart from lacking --headless, and fails because play has removed the
    // display.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--size", "640"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--language", "fr"}, "--language"},
        {{"--frames", "0"}, "--frames"},
        {{"--server", "ftp://host"}, "--server"},
        {{"--fast"}, "--fast"},
        {{"--headless", "--data", "/dev/null/data"}, "--data: cannot write to /dev/null/data"},
        {{"--headless", "--data", "/dev/null/data", "--server", "http://127.0.0.1:1"}, "--data: cannot write to"},
        {{"--headless", "--frames", "1", "--screenshot", "/dev/null/last.png"}, "/dev/null/last.png"},
        {{"--frames", "1"}, "no display"},
    };
    for (const auto& [options, subject] : cases) {
        const auto [status, output] = play(options);
        EXPECT_EQ(status, 1) << subject;
        EXPECT_THAT(output, HasSubstr(subject));
        // Exactly one line break, so neither a usage text nor a second message may follow the
        // complaint.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(Program, ListsItsOptions) {
    const auto [status, output] = play({"--help"});
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("--screenshot FILE"));
}
