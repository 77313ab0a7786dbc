#pragma once

#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderGrimoires.h"

class PartyModel;

/// One party: its number from 1, the SEQ of the grimoire in each slot and the SEQ of its sword. 0 means none.
class DtoParties : public engine::Object {
public:
    static DtoParties* create() { return engine::make<DtoParties>(); }

    int seq = 0;
    int party1 = 0;
    int party2 = 0;
    int party3 = 0;
    int party4 = 0;
    int party5 = 0;
    int equip = 0;
};

/// The parties of the account that filled the table last.
class DaoParties : public AbstractDao {
public:
    static DaoParties* create() { return engine::make<DaoParties>(); }

    std::string getTableName() const override { return "tblParties"; }
    bool createTable() override;

    /// Stores the party and sets the party and equip flags of all grimoires and swords anew. A failure leaves the
    /// earlier steps done, so call it inside a transaction.
    bool replaceParties(const DtoParties* party);
    bool insertNewParties(const DtoParties* party) { return replaceParties(party); }
    bool deleteParties(int seq);
    /// Deletes them all.
    bool deleteParties();

    /// Null when there is no such party.
    DtoParties* getParty(int seq);
    engine::RefVector<DtoParties> getParties();
    /// The parties with their grimoires and swords. Empty slots close up.
    engine::RefVector<PartyModel> getPartyModels();

    /// A new model of the record with that SEQ, or null.
    static GrimoireModel* findGrimoire(const DaoHolderGrimoires::List& grimoires, int seq);
    static SwordModel* findArms(const DaoHolderArms::List& swords, int seq);
};
