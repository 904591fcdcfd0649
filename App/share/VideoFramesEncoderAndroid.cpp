/*
 * Passes the encoder's calls on to static methods of a Java class over JNI; the C++ object itself
 * keeps just the canceled flag. Pixels go by a detour: appendFrame hands Java the address of a
 * frame description, and the native function at the end takes such an address together with a
 * buffer to fill. Starting, canceling and destroying all go through clear, so an earlier video is
 * released before a new one begins.
 */
#include "App/share/VideoFramesEncoderAndroid.h"

#include "App/services/AppUtils.h"
#include "App/share/PendingFrame.h"
#include "mod/engine/Java.h"

using engine::java::callStatic;

namespace {

constexpr char kMediaHelper[] = "com.FHelperUtils.MediaHelper";

constexpr char kAppendFrameSource[] = "virtual bool VideoFramesEncoderAndroid::appendFrame(const uint8_t *, int, int)";
constexpr int kNoPixels = 74;

}  // namespace

VideoFramesEncoder* VideoFramesEncoder::sysNewInstance() {
    return new VideoFramesEncoderAndroid;
}

void VideoFramesEncoderAndroid::clear() {
    callStatic(kMediaHelper, "mediaRelease");
}

bool VideoFramesEncoderAndroid::start(const vec2_t<int>& size, const std::string& path) {
    clear();
    // The helper answers 0 for success. Another value is an error code, which goes into the
    // report, while the caller just gets false.
    const int error = callStatic<int>(kMediaHelper, "mediaStart", size.x, size.y, path);
    if (error != 0) AppUtils::internalError("share.video.start", error);
    return error == 0;
}

bool VideoFramesEncoderAndroid::startAppendFrame() {
    return callStatic<bool>(kMediaHelper, "mediaStartAppendFrame");
}

bool VideoFramesEncoderAndroid::appendFrame(const uint8_t* rgba, int width, int height) {
    if (!rgba) AppUtils::internalError(kAppendFrameSource, kNoPixels);
    const PendingFrame frame{rgba, width, height};
    // The address is that of a local variable, so it holds until this call returns and no longer.
    // It is widened to 64 bits to match the jlong that comes back, also where pointers have 32.
    return callStatic<bool>(kMediaHelper, "mediaAppendFrame", static_cast<int64_t>(reinterpret_cast<intptr_t>(&frame)));
}

bool VideoFramesEncoderAndroid::updateOutput() {
    return callStatic<bool>(kMediaHelper, "mediaUpdateOutput");
}

bool VideoFramesEncoderAndroid::isDone() {
    return callStatic<bool>(kMediaHelper, "mediaIsDone");
}

bool VideoFramesEncoderAndroid::appendFinishFrame() {
    return callStatic<bool>(kMediaHelper, "mediaFinishFrame");
}

void VideoFramesEncoderAndroid::cancel() {
    clear();
    _isCanceled = true;
}

extern "C" JNIEXPORT jint JNICALL Java_com_FHelperUtils_MediaHelper_mediaFillAppendingFrame(JNIEnv* env, jclass,
                                                                                            jobject buffer,
                                                                                            jlong address) {
    const auto* frame = reinterpret_cast<const PendingFrame*>(static_cast<intptr_t>(address));
    // JNI gives a null address for a buffer that is not direct. The check below then returns 0
    // before the capacity, which would be -1, is turned into a size.
    auto* bytes = static_cast<uint8_t*>(buffer ? env->GetDirectBufferAddress(buffer) : nullptr);
    if (!frame || !bytes) return 0;
    return static_cast<jint>(frame->writeNV12({bytes, static_cast<size_t>(env->GetDirectBufferCapacity(buffer))}));
}
