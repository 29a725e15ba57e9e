package check;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.CompletableFuture;
import java.util.function.BooleanSupplier;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.velloquin.NativeGame;

/** Loads the library, and has the steps that the cases share. */
abstract class Suite {
    // Half of a 750 x 1336 canvas.
    static final int WIDTH = 375;
    static final int HEIGHT = 668;
    static final String ASSETS = System.getProperty("assets");
    static final Path SAVES = Path.of(System.getProperty("saves"));
    static final String MAIN_FILE = "KV_data_main";
    static final String SUB_FILE = "KV_data_sub";

    Suite() {
        SAVES.toFile().mkdirs();
        clearSaves();
        System.load(System.getProperty("library"));
    }

    static void clearSaves() {
        for (File old : SAVES.toFile().listFiles()) old.delete();
    }

    static void start() {
        NativeGame.start(ASSETS, SAVES.toString(), "en-GB", WIDTH, HEIGHT);
        frame();
    }

    /** Until the first saves are on the disk, and have been logged, as a pause waits for them. */
    static void startAndWaitForSaves() {
        start();
        repeatUntil("the first saves", () -> Files.exists(SAVES.resolve(MAIN_FILE)), Suite::frame);
        NativeGame.pause();
        NativeGame.resume();
    }

    /** A second game in the same process, on a save folder as empty as the first one's. */
    static void startAgain() {
        NativeGame.stop();
        clearSaves();
        startAndWaitForSaves();
    }

    static boolean frame() {
        return NativeGame.advance(1f / 60);
    }

    static void play(double seconds) {
        for (long left = Math.round(seconds * 60); left > 0; --left) frame();
    }

    /** Pictures load in real time, on a thread of their own, so patience is measured by the real clock. */
    static void repeatUntil(String what, BooleanSupplier done, Runnable step) {
        long end = System.nanoTime() + 120_000_000_000L;
        while (!done.getAsBoolean()) {
            expect(System.nanoTime() < end, "gave up waiting for " + what);
            step.run();
        }
    }

    static void onAnotherThread(Runnable work) {
        CompletableFuture.runAsync(work, task -> new Thread(task).start()).join();
    }

    static int saved(String file, String key) throws IOException {
        return Integer.parseInt(entry(file, key).group(2));
    }

    /** Changes a number in a save file, while no game runs. */
    static void save(String file, String key, int value) throws IOException {
        Files.writeString(SAVES.resolve(file), entry(file, key).replaceFirst(found -> found.group(1) + value));
    }

    private static Matcher entry(String file, String key) throws IOException {
        String content = Files.readString(SAVES.resolve(file));
        Matcher entry = Pattern.compile("(<key>" + key + "</key>\\s*<string>)(\\d+)").matcher(content);
        expect(entry.find(), "no " + key + " in " + content);
        return entry;
    }

    static boolean called(String beginning) {
        return Heard.calls.stream().anyMatch(call -> call.startsWith(beginning));
    }

    static void expectLogged(String part) {
        expect(Heard.log.stream().anyMatch(line -> line.contains(part)), "not logged: " + part + " in " + Heard.log);
    }

    /** What the probe has noted since this was last asked. */
    static void expectProbed(String... lines) {
        List<String> noted =
                Heard.log.stream().filter(line -> line.startsWith("probe ")).map(line -> line.substring(6)).toList();
        Heard.log.clear();
        expectEqual(List.of(lines), noted);
    }

    /** The reason given. */
    static String expectRefused(Runnable mistake) {
        return expectRefused("a mistake", mistake);
    }

    static String expectRefused(String what, Runnable mistake) {
        try {
            mistake.run();
        } catch (IllegalStateException refusal) {
            return refusal.getMessage();
        }
        throw new AssertionError(what + " was not refused");
    }

    static void expectEqual(Object expected, Object actual) {
        expect(Objects.equals(expected, actual), "expected " + expected + "\n but got " + actual);
    }

    static void expect(boolean holds, String complaint) {
        if (!holds) throw new AssertionError(complaint);
    }
}
