package org.bounce.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.bounce.arena.AppActivity;
import org.bounce.arena.NativeAlert;

/**
 * Plays the game through libbounce_arena.so as the Android app does: loads the library, starts
 * the game on a 720 x 1280 surface with a content folder and a data folder, and from the
 * activity's drawing thread steps frames, taps the splash, presses the back key in the
 * tutorial fight, wins it with its three winning drags, pauses and resumes, and dismisses an
 * alert of the Java side's own. Then it checks, from the Java side, what the game handed over
 * and wrote, prints each check, and exits with status 0 when all of them hold (1 otherwise,
 * 2 for a wrong command line).
 *
 *     java -Djava.library.path=DIR -cp JAR org.bounce.host.LibraryHost CONTENT DATA
 */
public final class LibraryHost {
    static final int WIDTH = 720;
    static final int HEIGHT = 1280;
    static final float FRAME = 1.0f / 60.0f;
    static final int FINGER = 0;
    static final int KEYCODE_BACK = 4;
    // A key the game has no use for: the library drops it.
    static final int KEYCODE_VOLUME_UP = 24;
    // The aims (radians, 0 to the right, pi/2 straight up) that win the tutorial in three
    // turns for a new player, as the lowest-enemy policy of the headless campaign plays it.
    static final double[] WINNING_AIMS = {1.73104823, 1.31841302, 1.05638468};
    // Long enough for the hero's flight, the creatures' step and the next turn's opening.
    static final int TURN_FRAMES = 600;
    // A drag twice the shortest one that launches (320 design units at this surface's scale 0.225).
    static final float DRAG_LENGTH = 2 * 320 * 0.225f;
    static final int DRAG_MOVES = 4;
    // Android's "negative" button, the one that closes a dialog without a choice.
    static final int ALERT_NEGATIVE_BUTTON = -2;

    private final FlakyActivity activity = new FlakyActivity();
    private final GameThread game = new GameThread();
    private final Path dataFolder;
    private int framesRun = 0;

    /**
     * The activity of a Java side whose analytics fail once: the report of the pause screen is
     * kept and then throws, in the middle of a frame. The library must clear the exception
     * (JNI checking warns at its next JNI call otherwise, and the exception would come back
     * out of the native method) and the game must go on.
     */
    static final class FlakyActivity extends AppActivity {
        static final String FAILING_SCREEN = "screen_pause";
        private boolean thrown = false;

        @Override
        public void sendView(String name) {
            super.sendView(name);
            if (name.equals(FAILING_SCREEN) && !thrown) {
                thrown = true;
                throw new IllegalStateException("analytics are down");
            }
        }

        boolean hasThrown() {
            return thrown;
        }
    }

    private LibraryHost(Path contentFolder, Path dataFolder) {
        this.dataFolder = dataFolder;
        activity.useFolders(contentFolder.toString(), dataFolder.toString());
    }

    public static void main(String[] args) {
        if (args.length != 2) {
            System.err.println("usage: LibraryHost CONTENT_FOLDER DATA_FOLDER");
            System.exit(2);
        }
        System.loadLibrary("bounce_arena");
        System.out.println("host: loaded " + System.mapLibraryName("bounce_arena") + " from "
                           + System.getProperty("java.library.path"));
        LibraryHost host = new LibraryHost(Path.of(args[0]), Path.of(args[1]));
        try {
            host.play();
        } catch (HostFailure failure) {
            System.out.println("host: FAILED: " + failure.getMessage());
            if (failure.getCause() != null)
                failure.getCause().printStackTrace(System.out);
            System.exit(1);
        } finally {
            host.game.close();
        }
        System.out.println("host: every check passed");
    }

    private void play() {
        game.run(() -> activity.nativeInit(WIDTH, HEIGHT));
        check(screens().equals(List.of("screen_splash")), "the launch shows the splash", screens());

        // A finger the system takes away is no tap: the splash stays.
        frames(5);
        onGame(() -> activity.nativeTouchBegan(FINGER, WIDTH / 2f, HEIGHT / 2f));
        frames(1);
        onGame(() -> activity.nativeTouchCancelled(FINGER, WIDTH / 2f, HEIGHT / 2f));
        frames(5);
        check(!hasEvent("sendEvent", "ui", "view_item_checked", "splash_scene_click"),
              "a cancelled touch is no tap on the splash", calls());

        tap(WIDTH / 2f, HEIGHT / 2f);
        framesUntilScreen("screen_tutorial", 300);

        // The back key pauses the fight and, pressed again, goes on with it.
        frames(60);
        pressKey(KEYCODE_VOLUME_UP);
        pressKey(KEYCODE_BACK);
        framesUntilScreen("screen_pause", 60);
        frames(30);
        pressKey(KEYCODE_BACK);
        frames(TURN_FRAMES);

        drag(WINNING_AIMS[0]);
        frames(TURN_FRAMES);

        // The app goes to the background between two turns and comes back; no frames come
        // in between, as on a phone.
        game.run(activity::nativeOnPause);
        game.run(activity::nativeOnResume);

        // The Java side shows an alert of its own; the dialog's button is pressed on the UI
        // thread and its dismissal handed to the drawing thread, where the game's alerts live.
        String alertId = NativeAlert.showNativeAlert("Bounce Arena", "Sound is off", "OK", "", "");
        game.run(() -> NativeAlert.dismiss(alertId, ALERT_NEGATIVE_BUTTON));
        frames(1);

        drag(WINNING_AIMS[1]);
        frames(TURN_FRAMES);
        drag(WINNING_AIMS[2]);
        framesUntilScreen("screen_win", 2 * TURN_FRAMES);
        frames(60);
        List<String[]> beforeDestroy = calls();

        game.run(activity::nativeOnDestroy);
        // Once destroyed the game takes no frame and no touch, and says nothing more.
        game.run(() -> activity.nativeRender(FRAME));
        game.run(() -> activity.nativeTouchBegan(FINGER, 1, 1));
        check(calls().size() == beforeDestroy.size(), "nothing reaches the activity after nativeOnDestroy",
              calls().size() + " calls, " + beforeDestroy.size() + " before");

        report(beforeDestroy, alertId);
    }

    private void report(List<String[]> calls, String alertId) {
        List<String> screens = screensOf(calls);
        List<String> expected = List.of("screen_splash", "screen_tutorial", "screen_pause", "screen_win");
        check(screens.equals(expected), "the screens reported in order", screens);
        System.out.println("host: checked the screens reported to analytics, in order: " + String.join(", ", screens));

        String[] complete = find(calls, "sendCustomEvent", "level", "complete");
        String[] heroComplete = find(calls, "sendCustomEvent", "hero", "complete_level");
        check(complete != null && heroComplete != null && heroComplete[4].contains("level=loc1.tutorial"),
              "the tutorial is reported won", calls);
        System.out.println("host: checked the tutorial won with " + WINNING_AIMS.length + " drags, in " + framesRun
                           + " frames: level complete " + complete[4] + ", hero complete_level " + heroComplete[4]);

        Path progress = dataFolder.resolve("GameObjects/PlayerProgress.json");
        String state = tutorialState(progress);
        check("SUCCESS".equals(state), "the progress file holds the tutorial won", progress + ": " + state);
        System.out.println("host: checked the progress file written: " + progress + " holds loc1.tutorial " + state);

        int asked = game.call(activity::languageAskedCount);
        check(asked == 1, "the language code asked for once", asked + " times");
        System.out.println("host: checked the language code asked for once");

        int close = indexOf(calls, "sendCustomEvent", "common", "app_close");
        check(close >= 0 && calls.get(close)[4].startsWith("{time=") && close + 1 < calls.size()
                  && Arrays.equals(calls.get(close + 1), new String[] {"sendEvent", "common", "app_open", ""}),
              "pause and resume reported as app_close then app_open", calls);
        System.out.println("host: checked pause and resume: app_close " + calls.get(close)[4].replace("\n", "")
                           + ", then app_open");

        check(hasEvent(calls, "sendCustomEvent", "level", "menu_to_continue"), "the back key reached the fight", calls);
        System.out.println("host: checked the back key: the fight paused (screen_pause) and went on");
        check(game.call(activity::hasThrown), "the activity threw from sendView", "it did not");
        System.out.println("host: checked an exception thrown by the activity's sendView(\"" + FlakyActivity.FAILING_SCREEN
                           + "\") cleared by the library: the game went on to the win");
        System.out.println("host: checked alert " + alertId + " shown by the Java side and dismissed on "
                           + GameThread.NAME + " with button " + ALERT_NEGATIVE_BUTTON);
        System.out.println("host: checked every native method called on " + GameThread.NAME
                           + " with no Java exception coming back");
    }

    // --- the activity's side of the input ---

    private void tap(float x, float y) {
        onGame(() -> activity.nativeTouchBegan(FINGER, x, y));
        frames(1);
        onGame(() -> activity.nativeTouchEnded(FINGER, x, y));
        frames(1);
    }

    private void pressKey(int keyCode) {
        onGame(() -> activity.nativeKey(keyCode, true));
        frames(1);
        onGame(() -> activity.nativeKey(keyCode, false));
        frames(1);
    }

    // A finger from the middle of the surface away from where the hero is to fly: the fight
    // aims from the end of the drag back to its start. View coordinates: y grows downwards.
    private void drag(double radians) {
        float fromX = WIDTH / 2f;
        float fromY = HEIGHT / 2f;
        float toX = fromX - (float) Math.cos(radians) * DRAG_LENGTH;
        float toY = fromY + (float) Math.sin(radians) * DRAG_LENGTH;
        onGame(() -> activity.nativeTouchBegan(FINGER, fromX, fromY));
        frames(1);
        for (int move = 1; move <= DRAG_MOVES; ++move) {
            float part = (float) move / DRAG_MOVES;
            float x = fromX + (toX - fromX) * part;
            float y = fromY + (toY - fromY) * part;
            onGame(() -> activity.nativeTouchMoved(FINGER, x, y));
            frames(1);
        }
        onGame(() -> activity.nativeTouchEnded(FINGER, toX, toY));
        frames(1);
    }

    private void onGame(Runnable call) {
        game.run(call);
    }

    private void frames(int count) {
        game.run(() -> {
            for (int i = 0; i < count; ++i)
                activity.nativeRender(FRAME);
        });
        framesRun += count;
    }

    private void framesUntilScreen(String screen, int limit) {
        for (int run = 0; run < limit && !screens().contains(screen); run += 10)
            frames(10);
        check(screens().contains(screen), screen + " reported within " + limit + " frames", calls());
    }

    // --- what the activity was handed ---

    private List<String[]> calls() {
        return game.call(() -> {
            List<String[]> calls = new ArrayList<>();
            for (int i = 0; i < activity.callCount(); ++i)
                calls.add(activity.call(i));
            return calls;
        });
    }

    private List<String> screens() {
        return screensOf(calls());
    }

    private static List<String> screensOf(List<String[]> calls) {
        List<String> screens = new ArrayList<>();
        for (String[] call : calls)
            if (call[0].equals("sendView"))
                screens.add(call[1]);
        return screens;
    }

    private boolean hasEvent(String... call) {
        return hasEvent(calls(), call);
    }

    private static boolean hasEvent(List<String[]> calls, String... call) {
        return indexOf(calls, call) >= 0;
    }

    private static String[] find(List<String[]> calls, String... start) {
        int index = indexOf(calls, start);
        return index < 0 ? null : calls.get(index);
    }

    // The first call that begins with `start`; -1 for none.
    private static int indexOf(List<String[]> calls, String... start) {
        for (int i = 0; i < calls.size(); ++i)
            if (calls.get(i).length >= start.length
                && Arrays.equals(Arrays.copyOf(calls.get(i), start.length), start))
                return i;
        return -1;
    }

    // --- what the game wrote ---

    // The "state" of loc1.tutorial's own record in the progress file; null when it has none.
    private static String tutorialState(Path progress) {
        String text;
        try {
            text = Files.readString(progress, StandardCharsets.UTF_8);
        } catch (IOException unreadable) {
            throw new HostFailure("cannot read the progress file " + progress + ": " + unreadable);
        }
        int start = text.indexOf("\"loc1.tutorial\":{");
        if (start < 0)
            return null;
        // The record is the object after the key; its own members are those at depth 1.
        int depth = 0;
        for (int i = text.indexOf('{', start); i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (--depth == 0)
                    return null;
            } else if (depth == 1 && text.startsWith("\"state\":\"", i)) {
                int from = i + "\"state\":\"".length();
                return text.substring(from, text.indexOf('"', from));
            }
        }
        return null;
    }

    private static void check(boolean holds, String what, Object seen) {
        if (holds)
            return;
        String shown = seen instanceof List<?> list ? describe(list) : String.valueOf(seen);
        throw new HostFailure(what + "; seen: " + shown);
    }

    private static String describe(List<?> items) {
        List<String> parts = new ArrayList<>();
        for (Object item : items)
            parts.add(item instanceof String[] call ? Arrays.toString(call) : String.valueOf(item));
        return String.join("\n  ", parts);
    }
}
