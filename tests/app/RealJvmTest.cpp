#include <dlfcn.h>
#include <gmock/gmock.h>

#include "host/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/Program.h"

using support::runProgram;
using testing::HasSubstr;

namespace {

/// The loaded library that defines a symbol; empty when there is none.
std::string libraryOf(const char* symbol) {
    Dl_info info{};
    const void* address = dlsym(RTLD_DEFAULT, symbol);
    return address && dladdr(address, &info) ? info.dli_fname : "";
}

/// The sanitizer's run-time that this program was built with.
std::string sanitizerRuntime() {
    const std::string threads = libraryOf("__tsan_init");
    return threads.empty() ? libraryOf("__asan_init") : threads;
}

}  // namespace

using RealJvm = support::GameTest;

// A stored error report makes the library send a request at launch, and its deletion proves that the answer arrived.
TEST_F(RealJvm, LoadsTheLibraryAndExchangesARequest) {
    const std::filesystem::path sources = std::filesystem::path(ZARKENFALL_SOURCE_DIR) / "tests/app/java/jp/orvane";
    const std::filesystem::path report = files() / "📖/ErrReport/Err_stored";
    host::writeFile(report, R"({"path": "📖"})");
    const auto compiled =
        runProgram({"javac", "-d", files(), sources / "Zarkenfall/Zarkenfall.java", sources / "engine/Renderer.java"});
    ASSERT_EQ(compiled.status, 0) << compiled.output;

    // The sanitizer's run-time has to be first in the process, and has to leave the VM's own faults to the VM. The VM
    // was built without the thread sanitizer, so its compiler threads reading what its allocator wrote, under locks
    // and fences of its own, look like races: those inside the VM are its own affair.
    const std::filesystem::path suppressions = files() / "vm.supp";
    host::writeFile(suppressions, "race:libjvm.so\n");
    const auto [status, output] = runProgram(
        {"env", "LD_PRELOAD=" + sanitizerRuntime() + " libstdc++.so.6", "ASAN_OPTIONS=handle_segv=0:detect_leaks=0",
         "TSAN_OPTIONS=handle_segv=0:suppressions=" + suppressions.string(), "SDL_AUDIODRIVER=dummy", "java",
         "-Xcheck:jni", "-cp", files(), "jp.orvane.Zarkenfall.Zarkenfall", libraryOf("JNI_OnLoad"),
         support::packageFolder(), files()});

    ASSERT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("App id ZCYQEUHLMB0582"));
    EXPECT_THAT(output, HasSubstr("POST https://api.zarkenfall.example/v1/backdoor/save_app_error/"));
    for (const char* member :
         {R"("path":"<book>")", R"("user_agent":"RealVM")", R"("country":"")", R"("timezone":"0")"}) {
        EXPECT_THAT(output, HasSubstr(member));
    }
    EXPECT_THAT(output, testing::Not(HasSubstr("WARNING")));
    EXPECT_FALSE(std::filesystem::exists(report));
}
