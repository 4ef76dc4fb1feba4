#pragma once
// Picture files made byte by byte for the picture tests: headers that announce any size
// without the pixels behind them, and small real pictures.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

namespace testpictures {

// A picture of random pixels (it does not compress to nothing).
inline QImage noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(42);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, rng.generate() | 0xff000000u);
    return image;
}

inline QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (24 - 8 * i));
    return b;
}

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return be32(quint32(data.size())) + type + data + be32(crc32(type + data));
}

// A PNG header announcing `w` x `h` pixels (colour type 2 is truecolour, 3 palette), and
// the start of its image data: enough for its size to be read, not for its pixels.
inline QByteArray pngAnnouncing(quint32 w, quint32 h, int depth = 8, int colourType = 2,
                                bool interlaced = false)
{
    QByteArray ihdr = be32(w) + be32(h);
    ihdr += char(depth);
    ihdr += char(colourType);
    ihdr += QByteArray(2, '\0'); // compression, filter
    ihdr += char(interlaced ? 1 : 0);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += pngChunk("IHDR", ihdr);
    if (colourType == 3)
        png += pngChunk("PLTE", QByteArray(6, '\x7f'));
    png += pngChunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4)); // a zlib stream
    return png;
}

// A real JPEG whose frame header is made to announce `w` x `h` pixels.
inline QByteArray jpegAnnouncing(quint16 w, quint16 h, bool progressive)
{
    QByteArray jpeg = encoded(noise(16, 16), "JPEG", progressive);
    for (int i = 2; i + 9 < jpeg.size(); ++i) {
        const uchar code = uchar(jpeg.at(i + 1));
        if (uchar(jpeg.at(i)) == 0xff && (code == 0xc0 || code == 0xc2)) {
            jpeg[i + 5] = char(h >> 8);
            jpeg[i + 6] = char(h & 0xff);
            jpeg[i + 7] = char(w >> 8);
            jpeg[i + 8] = char(w & 0xff);
            break;
        }
    }
    return jpeg;
}

// A GIF whose screen and one image are `w` x `h`, its image data cut after one block.
inline QByteArray gifAnnouncing(quint16 w, quint16 h)
{
    const auto le16 = [](quint16 v) { return QByteArray(1, char(v & 0xff)) + char(v >> 8); };
    QByteArray gif("GIF89a");
    gif += le16(w) + le16(h) + QByteArray("\x80\x00\x00", 3); // 2-colour table
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    gif += QByteArray("\x2c\x00\x00\x00\x00", 5) + le16(w) + le16(h) + QByteArray(1, '\0');
    gif += QByteArray("\x02\x02\x84\x51\x00", 5);
    return gif;
}

} // namespace testpictures
