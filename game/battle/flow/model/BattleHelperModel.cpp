/*
 * Turns a helper into its save text and back. One template, `describe`, pairs each key with its
 * field, and both `toString` and `fromString` run through it, so writing and reading use the same
 * keys.
 */
#include "game/battle/flow/model/BattleHelperModel.h"

#include "game/battle/flow/model/SaveText.h"

// `Self` is const while writing and mutable while reading. A field added here is therefore both
// saved and restored, and a changed key no longer finds its value in a stored save.
template <class Self, class Form>
void BattleHelperModel::describe(Self& helper, Form& form) {
    form.field("helperId", helper.helperId_);
    form.field("helperName", helper.helperName_);
    form.field("rank", helper.rank_);
    form.field("helperSeq", helper.helperSeq_);
    form.field("grimoireId", helper.grimoireId_);
    form.field("grimoireColor", helper.grimoireColor_);
    form.field("currentLv", helper.currentLv_);
    form.field("maxLv", helper.maxLv_);
    form.field("isFriend", helper.isFriend_);
    form.field("type", helper.type_);
}

std::string BattleHelperModel::toString() const {
    saveText::Writer writer;
    describe(*this, writer);
    return writer.tightObject();
}

BattleHelperModel* BattleHelperModel::fromString(const std::string& text) {
    BattleHelperModel* helper = create();
    const saveText::Reader reader(text);
    describe(*helper, reader);
    return helper;
}
