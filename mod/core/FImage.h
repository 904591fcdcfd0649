#pragma once

#include <optional>
#include <string>

#include "mod/core/FImageBuffer.h"
#include "mod/core/FVec.h"

/// An 8-bit picture with its colour profile, its file formats and simple pixel operations. Nothing here is shared
/// between images, so each thread may work on its own. A failed load may leave the image partly written.
class FImage : public FImageBuffer<unsigned char, FReferencerNone> {
public:
    /// A file format.
    class Packer {
    public:
        virtual ~Packer() = default;
        /// False for data that is corrupt, cut short or too large.
        virtual bool load(FImage& image, const unsigned char* data, long long n) const = 0;
        /// Replaces `out` by the encoded file.
        virtual bool save(const FImage& image, FHeap<unsigned char>& out) const = 0;

        const int codecId;

    protected:
        explicit Packer(int codecId) : codecId(codecId) {}
    };

    /// Loads as 1 (grey), 3 (RGB) or 4 (anything with transparency) channels and refuses 16-bit files. Saves 1 to 4.
    /// Compressed data that goes on past the last row is left unread, and so are text and any profile after the first.
    class PNG : public Packer {
    public:
        static constexpr int kCodecId = 1;

        PNG() : Packer(kCodecId) {}
        bool load(FImage& image, const unsigned char* data, long long n) const override;
        bool save(const FImage& image, FHeap<unsigned char>& out) const override;
    };

    /// 1 (grey), 3 (RGB) or 4 (CMYK) channels. Only a profile that fits one marker is read or can be written. A file
    /// that libjpeg finds cut short or with scans out of order is refused, and so is one that sends a coefficient or a
    /// colour again, or that has far more scans than any encoder writes.
    class JPEG : public Packer {
    public:
        static constexpr int kCodecId = 2;

        explicit JPEG(int quality = 80) : Packer(kCodecId), quality(quality) {}
        bool load(FImage& image, const unsigned char* data, long long n) const override;
        bool save(const FImage& image, FHeap<unsigned char>& out) const override;

        int quality;
    };

    /// 3 (RGB) or 4 (RGBA) channels, without a profile.
    class WEBP : public Packer {
    public:
        static constexpr int kCodecId = 3;

        explicit WEBP(bool lossless = true, int quality = 80)
            : Packer(kCodecId), lossless(lossless), quality(quality) {}
        bool load(FImage& image, const unsigned char* data, long long n) const override;
        bool save(const FImage& image, FHeap<unsigned char>& out) const override;

        bool lossless;
        int quality;
    };

    /// The width and height that a file in `codec`'s format gives in its header, read without decoding the picture,
    /// so that its size can be judged before any memory is committed to it. Nothing when the header is damaged or cut
    /// short, or gives a side of 0.
    static std::optional<vec2_t<int>> readSize(const unsigned char* data, long long n, const Packer& codec);

    /// The ICC profile's name: "-" when it has none, empty when there is no profile.
    std::string iccName;
    FHeap<unsigned char> iccData;

    /// Decodes whichever format the first bytes announce. Answers its codec id, or 0 on failure.
    int load(const unsigned char* data, long long n);
    int load(const std::string& path);
    bool load(const unsigned char* data, long long n, const Packer& codec);
    bool load(const std::string& path, const Packer& codec);

    bool save(FHeap<unsigned char>& out, const Packer& codec) const;
    bool save(const std::string& path, const Packer& codec) const;

    /// Copies `rect` into another image. A negative origin is moved to 0 and the size is cut to fit; false when
    /// nothing is left.
    bool getSubImage(FImage& out, const vec4_t<int>& rect) const;
    /// Copies another image, with as many channels, to (x, y), both at least 0. What does not fit is left out.
    void drawSubImage(const FImage& image, int x, int y);

    /// A quarter turn, counter-clockwise or clockwise, into another image.
    bool rotateLeft(FImage& out) const;
    bool rotateRight(FImage& out) const;
    /// Fills another image, which has its size and as many channels, with this one turned by `angle` radians about
    /// `centre`: the nearest pixel, or zero where there is none.
    void rotate(FImage& out, float angle, const vec2_t<float>& centre) const;

    /// The widths of the border whose last channel is 0: x left, y top, w right, h bottom. A fully transparent image
    /// is all left and top border.
    void calcTrimmed(vec4_t<int>& trim) const;

    /// Makes the only channel the alpha of one colour, whose red is the low byte of `rgba`. False, with nothing
    /// changed, when there are other channels or memory runs out.
    bool convert1to4(unsigned int rgba);

    /// These write `pixel` (one byte a channel). Both points are included; what lies outside the image is left out.
    void drawLine(const vec2_t<int>& a, const vec2_t<int>& b, const unsigned char* pixel);
    void drawRect(const vec2_t<int>& a, const vec2_t<int>& b, const unsigned char* pixel);
    void drawRectSolid(const vec2_t<int>& a, const vec2_t<int>& b, const unsigned char* pixel);
};
