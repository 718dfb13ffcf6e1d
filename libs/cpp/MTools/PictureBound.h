#pragma once
// The one bound on the pictures the program decodes from files and from bytes a
// user supplies.
//
// Qt 5's image readers decode a picture whole, at the size its header claims,
// and have no limit on what they allocate: a PNG of a few hundred kilobytes
// that claims 30 000 x 30 000 pixels takes gigabytes. So every picture reader
// asks, before any pixel is decoded, what the decoder will allocate, and
// refuses the picture (as if it were damaged) when that is beyond the bound.
// Only JPEG decodes straight at a reduced size (down to an eighth a side), so a
// large photo read for an icon or a screen stays readable; every other format
// is decoded whole first, whatever it is scaled to afterwards.

#include <QSize>
#include <QtGlobal>

class QIODevice;
class QImageReader;

namespace MTools {

// At most this many pixels on a side and kMaxPicturePixels in all are ever
// decoded from one picture (a little over 200 MB at four bytes a pixel).
constexpr int kMaxPictureSide = 16384;
constexpr qint64 kMaxPicturePixels = 50 * 1000 * 1000;

// Whether a picture of this size is within the bound; an invalid or empty size
// is not.
bool isPictureSizeWithinBound(QSize const& size);

// Sizes that a picture's header promises beyond the one Qt's reader reports,
// read from the device's first bytes without moving it: a GIF's logical screen
// (the decoder fills a canvas of that size even when every frame is 1 x 1) and
// the pictures of an icon file held as PNG (which claim any size while the
// icon's directory says 256 x 256 at most). The largest of them, or an invalid
// size when the device holds neither format or cannot be read at random.
QSize hiddenCanvasSize(QIODevice* device);

// The size the reader's decoder fills before any scaling: the size the header
// tells, or a larger hidden canvas (above). Opens the reader's device; invalid
// when the header cannot be read.
QSize pictureCanvasSize(QImageReader& reader);

// Whether reading with the reader as it is set up (its scaled size and
// quality) keeps every picture the decoder allocates within the bound. Call it
// after setting the scaled size and before read(); a reader that cannot tell
// its size is refused.
bool isPictureReadWithinBound(QImageReader& reader);

} // namespace MTools
