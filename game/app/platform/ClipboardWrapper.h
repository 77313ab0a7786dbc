#pragma once

#include <string>

namespace NativeKit {

/// The system clipboard.
class ClipboardWrapper {
public:
    static void copyInquiryID(const std::string& text);
};

}  // namespace NativeKit
