/*
 * Converts text between UTF-8 and UTF-16 with iconv, putting U+FFFD in place of input that does
 * not convert, so malformed text never makes a call fail.
 */
#include "host/jvm/JavaText.h"

#include <iconv.h>

namespace host {
namespace {

template <class To, class From>
std::basic_string<To> convert(std::basic_string_view<From> text, const char* from, const char* to,
                              std::basic_string_view<To> replacement) {
    const iconv_t converter = iconv_open(to, from);
    std::basic_string<To> result(text.size() * replacement.size(), To());
    auto* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    auto* out = reinterpret_cast<char*>(result.data());
    std::size_t inLeft = text.size() * sizeof(From);
    std::size_t outLeft = result.size() * sizeof(To);
    // iconv stops with its pointers at the offending input. One unit is replaced and skipped, then
    // conversion resumes: the bytes 61 FF 62 become a, U+FFFD, b.
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        const std::size_t written = replacement.copy(reinterpret_cast<To*>(out), replacement.size()) * sizeof(To);
        out += written;
        outLeft -= written;
        in += sizeof(From);
        inLeft -= sizeof(From);
    }
    iconv_close(converter);
    // Cuts off the reserve that shorter conversions left over.
    result.resize(result.size() - outLeft / sizeof(To));
    return result;
}

}  // namespace

// No unit of either encoding converts to more units than the replacement character has, which sizes the result.

std::u16string toUtf16(std::string_view utf8) {
    // Naming the byte order keeps iconv from writing a byte order mark first.
    return convert<char16_t>(utf8, "UTF-8", "UTF-16LE", u"\uFFFD");
}

std::string toUtf8(std::u16string_view units) {
    return convert<char>(units, "UTF-16LE", "UTF-8", "\uFFFD");
}

}  // namespace host
