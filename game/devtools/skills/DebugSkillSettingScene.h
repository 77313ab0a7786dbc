#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/flow/overlays/TestBaseBattleLayer.h"
#include "game/battle/units/core/UnitData.h"
#include "game/data/database/OVSQLiteManager.h"

class UnitBase;
class DebugSkillSettingScene;

// The skill editor, pushed over a running battle: it replaces the skills of party members and enemies, by typed
// values or by rows of the skill masters. Its edits go to copies, which reach the battle only through the main
// panel's "Ok".

/// The thirteen fields of a skill record as texts, each with the type that it is read back as.
struct SkillStringData {
    enum Type { Int = 0, Decimal = 1, Text = 2 };

    /// In the order in which they are shown.
    static const std::vector<std::string>& names();
    static Type typeOf(const std::string& name);
    /// The field of the record as text: "%d" for integers and the switch, "%f" for decimals.
    static std::string valueOf(const SkillData& skill, const std::string& name);

    void SetSkillStrings(const SkillData& skill);
    /// Integers from their leading digits, decimals as decimal numbers, the switch as "not 0", texts as they are.
    void SetToSkillData(SkillData& skill) const;

    std::map<std::string, std::string> values;
};

/// The integer that the text begins with, or 0 when it does not begin with one.
int leadingInteger(const std::string& text);

/// A party member or an enemy with the copies of its skills that the editor changes.
struct UnitSkillData {
    UnitBase* unit = nullptr;
    SkillData skill;
    /// Only of party members.
    SkillData groupSkill;
};

/// The main panel: the kind of skill, the unit, the chosen copy's fields, and the buttons that apply or discard.
class DebugSkillSettingEmitterLayer : public engine::Layer {
public:
    enum Kind { NoDebugSkill = 0, PlayerSkill = 1, GroupSkill = 2, EnemySkill = 3 };
    static constexpr int kOkTag = 1;

    static DebugSkillSettingEmitterLayer* create(DebugSkillSettingScene* owner) {
        return engine::make<DebugSkillSettingEmitterLayer>(owner);
    }
    explicit DebugSkillSettingEmitterLayer(DebugSkillSettingScene* owner) : owner_(owner) {}
    bool init() override;
    void Update();

    int getSkillKind() const { return kind_; }
    /// The copy that the kind and its chosen unit stand for; null for none.
    SkillData* chosenCopy();
    const std::vector<UnitSkillData>& getParty() const { return party_; }
    const std::vector<UnitSkillData>& getEnemies() const { return enemies_; }
    bool isMaxSkillPoint() const { return maxSkillPoint_; }

    void SetLabelSkillData(const SkillData* skill);
    /// A row of the table of the kind shown, by column name.
    void SetDatabaseData(const std::map<std::string, std::string>& row);
    /// "name value" of a field of the chosen copy.
    std::string GetValueData(const std::string& name);

private:
    struct ValueLabel {
        std::string name;
        engine::Ref<engine::LabelTTF> label;
    };

    void SetLayer();
    void SetScrollLayer();
    void UpdateLabel();
    void UpdateIconImages();
    engine::MenuItem* CreateIconImage(const UnitSkillData& unit, int index);
    void SetSelectCursor();
    void showNothing();
    void DidTapTapLabel();
    void DidTapIconImage(engine::MenuItem* sender);
    void SelectDataBase();
    void SettingStatus();
    void DidTapMaxSkillPoint(engine::MenuItem* sender);
    void DidTapEnd(engine::MenuItem* sender);

    DebugSkillSettingScene* owner_;
    engine::Node* panel_ = nullptr;
    engine::MenuItemLabel* kindLabel_ = nullptr;
    engine::MenuItemLabel* maxLabel_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    engine::Node* container_ = nullptr;
    std::vector<ValueLabel> valueLabels_;
    engine::Menu* icons_ = nullptr;
    engine::DrawNode* cursor_ = nullptr;

    std::vector<UnitSkillData> party_;
    std::vector<UnitSkillData> enemies_;
    int kind_ = NoDebugSkill;
    /// By kind.
    int chosen_[4] = {};
    bool maxSkillPoint_ = false;
};

/// A table of a skill master, one row to a line, from which a row is picked.
class DebugSkillSelectDatabaseLayer : public engine::Layer {
public:
    enum TableKind { Skills = 1, GroupSkills = 2, MonsterSkills = 3 };
    static constexpr int kOkTag = 1;
    static constexpr int kHighlightTag = -100;

    static DebugSkillSelectDatabaseLayer* create(DebugSkillSettingScene* owner) {
        return engine::make<DebugSkillSelectDatabaseLayer>(owner);
    }
    explicit DebugSkillSelectDatabaseLayer(DebugSkillSettingScene* owner) : owner_(owner) {}
    bool init() override;
    void Update();

    /// The columns of a table kind, in the order of the query and the view.
    static const std::vector<std::string>& columnsOf(int kind);
    /// Fills the two stores once in a process.
    static void LoadDataBase();
    static std::vector<SqlValues> getSkillDataFromDB(const std::vector<std::string>& columns, const std::string& table);
    /// Each cell padded with blanks to the longest text of its column, header included, in bytes.
    static std::vector<std::string> alignedLines(const std::vector<std::string>& columns,
                                                 const std::vector<SqlValues>& rows);
    static std::string VectorToString(const std::vector<std::string>& cells);
    static std::vector<size_t> CountMaxLength(const std::vector<std::string>& columns,
                                              const std::vector<SqlValues>& rows);
    static std::string SetWhiteSpace(const std::string& text, size_t width);

    /// Shows the table of the kind; a kind without a table leaves what is shown.
    void SelectType(int kind);
    int getShownKind() const { return shownKind_; }
    const std::vector<std::string>& getLines() const { return lines_; }

    /// Loaded on the first opening of the editor and kept for the rest of the process.
    static inline std::optional<std::vector<SqlValues>> m_pSkillData;
    static inline std::optional<std::vector<SqlValues>> m_pGroupSkillData;

private:
    void SetScrollLayerData(const std::vector<std::string>& columns, const std::vector<SqlValues>& rows);
    void TapSetButton(engine::MenuItem* sender);
    void TapEndButton(engine::MenuItem* sender);

    DebugSkillSettingScene* owner_;
    engine::LayerColor* shade_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    engine::Menu* buttons_ = nullptr;
    engine::MenuItemLabel* cancel_ = nullptr;
    engine::MenuItemLabel* ok_ = nullptr;
    std::vector<engine::MenuItemLabel*> setButtons_;
    std::vector<std::string> lines_;
    int shownKind_ = 0;
    const std::vector<SqlValues>* shownRows_ = nullptr;
    std::optional<SqlValues> chosenRow_;
};

/// Field-by-field typing of the chosen copy, with three ready-made enemy skills.
class DebugSkillSetStatusLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kOkTag = 1;
    static constexpr int kHighlightTag = -100;

    static DebugSkillSetStatusLayer* create(DebugSkillSettingScene* owner) {
        return engine::make<DebugSkillSetStatusLayer>(owner);
    }
    explicit DebugSkillSetStatusLayer(DebugSkillSettingScene* owner) : owner_(owner) {}
    bool init() override;
    void Update();

    /// `skill` is the emitter's copy, which "Ok" writes.
    void SetSkillLabels(const std::vector<std::string>& names, SkillData* skill);
    const SkillStringData& getStrings() const { return strings_; }
    int getPreset() const { return preset_; }

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    void SetLayer();
    void SetTextBox();
    void SetSkillStrings(const SkillData& skill);
    void SetToSkillData(SkillData& skill) const { strings_.SetToSkillData(skill); }
    void buildLines();
    void refreshLine(size_t field);
    void DidTapSetButton(engine::MenuItem* sender);
    void TapResetButton();
    void TapDefaultButton(engine::MenuItem* sender);
    void TapEndButton(engine::MenuItem* sender);

    DebugSkillSettingScene* owner_;
    engine::Node* panel_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
    engine::EditBox* box_ = nullptr;
    engine::MenuItemLabel* presetButton_ = nullptr;
    std::vector<std::string> names_;
    std::vector<engine::MenuItemLabel*> setButtons_;
    std::vector<engine::LabelTTF*> lines_;
    SkillData* skill_ = nullptr;
    SkillStringData strings_;
    int field_ = -1;
    int preset_ = 0;
};

class DebugSkillSettingScene : public TestBaseBattleLayer {
public:
    enum Shown { Emitter = 0, Table = 1, Editor = 2 };

    static engine::Scene* scene();
    static DebugSkillSettingScene* create() { return engine::make<DebugSkillSettingScene>(); }
    bool init() override;
    void update(float seconds) override;

    void ChangeLayer(int state);
    DebugSkillSettingEmitterLayer* getEmitter() const { return emitter_; }
    DebugSkillSelectDatabaseLayer* getTable() const { return table_; }
    DebugSkillSetStatusLayer* getEditor() const { return editor_; }

private:
    DebugSkillSettingEmitterLayer* emitter_ = nullptr;
    DebugSkillSelectDatabaseLayer* table_ = nullptr;
    DebugSkillSetStatusLayer* editor_ = nullptr;
};
