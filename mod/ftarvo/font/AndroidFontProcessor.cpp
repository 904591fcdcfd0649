/*
 * Asks a Java class to draw and measure text, and brings the results back into native types.
 * Measurements return directly; a glyph comes through the nativeDrawed callback, which writes into
 * a receiver on fontGetGlyph's stack.
 */
#include "mod/ftarvo/font/AndroidFontProcessor.h"

#include <utf8cpp/utf8.h>

#include "mod/core/FAssert.h"
#include "mod/engine/Java.h"

namespace {

constexpr char kTextHelper[] = "com.FHelperUtils.FTextHelper";

// A value that is no valid code point, such as the surrogate U+D800, is reported and gives an
// empty string.
std::string toUtf8(char32_t codePoint) {
    std::string text;
    try {
        utf8::append(codePoint, std::back_inserter(text));
    } catch (const utf8::invalid_code_point&) {
        FAssert::report();
    }
    return text;
}

/// False when the array holds fewer than `size` asks for.
bool copyPixels(JNIEnv* env, jbyteArray pixels, vec2_t<int> size, FHeap<unsigned char>& bitmap) {
    // Widened before multiplying, since 50000 x 50000 would overflow an int. The comparison with
    // the array length then guarantees that the count fits a jsize.
    const long long count = static_cast<long long>(size.x) * size.y;
    if (size.x < 0 || size.y < 0 || count > env->GetArrayLength(pixels) || !bitmap.reserve(count)) return false;
    if (count > 0) {
        env->GetByteArrayRegion(pixels, 0, static_cast<jsize>(count), reinterpret_cast<jbyte*>(bitmap.items));
    }
    return true;
}

}  // namespace

bool AndroidFontProcessor::fontGetGlyph(char32_t codePoint, float size, int widthmod, FHeap<unsigned char>& bitmap,
                                        vec4_t<double>& box, vec2_t<int>& bitmapSize, double& advance,
                                        double& vAdvance) {
    // If Java never calls back, the bitmap stays empty and the measures keep the receiver's zeros.
    bitmap.clear();
    AndroidDrawHelper receiver{bitmap};
    engine::java::callStatic(kTextHelper, "draw", reinterpret_cast<int64_t>(&receiver), widthmod, toUtf8(codePoint),
                             size, _bold);
    box = receiver.box;
    bitmapSize = receiver.size;
    advance = receiver.advance;
    vAdvance = receiver.vAdvance;
    // True even for an empty glyph, which ends the search in FFont::_render: processors added
    // after this one are not asked.
    return true;
}

bool AndroidFontProcessor::fontGetKerning(char32_t first, char32_t second, float size, double& kerning) {
    kerning = engine::java::callStatic<float>(kTextHelper, "calcKerning", toUtf8(first), toUtf8(second), size, _bold);
    return true;
}

double AndroidFontProcessor::fontGetLineHeight(float size) {
    return engine::java::callStatic<float>(kTextHelper, "calcLineHeight", size, _bold);
}

// JNI looks the function up by this name, built from the Java package, class and method; renaming
// one side breaks the link at run time.
extern "C" JNIEXPORT void JNICALL Java_com_FHelperUtils_FTextHelper_nativeDrawed(JNIEnv* env, jclass, jlong address,
                                                                                 jint width, jint height,
                                                                                 jbyteArray pixels, jfloat x, jfloat y,
                                                                                 jfloat w, jfloat h, jfloat advance,
                                                                                 jfloat vAdvance) {
    auto& receiver = *reinterpret_cast<AndroidDrawHelper*>(address);
    receiver.size = {width, height};
    // After a failed copy the size is zeroed, to agree with a bitmap that was not filled.
    if (pixels && !copyPixels(env, pixels, receiver.size, receiver.bitmap)) receiver.size = {};
    receiver.box = {x, y, w, h};
    receiver.advance = advance;
    receiver.vAdvance = vAdvance;
}
