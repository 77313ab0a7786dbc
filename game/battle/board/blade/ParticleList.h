#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The list of the blades' effects: sections, each with the names of its files. "//" begins a comment, and the
/// character before it is taken to be the blank that sets it off.
///
///     ATTRIBUTE 1 TYPE 0 // fire
///     BladeFire.plist
class ParticleList {
public:
    explicit ParticleList(std::string_view text);

    std::vector<std::string> filesOf(int attribute, int type) const;
    /// The number of typed sections, by attribute.
    std::map<int, int> countTypes() const;

private:
    /// Each line as its words.
    std::vector<std::vector<std::string>> lines_;
};
