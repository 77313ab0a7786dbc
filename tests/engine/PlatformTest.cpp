/*
 * Checks how language tags map to languages and how text is converted between UTF-8 and the UTF-16
 * of JNI, using a function table in which three entries are filled in.
 */
#include "engine/platform/JniHelper.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

TEST(Platform, LanguageTagsTellTheTwoChineseScriptsApart) {
    EXPECT_EQ(languageFromTag("zh_TW"), Language::TraditionalChinese);
    EXPECT_EQ(languageFromTag("zh-Hans-HK"), Language::Chinese);
    EXPECT_EQ(languageFromTag("ja_JP"), Language::Japanese);
    EXPECT_EQ(languageFromTag("sv"), Language::English);
}

TEST(Platform, TextsCrossTheBridgeAsUtf16) {
    // Static because the table holds plain function pointers: their lambdas cannot capture
    // anything.
    static std::u16string java;
    JNINativeInterface_ table{};
    table.NewString = [](JNIEnv*, const jchar* units, jsize length) {
        java.assign(units, units + length);
        return reinterpret_cast<jstring>(&java);
    };
    table.GetStringLength = [](JNIEnv*, jstring) { return static_cast<jsize>(java.size()); };
    table.GetStringRegion = [](JNIEnv*, jstring, jsize, jsize length, jchar* units) {
        std::copy_n(java.begin(), length, units);
    };
    JNIEnv env{&table};

    const jstring text = JniHelper::newString(&env, "a魔😀\xFFz");
    EXPECT_EQ(java, u"a魔😀\uFFFDz");
    // Half a surrogate pair on its own. Like the stray byte 0xFF above, it becomes U+FFFD instead
    // of spoiling the rest.
    java += char16_t{0xD800};
    EXPECT_EQ(JniHelper::toString(&env, text), "a魔😀\uFFFDz\uFFFD");
    EXPECT_FALSE(JniMethod("no/Machine", "call", "()V"));
}

}  // namespace
}  // namespace engine
