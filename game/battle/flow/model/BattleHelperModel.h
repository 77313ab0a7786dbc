/*
 * Holds who lent a leader to the battle, with a short summary of the grimoire lent. Setters fill
 * it, or `fromString` does from the save; both directions of the save go through the private
 * template `describe`.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

/// The player who has lent their leader to a battle.
class BattleHelperModel : public engine::Object {
public:
    static BattleHelperModel* create() { return engine::make<BattleHelperModel>(); }

    /// The record's object in the battle save.
    std::string toString() const;
    // Makes a new helper on each call. When a battle is restored, this is called only for a text
    // that is not empty, so a battle without a helper keeps its null reference.
    static BattleHelperModel* fromString(const std::string& text);

    int getHelperId() const { return helperId_; }
    void setHelperId(int value) { helperId_ = value; }
    const std::string& getHelperName() const { return helperName_; }
    void setHelperName(std::string value) { helperName_ = std::move(value); }
    int getRank() const { return rank_; }
    void setRank(int value) { rank_ = value; }
    bool getIsFriend() const { return isFriend_; }
    void setIsFriend(bool value) { isFriend_ = value; }
    /// The kind of helper, as the helper list gives it.
    int getType() const { return type_; }
    void setType(int value) { type_ = value; }

    // The lent grimoire

    int getHelperSeq() const { return helperSeq_; }
    void setHelperSeq(int value) { helperSeq_ = value; }
    int getGrimoireId() const { return grimoireId_; }
    void setGrimoireId(int value) { grimoireId_ = value; }
    int getGrimoireColor() const { return grimoireColor_; }
    void setGrimoireColor(int value) { grimoireColor_ = value; }
    int getCurrentLv() const { return currentLv_; }
    void setCurrentLv(int value) { currentLv_ = value; }
    int getMaxLv() const { return maxLv_; }
    void setMaxLv(int value) { maxLv_ = value; }

private:
    // Static, with the helper as a parameter, so that one body takes a const helper to write and a
    // mutable one to fill. Its body is in the .cpp file, so it can be instantiated only there.
    template <class Self, class Form>
    static void describe(Self& helper, Form& form);

    int helperId_ = 0;
    std::string helperName_;
    int rank_ = 0;
    bool isFriend_ = false;
    int type_ = 0;
    int helperSeq_ = 0;
    int grimoireId_ = 0;
    int grimoireColor_ = 0;
    int currentLv_ = 0;
    int maxLv_ = 0;
};
