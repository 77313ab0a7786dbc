#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

class JavaThread;

/// The outside services that the desktop can only pretend to have.
enum class Service {
    FacebookLogin,
    GoogleLogin,
    SocialPost,
    ProductList,
    Purchase,
    ExitScreen,
    WebView,
    OfferWall,
    Notice
};

enum class Outcome {
    Success,  ///< For a web view or a notice: the player closes it.
    Failure,
    Cancel,
    Interrupted,  ///< A purchase is paid, but its receipt does not reach the server this time.
    EventLink,    ///< The three links of a web page into the game.
    GachaLink,
    TitleLink,
    Wait,  ///< The question stays open until `Simulator::answer`.
};

/// What a simulated service would show, and the ways in which it can end.
struct Question {
    struct Choice {
        Outcome outcome;
        std::string label;
        /// Runs on the Java thread.
        std::function<void()> effect;
    };

    Service service;
    std::string title;
    std::string text;
    /// The last one is what the back key means.
    std::vector<Choice> choices;
};

/// A question whose only answer is to close it.
Question notice(std::string title, std::string text);

/// Decides how the simulated services end: as chosen beforehand (success unless told otherwise), or as the player
/// answers. Used on the rendering thread.
class Simulator {
public:
    explicit Simulator(JavaThread& thread) : thread_(thread) {}

    /// Holds for every later use of `service`.
    void choose(Service service, Outcome outcome) { chosen_[service] = outcome; }

    void ask(Question question);
    /// Takes back the open questions of `service` unanswered.
    void withdraw(Service service);

    /// The oldest question that waits for an answer, or null.
    const Question* openQuestion() const { return open_.empty() ? nullptr : &open_.front(); }
    /// Ends the oldest open question. Throws when there is none or it cannot end that way.
    void answer(Outcome outcome);

private:
    void finish(const Question& question, Outcome outcome);

    JavaThread& thread_;
    std::map<Service, Outcome> chosen_;
    std::deque<Question> open_;
};

}  // namespace host
