#pragma once

/// The master database that comes with the app, from which the version check's differences start.
namespace PackagedMaster {

/// Installs it when the device has no database, or one from an older package.
void installIfNeeded();

/// Replaces LocalDB.db by the packaged one. A failure is reported to the server and leaves neither a part of a file
/// nor a version behind, so that the next start tries again.
bool getInitialMasterDB();

/// Derives the keys of the local databases, of the packaged one too, beside the game, so that the Start button and the
/// screens that open a table find them derived.
void prepareKeys();

}  // namespace PackagedMaster
