/*
 * Lists the player's grimoires by whether they can evolve, opens the confirmation for one and
 * stores what comes of it. successGetGrimoireList reads the copies, their counts and the evolution
 * rules from the local database, judges each copy and sorts the list; the verdict travels in the
 * record's evolution flag, which the tiles and the confirmation read back. A tap asks the server
 * for the result and the materials, with opening_ holding the chosen record until the confirmation
 * is up or an error has been dismissed. applyEvolution, called by the confirmation, writes to the
 * database first and changes the list only after that has worked.
 */
#include "game/collection/evolution/GrimoireEvolutionLayer.h"

#include <algorithm>

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/evolution/GrimoireEvolutionDetailLayer.h"
#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/database/DaoMst.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 20;
constexpr int kDetailZ = 20;

// The header is the key of a localized text, looked up when a tile is marked.
struct VerdictLook {
    const char* header;
    Color3 colour;
};

// The verdict's number is the index, so the rows have to keep the order of EvolutionVerdict.
// verdictOf lets only 0 to 3 through, which keeps the index inside the four rows.
const VerdictLook& lookOf(EvolutionVerdict verdict) {
    static const VerdictLook looks[] = {
        {"MESSAGE_EVO_CANNOT_EVOLUTION", {255, 100, 100}},
        {"", {255, 255, 255}},
        {"WORD_LESS_LEVEL", {255, 255, 0}},
        {"WORD_LESS_MATERIAL", {255, 255, 0}},
    };
    return looks[static_cast<int>(verdict)];
}

// Each of these three ids means that the grimoire has no further form.
bool hasEvolution(int evolutionId) {
    return evolutionId != 0 && evolutionId != 800 && evolutionId != -1;
}

// The sort key of the list: ready ones first, then those that lack something, then those with no
// evolution. Low level and lacking materials share a rank, so the sort leaves them mixed in their
// earlier order.
int rank(EvolutionVerdict verdict) {
    switch (verdict) {
        case EvolutionVerdict::Can: return 0;
        case EvolutionVerdict::LevelTooLow:
        case EvolutionVerdict::MaterialsLacking: return 1;
        default: return 2;
    }
}

// A flag outside the known range, such as -1 or 4, counts as Cannot. This has to be checked before
// the cast, because lookOf uses the number as an index.
EvolutionVerdict verdictOf(const GrimoireModel* grimoire) {
    const int flag = grimoire->getEvolutionFlg();
    return flag >= 0 && flag <= 3 ? static_cast<EvolutionVerdict>(flag) : EvolutionVerdict::Cannot;
}

}  // namespace

GrimoireEvolutionLayer* GrimoireEvolutionLayer::create() {
    return make<GrimoireEvolutionLayer>();
}

// Builds the frame without the tiles. The grid comes with the list, so grid_ is null until then
// and the layout methods have to allow for it.
void GrimoireEvolutionLayer::initialize() {
    GAISupport::GAIWrapper::sendView("Grimoire/Evolution");
    showCount = true;
    setHeadline("HlGrimoireEvolution.png");
    addMenuBackground();
    description_ = add(LabelFactory::create(CCLocalizedString("MESSAGE_DESCRIPTION_HOLD_SWIPE"), 27, {640, 30}), {});
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
}

// The list comes from the local database, so no request is made and no reply is passed on.
void GrimoireEvolutionLayer::showList() {
    successGetGrimoireList();
}

// Gives the materials of a kind, as the id of each with the number needed. A kind without a rule
// is cached as an empty dictionary and so needs no materials. The reference points into
// cachedRules_ and must not be kept past its next clearing.
const Dictionary& GrimoireEvolutionLayer::rulesFor(int grimoireId) {
    if (const auto cached = cachedRules_.find(grimoireId); cached != cachedRules_.end()) return cached->second;
    logDebug("初期追加 id[%d]", grimoireId);
    const auto rule = rules_.find(grimoireId);
    return cachedRules_[grimoireId] = rule != rules_.end() ? rule->second : Dictionary();
}

// Weighs the materials before the level, so a copy that falls short in both reads as lacking
// materials. Party places, locks and mana play no part here; the confirmation checks them.
EvolutionVerdict GrimoireEvolutionLayer::evolutionJudge(int index) {
    const GrimoireModel* grimoire = owned_.at(static_cast<std::size_t>(index));
    if (!hasEvolution(grimoire->getEvolutionId())) return EvolutionVerdict::Cannot;
    for (const auto& [sacrifice, needed] : rulesFor(grimoire->getTargetId())) {
        // A kind that the player has none of is missing from the counts and stands for 0. With 3
        // needed and 2 owned the verdict is MaterialsLacking; 3 owned are enough.
        const auto owned = ownedCounts_.find(Value(sacrifice).asInt());
        if ((owned == ownedCounts_.end() ? 0 : owned->second) < needed.asInt())
            return EvolutionVerdict::MaterialsLacking;
    }
    if (grimoire->getLevel() < grimoire->getMaxLevel()) return EvolutionVerdict::LevelTooLow;
    return EvolutionVerdict::Can;
}

// The copies, the counts and the rules all have to be read before the first verdict. If the table
// cannot be opened, the list is shown empty.
void GrimoireEvolutionLayer::successGetGrimoireList(TransferDataModel*) {
    owned_.clear();
    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    if (table) {
        const DaoHolderGrimoires::Order order{HGRIMOIRES_SORT_TARGET::GrimoireIdAsc, HGRIMOIRES_SORT_TARGET::LevelAsc};
        for (const DtoHolderGrimoires* row : table->getHolderGrimoires(order)) {
            owned_.push_back(row->convGrimoireModel());
        }
        ownedCounts_ = table->getCountOfEachGrimoires();
    }
    if (DaoMst* master = DaoMst::create()) rules_ = master->getEvolutionInfo();
    // The cache was filled from the earlier rules and would hide the ones just read.
    cachedRules_.clear();

    for (int index = 0; index < static_cast<int>(owned_.size()); ++index) {
        owned_[index]->setEvolutionFlg(static_cast<int>(evolutionJudge(index)));
    }
    // Being stable, the sort keeps the order by id and then level that the table gave within each
    // rank.
    std::ranges::stable_sort(owned_, {}, [](const GrimoireModel* grimoire) { return rank(verdictOf(grimoire)); });
    resetThumbPagingLayer();
}

void GrimoireEvolutionLayer::resetThumbPagingLayer() {
    // Read before the old grid is removed, so that the player stays on the same page after an
    // evolution.
    const int page = grid_ ? grid_->getCurrentPage() : 0;
    if (grid_) grid_->removeFromParent();
    grid_ = add(ThumbPagingLayer::create(kTilesPerPage, true), {});
    grid_->setTarget(bind(this, &GrimoireEvolutionLayer::tapThumbnailcallback),
                     bind(this, &GrimoireEvolutionLayer::longTapThumbnailcallback));
    // Each change of page has to mark the tiles again, since they then show other records. The
    // page shown first is marked by the direct calls below.
    grid_->setPagingTarget(bind(this, &GrimoireEvolutionLayer::markTiles));
    grid_->setMenuOffsetYWhenLandscape(40);
    grid_->setBookModels(owned_);
    grid_->showThumbnail(page);
    changeGrayOut();
    grid_->showFavorites();
    setCount(static_cast<int>(owned_.size()), userModel->getBookshelf_size());
    initPosition();
}

void GrimoireEvolutionLayer::markTiles(PageChange) {
    changeGrayOut();
    grid_->showFavorites();
}

// A tile's tag is its index in the grid's records. The last page can have tiles to spare, which
// are passed over: 45 records fill two pages of 20 and leave 15 of the third page's tiles without
// one. A tile that can evolve stays as the grid drew it.
void GrimoireEvolutionLayer::changeGrayOut() {
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        const int index = tile->getTag();
        if (!tile->isVisible() || index < 0 || index >= static_cast<int>(records.size())) continue;
        const EvolutionVerdict verdict = verdictOf(records[index]);
        if (verdict == EvolutionVerdict::Can) continue;
        const VerdictLook& look = lookOf(verdict);
        tile->setHeaderLabelText(CCLocalizedString(look.header));
        tile->setHeaderLabelColor(look.colour);
        tile->setHeaderLabelHidden(false);
        tile->setGrayout(true);
    }
}

// ---- Opening one

void GrimoireEvolutionLayer::tapThumbnailcallback(int index) {
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    // While opening_ is set, a request is under way or its error is still on show, and further
    // taps are ignored.
    if (opening_ || index < 0 || index >= static_cast<int>(records.size())) return;
    GrimoireModel* grimoire = records[index];
    // Greyed tiles that lack a level or materials still open, since the confirmation can name the
    // reason; with no evolution there is nothing to confirm.
    if (verdictOf(grimoire) == EvolutionVerdict::Cannot) return;
    opening_ = grimoire;
    NetworkManager::sendBehindOverlay(
        "grimoire/evolution_info/",
        {{"user_id", userModel->getGameUserId()}, {"grimoire_id", std::to_string(grimoire->getTargetId())}},
        bind(this, &GrimoireEvolutionLayer::successGetGrimoireData),
        bind(this, &GrimoireEvolutionLayer::failGetGrimoireData));
}

void GrimoireEvolutionLayer::successGetGrimoireData(TransferDataModel* reply) {
    if (!reply->succeeded()) {
        showModalError(reply->getHeader(), bind(this, &GrimoireEvolutionLayer::forgetOpening));
        return;
    }
    Ref<GrimoireModel> result;
    RefVector<GrimoireModel> materials;
    bool resultIsKnown = false;
    // The entry of type "evolution" is the result and every other one is a material: one such
    // entry and four others give a confirmation with four material tiles.
    for (const Value& entry : reply->getValues()) {
        GrimoireModel* grimoire = GrimoireModel::createWidthData(entry.asDictionary());
        if (entry["type"].asString() == "evolution") {
            result = grimoire;
            // Its skill comes from the master data, which an id that is no number would take from another.
            resultIsKnown = entry["grimoire_id"].asWholeNumber().has_value();
        } else {
            materials.push_back(grimoire);
        }
    }
    // opening_ is cleared when the message is dismissed, so no other tile opens behind it.
    if (!result || !resultIsKnown) {
        showModalError(ResultCode::ServerError, bind(this, &GrimoireEvolutionLayer::forgetOpening));
        return;
    }
    if (DaoMst* master = DaoMst::create()) {
        // For a kind that the master data lacks, the skill stays as the reply gave it.
        if (const GrimoireModel* kind = master->getGrimoireModel(result->getTargetId())) {
            result->setSkillCost(kind->getSkillCost());
            result->setSkillComment(kind->getSkillComment());
            result->setSkillName(kind->getSkillName());
            result->setSkillMaxLevel(kind->getSkillMaxLevel());
            result->setSkillId(kind->getSkillId());
        }
    }
    result->setSkillLevel(1);
    showEvolutionDetail(materials, result);
    // Only now, because showEvolutionDetail takes the base from opening_.
    opening_ = nullptr;
}

void GrimoireEvolutionLayer::failGetGrimoireData() {
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), bind(this, &GrimoireEvolutionLayer::forgetOpening));
}

void GrimoireEvolutionLayer::showEvolutionDetail(const RefVector<GrimoireModel>& materials, GrimoireModel* result) {
    if (!opening_) return;
    openOver(GrimoireEvolutionDetailLayer::CreateWithGrimoiresData(this, opening_, result, materials), kDetailZ);
}

void GrimoireEvolutionLayer::longTapThumbnailcallback(int index) {
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    if (index < 0 || index >= static_cast<int>(records.size())) return;
    MonsterDetailLayer* detail = MonsterDetailLayer::openOverScreen(this);
    // A popup is already open over this screen, so the second press does nothing.
    if (!detail) return;
    // The popup can lock and unlock this copy, so the marks on the tiles are drawn again after a
    // change. The verdicts can stay, as they do not depend on locks.
    detail->setFavoriteHandler(bind(this, [this] { grid_->showFavorites(); }));
    detail->showBookDetail(records[index], true, true);
}

// ---- After an evolution

void GrimoireEvolutionLayer::applyEvolution(GrimoireModel* evolved, const std::vector<int>& consumed,
                                            engine::Callback<void(bool)> then) {
    // The row as the reply has it, made now: the step runs behind the rendering thread. It reads the row back as the
    // table then has it, with its master values, for the list.
    const Ref<DtoHolderGrimoires> row = DtoHolderGrimoires::create();
    row->convDto(evolved);
    // Shared by both callbacks, which outlive this call: the step fills it, and showStored reads
    // it once the step has ended.
    const auto storedModel = std::make_shared<Ref<GrimoireModel>>();
    // Captures neither this nor owned_, because it runs off the rendering thread; the list is
    // changed in showStored.
    const auto step = [row, consumed, storedModel] {
        DaoHolderGrimoires* table = DaoHolderGrimoires::create();
        // The new row and the removal of the materials belong together: all_of stops at the first
        // delete that fails, and the whole counts as not stored. With nothing consumed, the new
        // row alone decides.
        const bool stored = table && table->transaction([&] {
            if (!table->replaceHolderGrimoire(row)) return false;
            return std::ranges::all_of(consumed, [table](int seq) { return table->deleteHolderGrimoire(seq); });
        });
        if (!stored) return false;
        // Failing to read the row back is no failure of the store. storedModel then stays empty
        // and the list shows the record from the reply.
        if (const auto rows = table->getHolderGrimoires({}, row->SEQ); !rows.empty()) {
            *storedModel = rows.front()->convGrimoireModel();
        }
        return true;
    };
    const Ref<GrimoireModel> replied = evolved;
    const engine::Callback<void(bool)> showStored = bind(this, [=, this](bool stored) {
        if (!stored) return then(false);
        GrimoireModel* shown = replied;
        if (*storedModel) {
            shown = *storedModel;
            // Carried over from the reply's record, because the tiles read their verdict from this
            // flag.
            shown->setEvolutionFlg(replied->getEvolutionFlg());
        }
        // The evolved grimoire kept its base's sequence number, so it takes the base's place in
        // the list.
        for (Ref<GrimoireModel>& grimoire : owned_) {
            if (grimoire->getSeqNo() == shown->getSeqNo()) grimoire = shown;
        }
        // Drops the materials that were used up: from copies 31, 40, 52 and 58 with 40 and 58
        // consumed, 31 and 52 remain.
        std::erase_if(owned_, [&](const GrimoireModel* grimoire) {
            return std::ranges::count(consumed, grimoire->getSeqNo()) > 0;
        });
        // Done before the confirmation is told, so the list is already up to date when the fusion
        // ends and the confirmation closes.
        resetThumbPagingLayer();
        then(true);
    });
    AbstractDao::writeBehind(step, [showStored](bool stored) { showStored(stored); });
}

// ---- Layout

void GrimoireEvolutionLayer::setPortraitLayout() {
    // As far under the top as 280 / 960 of the height above the centre puts it in the long window; in the short one
    // that proportion would put it behind the title row.
    constexpr float kDescriptionDrop = 237, kGapAboveTiles = 6;
    // Undoes the hiding by the landscape layout after the window has been turned.
    description_->setVisible(true);
    // In a window 1136 high the proportion gives 568 + 331 = 899, which is 237 under the top; at
    // 960 it would give only 200.
    description_->setPosition(winCenter().x, winSize().height - kDescriptionDrop);
    if (!grid_) return;
    // The description has to be in place first, as the room for the tiles ends 6 under its lower
    // edge.
    grid_->centreUnderTitle(getSortButtonBestPotisionToWorld(),
                            description_->getWorldBoundingBox().minY() - kGapAboveTiles);
}

void GrimoireEvolutionLayer::setLandscapeLayout() {
    // 250 above the centre of a window on its side, which is always 640 high, the description would stand behind the
    // title row and the sort button, and no other line is free: the title row and four rows of tiles fill the height.
    description_->setVisible(false);
    if (!grid_) return;
    grid_->centreUnderTurnedTitle(getSortButtonBestPotisionToWorld());
    grid_->putCounterAtTurnedTitle();
}

void GrimoireEvolutionLayer::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}
