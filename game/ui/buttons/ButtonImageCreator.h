#pragma once

#include <string>

#include "engine/Engine.h"

/// The frame of a composed button.
enum class BUTTON_TYPE { Base, Frame, RedFrame };

/// Composes the three images of a button: a nine-slice frame of the button's size with an icon in its middle.
class ButtonImageCreator : public engine::Object {
public:
    static constexpr const char* DEFAULT_NORMAL_PATH = "stateless/Base/ButtonBaseActive.png";
    static constexpr const char* DEFAULT_SELECT_PATH = "stateless/Base/ButtonBaseSelected.png";
    static constexpr const char* DEFAULT_DISABLE_PATH = "stateless/Base/ButtonBaseNonActive.png";
    static constexpr engine::Size DEFAULT_BUTTON_SIZE{120, 50};

    /// Null when one of the frames cannot be loaded.
    static ButtonImageCreator* create(const std::string& normalPath = DEFAULT_NORMAL_PATH,
                                      const std::string& selectPath = DEFAULT_SELECT_PATH,
                                      const std::string& disablePath = DEFAULT_DISABLE_PATH);
    /// Null also for a type that is not known.
    static ButtonImageCreator* createForType(BUTTON_TYPE type);
    using Object::init;
    bool init(const std::string& normalPath, const std::string& selectPath, const std::string& disablePath);

    // The icon becomes a child of the image. Null when there is no icon.
    engine::Sprite* getNormalSprite(engine::Node* icon, engine::Size size) const;
    /// Frame and icon are a tenth larger.
    engine::Sprite* getSelectSprite(engine::Node* icon, engine::Size size) const;
    engine::Sprite* getDisableSprite(engine::Node* icon, engine::Size size) const;
    engine::Sprite* getNormalSprite(const std::string& iconPath, engine::Size size) const;
    engine::Sprite* getSelectSprite(const std::string& iconPath, engine::Size size) const;
    engine::Sprite* getDisableSprite(const std::string& iconPath, engine::Size size) const;

private:
    std::string normalPath_;
    std::string selectPath_;
    std::string disablePath_;
};

/// The frames of nearly every button.
class FrameButtonImageCreator : public ButtonImageCreator {
public:
    static constexpr const char* DEFAULT_NORMAL_PATH = "stateless/Base/ButtonFrameActive.png";
    static constexpr const char* DEFAULT_SELECT_PATH = "stateless/Base/ButtonFrameSelected.png";
    static constexpr const char* DEFAULT_DISABLE_PATH = "stateless/Base/ButtonFrameNonActive.png";

    static FrameButtonImageCreator* create(const std::string& normalPath = DEFAULT_NORMAL_PATH,
                                           const std::string& selectPath = DEFAULT_SELECT_PATH,
                                           const std::string& disablePath = DEFAULT_DISABLE_PATH) {
        return engine::make<FrameButtonImageCreator>(normalPath, selectPath, disablePath);
    }
};

/// The frames of a button that stands out.
class RedFrameButtonImageCreator : public FrameButtonImageCreator {
public:
    static constexpr const char* DEFAULT_NORMAL_PATH = "stateless/Base/ButtonFrame2Active.png";
    static constexpr const char* DEFAULT_SELECT_PATH = "stateless/Base/ButtonFrame2Selected.png";
    static constexpr const char* DEFAULT_DISABLE_PATH = "stateless/Base/ButtonFrame2NonActive.png";

    static RedFrameButtonImageCreator* create(const std::string& normalPath = DEFAULT_NORMAL_PATH,
                                              const std::string& selectPath = DEFAULT_SELECT_PATH,
                                              const std::string& disablePath = DEFAULT_DISABLE_PATH) {
        return engine::make<RedFrameButtonImageCreator>(normalPath, selectPath, disablePath);
    }
};
