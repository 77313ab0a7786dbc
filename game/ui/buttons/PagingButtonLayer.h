#pragma once

#include "engine/Engine.h"

class LabelFactory;

/// The strip of first, previous, next and last page around a "2 / 5" label. It is placed by its middle. The sheet
/// with the arrows must be loaded.
class PagingButtonLayer : public engine::Layer {
public:
    /// What the strip asks its owner. Pages count from 1.
    enum PageQuery { CurrentPage, PageCount };

    /// An arrow without a callback is left out.
    struct Callbacks {
        engine::MenuCallback first, previous, next, last;
        engine::Callback<int(PageQuery)> pageQuery;
    };

    static PagingButtonLayer* create(Callbacks callbacks) {
        return engine::make<PagingButtonLayer>(std::move(callbacks));
    }
    using Layer::init;
    bool init(Callbacks callbacks);

    /// Builds the arrows and the label anew.
    void setButtons();
    /// Asks for the page and the count, and brings the arrows and the label up to date.
    void changeMenuEnable();

    void setTouchPriority(int priority) override;
    float getPagingHeight() const { return menu_ ? menu_->getContentSize().height : 0; }

private:
    engine::MenuItem* addArrow(const char* frame, const char* disabledFrame, float x, engine::MenuCallback tapped);
    void firstMenu_Tapped(engine::MenuItem* sender) { turnPage(callbacks_.first, sender); }
    void prevtMenu_Tapped(engine::MenuItem* sender) { turnPage(callbacks_.previous, sender); }
    void nextMenu_Tapped(engine::MenuItem* sender) { turnPage(callbacks_.next, sender); }
    void lastMenu_Tapped(engine::MenuItem* sender) { turnPage(callbacks_.last, sender); }
    void turnPage(const engine::MenuCallback& turn, engine::MenuItem* sender);

    Callbacks callbacks_;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* first_ = nullptr;
    engine::MenuItem* previous_ = nullptr;
    engine::MenuItem* next_ = nullptr;
    engine::MenuItem* last_ = nullptr;
    LabelFactory* label_ = nullptr;
};
