#pragma once

namespace forms {

// The windows were designed in twips (1/1440 inch); at 96 dots per inch a pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, to the nearest.
constexpr int pixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace forms
