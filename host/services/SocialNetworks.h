#pragma once

#include <string>

#include "host/services/JavaSide.h"

namespace host {

/// Simulated Facebook, Google+ and games services: sign-in, posts and achievements.
class SocialNetworks {
public:
    struct Account {
        std::string accessToken;
        std::string userId;
        std::string userName;
    };

    explicit SocialNetworks(JavaSide java);

    /// Whom the next sign-in finds.
    Account facebook{"simulated-facebook-token", "100001", "Robin Ashgrove"};
    Account google{"simulated-google-token", "200001", "Sam Thornfield"};

private:
    void defineFacebook();
    void defineGoogle();
    void defineAchievements();

    JavaSide java_;
    std::vector<std::string> achievements_;
};

}  // namespace host
