/*
 * Routes the steps of a script. receiveEvent() counts a step as running and gives it to an element
 * or to runCommand(); when the step is done, receiveComplete() lowers the count and tells the
 * player. Alignments are kept by name, so a scene with another window size can work out its own
 * positions from the saved state. The public step methods wrap underscored ones that do the work
 * without completing, which restore() uses because no step is waiting then.
 */
#include "game/script/elements/SPRootScene.h"

#include "game/app/platform/DeviceScreenUtil.h"
#include "game/script/elements/SPBackground.h"
#include "game/script/elements/SPCharacter.h"
#include "game/script/elements/SPDialog.h"
#include "game/script/elements/SPFader.h"
#include "game/script/elements/SPTitle.h"
#include "game/script/elements/SPTouchReceiver.h"
#include "game/script/player/ScriptPlayer.h"

using namespace engine;

namespace SPlayer {
namespace {

constexpr float kDialogHeight = 260;
constexpr float kLongScreenDialogY = -565.5f;
constexpr float kLongScreenCharacterY = -370;

// The positions that each shake passes through, with y running down.
constexpr float kShakeStepSeconds = 1.0f / 30;
// clang-format off
constexpr Point kShortShake[] = {
    {13.2006, 21.5097}, {-12.6711, 8.66276}, {-11.2858, 14.0633}, {-13.3677, -1.08127}, {1.40963, 4.95404},
    {1.42901, 1.16721}, {-1.61059, -0.364624}, {0.681517, 1.39168}, {0, 0}, {0, 0}};
// Twelve places at a thirtieth of a second each take 0.4 seconds. Each table ends at the origin,
// which brings the scene back to rest.
constexpr Point kMediumShake[] = {
    {-12.4395, 8.35873}, {-2.38995, -1.90048}, {-3.39871, -16.7896}, {-2.91222, 4.2863}, {-9.4236, 9.74226},
    {-1.45789, 2.93261}, {-3.07856, -5.20626}, {4.94252, 2.26136}, {-4.55618, -5.2493}, {-0.464885, -0.953915},
    {0.228681, -0.155414}, {0, 0}};
// Seventeen places, or about 0.57 seconds.
constexpr Point kLongShake[] = {
    {-7.98004, -22.4784}, {-6.34845, 4.96437}, {-9.72331, -9.1798}, {14.8027, -14.5106}, {11.9327, -5.60292},
    {-10.2987, 5.85833}, {-5.22816, 6.77822}, {10.0169, 6.39536}, {-2.39254, -1.37497}, {-0.88024, -1.63762},
    {-1.30807, -1.89075}, {1.63478, 4.74259}, {-2.61971, 1.92567}, {-1.73129, -0.650578}, {-1.06, -1.55168},
    {0, 0}, {0, 0}};
// clang-format on
constexpr std::span<const Point> animationPos[] = {kShortShake, kMediumShake, kLongShake};

// The offsets from the middle of the window suit a box of kDialogHeight that extends upward from
// its position. In a window 1136 high, "TOP" gives 308, "CENTER" -130 and "BOTTOM" -568. Any other
// name gives nothing, and the caller then leaves the dialog where it is.
std::optional<float> dialogY(const std::string& align) {
    const float half = winSize().height / 2;
    if (align == "TOP") return std::trunc(half - kDialogHeight);
    if (align == "CENTER") return -kDialogHeight / 2;
    if (align == "BOTTOM") return std::trunc(-half);
    return std::nullopt;
}

// In a window 640 wide the places are 192, 320 and 448, measured from the left edge and not from
// the middle as the heights are.
std::optional<float> characterX(const std::string& align) {
    const float width = winSize().width;
    if (align == "LEFT") return width * 0.3f;
    if (align == "CENTER") return width * 0.5f;
    if (align == "RIGHT") return width * 0.7f;
    return std::nullopt;
}

}  // namespace

bool SPRootScene::onAssignCCBMemberVariable(const LayoutMember& member) {
    // Older scenes name a third window, which takes no steps.
    if (member.name == "m_pDialog") return true;
    return member.assign("m_pTouch", touch_) || member.assign("m_pFader", fader_) ||
           member.assign("m_pCursor", cursor_) || member.assign("m_pDialogRoot", dialogRoot_) ||
           member.assign("m_pDialog_DEF", defaultDialog_) || member.assign("m_pDialog_THUMB", thumbnailDialog_) ||
           member.assign("m_pChara", character_) || member.assign("m_pBG", background_) ||
           member.assign("m_pTitle", title_) || member.assign("m_pSubTitle", subtitle_);
}

DEVICE_ORIENTATION SPRootScene::getOrientation() const {
    return player_ ? player_->getOrientation() : DEVICE_ORIENTATION::Portrait;
}

// ---- Steps

void SPRootScene::receiveEvent(const std::string& target, const std::string& type, const Value& value) {
    // Counted before the step is handed on, because it may complete within that very call.
    ++runningSteps_;
    showCursor(false);
    if (target == "root") return runCommand(type, value);
    if (SPElement* element = elementFor(target)) return element->receiveAction(type, value);
    // An unknown target, or an element that the layout lacks, completes here so that the player is
    // not left waiting.
    receiveComplete();
}

SPElement* SPRootScene::elementFor(const std::string& target) const {
    // A "thumb" or "nothumb" step therefore decides which window gets the dialog steps that follow
    // it.
    if (target == "dialog") return thumbnailMode_ ? thumbnailDialog_ : defaultDialog_;
    if (target == "chara") return character_;
    if (target == "bg") return background_;
    if (target == "fader") return fader_;
    if (target == "title" || target == "title_h1") return title_;
    if (target == "title_h2") return subtitle_;
    return nullptr;
}

void SPRootScene::receiveComplete() {
    // Reached from the elements, from the root commands and from the end of a shake, once for each
    // step counted in receiveEvent().
    --runningSteps_;
    if (player_) player_->receiveComplete();
}

void SPRootScene::runCommand(const std::string& type, const Value& value) {
    if (type == "thumb" || type == "nothumb") return dialogIsThumbnail(type == "thumb");
    if (type == "dialog_position") return setDialogAlign(value.asString());
    if (type == "ch1_position") return setCharacterAlign(value.asString());
    if (type == "shake") return playAnimation(value.asInt());
    receiveComplete();
}

void SPRootScene::dialogIsThumbnail(bool thumbnail) {
    _dialogIsThumbnail(thumbnail);
    receiveComplete();
}

void SPRootScene::setDialogAlign(const std::string& align) {
    _setDialogAlign(align);
    receiveComplete();
}

void SPRootScene::setCharacterAlign(const std::string& align) {
    _setCharacterAlign(align);
    receiveComplete();
}

void SPRootScene::playAnimation(int shake) {
    // Checked before the table is indexed; a shake outside 0 to 2 completes without moving
    // anything.
    if (shake < 0 || shake >= std::ssize(animationPos)) return receiveComplete();
    std::vector<Action*> moves;
    // The sign of y is turned because the scene's y runs up: {13.2006, 21.5097} becomes a move to
    // 13.2006, -21.5097.
    for (const Point place : animationPos[shake]) moves.push_back(moveTo(kShakeStepSeconds, {place.x, -place.y}));
    // The completion follows the last move, so the step lasts as long as the shake. The action
    // runs on the scene itself and so carries all its elements along.
    runAction(sequence(sequence(moves), call(bind(this, &SPRootScene::receiveComplete))));
}

void SPRootScene::_dialogIsThumbnail(bool thumbnail) {
    // Kept even if a window is absent, since elementFor() and the saved state depend on it.
    thumbnailMode_ = thumbnail;
    if (thumbnailDialog_) thumbnailDialog_->setVisible(thumbnail);
    if (defaultDialog_) defaultDialog_->setVisible(!thumbnail);
}

void SPRootScene::_setDialogAlign(const std::string& align) {
    const std::optional<float> y = dialogY(align);
    // An unknown name changes neither the position nor the recorded alignment.
    if (!y) return;
    dialogAlign_ = align;
    if (dialogRoot_) dialogRoot_->setPositionY(*y);
}

void SPRootScene::_setCharacterAlign(const std::string& align) {
    const std::optional<float> x = characterX(align);
    // Without a character the alignment is not recorded either.
    if (!x || !character_) return;
    characterAlign_ = align;
    character_->setPositionX(*x);
}

// ---- Taps

void SPRootScene::receiveTouch() {
    if (player_) player_->receiveTouch();
}

void SPRootScene::onPaused() {
    showCursor(false);
    if (touch_) touch_->disableTouch();
}

void SPRootScene::onResume() {
    showCursor(false);
    if (touch_) touch_->enableTouch();
}

void SPRootScene::showCursor(bool shown) {
    if (cursor_) cursor_->setVisible(shown);
}

// ---- Rotation

std::vector<std::pair<const char*, SPElement*>> SPRootScene::savedElements() const {
    std::vector<std::pair<const char*, SPElement*>> elements = {{"chara", character_},
                                                                {"dialog_def", defaultDialog_},
                                                                {"dialog_thumb", thumbnailDialog_},
                                                                {"background", background_},
                                                                {"fader", fader_},
                                                                {"title", title_}};
    // Dropping absent elements here lets both callers use the pointers without a check.
    std::erase_if(elements, [](const auto& entry) { return !entry.second; });
    return elements;
}

Dictionary SPRootScene::currentState() const {
    Dictionary state{{"dialog_align", dialogAlign_},
                     {"dialog_thumbmode", static_cast<int>(thumbnailMode_)},
                     {"ch1_align", characterAlign_}};
    for (const auto& [key, element] : savedElements()) state.set(key, element->state());
    return state;
}

void SPRootScene::restore(const Dictionary& state) {
    for (const auto& [key, element] : savedElements()) {
        // The state may come from a scene whose layout had no such element; this one then stays as
        // it was built.
        if (state.has(key)) element->restore(state.getDictionary(key));
    }
    _setDialogAlign(state.getString("dialog_align"));
    // Set after the elements are restored, so the mode has the last word on which window is
    // visible, whatever their timelines did.
    _dialogIsThumbnail(state.getBool("dialog_thumbmode"));
    _setCharacterAlign(state.getString("ch1_align"));
}

bool SPRootScene::isLongScreen() {
    return DeviceScreenUtil::isLong(winSize());
}

void SPRootScene::adjustPosition() {
    if (getOrientation() != DEVICE_ORIENTATION::Portrait || !isLongScreen()) return;
    // Reads the recorded alignment, so this has to run after the alignment is set or restored.
    // "TOP" and "CENTER" keep their computed heights, and everything else takes the fixed one.
    const bool raised = dialogAlign_ == "TOP" || dialogAlign_ == "CENTER";
    if (dialogRoot_)
        dialogRoot_->setPositionY(raised ? dialogY(dialogAlign_).value_or(kLongScreenDialogY) : kLongScreenDialogY);
    if (character_) character_->setPositionY(kLongScreenCharacterY);
}

}  // namespace SPlayer
