#pragma once

#include <string>

#include "engine/Engine.h"

/// A backdrop in the middle of the window that shows one picture in portrait and another in landscape.
class MenuBackground : public engine::Node {
public:
    static MenuBackground* create(const std::string& portrait = "stateless/Base/Background.jpg",
                                  const std::string& landscape = "stateless/Base/BackgroundLS.jpg") {
        return engine::make<MenuBackground>(portrait, landscape);
    }
    MenuBackground(std::string portrait, std::string landscape);

    void onEnter() override;

private:
    void showPicture();

    std::string portrait_;
    std::string landscape_;
};
