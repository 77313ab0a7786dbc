#pragma once

#include "host/services/JavaSide.h"

namespace host {

/// Simulates the web view and the browser. Neither opens the address; both only show it.
void defineWebServices(JavaSide java);

/// Simulates the exit screen and the offer wall. Banners, analytics, push and chat are accepted and do nothing.
void definePartnerServices(JavaSide java);

/// Starts the offer wall's SDK as the app starts, on the Java side's thread.
void startOfferWall();

}  // namespace host
