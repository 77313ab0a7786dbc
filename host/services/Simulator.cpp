/*
 * Ends each simulated question at once with the outcome chosen for its service, or keeps it in a
 * queue until answer settles the oldest one. Both ways meet in finish, which hands the effect of
 * the matching choice to the Java thread.
 */
#include "host/services/Simulator.h"

#include <algorithm>
#include <stdexcept>

#include "host/jvm/JavaThread.h"

namespace host {

Question notice(std::string title, std::string text) {
    return {Service::Notice, std::move(title), std::move(text), {{Outcome::Success, "OK"}}};
}

void Simulator::ask(Question question) {
    // Keeps an outcome chosen earlier, and enters success for a service that has none yet.
    const Outcome outcome = chosen_.try_emplace(question.service, Outcome::Success).first->second;
    if (outcome == Outcome::Wait) {
        open_.push_back(std::move(question));
    } else {
        finish(question, outcome);
    }
}

void Simulator::withdraw(Service service) {
    std::erase_if(open_, [service](const Question& question) { return question.service == service; });
}

void Simulator::answer(Outcome outcome) {
    if (open_.empty()) throw std::logic_error("no simulated service waits for an answer");
    // The question is removed only afterwards: finish still reads it, and when it throws for an
    // outcome that is not offered, the question stays open.
    finish(open_.front(), outcome);
    open_.pop_front();
}

void Simulator::finish(const Question& question, Outcome outcome) {
    const auto choice = std::ranges::find(question.choices, outcome, &Question::Choice::outcome);
    if (choice == question.choices.end()) throw std::logic_error('"' + question.title + "\" has no such outcome");
    // A choice may have no effect, like the OK of a notice.
    if (choice->effect) thread_.post(choice->effect);
}

}  // namespace host
