#pragma once

#include <string>

#include "engine/Engine.h"

/// One gift of the gift box, as the server lists it, with the pictures of its row.
class PresentModel : public engine::Object {
public:
    /// By the text of "type".
    enum Type { Unknown = 0, Grimoire = 1, Chocolate = 2, Mana = 3, Gacha = 4 };

    static PresentModel* createWithDictionary(const engine::Value& gift) { return engine::make<PresentModel>(gift); }
    explicit PresentModel(const engine::Value& gift);

    int getPresentId() const { return presentId_; }
    int getSenderId() const { return senderId_; }
    const std::string& getFrom() const { return from_; }
    const std::string& getNote() const { return note_; }
    Type getType() const { return type_; }
    int getGrimoireId() const { return grimoireId_; }
    int getColor() const { return color_; }
    int getCount() const { return count_; }

    // Null for a gift of no known type. Each is made once and kept.
    engine::Sprite* getImage() const { return image_.get(); }
    engine::Sprite* getFrame() const { return frame_.get(); }
    engine::Node* getFooter() const { return footer_.get(); }

    /// The frame of a grimoire of that colour, in the sheet of the thumbnails' frames.
    static std::string framePath(int color);

private:
    void createPresentValue();
    engine::Node* createFooterLable() const;

    int presentId_ = 0;
    int senderId_ = 0;
    std::string from_;
    std::string note_;
    Type type_ = Unknown;
    int grimoireId_ = 0;
    int color_ = 0;
    int count_ = 0;
    engine::Ref<engine::Sprite> image_;
    engine::Ref<engine::Sprite> frame_;
    engine::Ref<engine::Node> footer_;
};
