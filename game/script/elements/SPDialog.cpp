/*
 * Types text out over time. Text steps append to one pool, update() works out from the elapsed
 * time and the speed how many characters are due, and updateText() cuts the pool at that count.
 * Steps that type wait and complete together once the whole pool shows, while the other setters
 * complete within the call.
 */
#include "game/script/elements/SPDialog.h"

#include "game/script/elements/Utf8.h"

using namespace engine;

namespace SPlayer {
namespace {

/// English runs longer than the other languages, and in landscape a long text takes a smaller font.
constexpr int kLongText = 120;
constexpr float kLongTextFontSize = 27;

}  // namespace

bool SPDialog::onAssignCCBMemberVariable(const LayoutMember& member) {
    return member.assign("m_pMainText", mainText_) || member.assign("m_pNameText", nameText_) ||
           member.assign("m_pThumbnail", thumbnail_) || member.assign("m_pTextBox", textBox_);
}

void SPDialog::receiveAction(const std::string& type, const Value& value) {
    static constexpr TimelineStep kSteps[] = {
        {"in", "IN"}, {"out", "OUT"}, {"dialog_in", "WINDOW_IN"}, {"dialog_out", "WINDOW_OUT"}, {"shake", "SHAKE"}};
    // Passed on unreviewed, because the methods that want a reviewed item call reviewItem
    // themselves.
    const std::string text = value.asString();
    if (type == "text") return speed_ == kInstant ? addTextInstant(text) : addText(text);
    if (type == "text_localize") return speed_ == kInstant ? addLocalizedTextInstant(text) : addLocalizedText(text);
    if (type == "clear") return clearText();
    if (type == "speed") return setSpeed(text);
    if (type == "name") return setName(text);
    if (type == "namek") return setNameKey(text);
    if (type == "thumbnail") return setThumbTexture(text);
    if (type == "thumbnailk") return setThumbTextureKey(text);
    playStep(kSteps, type);
}

void SPDialog::setSpeed(const std::string& name) {
    static constexpr std::pair<std::string_view, int> kSpeeds[] = {
        {"INSTANT", kInstant}, {"FAST", 100}, {"NORMAL", kNormalSpeed}, {"SLOW", 50}, {"LAZY", 20},
        {"DOUBT", 10},         {"STEP", 1}};
    for (const auto& [known, speed] : kSpeeds) {
        // An unknown name keeps the current speed, and the step still completes.
        if (known == name) speed_ = speed;
    }
    complete();
}

void SPDialog::append(const std::string& text) {
    textPool_ += text;
    length_ = utf8length(textPool_);
}

void SPDialog::type(const std::string& text) {
    // Only the first waiting step sets the clock, to the time at which the text already there
    // would have been typed. With 40 characters at speed 80 that is 0.5 seconds, so typing goes on
    // from the 41st. This must come before append(), which raises length_. Instant speed is zero
    // and cannot be the divisor.
    if (typingSteps_++ == 0 && speed_ != kInstant) elapsed_ = static_cast<float>(length_) / speed_;
    append(text);
    scheduleUpdate();
}

void SPDialog::addLocalizedText(const std::string& key) {
    type(word(key));
    const bool cramped = currentLanguage() == Language::English && windowOrientation() == DEVICE_ORIENTATION::Landscape;
    // The length is that of the whole pool: two texts of 70 characters make 140 and take the
    // smaller font.
    if (cramped && length_ > kLongText && mainText_) mainText_->setFontSize(kLongTextFontSize);
}

void SPDialog::print(const std::string& text) {
    append(text);
    shown_ = length_;
    updateText();
    complete();
}

void SPDialog::update(float seconds) {
    elapsed_ += seconds;
    // Half a second at speed 80 makes 40 characters due, capped at the length.
    const int due = speed_ == kInstant ? length_ : std::min(static_cast<int>(elapsed_ * speed_), length_);
    if (std::exchange(shown_, due) != due) updateText();
    if (shown_ < length_) return;

    unscheduleUpdate();
    // The count is cleared and the update unscheduled before completing, so a text step started
    // from within complete() begins afresh.
    for (int steps = std::exchange(typingSteps_, 0); steps > 0; --steps) complete();
}

void SPDialog::clearText() {
    textPool_.clear();
    // Text steps still waiting complete on the next update, since nothing is left to show.
    length_ = shown_ = 0;
    elapsed_ = 0;
    updateText();
    complete();
}

void SPDialog::showName(std::string name) {
    name_ = std::move(name);
    updateText();
    complete();
}

void SPDialog::updateText() {
    if (nameText_) nameText_->setString(name_);
    // shown_ counts characters but substr() takes bytes, hence the conversion.
    if (mainText_) mainText_->setString(textPool_.substr(0, shown_ > 0 ? utf8posOfIndex(textPool_, shown_) : 0));
}

void SPDialog::setThumbTexture(const std::string& path) {
    showThumbnail(path);
    complete();
}

void SPDialog::showThumbnail(const std::string& path) {
    // A path that fails to load is not recorded, so the state keeps the last picture that was
    // shown.
    if (showImage(thumbnail_, path)) thumbnailPath_ = path;
}

Dictionary SPDialog::state() const {
    return SPElement::state()
        .set("textPool", textPool_)
        .set("textName", name_)
        .set("speed", speed_)
        .set("length", length_)
        .set("pos", shown_)
        .set("thumbnail", thumbnailPath_);
}

void SPDialog::restore(const Dictionary& state) {
    textPool_ = state.getString("textPool");
    name_ = state.getString("textName");
    speed_ = state.getInt("speed");
    shown_ = length_ = state.getInt("length");
    updateText();
    showThumbnail(state.getString("thumbnail"));
    SPElement::restore(state);
}

}  // namespace SPlayer
