/*
 * Checks how icon tasks turn container files and thumbnails into textures, and what remains after
 * a reset, damage or a lost graphics context. Installed icons read "c" and "s" files from the
 * documents folder, while downloaded ones go through a cache file named by a hash of their path.
 * Each test writes the files, requests an icon and steps frames until its task ends. Allowing a
 * task again after a reset or a loss makes it load what it lacks.
 */
#include "App/services/IconTextureManager.h"
#include "mod/engine/Director.h"
#include "tests/support/Containers.h"
#include "tests/support/HubFixture.h"

namespace {

using Icon = TaskManager::Handle<IconTextureTask>;

class IconThreads : public HubFixture {
protected:
    Icon request(const IconUrl& url) {
        Icon icon = hub.icons->get<IconTextureTask>(url.assid(), 0, url);
        icon->allow(true);
        return icon;
    }

    static void writeContainer(const std::string& path) {
        const FHeap<uint8_t> bytes = sampleContainer();
        writeFile(path, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(IconThreads, OnlyASoundThumbnailGivesAProgressTexture) {
    // A thumbnail holds three 32-bit numbers, the last two being its width and height, then one
    // byte per pixel: 2 x 2 needs the 4 bytes of "abcd". The negative pair also multiplies to 4,
    // and 2^30 x 2^30 wraps to 0 in 32 bits, so a check of the product alone is not enough. The
    // last has the right number of bytes and is refused for its width of 70,000.
    const std::string thumbnails[] = {
        int32s({1, 2, 2}) + "abcd",
        int32s({1, 2, 2}) + "abc",
        int32s({1, 2}),
        int32s({1, 0, 2}),
        int32s({1, -2, -2}) + "abcd",
        int32s({1, 1 << 30, 1 << 30}) + "abcd",
        int32s({1, 70'000, 1}) + std::string(70'000, 'a'),
    };
    std::vector<Icon> icons;
    for (const std::string& thumbnail : thumbnails) {
        // Counted before the icon is added, so the ids run from 1 and the first belongs to the
        // sound thumbnail.
        const int64_t pid = std::ssize(icons) + 1;
        writeContainer(document("c" + std::to_string(pid) + "i"));
        writeFile(document("s" + std::to_string(pid) + "i"), thumbnail);
        icons.push_back(request(IconUrl::installed(pid)));
    }
    for (const Icon& icon : icons) {
        SCOPED_TRACE(icon->task().name());
        ASSERT_TRUE(finish(icon));
        EXPECT_EQ(icon->task().contentTexture->pixelWidth(), 6);
        // A bad thumbnail costs an icon its progress texture but does not fail the task, which
        // still shows the container's picture.
        EXPECT_EQ(icon->task().progressTexture.isNull(), icon != icons.front());
    }
}

TEST_F(IconThreads, AResetIconKeepsItsCachedPictureButRereadsItsProgress) {
    writeContainer(document("c1i"));
    const Icon icon = request(IconUrl::installed(1));
    ASSERT_TRUE(finish(icon));
    EXPECT_FALSE(icon->task().progressTexture);

    // With the container gone, the second load can succeed only from the cached picture, whereas
    // the thumbnail written next has to be read from disk.
    std::filesystem::remove(document("c1i"));
    writeFile(document("s1i"), int32s({1, 1, 1}) + "a");
    hub.icons->resetInstalled(1);
    icon->allow(true);
    ASSERT_TRUE(finish(icon));
    EXPECT_TRUE(icon->task().progressTexture);
}

TEST_F(IconThreads, ADamagedContainerFailsAndLeavesOnlyTheCache) {
    const IconUrl remote = IconUrl::downloaded("/imgs/c5i");
    const std::string cached = app.cacheFolder() + AppUtils::hash("/imgs/c5i");
    EXPECT_FALSE(finish(request(remote)));

    for (const std::string& path : {cached, document("c1i")}) {
        // Stands for a network that answers with a web page of its own in place of the file.
        writeFile(path, "<html>Please log in to the Wi-Fi</html>");
    }
    EXPECT_FALSE(finish(request(remote)));
    EXPECT_FALSE(finish(request(IconUrl::installed(1))));
    // The damaged cache file is deleted, so a later request can fetch a good copy. The installed
    // file is a document, not a cache, and is left alone.
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_TRUE(hasDocument("c1i"));

    // The earlier failures under this name must not stick: once a sound file is in the cache, a
    // new request succeeds.
    writeContainer(cached);
    EXPECT_TRUE(finish(request(remote)));
}

TEST_F(IconThreads, AnIconThatIsStillAllowedDoesNotKeepATextureThatWasLost) {
    writeContainer(document("c1i"));
    const Icon icon = request(IconUrl::installed(1));
    ASSERT_TRUE(finish(icon));

    app.loseContext();
    hub.icons->forgetLostTextures();
    // The icon handle is still held at this point, so its task must have let go of the texture by
    // itself.
    EXPECT_THAT(engine::Director::shared().textureCache().textures(), IsEmpty());
    icon->allow(true);
    ASSERT_TRUE(finish(icon));
    EXPECT_TRUE(icon->task().contentTexture->isValid());
}

}  // namespace
