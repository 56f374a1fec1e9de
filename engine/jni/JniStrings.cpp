/*
 * Converts between UTF-8 and Java strings by way of UTF-16, since JNI's own byte strings use a
 * modified UTF-8 that writes U+0000 and characters past U+FFFF differently. Both directions are
 * strict: malformed text gives no result, never a partial or patched one.
 */
#include "engine/jni/JniStrings.h"

#include "engine/jni/JniHelper.h"

#include <limits>

namespace engine {

std::optional<std::u16string> utf8ToUtf16(const std::string& text) {
    std::u16string out;
    // Enough for any input, as no character takes more UTF-16 units than UTF-8 bytes.
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // The lead byte gives the length and the top bits of the code point; `min` is the smallest
        // value that needs this length. For C3 A9 the lead leaves 3, and the next byte makes (3 <<
        // 6) | 0x29 = U+00E9.
        unsigned char lead = bytes[i];
        char32_t cp;
        std::size_t length;
        char32_t min;
        if (lead < 0x80) {
            cp = lead;
            length = 1;
            min = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            length = 2;
            min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            length = 3;
            min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            length = 4;
            min = 0x10000;
        } else {
            return std::nullopt;
        }
        // `i` is below `size` here, so the subtraction cannot wrap.
        if (size - i < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogate code points and values past U+10FFFF are not UTF-8.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        if (cp >= 0x10000) {
            // Past U+FFFF a surrogate pair is needed. U+1F600 leaves 0xF600, whose upper bits 0x3D
            // give D83D and whose lower ten, 0x200, give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

std::optional<std::string> utf16ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high surrogate counts only with a low one right behind it; alone, or at the end of
            // the text, it is refused.
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return std::nullopt;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // Steps over the low half, which has already been used.
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return std::nullopt;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

LocalRef<jstring> newJavaString(JNIEnv* env, const std::string& text) {
    if (!env)
        return {};
    auto utf16 = utf8ToUtf16(text);
    if (!utf16 || utf16->size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max()))
        return {};
    jstring result =
        env->NewString(reinterpret_cast<const jchar*>(utf16->data()), static_cast<jsize>(utf16->size()));
    // `NewString` throws when memory runs out.
    if (JniHelper::clearException(env))
        return {};
    return {env, result};
}

std::optional<std::string> toStdString(JNIEnv* env, jstring text) {
    if (!env || !text)
        return std::nullopt;
    jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    // Copies into our own buffer, so there is nothing to release afterwards; with the length
    // given, zeros inside the text survive.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    if (JniHelper::clearException(env))
        return std::nullopt;
    return utf16ToUtf8(utf16);
}

} // namespace engine
