/*
 * Converts text between Qt's UTF-16 strings and Windows-1251 bytes through iconv. Both directions
 * refuse input with a NUL, size the output for the worst case and hand the work to a short-lived
 * Converter. The result is the whole text or nothing, never a part.
 */
#include "Cp1251.h"

#include <QtGlobal>

#include <iconv.h>

namespace krossvord::storage {

namespace {

constexpr const char *kCodePage = "CP1251";
// The byte order is named outright to match QString's units in memory, so no byte order mark is
// expected or written.
constexpr const char *kUtf16 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";

// One conversion descriptor for one call; closed again on every way out.
class Converter {
public:
    Converter(const char *to, const char *from) : descriptor_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (isValid())
            iconv_close(descriptor_);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // All of `input` converted, or empty when iconv stops before its end.
    std::optional<QByteArray> convert(const char *input, std::size_t inputSize, std::size_t outputCapacity)
    {
        if (!isValid())
            return {};
        QByteArray output(static_cast<qsizetype>(outputCapacity), Qt::Uninitialized);
        char *in = const_cast<char *>(input);
        char *out = output.data();
        std::size_t inLeft = inputSize;
        std::size_t outLeft = outputCapacity;
        // Too little room for the output also ends here, so the caller's capacity must cover the
        // longest possible result. Empty input passes and gives an empty array, which differs from
        // the empty optional of a failure.
        if (iconv(descriptor_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return {};
        output.truncate(static_cast<qsizetype>(outputCapacity - outLeft));
        return output;
    }

private:
    bool isValid() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    iconv_t descriptor_;
};

}  // namespace

std::optional<QByteArray> encodeCp1251(const QString &text)
{
    if (text.contains(QChar(u'\0')))
        return {};
    // One byte per UTF-16 unit at most: a surrogate pair never fits the code page.
    const auto units = static_cast<std::size_t>(text.size());
    // The input size is in bytes, the capacity in characters: three Cyrillic letters are 6 bytes
    // in and 3 out.
    return Converter(kCodePage, kUtf16)
        .convert(reinterpret_cast<const char *>(text.utf16()), units * sizeof(char16_t), units);
}

std::optional<QString> decodeCp1251(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return {};
    const auto size = static_cast<std::size_t>(bytes.size());
    const std::optional<QByteArray> utf16 = Converter(kUtf16, kCodePage).convert(bytes.constData(), size,
                                                                                  size * sizeof(char16_t));
    if (!utf16)
        return {};
    return QString(reinterpret_cast<const QChar *>(utf16->constData()), utf16->size() / qsizetype{sizeof(QChar)});
}

}  // namespace krossvord::storage
