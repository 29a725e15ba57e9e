package check;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.stream.IntStream;
import jp.co.dorvo.quillo.GlintMainActivity;
import org.velloquin.NativeGame;

/** The library as it ships, played by touch. */
public final class Playing extends Suite {
    public void aWatchedVideoRefillsTheSpecialFood() throws IOException {
        startAndWaitForSaves();
        expectEqual("GlintMainActivity.VynCallJava[start]", Heard.calls.get(0));
        NativeGame.stop();
        save(MAIN_FILE, "InitializePlay", 1);
        save(MAIN_FILE, "UnlockStoryNow", 1);

        // The same tap passes the title and spends a special food, or with none left asks for a refill.
        start();
        repeatUntil("the reminder", () -> called("LocalNotification.setLocal"), Playing::tapSpecialFood);
        String reminder = Heard.calls.get(Heard.calls.size() - 1);
        expect(reminder.matches(".*\\[.+, (3600|359\\d), 888888608]"), "an hour was expected: " + reminder);
        NativeGame.stop();
        save(SUB_FILE, "FoodSpecial", 0);
        save(SUB_FILE, "Experience", 0);

        start();
        repeatUntil("the video", () -> called("GlintMainActivity.VynCallJava[ShowVideo_Exp]"), () -> {
            tapSpecialFood();
            tapVideoButton();
        });
        expect(coloursOnScreen() > 100, "the screen is blank");

        // The video covers the game, and ends before that is resumed.
        NativeGame.pause();
        onAnotherThread(() -> GlintMainActivity.VynCallC(4));
        play(1);
        expectEqual(0, saved(SUB_FILE, "FoodSpecial"));
        NativeGame.resume();
        play(1);
        NativeGame.pause();  // Which waits for the saves to reach the disk.
        expectEqual(3, saved(SUB_FILE, "FoodSpecial"));
        NativeGame.resume();

        onAnotherThread(() -> GlintMainActivity.VynCallC(50));
        expect(!frame(), "the game was told to end");
        NativeGame.stop();
    }

    public void entriesWithoutAGameDoNothing() {
        expectEqual(List.of("main: the library is loaded"), Heard.log);
        callEveryEntry();
        GlintMainActivity.VynCallC(50);
        expectEqual(List.of(), Heard.calls);

        start();
        expect(frame(), "a code from before the start was acted on");
        Answers.giveEvery();
        expect(frame(), "an answer to nothing ended the game");
        NativeGame.stop();
        callEveryEntry();
    }

    /** Ends without stop(), as a process may. */
    public void theGameRunsWithoutItsJavaClasses() {
        System.setProperty("hidden", "(jp|com|org\\.loomkit)\\..*");
        startAndWaitForSaves();
        play(2);
        expectLogged("VynCallJava failed: start");
        expectEqual(List.of(), Heard.calls);
    }

    public void aHostsMistakesAreThrownBackAtIt() throws IOException {
        expectRefused(() -> NativeGame.start(null, null, null, WIDTH, HEIGHT));
        expectRefused(() -> NativeGame.start(ASSETS + "/nowhere", SAVES.toString(), "en", WIDTH, HEIGHT));
        expectRefused(() -> NativeGame.start(ASSETS, SAVES.toString(), "en", 0, HEIGHT));
        // The system would read each name only up to its NUL, and so find another folder.
        String saves = SAVES.toString();
        List<List<String>> withNul = List.of(List.of("\0" + ASSETS, saves), List.of(ASSETS + "\0/more", saves),
                List.of(ASSETS + "\0", saves), List.of(ASSETS, "\0" + saves), List.of(ASSETS, saves + "/a\0b"),
                List.of(ASSETS, saves + "\0"));
        for (List<String> folders : withNul) {
            String reason = expectRefused(() -> NativeGame.start(folders.get(0), folders.get(1), "en", WIDTH, HEIGHT));
            expect(reason.contains("NUL"), "refused for another reason: " + reason);
        }
        expectEqual(List.of(), Arrays.asList(SAVES.toFile().list()));

        Heard.duringCalls = NativeGame::stop;
        start();
        expectLogged("VynCallJava threw java.lang.IllegalStateException");
        expectRefused(Suite::start);
        // Before any argument is looked at.
        Map<String, Runnable> entries = Map.of(
                "advance", Suite::frame,
                "draw", () -> NativeGame.draw(ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4)),
                "draw(null)", () -> NativeGame.draw(null),
                "draw of the heap", () -> NativeGame.draw(ByteBuffer.allocate(WIDTH * HEIGHT * 4)),
                "touch of no phase", () -> NativeGame.touch(17, 1, 1),
                "releaseKey", () -> NativeGame.releaseKey(-1),
                "accelerate", () -> NativeGame.accelerate(Float.NaN, 0, 0),
                "pause", NativeGame::pause,
                "resume", NativeGame::resume,
                "stop", NativeGame::stop);
        onAnotherThread(() -> entries.forEach(Suite::expectRefused));
        for (ByteBuffer unusable : unusableBuffers()) expect(!NativeGame.draw(unusable), "drew into " + unusable);
        expect(frame(), "the game did not survive");
        NativeGame.stop();
    }

    private static void callEveryEntry() {
        Answers.giveEvery();
        NativeGame.touch(NativeGame.TOUCH_BEGAN, 1, 1);
        NativeGame.releaseKey(NativeGame.KEY_BACK);
        NativeGame.accelerate(1, 2, 3);
        NativeGame.pause();
        NativeGame.resume();
        NativeGame.stop();
        expect(!frame() && !NativeGame.draw(ByteBuffer.allocateDirect(4)), "there is no game to run");
    }

    /** None, the heap's, one too small, and ones that may only be read, as a file may be mapped. */
    private static List<ByteBuffer> unusableBuffers() throws IOException {
        int size = WIDTH * HEIGHT * 4;
        Path file = Files.createTempFile("pixels", null);
        file.toFile().deleteOnExit();
        Files.write(file, new byte[size]);
        try (FileChannel pixels = FileChannel.open(file)) {
            return Arrays.asList(null, ByteBuffer.allocate(size), ByteBuffer.allocateDirect(size - 1),
                    ByteBuffer.allocateDirect(size).asReadOnlyBuffer(),
                    ByteBuffer.allocateDirect(size - 1).asReadOnlyBuffer(),
                    pixels.map(FileChannel.MapMode.READ_ONLY, 0, size));
        }
    }

    private static void tapSpecialFood() {
        tap(-270, -457);
    }

    private static void tapVideoButton() {
        tap(0, -263);
    }

    /** In points from the canvas's centre, with y upwards. */
    private static void tap(float x, float y) {
        play(1);
        NativeGame.touch(NativeGame.TOUCH_BEGAN, (WIDTH + x) / 2, (HEIGHT - y) / 2);
        NativeGame.touch(NativeGame.TOUCH_ENDED, (WIDTH + x) / 2, (HEIGHT - y) / 2);
    }

    private static long coloursOnScreen() {
        ByteBuffer pixels = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4);
        expect(NativeGame.draw(pixels), "nothing was drawn");
        return IntStream.range(0, WIDTH * HEIGHT).map(pixels.asIntBuffer()::get).distinct().count();
    }
}
