#pragma once

#include "game/shop/gifts/PresentModel.h"
#include "game/ui/screens/CCAndroidLayer.h"

class LabelFactory;

/// One row of the gift box: the gift's picture, its note and one button. The row's middle is its position.
class PresentCellLayer : public CCAndroidLayer {
public:
    /// The parts of a row that can be switched.
    enum PresentCellTypeChild { Button = 0 };

    static constexpr engine::Size kFrameSize{610, 194};

    static PresentCellLayer* createWithSingleButtonName(const engine::MenuCallback& tapped, const std::string& picture,
                                                        engine::Size buttonSize) {
        return engine::make<PresentCellLayer>(tapped, picture, buttonSize);
    }
    PresentCellLayer(const engine::MenuCallback& tapped, const std::string& picture, engine::Size buttonSize);

    void setPresentModel(PresentModel* gift);
    PresentModel* getPresentModel() const { return gift_.get(); }
    void setNote(const std::string& text);

    bool isEnabledChild(PresentCellTypeChild child) const;
    void setEnabledChild(PresentCellTypeChild child, bool enabled);
    /// The row, its button and the button's menu all carry the gift's index.
    void setTag(int index) override;

private:
    engine::Ref<PresentModel> gift_;
    LabelFactory* note_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* button_ = nullptr;
};
