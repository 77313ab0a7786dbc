#pragma once

#include <string>

#include "server/core/Request.h"

namespace server {

/// The id that the request's network token proves, on the network that it names. A token that the network does not
/// know, or that belongs to another id, is refused.
std::string verifiedNetworkId(const Request& request);

/// "user/convert/", which finds the account of a network's id or links the sender's to it, and the invitations:
/// "friend/get_picklist_request/" and "friend/send_request/".
void addNetworkRoutes(Routes& routes);

}  // namespace server
