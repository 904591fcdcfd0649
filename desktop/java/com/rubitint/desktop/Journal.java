package com.rubitint.desktop;

import android.os.Bundle;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * The record of what the library asked of the Android side, one JSON line for each call:
 * {"call":"logEvent","args":["app_state",{"state":"launch.110"},false]}. A byte array is written as {"bytes":length}.
 * Lines reach the file at once, so they survive a crash. Any thread.
 */
public final class Journal {
    private static OutputStream file;

    private Journal() {}

    /** Starts appending to the file at {@code path}. Until then calls go unrecorded. */
    static synchronized void open(String path) throws IOException {
        file = new FileOutputStream(path, true);
    }

    public static synchronized void record(String call, Object... arguments) {
        if (file == null) {
            return;
        }
        StringBuilder line = new StringBuilder("{\"call\":\"").append(call).append("\",\"args\":[");
        for (int i = 0; i < arguments.length; i++) {
            appendValue(line.append(i > 0 ? "," : ""), arguments[i]);
        }
        try {
            file.write(line.append("]}\n").toString().getBytes(StandardCharsets.UTF_8));
        } catch (IOException failure) {
            System.err.println("rubitint: the journal ends here: " + failure.getMessage());
            file = null;
        }
    }

    private static void appendValue(StringBuilder json, Object value) {
        if (value instanceof String text) {
            appendText(json, text);
        } else if (value instanceof Bundle bundle) {
            appendBundle(json, bundle);
        } else if (value instanceof byte[] bytes) {
            json.append("{\"bytes\":").append(bytes.length).append('}');
        } else if (value instanceof Float number && !Float.isFinite(number)) {
            json.append("null");
        } else {
            json.append(value);
        }
    }

    private static void appendBundle(StringBuilder json, Bundle bundle) {
        String separator = "";
        json.append('{');
        for (String key : bundle.keySet()) {
            appendText(json.append(separator), key);
            appendValue(json.append(':'), bundle.get(key));
            separator = ",";
        }
        json.append('}');
    }

    private static void appendText(StringBuilder json, String text) {
        json.append('"');
        for (char unit : text.toCharArray()) {
            if (unit == '"' || unit == '\\') {
                json.append('\\').append(unit);
            } else if (unit < ' ') {
                json.append(unit < 0x10 ? "\\u000" : "\\u00").append(Integer.toHexString(unit));
            } else {
                json.append(unit);
            }
        }
        json.append('"');
    }
}
