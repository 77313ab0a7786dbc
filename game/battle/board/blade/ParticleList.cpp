/*
 * Splits the text once into lines of words, dropping comments and tabs, and answers each query by
 * scanning those lines from the top. A four-word header opens or closes a section, and a line of
 * one word inside an open section is a file name.
 */
#include "game/battle/board/blade/ParticleList.h"

#include <algorithm>
#include <sstream>

namespace {

using Words = std::vector<std::string>;

/// The reader takes lines of this many characters; what a longer line holds beyond them is dropped.
constexpr size_t kLineLength = 255;

Words wordsOf(std::string line) {
    line.resize(std::min(line.size(), kLineLength));
    std::erase(line, '\t');
    // A comment follows a blank, which goes with it.
    if (const size_t comment = line.find("//"); comment != std::string::npos) line.resize(comment ? comment - 1 : 0);
    std::istringstream stream(line);
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

bool namesAttribute(const Words& line) {
    return line.size() == 4 && line[0] == "ATTRIBUTE";
}

bool namesType(const Words& line) {
    return line.size() == 4 && line[2] == "TYPE";
}

int numberOf(const std::string& word) {
    return std::atoi(word.c_str());
}

}  // namespace

ParticleList::ParticleList(std::string_view text) {
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) lines_.push_back(wordsOf(line));
}

std::vector<std::string> ParticleList::filesOf(int attribute, int type) const {
    std::vector<std::string> files;
    bool inSection = false;
    for (const Words& line : lines_) {
        if (namesAttribute(line) || namesType(line)) {
            // The header "ATTRIBUTE 1 TYPE 0" passes both tests, so it opens the section only for
            // attribute 1 and type 0.
            inSection = (!namesAttribute(line) || numberOf(line[1]) == attribute) &&
                        (!namesType(line) || numberOf(line[3]) == type);
        } else if (inSection && line.size() == 1) {
            files.push_back(line[0]);
        }
    }
    return files;
}

std::map<int, int> ParticleList::countTypes() const {
    std::map<int, int> counts;
    for (const Words& line : lines_) {
        // The added bool is 1 or 0, so a header without TYPE still gives its attribute an entry,
        // with nothing counted.
        if (namesAttribute(line) || namesType(line)) counts[numberOf(line[1])] += namesType(line);
    }
    return counts;
}
