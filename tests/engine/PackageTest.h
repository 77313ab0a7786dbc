/*
 * Gives each test a temporary package folder, made before the test and deleted with its contents
 * after it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/render/Image.h"
#include "tests/engine/EngineTest.h"

namespace engine {

/// A stage with a package folder of its own, which the test fills.
class PackageTest : public EngineTest {
protected:
    PackageTest() {
        // mkdtemp() replaces the X's in the string itself, so package_ names the real folder only
        // from here on and must not be handed out earlier.
        EXPECT_TRUE(mkdtemp(package_.data()));
        fileUtils().setPackagePath(package_);
    }
    ~PackageTest() override { std::filesystem::remove_all(package_); }

    void put(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(fileUtils().write(package_ + "/" + name, bytes));
    }
    void putPicture(const std::string& name, int width, int height) {
        ASSERT_TRUE(Image(width, height, color::White).savePng(package_ + "/" + name));
    }

private:
    std::string package_ = std::filesystem::temp_directory_path() / "engine-package-XXXXXX";
};

}  // namespace engine
