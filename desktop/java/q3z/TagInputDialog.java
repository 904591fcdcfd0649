package q3z;

import com.rubitint.desktop.Host;
import com.rubitint.desktop.MainThread;
import java.util.ArrayList;
import java.util.List;

/** Asks the player for a tag, suggesting those of the catalogue. Main thread only. */
public final class TagInputDialog {
    private static final List<String> tags = new ArrayList<>();

    private TagInputDialog() {}

    /** Adds a suggestion. The id 0 with an empty text starts a new list. */
    public static void AddTag(long id, String tag) {
        if (!tag.isEmpty()) {
            tags.add(tag);
        } else if (id == 0) {
            tags.clear();
        }
    }

    /** Opens the dialog and returns at once. The library hears of it again only when the player confirms a text. */
    public static void InputDialog() {
        Host.device().askForTag(List.copyOf(tags), text -> MainThread.post(() -> OnTagInputCompleted(text)));
    }

    private static native void OnTagInputCompleted(String text);
}
