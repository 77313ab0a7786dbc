/*
 * Changes the skills of the battle's party and enemies by hand, on three layers of which one shows
 * at a time. The main panel copies the units' skills when it is built; the table fills the chosen
 * copy from a database row, and the field editor works on that copy through a pointer, with its
 * fields as text. Nothing reaches the units until Ok on the main panel writes the copies back,
 * while Cancel drops them with the scene. The table and the editor likewise hand over their work
 * on their own Ok only.
 */
#include "game/devtools/skills/DebugSkillSettingScene.h"

#include <algorithm>
#include <cstdlib>

#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/files/ImageStore.h"
#include "game/devtools/database/LocalDatabase.h"

using namespace engine;

namespace {

constexpr char kFont[] = "arial";
constexpr Size kPanelSize{640, 640};
// The lists share this pitch: lineY, the highlight bar and the content heights of count × pitch +
// 100 are all built on it, so they have to change together.
constexpr float kLinePitch = 50;
constexpr Color3 kChosen{255, 255, 0};
constexpr Color4 kHighlight{255, 255, 50, 150};
constexpr int kShadeOpacity = 180;

// The leading space belongs to the text, as this is appended straight to a field's name: "skill_id
// NoSelect".
constexpr char kNoSelect[] = " NoSelect";
constexpr char kSet[] = "Set";
constexpr char kChosenSet[] = "[Set]";

/// A label button of the panels.
MenuItemLabel* labelButton(Menu* menu, const std::string& text, float size, Point position, MenuCallback tapped,
                           int tag = Node::kNoTag) {
    LabelTTF* label = LabelTTF::create(text, kFont, size);
    MenuItemLabel* item = menu->add(MenuItemLabel::create(label, std::move(tapped)), position);
    // The tag tells a shared handler which button was tapped: a line's index in the lists, or
    // kOkTag on the Ok buttons. Cancel keeps kNoTag, so a handler that tests for kOkTag takes it
    // as a refusal.
    item->setTag(tag);
    return item;
}

Menu* addMenu(Node* parent, int zOrder = 1) {
    Menu* menu = Menu::create();
    // With the menu on its parent's origin, the items' positions are also positions in the parent.
    // moveHighlight relies on that when it gets a button's y for a bar that is a child of the
    // container.
    menu->setPosition({});
    parent->addChild(menu, zOrder);
    return menu;
}

/// A board centred on its parent's origin.
LayerColor* addBoard(Node* parent, Color4 colour, Size size) {
    // The layer is placed by its lower left corner, so half its size is taken off to centre it. At
    // -1 it lies behind the parent's other children.
    return parent->add(LayerColor::create(colour, size), Point(-size.width / 2, -size.height / 2), -1);
}

/// The node at the window's centre that holds a panel, on its board.
Node* addPanel(Layer* layer, Color4 board) {
    Node* panel = layer->add(Node::create(), winCenter());
    addBoard(panel, board, kPanelSize);
    return panel;
}

void setLabelColour(MenuItemLabel* item, Color3 colour) {
    item->getLabel()->setColor(colour);
}

/// A "Set" button of a list, as the chosen one or as one of the others.
void markSet(MenuItemLabel* button, bool chosen) {
    button->setString(chosen ? kChosenSet : kSet);
    setLabelColour(button, chosen ? kChosen : color::White);
}

/// The height of line `i` of a list of `count`, the first at the top.
float lineY(size_t count, size_t i) {
    // With 3 lines the first stands at 3 × 50 + 50 = 200 and the last at 100. A list is 3 × 50 +
    // 100 = 250 high, which leaves 50 above the first line's middle; the table puts its header
    // there.
    return static_cast<float>(count) * kLinePitch + kLinePitch - kLinePitch * static_cast<float>(i);
}

/// The text under a name, or an empty one.
std::string textIn(const std::map<std::string, std::string>& texts, const std::string& name) {
    const auto found = texts.find(name);
    return found == texts.end() ? std::string() : found->second;
}

/// The bar that marks a line of a list.
Node* addHighlight(Node* container, float width) {
    LayerColor* bar = LayerColor::create(kHighlight, {width, kLinePitch});
    // The bar stays hidden until a line is picked, and lies at -1 behind the texts. It is found
    // again by its tag, so a container must not use that tag for another child.
    bar->setVisible(false);
    container->addChild(bar, -1, DebugSkillSelectDatabaseLayer::kHighlightTag);
    return bar;
}

void moveHighlight(Node* container, float y) {
    if (Node* bar = container->getChildByTag(DebugSkillSelectDatabaseLayer::kHighlightTag)) {
        // A line's y is its middle while the bar is placed by its lower edge, so half a pitch is
        // taken off: for a line at 200 the bar covers 175 to 225.
        bar->setPosition(0, y - kLinePitch / 2);
        bar->setVisible(true);
    }
}

/// Gives a list its size and highlight bar, and shows it in the view from its top.
void showList(ScrollView* view, Node* container, Size size) {
    container->setContentSize(size);
    // The bar is added to the new container here, so a rebuilt list starts with no line marked.
    addHighlight(container, size.width);
    view->setContainer(container);
    // The offset moves the container's lower edge against the view's. A list 750 high in a view of
    // 300 gets -450, which brings its top edge to the top of the view.
    view->setContentOffset({0, view->getViewSize().height - size.height});
}

float widest(const std::vector<Node*>& nodes) {
    float width = 0;
    for (const Node* node : nodes) width = std::max(width, node->getContentSize().width);
    return width;
}

std::string decimalText(float value) {
    // "%f" gives six decimals, so 0.0001 becomes "0.000100". The editor reads its values back from
    // such text, also for fields that were not touched.
    return format("%f", value);
}

}  // namespace

// The fields

const std::vector<std::string>& SkillStringData::names() {
    // The order here is the order of the lines on the main panel and in the editor. A new field
    // also needs its branch in valueOf and SetToSkillData, and one in typeOf unless it is an
    // integer.
    static const std::vector<std::string> fields{
        "name",      "skill_id",     "effect_id",   "effect_value", "effect_value2", "effect_turn", "skill_cost",
        "is_enable", "effect_color", "attack_type", "probability",  "sp_effect",     "comment"};
    return fields;
}

SkillStringData::Type SkillStringData::typeOf(const std::string& name) {
    // Names without a branch count as integers, is_enable among them, which is shown and typed as
    // 0 or 1. The type only steers the editor's hint and input mode; the conversion itself is
    // fixed in SetToSkillData.
    if (name == "name" || name == "comment") return Text;
    if (name == "effect_value" || name == "effect_value2") return Decimal;
    return Int;
}

std::string SkillStringData::valueOf(const SkillData& skill, const std::string& name) {
    if (name == "name") return skill.name;
    if (name == "comment") return skill.comment;
    if (name == "effect_value") return decimalText(skill.effectValue);
    if (name == "effect_value2") return decimalText(skill.effectValue2);
    if (name == "skill_id") return format("%d", skill.skillId);
    if (name == "effect_id") return format("%d", skill.effectId);
    if (name == "effect_turn") return format("%d", skill.effectTurn);
    if (name == "skill_cost") return format("%d", skill.cost);
    if (name == "is_enable") return format("%d", skill.isEnable ? 1 : 0);
    if (name == "effect_color") return format("%d", skill.effectColor);
    if (name == "attack_type") return format("%d", skill.attackType);
    if (name == "probability") return format("%d", skill.probability);
    if (name == "sp_effect") return format("%d", skill.spEffect);
    // An unknown name gives an empty text, not an error, so a misspelt field shows up as a line
    // without a value.
    return "";
}

void SkillStringData::SetSkillStrings(const SkillData& skill) {
    // Clearing first drops what an earlier skill or a cancelled edit left in the map.
    values.clear();
    for (const std::string& name : names()) values[name] = valueOf(skill, name);
}

int leadingInteger(const std::string& text) {
    // Reads as far as the digits go: "12abc" gives 12, while "" and "abc" give 0. Bad input thus
    // turns into 0 without a message.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

void SkillStringData::SetToSkillData(SkillData& skill) const {
    // A field missing from the map reads as an empty text, and so sets its number to 0 and its
    // flag to false. The map therefore has to hold all fields before this is called, as
    // SetSkillStrings provides.
    const auto text = [this](const char* name) { return textIn(values, name); };
    const auto integer = [&](const char* name) { return leadingInteger(text(name)); };
    const auto decimal = [&](const char* name) { return std::strtof(text(name).c_str(), nullptr); };
    skill.name = text("name");
    skill.skillId = integer("skill_id");
    skill.effectId = integer("effect_id");
    skill.effectValue = decimal("effect_value");
    skill.effectValue2 = decimal("effect_value2");
    skill.effectTurn = integer("effect_turn");
    skill.cost = integer("skill_cost");
    skill.isEnable = integer("is_enable") != 0;
    skill.effectColor = integer("effect_color");
    skill.attackType = integer("attack_type");
    skill.probability = integer("probability");
    skill.spEffect = integer("sp_effect");
    skill.comment = text("comment");
}

// The scene

Scene* DebugSkillSettingScene::scene() {
    return Scene::createWith(create());
}

bool DebugSkillSettingScene::init() {
    if (!TestBaseBattleLayer::init()) return false;
    BaseInit();
    dimmer_->setVisible(false);
    // The three layers must all exist before ChangeLayer and update, which use them without a
    // check. They get the scene as their owner and reach each other through it.
    emitter_ = add(DebugSkillSettingEmitterLayer::create(this), {});
    table_ = add(DebugSkillSelectDatabaseLayer::create(this), {});
    editor_ = add(DebugSkillSetStatusLayer::create(this), {});
    ChangeLayer(Emitter);
    scheduleUpdate();
    return true;
}

void DebugSkillSettingScene::update(float /*seconds*/) {
    // Hidden layers are laid out too, so that a layer is already in its place for the current
    // window when ChangeLayer shows it.
    emitter_->Update();
    table_->Update();
    editor_->Update();
}

void DebugSkillSettingScene::ChangeLayer(int state) {
    // Just the visibility changes. A layer keeps its content while hidden, so whoever switches has
    // to fill or refresh the next layer first.
    emitter_->setVisible(state == Emitter);
    table_->setVisible(state == Table);
    editor_->setVisible(state == Editor);
}

// The main panel

bool DebugSkillSettingEmitterLayer::init() {
    if (!Layer::init()) return false;
    // The skills are copied here, next to a pointer to their unit. The vectors must not grow or
    // shrink afterwards, because chosenCopy hands out pointers into them and the editor keeps one.
    // The units have to outlive the scene, as Ok writes to them.
    for (UnitBase* member : playerManager().getMembers()) {
        party_.push_back({member, member->data.skill, member->data.groupSkill});
    }
    // Enemies get an empty group skill; chosenCopy does not hand it out and Ok does not write it
    // back.
    for (UnitBase* enemy : enemyManager().getEnemies()) enemies_.push_back({enemy, enemy->data.skill, {}});
    // UpdateLabel uses the title, the scroll view, the icon menu and the cursor, so SetLayer has
    // to build them first.
    SetLayer();
    UpdateLabel();
    return true;
}

void DebugSkillSettingEmitterLayer::Update() {
    panel_->setPosition(winCenter());
}

void DebugSkillSettingEmitterLayer::SetLayer() {
    panel_ = addPanel(this, {255, 255, 255, 245});

    Menu* menu = addMenu(panel_);
    LabelTTF* title = LabelTTF::create("", kFont, 45, {500, 80}, TextAlign::Center, VerticalAlign::Center);
    title->setColor(color::Black);
    kindLabel_ =
        menu->add(MenuItemLabel::create(title, bind(this, &DebugSkillSettingEmitterLayer::DidTapTapLabel)), {0, 250});
    for (MenuItemLabel* item :
         {labelButton(menu, "Setting\nDatabase", 32, {200, 170},
                      bind(this, &DebugSkillSettingEmitterLayer::SelectDataBase)),
          labelButton(menu, "Setting\nStatus", 32, {200, 80},
                      bind(this, &DebugSkillSettingEmitterLayer::SettingStatus)),
          maxLabel_ = labelButton(menu, "MAX\nSkillPoint", 32, {200, -10},
                                  bind(this, &DebugSkillSettingEmitterLayer::DidTapMaxSkillPoint))}) {
        setLabelColour(item, color::Black);
    }
    // Both buttons end in DidTapEnd, and only the tag of Ok makes it write the copies to the
    // units.
    for (MenuItemLabel* item :
         {labelButton(menu, "Cancel", 48, {-160, -280}, bind(this, &DebugSkillSettingEmitterLayer::DidTapEnd)),
          labelButton(menu, "Ok", 48, {160, -280}, bind(this, &DebugSkillSettingEmitterLayer::DidTapEnd), kOkTag)}) {
        setLabelColour(item, color::Black);
    }
    SetScrollLayer();

    icons_ = addMenu(panel_);
    icons_->setPosition(0, -150);
    // The cursor is a child of the icon menu, so it can use the icons' bounding boxes as they are.
    // UpdateIconImages must spare it when it clears the menu.
    cursor_ = DrawNode::create();
    icons_->addChild(cursor_, 1);
}

void DebugSkillSettingEmitterLayer::SetScrollLayer() {
    container_ = Node::create();
    const std::vector<std::string>& names = SkillStringData::names();
    const float count = static_cast<float>(names.size());
    std::vector<Node*> labels;
    for (size_t i = 0; i < names.size(); ++i) {
        LabelTTF* label = LabelTTF::create(names[i] + kNoSelect, kFont, 32);
        label->setColor(color::Black);
        label->setAnchorPoint(anchor::Left);
        container_->add(label, {20, lineY(names.size(), i)});
        // The field's name is kept beside its label, as the label's own text is replaced with
        // every choice and could not tell which field it stands for.
        valueLabels_.push_back({names[i], Ref<LabelTTF>(label)});
        labels.push_back(label);
    }
    container_->setContentSize({widest(labels) + 20, count * kLinePitch + 100});
    const Size view{350, 270};
    scroll_ = ScrollView::create(view, container_);
    scroll_->setDirection(ScrollDirection::Both);
    scroll_->setContentOffset({0, 0});
    panel_->add(scroll_, {-250, 80 - view.height / 2});
}

SkillData* DebugSkillSettingEmitterLayer::chosenCopy() {
    std::vector<UnitSkillData>& units = kind_ == EnemySkill ? enemies_ : party_;
    const int index = chosen_[kind_];
    // The result is null while no skill kind is shown or no unit of the kind is chosen, and
    // callers must check for it. The index is tested against the list in use, since the party and
    // the enemies can differ in number.
    if (kind_ == NoDebugSkill || index < 0 || index >= static_cast<int>(units.size())) return nullptr;
    return kind_ == GroupSkill ? &units[index].groupSkill : &units[index].skill;
}

void DebugSkillSettingEmitterLayer::showNothing() {
    for (ValueLabel& value : valueLabels_) value.label->setString(value.name + kNoSelect);
}

void DebugSkillSettingEmitterLayer::SetLabelSkillData(const SkillData* skill) {
    std::vector<Node*> labels;
    for (ValueLabel& value : valueLabels_) {
        value.label->setString(skill ? value.name + " " + SkillStringData::valueOf(*skill, value.name)
                                     : value.name + kNoSelect);
        labels.push_back(value.label.get());
    }
    // The width follows the longest text, so that a long comment can be scrolled to its end. The
    // height stays, as the number of fields does not change.
    container_->setContentSize({widest(labels) + 40, container_->getContentSize().height});
}

std::string DebugSkillSettingEmitterLayer::GetValueData(const std::string& name) {
    const SkillData* skill = chosenCopy();
    return skill ? name + " " + SkillStringData::valueOf(*skill, name) : name + kNoSelect;
}

void DebugSkillSettingEmitterLayer::UpdateLabel() {
    // Indexed by kind_, so the titles must stand in the order of the kinds' values.
    static const char* const kTitles[] = {"NoDebugSkill", "PlayerSkill", "GroupSkill", "EnemySkill"};
    showNothing();
    kindLabel_->setString(kTitles[kind_]);
    scroll_->setVisible(kind_ != NoDebugSkill);
    icons_->setVisible(kind_ != NoDebugSkill);
    // A choice is kept per kind, so coming back to a kind shows the unit last chosen there.
    // Without one, the "NoSelect" texts set above stay.
    if (const SkillData* skill = chosenCopy()) SetLabelSkillData(skill);
    UpdateIconImages();
}

void DebugSkillSettingEmitterLayer::UpdateIconImages() {
    // The loop runs over a copy of the list, because removeFromParent changes the menu's own
    // children on the way.
    const auto children = icons_->getChildren();
    for (Node* child : children) {
        if (child != cursor_) child->removeFromParent();
    }
    if (kind_ == NoDebugSkill) return SetSelectCursor();
    const std::vector<UnitSkillData>& units = kind_ == EnemySkill ? enemies_ : party_;
    int place = 0;
    for (size_t index = 0; index < units.size(); ++index) {
        // The leader's group skill is always used; the others' only when their unit says so.
        if (kind_ == GroupSkill && index > 0 && !units[index].unit->data.isFriendHelper) continue;
        // The tag is the unit's index in its vector, while `place` counts the icons drawn. If only
        // units 0 and 2 are shown, unit 2 stands second, at 107 - 320 = -213, but keeps tag 2, so
        // that chosenCopy finds the right one.
        MenuItem* icon = CreateIconImage(units[index], static_cast<int>(index));
        icon->setAnchorPoint(anchor::Left);
        icon->setPosition(107.0f * static_cast<float>(place++) - 320, 0);
    }
    // This has to come after the icons have their positions, as the cursor is drawn round an
    // icon's bounding box.
    SetSelectCursor();
}

MenuItem* DebugSkillSettingEmitterLayer::CreateIconImage(const UnitSkillData& unit, int index) {
    Sprite* frame = Sprite::create("battle/texture/GrimoireFrameBase.png");
    const Point middle = frame->getContentSize().center();
    const UnitData& record = unit.unit->data;
    Sprite* picture = nullptr;
    if (kind_ == EnemySkill) {
        const std::string thumb = ImageStore::getThumbMonsterImage(record.unitId);
        // An enemy takes its thumbnail if that file exists, and otherwise the texture of its
        // battle sprite, as party members do. With neither, the frame stays empty but can still be
        // tapped.
        if (!thumb.empty() && fileUtils().exists(thumb)) picture = Sprite::create(thumb);
    }
    if (!picture && record.sprite) picture = Sprite::createWithTexture(record.sprite->getTexture());
    if (picture) frame->add(picture, middle);
    spriteFrameCache().addSpriteFramesWithFile("battle/texture/GrimoireFrames.plist");
    // Outside this range no coloured frame is added. The number goes straight into the frame's
    // name, so the colour constants have to match the names in the plist, which is loaded just
    // before.
    if (record.colorAttr >= kColorRed && record.colorAttr <= kColorPurple) {
        frame->add(Sprite::createWithSpriteFrameName(format("GrimoireFrame%d.png", record.colorAttr)), middle);
    }
    MenuItemSprite* icon =
        MenuItemSprite::create(frame, nullptr, bind(this, &DebugSkillSettingEmitterLayer::DidTapIconImage));
    icon->setTag(index);
    icons_->addChild(icon);
    return icon;
}

void DebugSkillSettingEmitterLayer::SetSelectCursor() {
    cursor_->shapes().clear();
    if (kind_ == NoDebugSkill) return;
    for (Node* child : icons_->getChildren()) {
        // A chosen unit without an icon in the menu gets no cursor; the old one has been cleared
        // already.
        if (child == cursor_ || child->getTag() != chosen_[kind_]) continue;
        const Rect box = child->getBoundingBox();
        const Point corners[] = {
            box.origin, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}};
        cursor_->shapes().addPolygon(corners, {255, 0, 0, 255}, 5);
        return;
    }
}

void DebugSkillSettingEmitterLayer::DidTapTapLabel() {
    // Runs through the kinds in the order of their values and starts again with NoDebugSkill after
    // EnemySkill, so EnemySkill must stay the last.
    kind_ = kind_ == EnemySkill ? NoDebugSkill : kind_ + 1;
    UpdateLabel();
}

void DebugSkillSettingEmitterLayer::DidTapIconImage(MenuItem* sender) {
    showNothing();
    // The choice must be stored before chosenCopy and SetSelectCursor, which both read it.
    chosen_[kind_] = sender->getTag();
    if (const SkillData* skill = chosenCopy()) SetLabelSkillData(skill);
    SetSelectCursor();
}

void DebugSkillSettingEmitterLayer::SelectDataBase() {
    // The kind goes over as a plain number and is compared with Skills and GroupSkills there, so
    // the values of both sides must agree. For a kind without a loaded table, the table layer
    // opens with what it showed before.
    owner_->getTable()->SelectType(kind_);
    owner_->ChangeLayer(DebugSkillSettingScene::Table);
}

void DebugSkillSettingEmitterLayer::SettingStatus() {
    SkillData* skill = chosenCopy();
    if (!skill) return;
    // The editor gets a pointer to the copy in this panel, not to the unit's skill, so its Ok can
    // still be undone by Cancel here.
    owner_->getEditor()->SetSkillLabels(SkillStringData::names(), skill);
    owner_->ChangeLayer(DebugSkillSettingScene::Editor);
}

void DebugSkillSettingEmitterLayer::DidTapMaxSkillPoint(MenuItem* sender) {
    // This only notes the wish and colours the button red; the points are added on Ok.
    maxSkillPoint_ = !maxSkillPoint_;
    setLabelColour(static_cast<MenuItemLabel*>(sender), maxSkillPoint_ ? Color3{255, 0, 0} : color::Black);
}

void DebugSkillSettingEmitterLayer::DidTapEnd(MenuItem* sender) {
    if (sender->getTag() == kOkTag) {
        PlayerManager& party = playerManager();
        // The order matters: the status is removed while the units still have their old skills,
        // then the new ones are put in and re-created, and ApplyUnitStatus runs once the whole
        // party and the enemies are done. The skill points come last, when the new skills are in
        // place.
        party.AllRemoveStatus();
        for (const UnitSkillData& member : party_) {
            member.unit->data.skill = member.skill;
            member.unit->data.groupSkill = member.groupSkill;
            member.unit->ReCreateSkillMonsterSkill();
        }
        for (const UnitSkillData& enemy : enemies_) {
            enemy.unit->data.skill = enemy.skill;
            enemy.unit->ReCreateSkillMonsterSkill();
        }
        party.ApplyUnitStatus();
        if (maxSkillPoint_) party.DebugAddSkillPoint();
    }
    director().popScene();
}

void DebugSkillSettingEmitterLayer::SetDatabaseData(const std::map<std::string, std::string>& row) {
    SkillData* skill = chosenCopy();
    // Rows are taken for the party's two kinds only. An enemy's copy is left alone and can be
    // changed in the field editor.
    if (!skill || (kind_ != PlayerSkill && kind_ != GroupSkill)) return;
    const auto text = [&row](const char* column) { return textIn(row, column); };
    const auto integer = [&](const char* column) { return leadingInteger(text(column)); };
    const auto decimal = [&](const char* column) { return std::strtof(text(column).c_str(), nullptr); };
    skill->name = text("name_ja");
    skill->effectId = integer("effect_id");
    skill->effectValue = decimal("effect_value");
    skill->effectValue2 = decimal("effect_value2");
    skill->comment = text("comment_ja");
    skill->isEnable = integer("valid_flg") != 0;
    // The two tables name their id differently and have different extra columns. Fields that the
    // row does not provide keep the copy's values: a group skill keeps its turns and cost, a
    // player's skill its effect colour.
    if (kind_ == PlayerSkill) {
        skill->skillId = integer("skill_id");
        skill->effectTurn = integer("effect_turn");
        skill->cost = integer("skill_cost");
    } else {
        skill->skillId = integer("group_skill_id");
        skill->effectColor = integer("effect_color");
    }
    SetLabelSkillData(skill);
}

// The table

const std::vector<std::string>& DebugSkillSelectDatabaseLayer::columnsOf(int kind) {
    // The order serves three uses: the select list, the header, and the pairing of cell i with
    // column i in TapEndButton. The names must also be the ones SetDatabaseData looks up, or a
    // field is read as 0 or empty.
    static const std::vector<std::string> skills{"skill_id",      "effect_id",   "effect_value",
                                                 "effect_value2", "effect_turn", "skill_cost",
                                                 "valid_flg",     "name_ja",     "comment_ja"};
    static const std::vector<std::string> groupSkills{"group_skill_id", "effect_id",       "effect_value",
                                                      "effect_value2",  "skill_intensity", "valid_flg",
                                                      "effect_color",   "name_ja",         "comment_ja"};
    static const std::vector<std::string> monsterSkills{
        "skill_id",        "effect_id", "effect_value", "effect_value2", "effect_turn",
        "skill_intensity", "valid_flg", "attack_type",  "probability",   "sp_effect"};
    static const std::vector<std::string> none;
    switch (kind) {
        case Skills: return skills;
        case GroupSkills: return groupSkills;
        case MonsterSkills: return monsterSkills;
        default: return none;
    }
}

void DebugSkillSelectDatabaseLayer::LoadDataBase() {
    // Each table is read once and kept. shownRows_ points into these vectors, so loading them anew
    // would need a new SelectType before the next tap.
    if (!m_pSkillData) m_pSkillData = getSkillDataFromDB(columnsOf(Skills), "mst_skills");
    if (!m_pGroupSkillData) m_pGroupSkillData = getSkillDataFromDB(columnsOf(GroupSkills), "mst_group_skills");
}

std::vector<SqlValues> DebugSkillSelectDatabaseLayer::getSkillDataFromDB(const std::vector<std::string>& columns,
                                                                         const std::string& table) {
    std::string list;
    // The separator goes before each column but the first. Without columns the list stays empty
    // and the query below asks for all of them.
    for (const std::string& column : columns) list += (list.empty() ? "" : " , ") + LocalDatabase::quoted(column);
    return LocalDatabase::read("select " + (list.empty() ? std::string(" * ") : list) + " from " +
                               LocalDatabase::quoted(table));
}

std::vector<size_t> DebugSkillSelectDatabaseLayer::CountMaxLength(const std::vector<std::string>& columns,
                                                                  const std::vector<SqlValues>& rows) {
    std::vector<size_t> widths;
    // The column names count as well, so that the header fits: "effect_id" over cells of two
    // digits still gives a width of 9. Lengths are in bytes.
    for (const std::string& column : columns) widths.push_back(column.size());
    for (const SqlValues& row : rows) {
        // Cells beyond the known columns are ignored, and a row with fewer cells is no problem.
        for (size_t cell = 0; cell < std::min(row.size(), widths.size()); ++cell) {
            widths[cell] = std::max(widths[cell], row[cell].size());
        }
    }
    return widths;
}

std::string DebugSkillSelectDatabaseLayer::SetWhiteSpace(const std::string& text, size_t width) {
    // ("12", 5) gives "12" and three spaces. A text that is too long comes back whole, and the
    // test also keeps the unsigned subtraction from wrapping round.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string DebugSkillSelectDatabaseLayer::VectorToString(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : " , ") + cells[i];
    return line;
}

std::vector<std::string> DebugSkillSelectDatabaseLayer::alignedLines(const std::vector<std::string>& columns,
                                                                     const std::vector<SqlValues>& rows) {
    const std::vector<size_t> widths = CountMaxLength(columns, rows);
    const auto aligned = [&widths](const std::vector<std::string>& cells) {
        std::vector<std::string> padded;
        for (size_t i = 0; i < cells.size(); ++i) {
            padded.push_back(SetWhiteSpace(cells[i], i < widths.size() ? widths[i] : 0));
        }
        return VectorToString(padded);
    };
    std::vector<std::string> lines{aligned(columns)};
    for (const SqlValues& row : rows) lines.push_back(aligned(row));
    return lines;
}

bool DebugSkillSelectDatabaseLayer::init() {
    if (!Layer::init()) return false;
    LoadDataBase();
    shade_ = add(LayerColor::create({0, 0, 0, kShadeOpacity}), {}, -1);
    scroll_ = add(ScrollView::create({}, Node::create()), {});
    scroll_->setDirection(ScrollDirection::Both);
    buttons_ = addMenu(this);
    cancel_ = labelButton(buttons_, "Cancel", 60, {}, bind(this, &DebugSkillSelectDatabaseLayer::TapEndButton));
    ok_ = labelButton(buttons_, "Ok", 60, {}, bind(this, &DebugSkillSelectDatabaseLayer::TapEndButton), kOkTag);
    // The parts were created without size or place, and Update gives them both. It uses all of
    // them, so it can only run once they exist.
    Update();
    return true;
}

void DebugSkillSelectDatabaseLayer::Update() {
    const Size window = winSize();
    shade_->setContentSize(window);
    // The list takes the upper 80 percent of the window; the buttons stand in the middle of the
    // strip left below, at 10 percent.
    scroll_->setViewSize({window.width, window.height * 0.8f});
    scroll_->setPosition(0, window.height * 0.2f);
    cancel_->setPosition(window.width / 3, window.height * 0.1f);
    ok_->setPosition(window.width * 2 / 3, window.height * 0.1f);
}

void DebugSkillSelectDatabaseLayer::SelectType(int kind) {
    // Only the two tables that LoadDataBase read can be shown.
    const std::optional<std::vector<SqlValues>>* loaded = kind == Skills        ? &m_pSkillData
                                                          : kind == GroupSkills ? &m_pGroupSkillData
                                                                                : nullptr;
    if (!loaded || !loaded->has_value()) return;
    const std::vector<SqlValues>* rows = &loaded->value();
    shownKind_ = kind;
    shownRows_ = rows;
    // The earlier choice is dropped with its list. Otherwise Ok without a new tap would pair the
    // old row's cells with the columns of the new kind.
    chosenRow_.reset();
    SetScrollLayerData(columnsOf(kind), *rows);
}

void DebugSkillSelectDatabaseLayer::SetScrollLayerData(const std::vector<std::string>& columns,
                                                       const std::vector<SqlValues>& rows) {
    lines_ = alignedLines(columns, rows);
    // These pointers belong to the old container, which showList replaces, so they must go before
    // the new buttons are collected.
    setButtons_.clear();
    const float count = static_cast<float>(rows.size());
    const float height = count * kLinePitch + 100;

    LayerGradient* container = LayerGradient::create({255, 0, 0, 255}, {255, 0, 0, 255});
    container->setStartOpacity(100);
    container->setEndOpacity(50);
    LabelTTF* header = container->add(LabelTTF::create(lines_.front(), kFont, 28), {100, height});
    header->setAnchorPoint(anchor::TopLeft);
    std::vector<Node*> texts{header};
    Menu* menu = addMenu(container);
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = lineY(rows.size(), i);
        setButtons_.push_back(labelButton(
            menu, kSet, 34, {50, y}, bind(this, &DebugSkillSelectDatabaseLayer::TapSetButton), static_cast<int>(i)));
        LabelTTF* line = container->add(LabelTTF::create(lines_[i + 1], kFont, 28), {100, y});
        line->setAnchorPoint(anchor::Left);
        texts.push_back(line);
    }
    // The texts start at x = 100, to the right of the buttons, so that much is added to the widest
    // one.
    showList(scroll_, container, {widest(texts) + 100, height});
}

void DebugSkillSelectDatabaseLayer::TapSetButton(MenuItem* sender) {
    for (MenuItemLabel* button : setButtons_) markSet(button, false);
    auto* button = static_cast<MenuItemLabel*>(sender);
    markSet(button, true);
    moveHighlight(scroll_->getContainer(), button->getPosition().y);
    // The button's tag is the row's index. The row is copied, so the choice does not depend on the
    // list that is shown.
    chosenRow_ = (*shownRows_)[static_cast<size_t>(sender->getTag())];
}

void DebugSkillSelectDatabaseLayer::TapEndButton(MenuItem* sender) {
    // Ok without a chosen row acts like Cancel and just goes back to the main panel.
    if (sender->getTag() == kOkTag && chosenRow_) {
        const std::vector<std::string>& columns = columnsOf(shownKind_);
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < std::min(columns.size(), chosenRow_->size()); ++i) row[columns[i]] = (*chosenRow_)[i];
        owner_->getEmitter()->SetDatabaseData(row);
    }
    owner_->ChangeLayer(DebugSkillSettingScene::Emitter);
}

// The field editor

namespace {

// The title says, in Japanese, that this is for those who find setting enemy skills a bother.
// TapDefaultButton appends a preset's label to it.
constexpr char kPresetTitle[] = "敵スキルの設定がめんどくさい貴方に";

/// Three enemy skills for a quick try, every field given.
struct Preset {
    // Shown behind the title once the preset is filled in; it says that setting 1, 2 or 3 is in
    // use.
    const char* label;
    std::map<std::string, std::string> values;
};

const Preset kPresets[] = {
    {" その１設定中",
     {{"name", "猛毒の霧さん(仮)"},
      {"skill_id", "11"},
      {"effect_id", "10"},
      {"effect_value", "0.0001"},
      {"effect_value2", "0"},
      {"effect_turn", "5"},
      {"skill_cost", "0"},
      {"is_enable", "1"},
      {"effect_color", "0"},
      {"attack_type", "0"},
      {"probability", "100"},
      {"sp_effect", "0"},
      {"comment", "毎ターン毒による状態異常ダメージをプレイヤ-に与える。(仮)"}}},
    {" その２設定中",
     {{"name", "スキルなんて使わせないんだからっ"},
      {"skill_id", "11"},
      {"effect_id", "30"},
      {"effect_value", "0"},
      {"effect_value2", "0"},
      {"effect_turn", "5"},
      {"skill_cost", "0"},
      {"is_enable", "1"},
      {"effect_color", "0"},
      {"attack_type", "6"},
      {"probability", "100"},
      {"sp_effect", "0"},
      {"comment", "５ターンの間スキルが使用不可能になる"}}},
    {" その３設定中",
     {{"name", "ふふふっ♪真っ暗になっちゃえっ!"},
      {"skill_id", "11"},
      {"effect_id", "700"},
      {"effect_value", "10"},
      {"effect_value2", "0"},
      {"effect_turn", "5"},
      {"skill_cost", "0"},
      {"is_enable", "1"},
      {"effect_color", "0"},
      {"attack_type", "0"},
      {"probability", "100"},
      {"sp_effect", "0"},
      {"comment", "5ターンの間画面が見えなくなる"}}},
};

// The words mean integer, decimal and text, and appear as a hint in the empty input box.
const char* typeWord(SkillStringData::Type type) {
    switch (type) {
        case SkillStringData::Int: return "整数型";
        case SkillStringData::Decimal: return "小数型";
        case SkillStringData::Text: return "文字列型";
    }
    return "";
}

}  // namespace

bool DebugSkillSetStatusLayer::init() {
    if (!Layer::init()) return false;
    SetLayer();
    // The box is added to the panel that SetLayer creates, so this order is needed.
    SetTextBox();
    return true;
}

void DebugSkillSetStatusLayer::Update() {
    panel_->setPosition(winCenter());
}

void DebugSkillSetStatusLayer::SetLayer() {
    panel_ = addPanel(this, {0, 0, 0, kShadeOpacity});
    panel_->add(LabelTTF::create("SETTING_STATUS", kFont, 32), {0, 280});
    scroll_ = ScrollView::create({600, 300}, Node::create());
    scroll_->setDirection(ScrollDirection::Vertical);
    // The view is placed by its lower left corner: half of its 600 × 300 is taken off to centre it
    // on (0, 100).
    panel_->add(scroll_, {-300, 100 - 150});

    Menu* menu = addMenu(panel_);
    labelButton(menu, "AllReset", 40, {-160, -200}, bind(this, &DebugSkillSetStatusLayer::TapResetButton));
    labelButton(menu, "Ok", 40, {0, -200}, bind(this, &DebugSkillSetStatusLayer::TapEndButton), kOkTag);
    labelButton(menu, "Cancel", 40, {160, -200}, bind(this, &DebugSkillSetStatusLayer::TapEndButton));
    presetButton_ =
        labelButton(menu, kPresetTitle, 28, {320, -300}, bind(this, &DebugSkillSetStatusLayer::TapDefaultButton));
    presetButton_->setAnchorPoint(anchor::Right);
}

void DebugSkillSetStatusLayer::SetTextBox() {
    box_ = EditBox::create({600, 70}, Scale9Sprite::create("battle/texture/SelectFrame.png"));
    box_->setFontColor(color::White);
    box_->setFont(kFont, 25);
    box_->setMaxLength(40);
    box_->setPlaceHolder("Name:");
    box_->setDelegate(this);
    // The box is shown only while a field is being edited, from DidTapSetButton until
    // editBoxReturn or the end of the layer.
    box_->setVisible(false);
    panel_->add(box_, {0, -120}, 2);
}

void DebugSkillSetStatusLayer::SetSkillLabels(const std::vector<std::string>& names, SkillData* skill) {
    names_ = names;
    // `skill` must not be null, and must stay valid while the editor can be used, because Ok
    // writes to it and AllReset reads from it.
    skill_ = skill;
    // The strings have to be filled before buildLines, which writes them into the new lines. This
    // also discards edits left by an earlier Cancel.
    SetSkillStrings(*skill);
    buildLines();
}

void DebugSkillSetStatusLayer::SetSkillStrings(const SkillData& skill) {
    strings_.SetSkillStrings(skill);
}

void DebugSkillSetStatusLayer::buildLines() {
    Node* container = Node::create();
    Menu* menu = addMenu(container);
    setButtons_.clear();
    lines_.clear();
    for (size_t i = 0; i < names_.size(); ++i) {
        const float y = lineY(names_.size(), i);
        setButtons_.push_back(labelButton(menu, kSet, 35, {40, y},
                                          bind(this, &DebugSkillSetStatusLayer::DidTapSetButton), static_cast<int>(i)));
        LabelTTF* line = container->add(LabelTTF::create("", kFont, 32), {100, y});
        line->setAnchorPoint(anchor::Left);
        // refreshLine finds the label through lines_, so the label has to be in the list before
        // the call below.
        lines_.push_back(line);
        refreshLine(i);
    }
    showList(scroll_, container, {600, static_cast<float>(names_.size()) * kLinePitch + 100});
    // -1 means that no field is being edited; the box's callbacks then leave the lines alone. An
    // index from the former list must not live on.
    field_ = -1;
}

void DebugSkillSetStatusLayer::refreshLine(size_t field) {
    lines_[field]->setString(names_[field] + " = " + strings_.values[names_[field]]);
}

void DebugSkillSetStatusLayer::DidTapSetButton(MenuItem* sender) {
    // The field's index is kept for the box's callbacks, which are not told which line the typed
    // text belongs to.
    field_ = sender->getTag();
    const std::string& name = names_[static_cast<size_t>(field_)];
    const SkillStringData::Type type = SkillStringData::typeOf(name);
    box_->setVisible(true);
    box_->setPlaceHolder(" " + name + " = " + typeWord(type));
    box_->setInputMode(type == SkillStringData::Text ? EditBox::InputMode::Any : EditBox::InputMode::Number);
    moveHighlight(scroll_->getContainer(), sender->getPosition().y);
}

void DebugSkillSetStatusLayer::editBoxTextChanged(EditBox* /*box*/, const std::string& text) {
    if (field_ < 0) return;
    // This is a preview on the line only. The value is stored in editBoxReturn.
    lines_[static_cast<size_t>(field_)]->setString(names_[static_cast<size_t>(field_)] + " = " + text);
}

void DebugSkillSetStatusLayer::editBoxReturn(EditBox* box) {
    box->setVisible(false);
    if (field_ < 0) return;
    const auto field = static_cast<size_t>(field_);
    // An empty box means no change: the stored value stays, and refreshLine below puts it back on
    // the line in place of the preview.
    if (!box->getText().empty()) {
        strings_.values[names_[field]] = box->getText();
        markSet(setButtons_[field], true);
    }
    box->setText("");
    refreshLine(field);
    if (Node* bar = scroll_->getContainer()->getChildByTag(kHighlightTag)) bar->setVisible(false);
    // Reset last, since the steps above still need the field. A further return then just hides the
    // box.
    field_ = -1;
}

void DebugSkillSetStatusLayer::TapResetButton() {
    if (!skill_) return;
    // The copy is untouched until Ok, so it still holds the values the editor was opened with.
    // Reset therefore also takes back a preset.
    SetSkillStrings(*skill_);
    for (size_t i = 0; i < setButtons_.size(); ++i) {
        markSet(setButtons_[i], false);
        refreshLine(i);
    }
}

void DebugSkillSetStatusLayer::TapDefaultButton(MenuItem* /*sender*/) {
    const Preset& preset = kPresets[preset_];
    // The step to the next preset is taken at once, so repeated taps go 0, 1, 2, 0. `preset` still
    // refers to the one being filled in, whose label the button shows.
    preset_ = (preset_ + 1) % static_cast<int>(std::size(kPresets));
    // Only the strings change here; as with typed values, the skill gets them on Ok.
    for (const auto& [name, value] : preset.values) strings_.values[name] = value;
    presetButton_->setString(std::string(kPresetTitle) + preset.label);
    for (size_t i = 0; i < lines_.size(); ++i) refreshLine(i);
}

void DebugSkillSetStatusLayer::TapEndButton(MenuItem* sender) {
    // Editing ends before the strings are read below, because typed text is stored in them only by
    // editBoxReturn.
    box_->endEditing();
    box_->setVisible(false);
    if (sender->getTag() == kOkTag && skill_) {
        SetToSkillData(*skill_);
        // The main panel's labels have to be refreshed here, as ChangeLayer only makes them
        // visible again.
        owner_->getEmitter()->SetLabelSkillData(skill_);
    }
    owner_->ChangeLayer(DebugSkillSettingScene::Emitter);
}
