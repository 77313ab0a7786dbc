#pragma once

#include <string>
#include <vector>

/// The two lists of hints in the player's language. Each is handed out in turn, from a random start.
class TipsManager {
public:
    static TipsManager* getInstance();

    /// The next hint, ready to show; empty when the list is.
    std::string getNormalTipsMessage() { return normal_.next(); }
    std::string getLoseTipsMessage() { return lose_.next(); }

    /// A hint as it is stored, line-break marks included; empty when there is none of that number.
    std::string getNormalTipsMessage(int index) const { return normal_.at(index); }
    std::string getLoseTipsMessage(int index) const { return lose_.at(index); }
    int getNormalMessageCount() const { return static_cast<int>(normal_.tips.size()); }
    int getLoseMessageCount() const { return static_cast<int>(lose_.tips.size()); }

private:
    struct List {
        void load(const std::string& name, size_t randomNumber);
        std::string at(size_t index) const { return index < tips.size() ? tips[index] : ""; }
        std::string next();

        std::vector<std::string> tips;
        size_t nextIndex = 0;
    };

    TipsManager();

    List normal_;
    List lose_;
};
