#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// Writers for the two formats Qt can read but not write the way the pictures need them.
namespace codecs {

// Reduces an opaque image to at most 256 colours (Format_Indexed8). Images that already have at
// most 256 distinct colours keep them exactly; others go through median cut.
QImage toIndexed8(const QImage& image);

// One-frame GIF89a with a 256-entry global palette and LZW-compressed pixels.
// `image` must be Format_Indexed8.
QByteArray encodeGif(const QImage& image);

// An .ico holding every image of `images` as 8 bits per pixel with a 256-entry palette and an
// AND mask. Each image must be Format_Indexed8 and at most 256x256; palette entries whose alpha
// is below 128 are written as transparent through the mask.
QByteArray encodeIco(const std::vector<QImage>& images);

} // namespace codecs
