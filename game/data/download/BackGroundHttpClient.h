#pragma once

#include "engine/Engine.h"

/// The background download's own HTTP worker, so that its transfers never hold up one that the player waits for.
class BackGroundHttpClient : public engine::HttpClient {
public:
    static BackGroundHttpClient* getInstance();
    /// Ends the worker; the next `getInstance` makes a new one.
    static void destroyInstance();

private:
    BackGroundHttpClient();
};
