/*
 * Gives each element class a loader and registers it with the shared CCBManager under the class's
 * name, so that a layout can ask for the class by text.
 */
#include "game/script/elements/ElementLoaders.h"

#include "game/script/elements/SPBackground.h"
#include "game/script/elements/SPCharacter.h"
#include "game/script/elements/SPDialog.h"
#include "game/script/elements/SPFader.h"
#include "game/script/elements/SPRootScene.h"
#include "game/script/elements/SPTitle.h"
#include "game/script/elements/SPTouchReceiver.h"
#include "game/script/layout/CCBManager.h"

namespace SPlayer {

using SPRootSceneLoader = engine::LoaderOf<SPRootScene>;
using SPTouchReceiverLoader = engine::LoaderOf<SPTouchReceiver>;
using SPDialogLoader = engine::LoaderOf<SPDialog>;
using SPCharacterLoader = engine::LoaderOf<SPCharacter>;
using SPFaderLoader = engine::LoaderOf<SPFader>;
using SPBackgroundLoader = engine::LoaderOf<SPBackground>;
using SPTitleLoader = engine::LoaderOf<SPTitle>;

// Belongs before the reading of any layout that names one of these classes. A new element needs
// its include, its loader alias and a line here.
void registerElementLoaders() {
    CCBManager* layouts = CCBManager::sharedManager();
    // The text is what ties a layout to the class, so renaming the class in code leaves the
    // layouts valid only while this text stays the same.
    layouts->registLoader("SPRootScene", SPRootSceneLoader::loader());
    layouts->registLoader("SPTouchReceiver", SPTouchReceiverLoader::loader());
    layouts->registLoader("SPDialog", SPDialogLoader::loader());
    layouts->registLoader("SPCharacter", SPCharacterLoader::loader());
    layouts->registLoader("SPFader", SPFaderLoader::loader());
    layouts->registLoader("SPBackground", SPBackgroundLoader::loader());
    layouts->registLoader("SPTitle", SPTitleLoader::loader());
}

}  // namespace SPlayer
