package check;

import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import jp.co.dorvo.quillo.GlintMainActivity;
import org.velloquin.NativeGame;

/**
 * Saves reach the disk on a thread of the library's own, and are all there when the game pauses or stops, with
 * whatever the Java side had answered by then.
 */
public final class Saving extends Suite {
    /** Far longer than any frame, and far shorter than the disk is held. */
    private static final double SLOW_FRAME_MS = 1000;
    private static final long LET_GO_AFTER_MS = 300;
    private static final long LATE_ANSWER_MS = 150;
    private static final int RACING_THREADS = 4;
    private static final int ANSWERS_EACH = 60;
    private static final long ANSWER_GAP_MS = 3;
    /** How far a start written by the game may lie from the test's own reading of the clock. */
    private static final long CLOCK_SLACK_S = 60;
    private static final int INITIAL_GEMS = 5;
    private static final int VIDEO_GEMS = 3;
    private static final int STOCK = 3;

    public void playNeverWaitsForTheDisk() throws IOException {
        startPlaying();

        // Food falls every 2.5 seconds, and is saved each time.
        Probe.holdTheDisk(true);
        double slowest = 0;
        for (int frame = 0; frame < 20 * 60; ++frame) {
            long start = System.nanoTime();
            frame();
            slowest = Math.max(slowest, (System.nanoTime() - start) / 1e6);
        }
        expect(slowest < SLOW_FRAME_MS, "a frame took " + slowest + " ms");
        expectEqual(0, Probe.syncsOnThisThread());
        expectASaveHeldUp();

        expectToWaitForTheDisk(NativeGame::pause);
        expect(Probe.savesAgainWithoutWriting(), "the disk lacks what the game holds");

        NativeGame.resume();
        Probe.holdTheDisk(true);
        play(5);
        expectASaveHeldUp();
        expectToWaitForTheDisk(NativeGame::stop);
        expectEqual(0, Probe.syncsUnderWay());
    }

    /** A quit and then a reward in one frame: the frame goes on, and the pause after the end waits for its save. */
    public void aPauseAfterTheEndWaitsForTheSaves() throws IOException {
        startPlaying();
        expectEqual(INITIAL_GEMS, saved(SUB_FILE, "ItemGem"));
        Probe.holdTheDisk(true);
        onAnotherThread(() -> {
            GlintMainActivity.VynCallC(50);
            GlintMainActivity.VynCallC(1);
        });
        expect(!frame(), "the game was told to end");
        expectToWaitForTheDisk(NativeGame::pause);
        expectEqual(INITIAL_GEMS + VIDEO_GEMS, saved(SUB_FILE, "ItemGem"));

        // The game has ended: an answer after that reaches nothing, not even at the stop.
        onAnotherThread(() -> GlintMainActivity.VynCallC(1));
        NativeGame.stop();
        expectEqual(INITIAL_GEMS + VIDEO_GEMS, saved(SUB_FILE, "ItemGem"));
    }

    /** The video covers the game, which is paused when the reward comes, and the player then closes the app. */
    public void whatWasAnsweredBeforeTheStopIsSaved() throws IOException {
        startPlaying();
        NativeGame.pause();
        onAnotherThread(() -> GlintMainActivity.VynCallC(1));
        NativeGame.stop();
        expectEqual(INITIAL_GEMS + VIDEO_GEMS, saved(SUB_FILE, "ItemGem"));
    }

    /** When the answers come: while paused, then stop; acted on in a frame, or still waiting, at the pause. */
    private enum Answered { WHILE_PAUSED, IN_A_FRAME_BEFORE_THE_PAUSE, JUST_BEFORE_THE_PAUSE }

    /** Both stocks spent, each hour just begun: a star-cake video and a talk video, each answered in time. */
    public void theStocksRefilledByVideoAreSavedBeforeThePauseOrStopReturns() throws IOException {
        for (Answered answered : Answered.values()) {
            startPlaying(Saving::spendBothStocks);
            expectEqual(0, saved(SUB_FILE, "FoodSpecial"));
            expectEqual(0, saved(SUB_FILE, "TalkEvent"));
            if (answered == Answered.WHILE_PAUSED) NativeGame.pause();
            onAnotherThread(() -> {
                GlintMainActivity.VynCallC(4);
                GlintMainActivity.VynCallC(3);
            });
            if (answered == Answered.IN_A_FRAME_BEFORE_THE_PAUSE) frame();
            if (answered != Answered.WHILE_PAUSED) {
                NativeGame.pause();
                expectEqual(STOCK, saved(SUB_FILE, "FoodSpecial"));
                expectEqual(STOCK, saved(SUB_FILE, "TalkEvent"));
            }
            NativeGame.stop();
            expectEqual(STOCK, saved(SUB_FILE, "FoodSpecial"));
            expectEqual(STOCK, saved(SUB_FILE, "TalkEvent"));
            clearSaves();
        }
    }

    /**
     * A video is shown over the paused game, which may be killed before it is resumed: the host pauses it once more
     * after the answer, and the disk then has the reward. For each code, with both stocks spent.
     */
    public void anAnswerWhilePausedIsSavedByTheNextPause() throws IOException {
        record Reward(int code, String key, int before, int after, String videoWait) {}
        for (Reward reward : List.of(new Reward(1, "ItemGem", INITIAL_GEMS, INITIAL_GEMS + VIDEO_GEMS, null),
                new Reward(3, "TalkEvent", 0, STOCK, "TimeNo32"), new Reward(4, "FoodSpecial", 0, STOCK, "TimeNo31"))) {
            startPlaying(Saving::spendBothStocks);
            NativeGame.pause();
            onAnotherThread(() -> GlintMainActivity.VynCallC(reward.code()));
            expectEqual(reward.before(), saved(SUB_FILE, reward.key()));
            NativeGame.pause();
            expectEqual(reward.after(), saved(SUB_FILE, reward.key()));
            if (reward.videoWait() != null) {
                long now = System.currentTimeMillis() / 1000;
                long waitBegan = storedTime(reward.videoWait());
                expect(Math.abs(now - waitBegan) < CLOCK_SLACK_S, reward.videoWait() + " began at " + waitBegan + ", not now");
            }
            NativeGame.stop();
            clearSaves();
        }
    }

    /** The second answer comes while the stop waits for the disk, which is still writing the first. */
    public void anAnswerThatComesWhileTheStopRunsIsSaved() throws IOException {
        startPlaying();
        Probe.holdTheDisk(true);
        onAnotherThread(() -> GlintMainActivity.VynCallC(1));
        frame();
        expectASaveHeldUp();
        // The disk is let go only after the answer, so the stop cannot have returned before it came.
        Thread late = new Thread(() -> {
            sleep(LATE_ANSWER_MS);
            GlintMainActivity.VynCallC(1);
            Probe.holdTheDisk(false);
        });
        late.start();
        NativeGame.stop();
        join(late);
        expectEqual(INITIAL_GEMS + 2 * VIDEO_GEMS, saved(SUB_FILE, "ItemGem"));

        // Once the stop has returned, an answer finds no game.
        GlintMainActivity.VynCallC(1);
        expectLogged("no module is registered for code 1");
        startAndWaitForSaves();
        expectEqual(INITIAL_GEMS + 2 * VIDEO_GEMS, saved(SUB_FILE, "ItemGem"));
    }

    /**
     * Answers keep coming from several threads before, during and after a stop of the paused game. Each one whose call
     * returned while the game was still there has been saved; none is given twice, or to the next game.
     */
    public void answersRacingTheStopAreSavedIfTheyCameBeforeItsEnd() throws IOException {
        startPlaying();
        NativeGame.pause();
        AtomicInteger answered = new AtomicInteger();
        AtomicInteger answeredWhileTheGameWasThere = new AtomicInteger();
        List<Thread> answering = new ArrayList<>();
        for (int thread = 0; thread < RACING_THREADS; ++thread) {
            answering.add(new Thread(() -> {
                for (int answer = 0; answer < ANSWERS_EACH; ++answer) {
                    GlintMainActivity.VynCallC(1);
                    answered.incrementAndGet();
                    // From another thread, an entry throws while a game is there, and does nothing once it has gone.
                    try {
                        NativeGame.advance(0);
                    } catch (IllegalStateException gameStillThere) {
                        answeredWhileTheGameWasThere.incrementAndGet();
                    }
                    sleep(ANSWER_GAP_MS);
                }
            }));
        }
        answering.forEach(Thread::start);
        // A third of the answers come before the stop, the rest while it runs and after.
        sleep(ANSWER_GAP_MS * ANSWERS_EACH / 3);
        NativeGame.stop();
        answering.forEach(Saving::join);

        int gems = saved(SUB_FILE, "ItemGem");
        expectEqual(0, (gems - INITIAL_GEMS) % VIDEO_GEMS);
        int given = (gems - INITIAL_GEMS) / VIDEO_GEMS;
        expect(given >= answeredWhileTheGameWasThere.get(),
                given + " rewards saved of " + answeredWhileTheGameWasThere.get() + " answered while the game was there");
        expect(given <= answered.get(), given + " rewards saved of " + answered.get() + " answers");
        startAndWaitForSaves();
        expectEqual(gems, saved(SUB_FILE, "ItemGem"));
    }

    /** On the main screen, where rewards are given. */
    private static void startPlaying() throws IOException {
        startPlaying(() -> {});
    }

    private interface SaveChange {
        void apply() throws IOException;
    }

    /** With the saves changed as the first game left them. */
    private static void startPlaying(SaveChange change) throws IOException {
        startAndWaitForSaves();
        NativeGame.stop();
        save(MAIN_FILE, "InitializePlay", 1);
        save(MAIN_FILE, "UnlockStoryNow", 1);
        change.apply();
        start();
        // Pictures load in real time. The tap passes the title, and is a stroke once play runs.
        repeatUntil("play", Probe::isPlaying, () -> {
            play(0.5);
            NativeGame.touch(NativeGame.TOUCH_BEGAN, WIDTH / 2f, HEIGHT / 2f);
            NativeGame.touch(NativeGame.TOUCH_ENDED, WIDTH / 2f, HEIGHT / 2f);
            sleep(100);
        });
    }

    /** A fresh game's stocks are full, and it has no timers yet. */
    private static void spendBothStocks() throws IOException {
        save(SUB_FILE, "FoodSpecial", 0);
        save(SUB_FILE, "TalkEvent", 0);
        long now = System.currentTimeMillis() / 1000;
        Files.writeString(SAVES.resolve("key_value_store"),
                "<plist version=\"1.0\"><dict><key>TimeNo6</key><integer>" + now
                        + "</integer><key>TimeNo7</key><integer>" + now + "</integer></dict></plist>");
    }

    /** A start in the engine's key-value store, in seconds since 1970. */
    private static long storedTime(String key) throws IOException {
        String content = Files.readString(SAVES.resolve("key_value_store"));
        Matcher entry = Pattern.compile("<key>" + key + "</key>\\s*<integer>(-?\\d+)").matcher(content);
        expect(entry.find(), "no " + key + " in " + content);
        return Long.parseLong(entry.group(1));
    }

    /** The saves' own thread takes a moment of real time to reach the disk. */
    private static void expectASaveHeldUp() {
        repeatUntil("a save to reach the disk", () -> Probe.syncsUnderWay() == 1, () -> sleep(10));
    }

    private static void expectToWaitForTheDisk(Runnable step) {
        new Thread(() -> {
            sleep(LET_GO_AFTER_MS);
            Probe.holdTheDisk(false);
        }).start();
        long start = System.nanoTime();
        step.run();
        double waited = (System.nanoTime() - start) / 1e6;
        expect(waited >= LET_GO_AFTER_MS * 0.8, "did not wait for the disk, only " + waited + " ms");
    }

    private static void join(Thread thread) {
        try {
            thread.join();
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private static void sleep(long milliseconds) {
        try {
            Thread.sleep(milliseconds);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
