package com.rubitint.desktop;

import java.io.BufferedReader;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.channels.WritableByteChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;
import java.util.Queue;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.function.ToIntFunction;

/**
 * Makes one MP4 file of NV12 frames with an ffmpeg process, which a thread of its own feeds. Its methods are for one
 * thread, and none waits for the process.
 *
 * <p>ffmpeg writes to a file that has no name, and only a whole video is copied to its place. So nothing partial is
 * left, even when the game is killed; ffmpeg then finds its input closed and ends by itself.
 *
 * <p>A video is whole when ffmpeg ended with status 0 and the file has every part. ffmpeg may end with status 0 after a
 * write failed, but then the file is cut short. What ffmpeg prints is passed on and named when the video is lost, but
 * does not lose it: a wrapper, a library loader or a newer ffmpeg may say something there on a good run too. The one
 * exception is its report that closing the file failed: that comes after everything was written, with status 0, and
 * means the system may not have kept what it was given.
 */
public final class VideoEncoder {
    private enum State { ENCODING, DONE, FAILED, CANCELLED }

    private static final int FRAMES_PER_SECOND = 30;
    private static final int BUFFERED_FRAMES = 8;
    private static final ByteBuffer END = ByteBuffer.allocate(0);
    private static final int LINES_KEPT = 4;
    private static final String CLOSE_FAILED = "Error closing file";

    private final Path target;
    private final Process ffmpeg;
    private final FileChannel video;
    private final Thread errorRelay;
    private final Queue<ByteBuffer> emptyBuffers = new ConcurrentLinkedQueue<>();
    private final BlockingQueue<ByteBuffer> frames = new LinkedBlockingQueue<>();
    private volatile State state = State.ENCODING;
    private final Deque<String> lastLines = new ArrayDeque<>();
    private volatile String closeFailure;

    /** Throws when ffmpeg is not installed, or the folder of {@code target} cannot be written. */
    public static VideoEncoder start(int width, int height, Path target) throws IOException {
        Path scratch = Files.createTempFile(target.toAbsolutePath().getParent(), null, null);
        FileChannel video = FileChannel.open(scratch);
        try {
            Process ffmpeg = new ProcessBuilder(command(width, height)).redirectOutput(scratch.toFile()).start();
            VideoEncoder encoder = new VideoEncoder(target, ffmpeg, video, width * height * 3 / 2);
            encoder.errorRelay.start();
            new Thread(encoder::encode, "video encoder").start();
            return encoder;
        } catch (IOException failure) {
            video.close();
            throw failure;
        } finally {
            scratch.toFile().delete();
        }
    }

    private VideoEncoder(Path target, Process ffmpeg, FileChannel video, int frameBytes) {
        this.target = target;
        this.ffmpeg = ffmpeg;
        this.video = video;
        this.errorRelay = new Thread(this::relayErrors, "video encoder errors");
        for (int i = 0; i < BUFFERED_FRAMES; i++) {
            emptyBuffers.add(ByteBuffer.allocateDirect(frameBytes));
        }
    }

    public boolean hasRoom() {
        return state == State.ENCODING && !emptyBuffers.isEmpty();
    }

    /**
     * Has {@code fill} write the next frame into a direct buffer and answer its length. False when there is no room or
     * the frame is not of the video's size.
     */
    public boolean append(ToIntFunction<ByteBuffer> fill) {
        if (emptyBuffers.isEmpty()) {
            return false;
        }
        ByteBuffer buffer = emptyBuffers.remove().clear();
        boolean isWhole = fill.applyAsInt(buffer) == buffer.capacity();
        (isWhole ? frames : emptyBuffers).add(buffer);
        return isWhole;
    }

    /** No more frames follow. False when the video is already lost. */
    public boolean finish() {
        boolean isEncoding = state == State.ENCODING;
        frames.add(END);
        return isEncoding;
    }

    public boolean isDone() {
        return state == State.DONE;
    }

    public boolean hasFailed() {
        return state == State.FAILED;
    }

    /** From now on the target is left as it is. */
    public synchronized void cancel() {
        if (state == State.ENCODING) {
            state = State.CANCELLED;
            kill();
            frames.add(END);
        }
    }

    private static List<String> command(int width, int height) {
        String input = "-f rawvideo -pixel_format nv12 -video_size " + width + "x" + height + " -framerate "
            + FRAMES_PER_SECOND + " -i pipe:0";
        String forAnyPhone = "-c:v libx264 -profile:v main -level 3.1 -pix_fmt yuv420p -movflags +faststart";
        String quality = "-preset veryfast -crf 18";
        // Players guess the colours of a video that does not state them. These are sRGB through the BT.601 matrix.
        String colours = "-colorspace smpte170m -color_range tv -color_primaries bt709 -color_trc iec61966-2-1";
        // By name and not as "pipe:1", because an MP4 file is not written from front to back.
        String output = "-f mp4 -y /dev/stdout";
        return List.of(String.join(" ", "ffmpeg -v error", input, forAnyPhone, quality, colours, output).split(" "));
    }

    private void encode() {
        try (video) {
            feedFrames();
            int status = ffmpeg.waitFor();
            errorRelay.join();
            if (status != 0) {
                throw new IOException("ffmpeg ended with status " + status + said());
            }
            if (closeFailure != null) {
                throw new IOException("ffmpeg could not close the file: " + closeFailure);
            }
            if (!Mp4File.isWhole(video)) {
                throw new IOException("ffmpeg left no whole MP4 file" + said());
            }
            publish();
        } catch (IOException | InterruptedException failure) {
            fail(failure);
        }
    }

    private void feedFrames() throws IOException, InterruptedException {
        try (WritableByteChannel input = Channels.newChannel(ffmpeg.getOutputStream())) {
            for (ByteBuffer frame = frames.take(); frame != END; frame = frames.take()) {
                input.write(frame);
                emptyBuffers.add(frame);
            }
        }
    }

    private void relayErrors() {
        try (BufferedReader lines = ffmpeg.errorReader()) {
            for (String line = lines.readLine(); line != null; line = lines.readLine()) {
                System.err.println(line);
                keep(line);
            }
        } catch (IOException closed) {
            // The process was killed; what it said is of no use any more.
        }
    }

    /** The last lines, where the cause of a failure stands, after whatever a wrapper said first. */
    private synchronized void keep(String line) {
        if (line.isBlank()) {
            return;
        }
        if (closeFailure == null && line.startsWith(CLOSE_FAILED)) {
            closeFailure = line;
        }
        if (lastLines.size() == LINES_KEPT) {
            lastLines.removeFirst();
        }
        lastLines.addLast(line);
    }

    private synchronized String said() {
        return lastLines.isEmpty() ? "" : ", after saying: " + String.join(" | ", lastLines);
    }

    private synchronized void publish() throws IOException {
        if (state != State.ENCODING) {
            return;
        }
        Path copy = target.resolveSibling(target.getFileName() + "~");
        try {
            Files.copy(Channels.newInputStream(video.position(0)), copy, StandardCopyOption.REPLACE_EXISTING);
            Files.move(copy, target, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(copy);
        }
        state = State.DONE;
    }

    private synchronized void fail(Exception cause) {
        if (state == State.ENCODING) {
            System.err.println("rubitint: the video is lost: " + cause.getMessage());
            state = State.FAILED;
            kill();
        }
    }

    /** Process.destroy would also close the input, and so wait for the thread that is writing to it. */
    private void kill() {
        ffmpeg.toHandle().destroyForcibly();
    }
}
