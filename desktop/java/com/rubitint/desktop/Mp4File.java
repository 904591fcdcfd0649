package com.rubitint.desktop;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;

/**
 * Whether an MP4 file can be played, told from the headers of its top-level boxes alone: a few reads however long the
 * video is.
 */
final class Mp4File {
    private static final int HEADER_BYTES = 8;
    private static final int LARGE_HEADER_BYTES = 16;
    private static final long SIZE_IN_64_BITS = 1;
    private static final long SIZE_UP_TO_THE_END = 0;
    /** The index, without which a player finds no frame. Writers put it last or move it to the front at the end. */
    private static final int MOOV = 0x6d6f6f76;

    private Mp4File() {}

    /** True when the boxes fill the file exactly and one of them is the index. A writer that stopped short fails. */
    static boolean isWhole(FileChannel file) throws IOException {
        long length = file.size();
        boolean hasIndex = false;
        ByteBuffer header = ByteBuffer.allocate(LARGE_HEADER_BYTES);
        for (long at = 0; at < length;) {
            int read = readAt(file, header, at);
            long size = Integer.toUnsignedLong(header.getInt(0));
            int type = header.getInt(4);
            int headerBytes = size == SIZE_IN_64_BITS ? LARGE_HEADER_BYTES : HEADER_BYTES;
            if (read < headerBytes) {
                return false;
            }
            if (size == SIZE_IN_64_BITS) {
                size = header.getLong(HEADER_BYTES);
            } else if (size == SIZE_UP_TO_THE_END) {
                size = length - at;
            }
            if (size < headerBytes || size > length - at) {
                return false;
            }
            hasIndex |= type == MOOV;
            at += size;
        }
        return hasIndex;
    }

    /** Answers the number of bytes read, fewer only at the end of the file. */
    private static int readAt(FileChannel file, ByteBuffer buffer, long position) throws IOException {
        buffer.clear();
        while (buffer.hasRemaining()) {
            int read = file.read(buffer, position + buffer.position());
            if (read < 0) {
                break;
            }
        }
        return buffer.position();
    }
}
