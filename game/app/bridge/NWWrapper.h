#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace OSNwWrapper {

/// One POST to the game server, which the Java side performs. Only one is outstanding at a time.
class NWWrapper : public engine::Object {
public:
    using TextCallback = engine::Callback<void(const std::string&)>;
    enum NetworkStatus { NotConnected = 0, Mobile = 1, WiFi = 2, Other = 3 };

    static NWWrapper* create() { return engine::make<NWWrapper>(); }

    /// `success` receives the response body, `failure` the Java side's message. Their target lives until then.
    void setTarget(const TextCallback& success, const TextCallback& failure);
    /// Posts the JSON `body` to `path` below the API base and returns at once. The answer comes on the rendering
    /// thread.
    void asyncConnection(const std::string& path, const std::string& body);

    /// Blocks until the Java side is done. Whether it worked shows only in the file.
    static void downloadImage(const std::string& url, const std::string& localPath);
    static NetworkStatus getNetworkStatus();

private:
    TextCallback success_;
    TextCallback failure_;
};

}  // namespace OSNwWrapper
