/*
 * Pictures are held as separate planes of red, green, blue and alpha samples, stored as bytes,
 * floats or doubles, and GraphX's primitives draw on them through putPixel and getPixel. Files and
 * QImages pass through readImage, which converts them to 32-bit pixels, and loadFromData, which
 * splits these into four planes at depth 24. Blank pictures can also have depth 1 or 8, where the
 * red plane alone holds the values. Width and height must be set before planes are allocated or
 * copied, since the plane size comes from them. When planes cannot be allocated, the picture is
 * made empty rather than left half built.
 */
#include "VAruzoD/ImageProcess.h"

#include "MTools/PictureBound.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "VAruzoD/Log_p.h"

// By default this category lets warnings and worse through, but not debug or info messages.
Q_LOGGING_CATEGORY(lcGraphics, "tickwren.graphics", QtWarningMsg)

namespace VAruzoD {

namespace {

constexpr int kPaletteSize = 256;

// The picture in a file, read whole; null when it does not read, and when it
// promises more pixels than the program decodes from any picture, which is
// refused before a pixel is decoded.
QImage readPictureFile(const char* fileName)
{
    if (!fileName)
        return QImage();
    QImageReader reader(QString::fromLocal8Bit(fileName));
    if (!MTools::isPictureReadWithinBound(reader))
        return QImage();
    return reader.read();
}

// A colour value stored in a sample: the low byte for 8-bit samples, the exact
// value for floating-point ones.
template <typename T>
T toSample(int v)
{
    // For bytes 256 becomes 0 and -1 becomes 255; the floating-point branch keeps both as they
    // are.
    if constexpr (std::is_same<T, unsigned char>::value)
        return static_cast<unsigned char>(v & 0xFF);
    else
        return static_cast<T>(v);
}

// A sample read back: truncated toward zero, held within int.
template <typename T>
int fromSample(T s)
{
    if constexpr (std::is_same<T, unsigned char>::value) {
        return s;
    } else {
        // NaN is the one value unequal to itself; it reads as 0.
        if (!(s == s))
            return 0;
        // As a float INT_MAX becomes 2147483648, one more than int holds, so equality must be
        // caught here too before the cast below.
        if (s >= static_cast<T>(INT_MAX))
            return INT_MAX;
        if (s <= static_cast<T>(INT_MIN))
            return INT_MIN;
        return static_cast<int>(s);
    }
}

// A 1-bit value stored as 0 or 255 (any other value times 255).
template <typename T>
T oneBitSample(int v)
{
    // 1 is stored as 255. 2 gives 510, which a byte cuts to 254 and a float keeps; getPixel reads
    // either as 1. The unsigned product wraps where a signed one could overflow.
    if constexpr (std::is_same<T, unsigned char>::value)
        return static_cast<unsigned char>((static_cast<unsigned>(v) * 255u) & 0xFFu);
    else
        return static_cast<T>(v) * static_cast<T>(255);
}

// The caller owns the copy and frees it with delete[]. Null means either that there was no source
// or that memory ran out, so a caller that must tell them apart checks the source as well. A count
// of 0 still gives a non-null array.
template <typename P>
P* copyOf(const P* source, long long count)
{
    if (!source)
        return nullptr;
    P* copy = new (std::nothrow) P[size_t(count)];
    if (copy)
        std::copy(source, source + count, copy);
    return copy;
}

// Maps every index to itself, so three of these make a grey scale. Null when memory runs out; the
// caller owns the array.
unsigned char* identityPalette()
{
    auto* palette = new (std::nothrow) unsigned char[kPaletteSize];
    if (palette) {
        for (int i = 0; i < kPaletteSize; ++i)
            palette[i] = static_cast<unsigned char>(i);
    }
    return palette;
}

} // namespace

template <typename T>
ImageProcessT<T>::ImageProcessT(const char* fileName, ProgressLine*)
{
    const QImage image = readPictureFile(fileName);
    if (image.isNull())
        qCWarning(lcGraphics) << "cannot read the picture" << (fileName ? fileName : "(no name)");
    // A null image is passed on too: readImage turns it into an empty picture without a second
    // warning.
    readImage(image);
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const QImage& image, ProgressLine*)
{
    readImage(image);
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const int& depth, const int& width, const int& height, const int& fill, ProgressLine*)
{
    // Any depth other than 1 or 8 is treated as 24.
    m_cBpp = depth == 8 || depth == 1 ? static_cast<unsigned char>(depth) : 24;
    // The size counts packed pixels: 100 x 50 gives 15000 bytes at depth 24, 5000 at 8 and 625 at
    // 1. The planes do not follow it, as they hold one T per pixel at every depth.
    const long long bytes = static_cast<long long>(width) * height * m_cBpp / 8;
    if (width < 0 || height < 0 || bytes > INT_MAX) {
        qCWarning(lcGraphics) << "no picture of" << width << "x" << height << "pixels at depth" << depth;
        return;
    }
    // Set before pixelCount and allocPlanes, which depend on them.
    m_nWidth = width;
    m_nHeight = height;
    m_nSize = int(bytes);
    const long long n = pixelCount();
    if (m_cBpp == 8) {
        if (!allocPlanes(1))
            return;
        std::fill(m_pR, m_pR + n, toSample<T>(fill));
        m_pPalR = identityPalette();
        m_pPalG = identityPalette();
        m_pPalB = identityPalette();
        // A depth 8 picture gets all three palettes or none: makeEmpty also frees those that were
        // allocated.
        if (!m_pPalR || !m_pPalG || !m_pPalB)
            makeEmpty();
    } else if (m_cBpp == 1) {
        // When allocPlanes fails it has already emptied the picture, so there is nothing to undo
        // here.
        if (allocPlanes(1))
            std::fill(m_pR, m_pR + n, oneBitSample<T>(fill));
    } else if (allocPlanes(3)) {
        // fill is 0xRRGGBB: 0x102030 sets red 16, green 32 and blue 48. Three planes are
        // allocated, so such a picture has no alpha plane.
        std::fill(m_pR, m_pR + n, toSample<T>((fill >> 16) & 0xFF));
        std::fill(m_pG, m_pG + n, toSample<T>((fill >> 8) & 0xFF));
        std::fill(m_pB, m_pB + n, toSample<T>(fill & 0xFF));
    }
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const ImageProcessT& other)
    : GraphX(other)
    , m_nPosX(other.m_nPosX)
    , m_nPosY(other.m_nPosY)
    , m_fMax(other.m_fMax)
    , m_fMin(other.m_fMin)
    , m_nMax(other.m_nMax)
    , m_nMin(other.m_nMin)
{
    initData(other);
    initPal(other);
    // Of the source's flags only Grey is taken over. UnchangedCopy stays set until putPixel or
    // loadFromData writes to the planes.
    m_cFlags = static_cast<unsigned char>(UnchangedCopy | (other.m_cFlags & Grey));
}

template <typename T>
ImageProcessT<T>& ImageProcessT<T>::operator=(const ImageProcessT& other)
{
    if (this != &other) {
        // The copy is built first and then swapped in, and the old planes and palettes are freed
        // when it goes out of scope. The target therefore also gets the flags of a fresh copy.
        ImageProcessT copy(other);
        swap(copy);
    }
    return *this;
}

template <typename T>
ImageProcessT<T>::~ImageProcessT()
{
    deInit();
}

// Ownership moves with the pointers, so nothing is allocated or copied. Assignment relies on this
// list: a member missing from it would keep its old value. GraphX has only static data, so the
// base needs no swap.
template <typename T>
void ImageProcessT<T>::swap(ImageProcessT& other) noexcept
{
    std::swap(m_pR, other.m_pR);
    std::swap(m_pG, other.m_pG);
    std::swap(m_pB, other.m_pB);
    std::swap(m_pA, other.m_pA);
    std::swap(m_pPalR, other.m_pPalR);
    std::swap(m_pPalG, other.m_pPalG);
    std::swap(m_pPalB, other.m_pPalB);
    std::swap(m_pPalA, other.m_pPalA);
    std::swap(m_nWidth, other.m_nWidth);
    std::swap(m_nHeight, other.m_nHeight);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nPosX, other.m_nPosX);
    std::swap(m_nPosY, other.m_nPosY);
    std::swap(m_cBpp, other.m_cBpp);
    std::swap(m_fMax, other.m_fMax);
    std::swap(m_fMin, other.m_fMin);
    std::swap(m_cFlags, other.m_cFlags);
    std::swap(m_nMax, other.m_nMax);
    std::swap(m_nMin, other.m_nMin);
}

namespace {

// A colour table too short for the indexes in the picture (a damaged file) is
// filled up with 0: QImage::pixel answers 0 for an index past the table, where
// a conversion would make it some colour of its own.
QImage withFullColorTable(const QImage& image)
{
    const QImage::Format format = image.format();
    // Formats without a colour table need 0 entries and are returned unchanged below. An 8-bit
    // picture with 16 colours gets entries 16 .. 255 set to 0.
    const int needed = format == QImage::Format_Mono || format == QImage::Format_MonoLSB ? 2
                       : format == QImage::Format_Indexed8                               ? 256
                                                                                         : 0;
    if (image.colorCount() >= needed)
        return image;
    QVector<QRgb> table = image.colorTable();
    table.resize(needed);
    std::fill(table.begin() + image.colorCount(), table.end(), 0);
    // QImage shares its data until written to, so setting the table on this copy leaves the
    // caller's image as it was.
    QImage full = image;
    full.setColorTable(table);
    return full;
}

} // namespace

template <typename T>
void ImageProcessT<T>::readImage(const QImage& source)
{
    const QImage image = withFullColorTable(source);
    // Premultiplied pictures keep their premultiplied colours, as QImage::pixel
    // gives them; both 32-bit forms lie in memory as blue, green, red, alpha.
    const bool premultiplied = image.pixelFormat().premultiplied() == QPixelFormat::Premultiplied;
    QImage argb = image.convertToFormat(premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    // Rows are read as one run of bytes, so they must follow without padding.
    if (!argb.isNull() && argb.bytesPerLine() != qsizetype(argb.width()) * 4)
        argb = argb.copy();
    // At 4 bytes a pixel this limit also ensures that the pixel count fits the int passed to
    // loadFromData.
    if (argb.isNull() || argb.sizeInBytes() > INT_MAX) {
        if (!image.isNull())
            qCWarning(lcGraphics) << "cannot read a picture of" << image.size();
        makeEmpty();
        return;
    }
    m_nWidth = argb.width();
    m_nHeight = argb.height();
    // constBits avoids the deep copy that bits may make of shared data; the cast is acceptable
    // because loadFromData only reads through the pointer.
    if (!loadFromData(const_cast<unsigned char*>(argb.constBits()), int(pixelCount()), nullptr))
        makeEmpty();
    // Pictures read from an image keep 0 here even on success, so their extent must be taken from
    // the width and height.
    m_nSize = 0;
}

// Frees all four planes, then allocates the first ones in the order red, green, blue, alpha with
// every sample 0; the rest stay null. On failure the picture is empty and the result false, so
// callers must not touch the planes then.
template <typename T>
bool ImageProcessT<T>::allocPlanes(int planes)
{
    T** all[] = {&m_pR, &m_pG, &m_pB, &m_pA};
    for (T** plane : all) {
        delete[] * plane;
        *plane = nullptr;
    }
    const long long n = pixelCount();
    if (n < 0 || n > INT_MAX) {
        qCWarning(lcGraphics) << "no picture of" << m_nWidth << "x" << m_nHeight << "pixels";
        makeEmpty();
        return false;
    }
    for (int i = 0; i < planes; ++i) {
        *all[i] = new (std::nothrow) T[size_t(n)]();
        if (!*all[i]) {
            qCWarning(lcGraphics) << "out of memory for a picture of" << m_nWidth << "x" << m_nHeight << "pixels";
            makeEmpty();
            return false;
        }
    }
    return true;
}

template <typename T>
void ImageProcessT<T>::makeEmpty()
{
    // Releases the planes allocated before a failure, and the palettes with them.
    deInit();
    m_nSize = 0;
}

// data holds 4 bytes a pixel in the order blue, green, red, alpha, and count is in pixels, not
// bytes. The old planes are replaced.
template <typename T>
bool ImageProcessT<T>::loadFromData(unsigned char* data, int count, const char*)
{
    m_cBpp = 24;
    if (!allocPlanes(4))
        return false;
    const long long available = data && count > 0 ? count : 0;
    // Surplus pixels are ignored and missing ones stay 0 in all planes: for a 4 x 2 picture a
    // count of 6 leaves the last two at 0. Null data counts as no pixels and still succeeds.
    const long long n = std::min(pixelCount(), available);
    for (long long i = 0; i < n; ++i) {
        const unsigned char* p = data + 4 * i;
        m_pB[i] = static_cast<T>(p[0]);
        m_pG[i] = static_cast<T>(p[1]);
        m_pR[i] = static_cast<T>(p[2]);
        m_pA[i] = static_cast<T>(p[3]);
    }
    m_cFlags &= static_cast<unsigned char>(~UnchangedCopy);
    return true;
}

// other must not be this object: its own planes are deleted before the copying starts.
template <typename T>
void ImageProcessT<T>::initData(const ImageProcessT& other)
{
    T** mine[] = {&m_pR, &m_pG, &m_pB, &m_pA};
    T* const theirs[] = {other.m_pR, other.m_pG, other.m_pB, other.m_pA};
    for (T** plane : mine) {
        delete[] * plane;
        *plane = nullptr;
    }
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_nSize = other.m_nSize;
    m_cBpp = other.m_cBpp;
    // Each plane holds exactly width x height samples.
    const long long n = pixelCount();
    for (int i = 0; i < 4; ++i) {
        *mine[i] = copyOf(theirs[i], n);
        // A plane the source lacks is null in the copy as well and is no error; only a missing
        // copy of an existing plane is.
        if (theirs[i] && !*mine[i]) {
            qCWarning(lcGraphics) << "out of memory copying a picture of" << m_nWidth << "x" << m_nHeight << "pixels";
            makeEmpty();
            return;
        }
    }
}

template <typename T>
void ImageProcessT<T>::initPal(const ImageProcessT& other)
{
    unsigned char** mine[] = {&m_pPalR, &m_pPalG, &m_pPalB, &m_pPalA};
    unsigned char* const theirs[] = {other.m_pPalR, other.m_pPalG, other.m_pPalB, other.m_pPalA};
    for (int i = 0; i < 4; ++i) {
        // Palettes have a fixed length, so unlike the planes they do not depend on the picture's
        // size. Those the source lacks become null.
        delete[] * mine[i];
        *mine[i] = copyOf(theirs[i], kPaletteSize);
    }
}

// Pointers are set to null after deletion, so calling this again does no harm. The zero width and
// height keep the size in step with the missing planes.
template <typename T>
void ImageProcessT<T>::deInit()
{
    for (T** plane : {&m_pR, &m_pG, &m_pB, &m_pA}) {
        delete[] * plane;
        *plane = nullptr;
    }
    for (unsigned char** palette : {&m_pPalR, &m_pPalG, &m_pPalB, &m_pPalA}) {
        delete[] * palette;
        *palette = nullptr;
    }
    m_nWidth = 0;
    m_nHeight = 0;
}

template <typename T>
GraphX::Bounds ImageProcessT<T>::bounds() const
{
    // right < left marks an empty surface, so contains refuses every pixel and the primitives draw
    // nothing.
    if (!m_pR)
        return {0, 0, -1, -1};
    return {0, 0, m_nWidth - 1, m_nHeight - 1};
}

// Can be const because it writes through the plane pointers and leaves the pointers themselves
// alone.
template <typename T>
void ImageProcessT<T>::putPixel(int x, int y, int color) const
{
    if (!contains(x, y))
        return;
    // Rows follow each other without gaps: at width 100 the pixel (5, 2) is sample 205. The
    // operands are widened before multiplying so that the product is not computed in int.
    const size_t i = size_t(y) * size_t(m_nWidth) + size_t(x);
    switch (m_cBpp) {
    case 8:
        m_pR[i] = toSample<T>(color & 0xFF);
        break;
    case 1:
        m_pR[i] = oneBitSample<T>(color);
        break;
    default:
        // Checked before red is written, so a pixel is set in all three planes or not at all.
        if (!m_pG || !m_pB)
            return;
        m_pR[i] = toSample<T>((color >> 16) & 0xFF);
        m_pG[i] = toSample<T>((color >> 8) & 0xFF);
        m_pB[i] = toSample<T>(color & 0xFF);
        break;
    }
    m_cFlags &= static_cast<unsigned char>(~UnchangedCopy);
}

template <typename T>
int ImageProcessT<T>::getPixel(int x, int y) const
{
    if (!contains(x, y))
        return 0;
    const size_t i = size_t(y) * size_t(m_nWidth) + size_t(x);
    switch (m_cBpp) {
    case 8:
        // Not cut to 8 bits, unlike the colours below: a float sample of 300.7 reads as 300.
        return fromSample(m_pR[i]);
    case 1:
        // The threshold is half the range: 127 reads as 0 and 128 as 1.
        return m_pR[i] >= static_cast<T>(128) ? 1 : 0;
    default:
        if (!m_pG || !m_pB)
            return 0;
        // Each sample is masked so that a large or negative one cannot spill into its neighbours'
        // bits; 16, 32 and 48 give 0x102030.
        return ((fromSample(m_pR[i]) & 0xFF) << 16) | ((fromSample(m_pG[i]) & 0xFF) << 8)
               | (fromSample(m_pB[i]) & 0xFF);
    }
}

template <typename T>
void ImageProcessT<T>::draw()
{
    draw(m_nPosX, m_nPosY);
}

// Showing a picture is a subclass's business (a window that owns a screen
// surface); the plain picture has nowhere to draw to.
template <typename T>
void ImageProcessT<T>::draw(const int&, const int&)
{
}

template <typename T>
void ImageProcessT<T>::draw(const int&, const int&, const int&, const int&)
{
}

template <typename T>
void ImageProcessT<T>::drawHScrolled(const int&)
{
}

template <typename T>
void ImageProcessT<T>::drawVScrolled(const int&)
{
}

template <typename T>
void ImageProcessT<T>::drawArea(const int&, const int&, const int&, const int&, const int&, const int&)
{
}

// The member templates are defined in this source file, so other sources can link only against the
// sample types instantiated here. A further type needs its own line.
template class ImageProcessT<unsigned char>;
template class ImageProcessT<float>;
template class ImageProcessT<double>;

} // namespace VAruzoD
