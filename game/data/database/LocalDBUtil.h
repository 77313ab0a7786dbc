#pragma once

#include <string>

class TransferDataModel;

/// Copies what the player owns from the server's replies into the local tables, one transaction to a table.
/// A reply that carries nothing for a table leaves it as it is. False means that the table kept its old rows and that
/// a report went to the server.
namespace LocalDBUtil {

/// From the grimoire list, whose payload is the array itself.
bool updateLocalGears(const TransferDataModel* reply);
/// From the login reply.
bool updateMaterialsAppearance(const TransferDataModel* reply);

/// The five updates below in their order, as the user information needs them. All are tried; true when all succeed.
bool updateUserInfo(const TransferDataModel* reply);
/// Clears the equip flags, which `updatePartyInfo` sets again.
bool updateLocalArms(const TransferDataModel* reply);
bool updateLocalMaterials(const TransferDataModel* reply);
bool updateMaterialsSpots(const TransferDataModel* reply);
/// Adds or replaces the spots that have just opened, and keeps the others.
bool updateOpendMaterialsSpots(const TransferDataModel* reply);
bool updatePartyInfo(const TransferDataModel* reply);

/// Empty for an unknown id.
std::string getGrimoireName(int grimoireId);

}  // namespace LocalDBUtil
