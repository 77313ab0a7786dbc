/*
 * Turns the seconds that a spot has charged, kept in the player state, into a picture that can be
 * tapped. Each elapsed event runs reflashKlinStatus, which works out the charge and the item count
 * first and then derives the particle, the shake, the button and the bar from them. A tap goes
 * through getElements: it draws materials from the rates, books them in the shared stock, lets
 * them pop out and sets the seconds back to 0. The last picture to fade reports the end through
 * deleteElements.
 */
#include "game/home/village/klinToBase.h"

#include <random>

#include "engine/core/Saturating.h"
#include "game/data/files/ImageStore.h"
#include "game/data/player/UserModel.h"
#include "game/home/village/MaterialSpotManager.h"
#include "game/home/village/TakeMaterialInfoLabel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// Depths compare only among siblings. The bar and its border are children of the button, with the
// border in front; the menu, the particles and the popped materials are children of the spot.
enum Depth { kMenuZ = 99, kBarZ = 800, kBorderZ = 801, kEffectZ = 999 };

constexpr int kBarTag = 110;
constexpr int kParticleTagBase = 100;
constexpr int kHolderTag = 6000;
/// The kiln shakes about its feet.
constexpr Point kButtonAnchor{0.5f, 0.2f};

constexpr float kRiseSeconds = 0.2f, kFallSeconds = 0.67f, kFadeSeconds = 0.3f;
constexpr float kHopHeight = 100;
constexpr float kParticleDrop = 100;
constexpr int kScatter = 300;

/// One of 0 to `count` - 1. A generator of its own leaves the battle's random sequence alone.
int roll(int count) {
    static std::mt19937 generator(Clock::seed());
    // `count` must be above 0, as it is the divisor.
    return static_cast<int>(generator() % count);
}

}  // namespace

// The button has to exist before the last two calls: setBarSprite hangs the bar on it, and
// reflashKlinStatus enables or disables it.
bool klinToBase::init(SpotSetup newSetup) {
    setup = std::move(newSetup);
    setTag(setup.type);

    // Types count from 1 and the pictures from 0, so type 1 shows homeCollect0.png.
    const std::string& picture = getLocaleImagePath(format("stateless/Home/homeCollect%d.png", setup.type - 1));
    button_ = CCMenuItemSpriteWithTapSE::create(Sprite::create(picture), Sprite::create(picture),
                                                bind(this, &klinToBase::getElements));
    const Size size = button_->getContentSize();
    setContentSize(size);
    button_->setAnchorPoint(kButtonAnchor);
    menu_ = add(Menu::create(), {0, 0}, kMenuZ);
    // Placing the anchor at its own fraction of the size makes the button cover the spot exactly.
    // At 100 by 200 the anchor sits at (50, 40) and the lower left corner at (0, 0).
    menu_->add(button_, size.at(kButtonAnchor.x, kButtonAnchor.y), 0, setup.type);

    setBarSprite();
    reflashKlinStatus();
    return true;
}

void klinToBase::setBarSprite() {
    const float middle = getContentSize().width / 2;
    button_->add(Sprite::create("stateless/BattleResult/BattleResultExpBorder.png"), {middle, 20}, kBorderZ);
    bar_ = Sprite::create("stateless/BattleResult/BattleResultExpBar.png");
    if (!bar_) return;
    // With the anchor on the left, setScaleX fills the bar from left to right. On a spot 200 wide,
    // a bar of 120 starts at 40.
    bar_->setAnchorPoint(anchor::Left);
    button_->add(bar_, {middle - bar_->getContentSize().width / 2, 18}, kBarZ, kBarTag);
}

void klinToBase::onEnter() {
    Node::onEnter();
    notifications().addObserver(MaterialSpotManager::kElapsedEvent, bind(this, &klinToBase::reflashKlinStatus));
}

void klinToBase::onExit() {
    notifications().removeObserver(this, MaterialSpotManager::kElapsedEvent);
    Node::onExit();
}

// ---- The charge

double klinToBase::chargedUnits() const {
    const std::vector<int> elapsed = UserModel::getInstance()->getMaterialElapsedTimeList();
    // A type without an entry in the list, or a time or limit of 0, counts as an empty kiln. This
    // also keeps the division and the clamp below valid.
    if (setup.type < 1 || setup.type > std::ssize(elapsed) || setup.chargeTime <= 0 || setup.chargeLimit <= 0) return 0;
    // 450 seconds at 180 per unit are 2.5 units. Time beyond the limit adds nothing.
    return std::clamp<double>(static_cast<double>(elapsed[setup.type - 1]) / setup.chargeTime, 0, setup.chargeLimit);
}

void klinToBase::reflashKlinStatus() {
    const double units = chargedUnits();
    charge_ = units > 0 ? units / setup.chargeLimit : 0;
    // The magnification is rounded up before it multiplies, the product down after it: 2.5 units
    // at 1.5 give 2 * 2.5 = 5 items, at 1 they give 2.
    itemCount_ = static_cast<int>(std::ceil(UserModel::getInstance()->getMaterialMagnification()) * units);

    // Built on the first pass and swapped once when the kiln fills; showsFull_ keeps later events
    // from rebuilding it. It comes before setReady, which shows or hides the new system.
    if (!particle_ || (charge_ >= 1 && !showsFull_)) setParticle();
    setReady(units >= 1);
    if (bar_) bar_->setScaleX(static_cast<float>(charge_));
}

// Runs on each elapsed event, so it starts the shake and the particles only if they are not
// already running; otherwise they would begin anew each time.
void klinToBase::setReady(bool ready) {
    button_->setEnabled(ready);
    if (!ready) {
        resetShake();
    } else if (!button_->isRunningActions()) {
        startShake();
    }

    if (!particle_) return;
    particle_->setVisible(ready);
    if (!ready) {
        particle_->stopSystem();
    } else if (!particle_->isActive()) {
        particle_->resetSystem();
    }
}

void klinToBase::setParticle() {
    removeParticle();
    showsFull_ = charge_ >= 1;
    particle_ = ParticleSystem::create(showsFull_ ? "stateless/Map/diaRised.plist"
                                                  : "stateless/Map/TreasureChest_PassAway.plist");
    if (!particle_) return;
    particle_->setScale(0.3f);
    add(particle_, button_->getPosition() - Point(0, kParticleDrop), kEffectZ, kParticleTagBase + setup.type);
}

void klinToBase::removeParticle() {
    if (particle_) std::exchange(particle_, nullptr)->removeFromParent();
}

// Plays one round and then calls itself, so each round reads the current charge: the rest is 3
// seconds at 0.2 and 1 second when full. The stretch and the tilt both take 4 beats, which keeps
// them in step.
void klinToBase::startShake() {
    constexpr float kBeat = 1.f / 15, kTilt = 1.5f;
    const auto stretch = [](float height) { return easeOut(scaleTo(2 * kBeat, 1, height), 0.5f); };
    Action* tremble = spawn(sequence(stretch(1.03f), stretch(1)),
                            repeat(sequence(rotateTo(kBeat, kTilt), rotateTo(kBeat, -kTilt)), 2));
    // The fuller the kiln, the shorter its rests.
    const auto rest = static_cast<float>(1 + 2.5 * (1 - charge_));
    // A tremble ends tilted to one side, so the kiln is set upright before the next rest.
    button_->runAction(
        sequence(delay(rest), repeat(tremble, 3), rotateTo(0, 0), call(bind(this, &klinToBase::startShake))));
}

// Stopping the actions also drops the pending call to startShake, which ends the loop. The cut may
// fall in mid-tremble, hence the reset of scale and rotation.
void klinToBase::resetShake() {
    button_->stopAllActions();
    button_->setScale(1);
    button_->setRotation(0);
}

// ---- The harvest

void klinToBase::getElements() {
    // The draw comes first because an override may change the rates, which addToHarvest then
    // reads.
    setMaterialCropIDs(selectGetMaterialKeys(setup.rates, itemCount_));
    addToHarvest();
    setElementOpenAnimation();

    // With no particle left, the next refresh builds one that suits the new charge, even after a
    // full kiln.
    removeParticle();
    const std::vector<int> elapsed = UserModel::getInstance()->getMaterialElapsedTimeList();
    if (setup.type >= 1 && setup.type <= std::ssize(elapsed)) {
        // An entry already there stays: after taps at 600 and then 200 seconds, 600 is kept.
        setup.stock->chargedBefore.try_emplace(setup.type, elapsed[setup.type - 1]);
    }
    // A unit that was only partly charged is lost.
    MaterialSpotManager::sharedInstance()->setMaterialElapsedTime(setup.type, 0);
}

// Adds up the rates until they reach the roll. With 50, 30 and 20, a roll of 50 picks the first
// and 60 the second, as 50 + 30 = 80. `rates` must not be empty.
int klinToBase::pickMaterial(const MaterialRates& rates, int roll) {
    int sum = 0;
    for (const MaterialRate& rate : rates) {
        sum = saturatingAdd(sum, saturatingCast(rate.percent));
        if (sum >= roll) return rate.materialId;
    }
    // With rates of 40 and 30, rolls from 71 to 100 end here, so the first material gets 70 rolls
    // in 100.
    return rates.front().materialId;
}

std::vector<int> klinToBase::selectGetMaterialKeys(MaterialRates& rates, int count) {
    std::vector<int> drawn;
    while (!rates.empty() && std::ssize(drawn) < count) drawn.push_back(pickMaterial(rates, 1 + roll(100)));
    return drawn;
}

void klinToBase::addToHarvest() {
    // Goes by the rates and not by the drawn ids, so that five of one material make one label with
    // a count of 5. An id should stand in the rates once, as a second entry would add its count
    // again.
    for (const MaterialRate& rate : setup.rates) {
        const int count = static_cast<int>(std::count(cropIds_.begin(), cropIds_.end(), rate.materialId));
        if (count == 0) continue;
        int& harvested = setup.stock->harvest[rate.materialId];
        harvested = saturatingAdd(harvested, count);
        const auto name = setup.stock->names.find(rate.materialId);
        // A material without a name entry is still harvested, but gets no label.
        if (name == setup.stock->names.end()) continue;
        TakeMaterialInfoLabel::create(name->second.empty() ? "No Name Item" : name->second, count)
            ->postInstanceToManager();
    }
}

void klinToBase::setElementOpenAnimation() {
    for (const int materialId : cropIds_) popOut(materialId);
}

void klinToBase::popOut(int materialId) {
    const float wait = 0.1f * static_cast<float>(1 + roll(10));
    const int distance = 1 + roll(kScatter);
    // An odd distance goes left and an even one right: 37 lands at -37, 120 at 120.
    const Point landing(distance % 2 ? -distance : distance, roll(kScatter));
    constexpr float kFlightSeconds = kRiseSeconds + kFallSeconds;

    // The holder travels to the landing point while the picture hops inside it, so the shadow
    // stays on the ground below.
    Node* holder = add(Node::create(), getContentSize().center(), kEffectZ, kHolderTag);
    holder->runAction(sequence(delay(wait), moveTo(kFlightSeconds, landing)));

    const std::string file = ImageStore::getAnimationMaterialImage(materialId);
    const auto addPicture = [&] {
        Sprite* picture = holder->add(Sprite::create(), {0, 0});
        picture->initWithFile(file);
        return picture;
    };
    Sprite* shadow = addPicture();
    shadow->setColor(color::Black);
    shadow->setOpacity(127);
    shadow->setScaleY(0.5f);
    // Starts as the picture lands, so both fade together.
    shadow->runAction(sequence(delay(wait + kFlightSeconds), fadeTo(kFadeSeconds, 0)));

    addPicture()->runAction(sequence(delay(wait), easeOut(moveTo(kRiseSeconds, {0, kHopHeight}), 2),
                                     easeBounceOut(moveTo(kFallSeconds, {0, 0})), fadeOut(kFadeSeconds),
                                     call(bind(this, &klinToBase::deleteElements))));
}

void klinToBase::deleteElements(Node* picture) {
    // Removing the holder takes the shadow along.
    picture->getParent()->removeFromParent();
    // All holders share one tag, so finding none means that the last has gone, including those of
    // a later tap.
    if (!getChildByTag(kHolderTag)) finished_(this);
}
