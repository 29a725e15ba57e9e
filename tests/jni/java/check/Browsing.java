package check;

import java.util.ArrayList;
import java.util.List;
import org.velloquin.HostServices;
import org.velloquin.NativeGame;

/** Web pages, which the Java side lays over the game and answers for, on whatever thread it likes. */
public final class Browsing extends Suite {
    private final String privacyPolicy = Probe.webAddress(Probe.PRIVACY_POLICY);
    private final String ownAd = Probe.webAddress(Probe.OWN_AD);
    private final String store = Probe.webAddress(Probe.STORE);

    public Browsing() {
        startAndWaitForSaves();
        Heard.calls.clear();
        Heard.log.clear();
    }

    public void thePrivacyPolicyShowsItsPageUntilALoadFails() {
        // A moment later, from a thread of the Java side's own.
        Heard.pageLoads = (page, url) -> new Thread(() -> {
            sleep(50);
            HostServices.webPageFinished(page, url);
        }).start();
        Probe.openPrivacyPolicy();
        int shown = lastPage();
        expectCalled("HostServices.loadWebPage[" + shown + ", " + privacyPolicy + ", true]");
        repeatUntil("the answer", () -> Heard.log.contains("WebViewLayer::webviewDidFinishLoading"), Suite::frame);
        play(1);
        // Half its size on the canvas, which is twice the surface.
        expect(lastPlace(shown).endsWith(", 333, 585]"), "not shown: " + lastPlace(shown));
        expectProbed();

        List<Runnable> failures = List.of(
                () -> Heard.pageLoads = HostServices::webPageFailed,  // Even inside the game's own call.
                () -> Heard.duringCalls = () -> {
                    throw new UnsupportedOperationException("no web view here");
                },
                () -> Heard.pageLoads = (page, url) -> {
                    HostServices.webPageFinished(page, url);
                    throw new UnsupportedOperationException("not this one after all");
                });
        for (Runnable failure : failures) {
            failure.run();
            Probe.openPrivacyPolicy();
            int failed = lastPage();
            play(1);
            expectProbed("closed 0");
            expectCalled("HostServices.closeWebPage[" + failed + "]");
            Heard.duringCalls = () -> {};
            Heard.pageLoads = (page, url) -> {};
        }
        expect(!called("HostServices.closeWebPage[" + shown + "]"), "the first page closed as well");
        NativeGame.stop();
        expectCalled("HostServices.closeWebPage[" + shown + "]");
    }

    public void theOwnAdShowsOnceLoadedAndLeavesTheStoreToTheSystem() {
        Probe.openOwnAd();
        int page = lastPage();
        expectCalled("HostServices.loadWebPage[" + page + ", " + ownAd + ", true]");
        play(2);
        expect(!called("HostServices.placeWebPage"), "the page showed before it had loaded");

        onAnotherThread(() -> HostServices.webPageFinished(page, ownAd));
        play(2);
        expect(lastPlace(page).endsWith(", 300, 250]"), "not shown: " + lastPlace(page));

        Heard.calls.clear();
        String elsewhere = "https://www.example.com/elsewhere";
        onAnotherThread(() -> {
            HostServices.webPageAsksToLoad(page, store);
            HostServices.webPageAsksToLoad(page, elsewhere);
        });
        frame();
        expectEqual(List.of("HostServices.openUrl[" + store + "]",
                "HostServices.loadWebPage[" + page + ", " + elsewhere + ", true]"), Heard.calls);
        expectProbed();
        NativeGame.stop();
    }

    /**
     * As a web view reports an interrupted page: the popup stays for the load that replaced it, also when that is
     * of the same address, and whichever answers for earlier loads arrive after it.
     */
    public void anAnswerForAReplacedLoadDoesNothing() {
        String link = "https://www.example.com/terms";
        // What the page asks to load after the privacy policy, before any load is answered.
        List<List<String>> journeys =
                List.of(List.of(link), List.of(privacyPolicy), List.of(link, privacyPolicy), List.of(link, link));
        for (List<String> asked : journeys) {
            Probe.openPrivacyPolicy();
            int page = lastPage();
            onAnotherThread(() -> asked.forEach(url -> HostServices.webPageAsksToLoad(page, url)));
            frame();
            expectEqual(asked.size() + 1L, Heard.calls.stream()
                    .filter(call -> call.startsWith("HostServices.loadWebPage[" + page + ",")).count());

            // Each load answered once, in the order in which they were made.
            List<String> loaded = new ArrayList<>(List.of(privacyPolicy));
            loaded.addAll(asked);
            String latest = loaded.remove(loaded.size() - 1);
            onAnotherThread(() -> loaded.forEach(url -> HostServices.webPageFailed(page, url)));
            play(1);
            expect(!called("HostServices.closeWebPage[" + page + "]"), "closed for a replaced load: " + asked);
            expectProbed();

            onAnotherThread(() -> HostServices.webPageFailed(page, latest));
            play(1);
            expectProbed("closed 0");
        }
        NativeGame.stop();
    }

    public void answersForAPageThatHasGoneDoNothing() {
        Probe.openPrivacyPolicy();
        int gone = lastPage();
        onAnotherThread(() -> HostServices.webPageFailed(gone, privacyPolicy));
        play(1);
        expectProbed("closed 0");
        expectCalled("HostServices.closeWebPage[" + gone + "]");

        Heard.calls.clear();
        onAnotherThread(() -> {
            HostServices.webPageFinished(gone, privacyPolicy);
            HostServices.webPageFailed(gone, null);
            HostServices.webPageAsksToLoad(gone, store);
            HostServices.webPageFailed(gone + 1000, "");
        });
        play(1);
        expectProbed();
        expectEqual(List.of(), Heard.calls);

        // Nor does one from an earlier game reach a page of this one.
        startAgain();
        Probe.openPrivacyPolicy();
        onAnotherThread(() -> HostServices.webPageFailed(gone, privacyPolicy));
        play(1);
        expectProbed();
        NativeGame.stop();
    }

    private static int lastPage() {
        String load = last("HostServices.loadWebPage[");
        return Integer.parseInt(load.substring(load.indexOf('[') + 1, load.indexOf(',')));
    }

    /** Empty while the page has never been placed. */
    private static String lastPlace(int page) {
        return Heard.calls.stream().filter(call -> call.startsWith("HostServices.placeWebPage[" + page + ","))
                .reduce((earlier, later) -> later).orElse("");
    }

    private static String last(String beginning) {
        return Heard.calls.stream().filter(call -> call.startsWith(beginning)).reduce((earlier, later) -> later)
                .orElseThrow(() -> new AssertionError("no " + beginning + " in " + Heard.calls));
    }

    private static void expectCalled(String call) {
        expect(Heard.calls.contains(call), "not called: " + call + " in " + Heard.calls);
    }

    private static void sleep(long milliseconds) {
        try {
            Thread.sleep(milliseconds);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
