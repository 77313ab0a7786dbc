/*
 * Pins down the conversions of the engine's value type, its JSON and property list forms, the
 * printf-like formatter and the settable clock. Most tests are tables of an input with its
 * expected readings, or round trips in which a value is written as text and compared. Since toJson
 * is also the yardstick for copies and property lists, a fault in it shows up in several tests at
 * once.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Values = EngineTest;

TEST_F(Values, ReadAsAnyScalar) {
    const struct {
        Value value;
        int whole;
        double real;
        bool truth;
        std::string text;
    } cases[] = {
        {nullptr, 0, 0, false, ""},
        {42, 42, 42, true, "42"},
        {-2.75, -2, -2.75, true, "-2.75"},
        {0.1f, 0, 0.1, true, "0.1"},
        {3e6, 3000000, 3e6, true, "3000000"},
        {" 12.5x", 12, 12.5, true, " 12.5x"},
        {"0", 0, 0, false, "0"},
        {"false", 0, 0, false, "false"},
        {"False", 0, 0, true, "False"},
        {true, 1, 1, true, "1"},
        {"a\0b"s, 0, 0, true, "a\0b"s},
        {Array{1}, 0, 0, false, ""},
    };
    for (const auto& [value, whole, real, truth, text] : cases) {
        SCOPED_TRACE(toJson(value));
        EXPECT_EQ(value.asInt(), whole);
        EXPECT_EQ(value.asDouble(), real);
        EXPECT_EQ(value.asBool(), truth);
        EXPECT_EQ(value.asString(), text);
    }
    // Equality compares kinds too, although both sides would read as the same number.
    EXPECT_FALSE(Value("1") == Value(1));
    EXPECT_EQ(Value("{{1, -2},{3.5,4}}").asRect(), Rect(1, -2, 3.5, 4));
}

// The strict counterpart of asInt: blanks, a plus sign, trailing text, fractions and booleans give
// no number. 4294967296 is 2^32 and does not fit an int, so it is refused rather than wrapped.
TEST_F(Values, AWholeNumberIsANumberOrATextOfNothingElse) {
    const struct {
        Value value;
        std::optional<int> number;
    } cases[] = {
        {12, 12},    {"12", 12},    {"-3", -3},     {4.0, 4},  {"1 OR 1=1", {}},   {"12abc", {}},
        {" 12", {}}, {"+12", {}},   {"", {}},       {4.5, {}}, {"4294967296", {}}, {int64_t{1} << 40, {}},
        {true, {}},  {Value(), {}}, {Array{1}, {}},
    };
    for (const auto& [value, number] : cases) EXPECT_EQ(value.asWholeNumber(), number) << toJson(value);
}

TEST_F(Values, DictionariesKeepTheirOrderAndMissingThingsReadAsEmpty) {
    Dictionary entries{{"z", 1}, {"a", Array{Dictionary{{"id", "7"}}}}};
    // Setting an existing key replaces the value in place, so "z" stays first.
    entries.set("m", 2).set("z", 3);
    EXPECT_THAT(entries.keys(), ElementsAre("z", "a", "m"));
    EXPECT_EQ(entries["a"][0]["id"].asInt(), 7);
    // Index 1 is past the end, and the lookups after it run on an empty value, so a chain needs no
    // checks between its steps.
    EXPECT_TRUE(entries["a"][1]["id"][-1].isNull());
    EXPECT_EQ(entries.getInt("z", 9), 3);
    EXPECT_EQ(entries.getInt("nothing", 9), 9);
}

TEST_F(Values, LargeDictionariesFindEveryKeyAndKeepTheirOrder) {
    // Past a few keys the dictionary finds them through an index, which every change must keep true.
    Dictionary entries;
    for (int key = 0; key < 40; ++key) entries.set(std::to_string(key), key);
    entries.set("7", "again");
    // Removes the first key, the last and two neighbours in the middle, so that the remaining
    // entries move and their indexed positions have to follow.
    for (const char* key : {"0", "16", "17", "39"}) entries.remove(key);
    Dictionary copy = entries;
    // The copy needs an index of its own: "new" must not turn up in entries.
    copy.set("new", 1);
    std::vector<std::string> expected;
    for (int key = 1; key < 39; ++key) {
        if (key != 16 && key != 17) expected.push_back(std::to_string(key));
    }
    EXPECT_EQ(entries.keys(), expected);
    for (int key = 1; key < 39; ++key) {
        const Value* found = entries.find(std::to_string(key));
        ASSERT_EQ(found != nullptr, key != 16 && key != 17) << key;
        // Key 7 is left out because its value was replaced by a text.
        if (found && key != 7) EXPECT_EQ(found->asInt(), key);
    }
    EXPECT_EQ(entries["7"].asString(), "again");
    EXPECT_FALSE(entries.has("new"));
    EXPECT_EQ(copy["new"].asInt(), 1);
    EXPECT_EQ(copy["38"].asInt(), 38);
    // Shrinking below the index and clearing leave nothing stale behind.
    for (int key = 1; key < 36; ++key) entries.remove(std::to_string(key));
    EXPECT_THAT(entries.keys(), ElementsAre("36", "37", "38"));
    EXPECT_EQ(entries["37"].asInt(), 37);
    copy.clear();
    EXPECT_FALSE(copy.has("38"));
    // A position left over from before clear would point past the end or add a second entry.
    copy.set("38", 0);
    EXPECT_EQ(copy.size(), 1u);
}

TEST_F(Values, CopiesAreIndependent) {
    const Value original = Dictionary{{"list", Array{1, 2}}};
    Value copy = original;
    // Edits two levels down, where a copy that still shared its inner list would change the
    // original as well.
    copy.editDictionary().edit("list").editArray().push_back(3);
    EXPECT_EQ(Value(original).asDictionary().size(), 1u);
    EXPECT_EQ(toJson(original), R"({"list":[1,2]})");
    EXPECT_EQ(toJson(copy), R"({"list":[1,2,3]})");
}

TEST_F(Values, JsonKeepsKindsAndOrderAndRefusesTheRest) {
    // The text "1" and the number 1 must stay apart, "b" must stay before "a", and 4294967296000
    // needs more than 32 bits.
    const std::string text = R"([{"b":"1","a":1,"big":4294967296000},-0.5,true,null,"\"魔\n"])";
    EXPECT_EQ(toJson(parseJson(text + "\n").value()), text);
    // Empty input, an unfinished array, text after the end and a page of markup are all refused.
    for (const char* broken : {"", "[1,", "[1] x", "<html>"}) EXPECT_FALSE(parseJson(broken)) << broken;
}

TEST_F(Values, PropertyListsAreReadAndWritten) {
    const Value read = parsePropertyList(R"(<?xml version="1.0"?><!DOCTYPE plist PUBLIC "a" "b"><plist><dict>
        <key>text</key><string>a &lt; b</string> <!-- note --> <key>empty</key><string/>
        <key>list</key><array><integer>-3</integer><real>0.25</real><true/></array></dict></plist>)");
    EXPECT_EQ(toJson(read), R"({"text":"a < b","empty":"","list":[-3,0.25,true]})");

    // Markup characters, outer blanks and a text of a single blank are what a careless writer or
    // reader would lose.
    const Value awkward = Dictionary{{"<&>", " two\nlines "}, {"blank", " "}, {"nested", read}, {"no", false}};
    EXPECT_EQ(toJson(parsePropertyList(toPropertyList(awkward))), toJson(awkward));
    EXPECT_TRUE(parsePropertyList("<plist><dict>").isNull());
}

using Formatting = EngineTest;

TEST_F(Formatting, FollowsPrintf) {
    EXPECT_EQ(format("%02d:%-3d|%+ld|%5.2f|%x|%c", 5, 7, int64_t{1} << 40, 3.14159f, -1, 'A'),
              "05:7  |+1099511627776| 3.14|ffffffff|A");
    // Numbered arguments may come in any order: the second, then the first padded to four places,
    // then two characters of the third.
    EXPECT_EQ(format("%2$s %1$4s %3$.2s", "a", "b"s, "xyz"), "b    a xy");
    // A real given to %d is cut to 2, and a lone percent sign at the end stands for itself without
    // a log entry.
    EXPECT_EQ(format("%d%% of %s, 100%", 2.9, 8), "2% of 8, 100%");
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Formatting, IsSafeWithAWrongPattern) {
    // %n stays as written and uses up no argument, so %d gets the text and %03d, left without one,
    // stays too.
    EXPECT_EQ(format("%n %d %03d", "text"), "%n text %03d");
    EXPECT_EQ(logged.size(), 2u);
    // The width is capped, or one bad pattern could ask for a gigantic string.
    EXPECT_LT(format("%99999999999d", 1).size(), 5000u);
}

using Time = EngineTest;

TEST_F(Time, ASetClockMovesOnlyWithFrames) {
    Clock::setTime(1'700'000'000);
    // Thirty frames make a second: after 29 the whole seconds are unchanged, and the thirtieth
    // adds exactly 1000 milliseconds.
    step(29);
    EXPECT_EQ(Clock::time(), 1'700'000'000);
    step();
    EXPECT_EQ(Clock::milliseconds(), 1'700'000'001'000);
    Clock::advance(3600);
    EXPECT_EQ(Clock::seed(), 1'700'003'601);
}

}  // namespace
}  // namespace engine
