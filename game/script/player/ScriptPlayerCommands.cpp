// The steps that the player carries out itself.

#include "game/script/elements/SPRootScene.h"
#include "game/script/elements/SPSoundPlayer.h"
#include "game/script/player/ScriptPlayer.h"

using namespace engine;

// The type is matched before the target, so a "delay" aimed at "sound" is carried out here and
// never reaches the sound player. What matches nothing completes at once, and the script goes on
// past it.
void ScriptPlayer::receiveEvent(const std::string& target, const std::string& type, const Value& value) {
    if (type == "break") return waitForTap();
    if (type == "jump") return jump(value.asString());
    if (type == "atonce") return beginAtOnce();
    if (type == "wait") return waitForTasks();
    if (type == "call") return callHost(value);
    if (type == "delay") return waitSeconds(value.asFloat());
    if (type == "goto") return gotoLabel(value.asString());
    if (type == "exit" || type == "end") return end();
    if (type == "var_set") return _setVar(value.asArray());
    if (type == "if") return cond_if(value.asArray());
    if (type == "elsif") return cond_elsif(value.asArray());
    if (type == "else") return cond_else(value.asArray());
    if (type == "endif") return cond_endif();
    if (type == "log") return putLog(value.asArray());
    if (target == "sound") return soundPlayer_->receiveAction(type, value);
    receiveComplete();
}

// Reports no completion, so the script stands still until something resumes it. The state changes
// first, so the callback already finds Break.
void ScriptPlayer::waitForTap() {
    atOnce_ = false;
    state_ = State::Break;
    playCue(breakSound_);
    callEventCallback(SP_PLAYER_EVENT::Break);
    if (rootScene_) rootScene_->onBreak();
}

void ScriptPlayer::beginAtOnce() {
    atOnce_ = true;
    // Completing this step makes it -1, which balances the "wait" that is counted and never completes.
    taskCount_ = 0;
    receiveComplete();
}

// Reading the flag also clears it, so a second "wait" in a row completes at once.
void ScriptPlayer::waitForTasks() {
    // Outside a block there is nothing to wait for.
    if (!std::exchange(atOnce_, false)) return receiveComplete();
    state_ = State::Waiting;
}

void ScriptPlayer::callHost(const Value& argument) {
    atOnce_ = false;
    callEventCallback(SP_PLAYER_EVENT::Call, argument);
    pause();
}

void ScriptPlayer::waitSeconds(float seconds) {
    runAction(sequence(delay(seconds), call(bind(this, &ScriptPlayer::receiveComplete)))->setTag(kCompletionTag));
}

// The count rises before the test: a limit of 3 would let three jumps play and end the player at
// the fourth.
void ScriptPlayer::jump(const std::string& path) {
    // Every step between these jumps has completed at once, so nothing would ever stop the chain.
    if (++jumpsInARow_ > kMostJumpsInARow) {
        logMissing("script", format("%s: more than %d jumps with no step that waits", path, kMostJumpsInARow));
        return end();
    }
    playScript(path);
}

void ScriptPlayer::gotoLabel(const std::string& name) {
    const auto label = labels_.find(name);
    if (label == labels_.end()) return receiveComplete();
    continueAfter(label->second);
}

// `index` is the step to run next, so continueAfter gets the one before it. With five steps, 0
// passes -1 and 5 passes 4, which leaves none to run; 6 just completes this step.
void ScriptPlayer::gotoSeq(int index) {
    if (index < 0 || index > std::ssize(sequence_)) return receiveComplete();
    continueAfter(index - 1);
}

void ScriptPlayer::_setVar(const Array& assignment) {
    if (assignment[0].isString() && assignment[1].isString()) {
        // With "@n" holding 2, the pair "@n" and "@n+1" works out to "3" and stores that.
        setVar(assignment[0].asString(), reviewItemEval(assignment[1].asString()));
    }
    receiveComplete();
}

void ScriptPlayer::putLog(const Array& items) {
    std::string line = "ScriptPlayer: DEBUG: ";
    for (const Value& item : items) {
        if (item.isString()) line += reviewItem(item.asString()) + ' ';
    }
    std::printf("%s: %s\n", kLogTag.data(), line.c_str());
    receiveComplete();
}

// ---- Conditions. The first element of each is the index of the chain's next step.

void ScriptPlayer::cond_if(const Array& condition) {
    if (!condition[0].isString()) return receiveComplete();
    // Up to its "else", the entry tells whether a branch of this chain has been entered; nested
    // chains lie above it.
    conditions_.push_back(cond_review(condition));
    branch(conditions_.back(), condition[0].asInt());
}

// After a true "if", a true "elsif" finds `taken` set: true goes back on the stack and
// branch(false) moves on to the chain's next step.
void ScriptPlayer::cond_elsif(const Array& condition) {
    if (!condition[0].isString()) return receiveComplete();
    const bool holds = cond_review(condition), taken = popCondition();
    conditions_.push_back(holds || taken);
    branch(holds && !taken, condition[0].asInt());
}

void ScriptPlayer::cond_else(const Array& condition) {
    if (!condition[0].isString()) return receiveComplete();
    const bool taken = popCondition();
    // An entry goes back on the stack because cond_endif pops one for the whole chain.
    conditions_.push_back(!taken);
    branch(!taken, condition[0].asInt());
}

void ScriptPlayer::cond_endif() {
    popCondition();
    receiveComplete();
}

void ScriptPlayer::branch(bool enters, int otherwise) {
    if (enters) return receiveComplete();
    gotoSeq(otherwise);
}

bool ScriptPlayer::popCondition() {
    // An "else" without an "if" thus counts as not taken and enters its branch.
    if (conditions_.empty()) return false;
    const bool top = conditions_.back();
    conditions_.pop_back();
    return top;
}
