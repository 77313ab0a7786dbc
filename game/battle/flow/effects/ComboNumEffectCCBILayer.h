#pragma once

#include "game/ui/layout/CCBILayer.h"

/// The number of blocks cut in a row, as a label and its glow. In their font the letter "a" is the word "combo".
class ComboNumEffectCCBILayer : public CCBILayer {
public:
    /// Either is null when the layout lacks it.
    virtual engine::LabelBMFont* getComboNum() const { return m_pComboNum; }
    virtual void setComboNum(engine::LabelBMFont* label) { m_pComboNum = label; }
    virtual engine::LabelBMFont* getComboNum_Sub() const { return m_pComboNum_Sub; }
    virtual void setComboNum_Sub(engine::LabelBMFont* label) { m_pComboNum_Sub = label; }

    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override {
        return member.assign("m_pComboNum", m_pComboNum) || member.assign("m_pComboNum_Sub", m_pComboNum_Sub);
    }

private:
    engine::Ref<engine::LabelBMFont> m_pComboNum;
    engine::Ref<engine::LabelBMFont> m_pComboNum_Sub;
};
