// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Cp1251.h"

#include <QtGlobal>

#include <array>
#include <unordered_map>

#include <iconv.h>

namespace krossvord::storage {

namespace {

constexpr const char *kCodePage = "CP1251";
// The byte order is named because plain UTF-16 may put a byte order mark before the character.
constexpr const char *kUtf16 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t kNoCharacter = 0;

// The code page's 256 characters as the system's converter knows them, asked once: opening a
// converter costs far more than the few characters of a clue. kNoCharacter where a byte stands
// for none (and for NUL, which is no text either).
struct CodePage {
    std::array<char16_t, 256> characters{};
    std::unordered_map<char16_t, char> bytes;

    // If the converter cannot be opened, both tables stay empty, and then only empty input
    // converts.
    CodePage()
    {
        const iconv_t descriptor = iconv_open(kUtf16, kCodePage);
        if (descriptor == reinterpret_cast<iconv_t>(-1))
            return;
        for (int byte = 1; byte < 256; ++byte) {
            char in = static_cast<char>(byte);
            char16_t out = kNoCharacter;
            char *input = &in;
            char *output = reinterpret_cast<char *>(&out);
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof out;
            iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
            // A character must fill its one 16-bit unit exactly; byte 0xC0, for instance, gives
            // U+0410 and is entered both ways.
            if (iconv(descriptor, &input, &inLeft, &output, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 0)
                continue;
            characters[byte] = out;
            bytes.emplace(out, in);
        }
        iconv_close(descriptor);
    }
};

const CodePage &codePage()
{
    static const CodePage page;
    return page;
}

}  // namespace

std::optional<QByteArray> encodeCp1251(const QString &text)
{
    const CodePage &page = codePage();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype at = 0; at < text.size(); ++at) {
        const auto found = page.bytes.find(text[at].unicode());
        if (found == page.bytes.end())
            return {};
        out[at] = found->second;
    }
    return bytes;
}

std::optional<QString> decodeCp1251(const QByteArray &bytes)
{
    const CodePage &page = codePage();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        // Without the cast, a signed char holding 0xC0 would index at -64.
        const char16_t character = page.characters[static_cast<unsigned char>(bytes[at])];
        if (character == kNoCharacter)
            return {};
        out[at] = QChar(character);
    }
    return text;
}

}  // namespace krossvord::storage
