// SPDX-License-Identifier: GPL-3.0-or-later
#include "GreyPng.h"

#include <QImage>
#include <QThread>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <future>
#include <vector>

namespace krossvord::sheet {

namespace {

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    std::array<char, 4> big;
    qToBigEndian(value, big.data());
    bytes.append(big.data(), big.size());
}

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    appendBigEndian(png, static_cast<quint32>(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data);
    appendBigEndian(png, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + start),
                                                    static_cast<uInt>(png.size() - start))));
}

QByteArray header(const QImage &picture)
{
    QByteArray data;
    appendBigEndian(data, static_cast<quint32>(picture.width()));
    appendBigEndian(data, static_cast<quint32>(picture.height()));
    data.append(char(8));  // bits a sample
    data.append(char(0));  // grey
    data.append(3, char(0));  // deflate, adaptive filtering (each row "none"), no interlace
    return data;
}

QByteArray resolution(const QImage &picture)
{
    QByteArray data;
    appendBigEndian(data, static_cast<quint32>(std::max(picture.dotsPerMeterX(), 0)));
    appendBigEndian(data, static_cast<quint32>(std::max(picture.dotsPerMeterY(), 0)));
    data.append(char(1));  // per metre
    return data;
}

// Rows [first, end) in grey, each behind its filter byte ("none"), deflated on their own: the
// fastest level, and runs alone sought, which is what a sheet of long white and black runs needs.
// A band that does not end the picture ends on a byte boundary, so that the next one follows it
// in one stream.
struct Band {
    QByteArray deflated;
    uLong adler = 0;
    uLong length = 0;
};

Band deflatedBand(const QImage &picture, int first, int end)
{
    const int width = picture.width();
    QByteArray row(width + 1, char(0));
    Band band;
    band.adler = adler32(0, nullptr, 0);
    band.length = static_cast<uLong>(row.size()) * static_cast<uLong>(end - first);
    z_stream stream{};
    deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_RLE);
    band.deflated.resize(static_cast<qsizetype>(deflateBound(&stream, band.length)) + 16);
    stream.next_out = reinterpret_cast<Bytef *>(band.deflated.data());
    stream.avail_out = static_cast<uInt>(band.deflated.size());
    for (int y = first; y < end; ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        auto *grey = reinterpret_cast<uchar *>(row.data()) + 1;
        for (int x = 0; x < width; ++x)
            grey[x] = static_cast<uchar>(qGray(pixels[x]));
        const auto *bytes = reinterpret_cast<const Bytef *>(row.constData());
        band.adler = adler32(band.adler, bytes, static_cast<uInt>(row.size()));
        stream.next_in = const_cast<Bytef *>(bytes);
        stream.avail_in = static_cast<uInt>(row.size());
        deflate(&stream, Z_NO_FLUSH);
    }
    deflate(&stream, end == picture.height() ? Z_FINISH : Z_SYNC_FLUSH);
    band.deflated.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return band;
}

// The zlib stream of all rows, its bands deflated side by side on the machine's cores.
QByteArray compressedRows(const QImage &picture)
{
    constexpr int kRowsABand = 256;
    const int bands = std::clamp(std::min(QThread::idealThreadCount(), picture.height() / kRowsABand), 1, 8);
    std::vector<std::future<Band>> parts;
    for (int band = 0; band < bands; ++band) {
        const int first = picture.height() * band / bands;
        const int end = picture.height() * (band + 1) / bands;
        parts.push_back(std::async(std::launch::async, deflatedBand, std::cref(picture), first, end));
    }
    QByteArray stream("\x78\x01", 2);  // deflate, 32 KiB window, fastest
    uLong adler = adler32(0, nullptr, 0);
    for (std::future<Band> &part : parts) {
        const Band band = part.get();
        stream.append(band.deflated);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    }
    appendBigEndian(stream, static_cast<quint32>(adler));
    return stream;
}

}  // namespace

QByteArray greyPng(const QImage &picture)
{
    if (picture.format() != QImage::Format_RGB32)
        return greyPng(picture.convertToFormat(QImage::Format_RGB32));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header(picture));
    appendChunk(png, "pHYs", resolution(picture));
    appendChunk(png, "IDAT", compressedRows(picture));
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace krossvord::sheet
