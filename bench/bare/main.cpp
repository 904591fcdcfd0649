// The least that a game on this host could be: a Java VM, a window with a GL context, and one glyph. It shows a grey
// frame when it has them, and waits to be ended.

#include <GLES2/gl2.h>
#include <unistd.h>

#include "desktop/Window.h"

namespace {

constexpr SurfaceFormat kGameFormat{8, 8, 8, 8, 24, 8, 0};
constexpr float kGlyphSize = 16;
constexpr float kGrey = 0.5f;

void drawGlyph(const JavaMachine& java) {
    JNIEnv* env = java.env();
    jclass typeface = java.findClass("com/rubitint/desktop/Typeface");
    jobject regular = java.call<jobject>(typeface, "of", "(Z)Lcom/rubitint/desktop/Typeface;", false);
    jmethodID outlineOf = env->GetMethodID(typeface, "outline", "(Ljava/lang/String;F)Ljava/awt/Shape;");
    jobject outline = env->CallObjectMethod(regular, outlineOf, env->NewStringUTF("A"), kGlyphSize);
    java.call<jobject>(java.findClass("com/rubitint/desktop/GlyphBitmap"), "of",
                       "(Ljava/awt/Shape;I)Lcom/rubitint/desktop/GlyphBitmap;", outline, 1);
}

}  // namespace

int main(int argc, char** argv) {
    const Display display;
    const JavaMachine java({.classPath = {RUBITINT_JAR}, .options = {}});
    Window window(display, parseOptions(argc, argv).value(), kGameFormat);
    drawGlyph(java);

    glClearColor(kGrey, kGrey, kGrey, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    pause();
}
