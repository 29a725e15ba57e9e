package check;

import java.util.ArrayList;
import java.util.List;
import org.loomkit.cpp.AppActivity;
import org.velloquin.NativeGame;

/** Everything that crosses the boundary, seen from both sides with the probe's help. */
public final class Crossing extends Suite {
    public Crossing() {
        startAndWaitForSaves();
        Probe.addWitness();
        Probe.askForVideos();
        Heard.calls.clear();
        Heard.log.clear();
    }

    public void everyMethodArrivesWithItsArguments() {
        Probe.callEveryMethod();
        expectEqual(List.of(
                "GlintMainActivity.VynCallJava[Quit]",
                "LocalNotification.setLocalNotification[full, 3600, 7]",
                "LocalNotification.cancelLocalNotification[7]",
                "AppActivity.requestProduct[]",
                "AppActivity.requestPurchasing[2]",
                "AppActivity.requestRestore[]",
                "AdmobModule.createAdViewTop[top, true]",
                "AdmobModule.createAdViewBottom[bottom, false]",
                "AdmobModule.createAdViewFromBottom[raised, 501.0, true]",
                "AdmobModule.showAdView[1]",
                "AdmobModule.hideAdView[2]",
                "AdmobIsModule.initAd[first]",
                "AdmobIsModule.createAd[second]",
                "AdmobIsModule.showAd[3]",
                "AdstirBannerModule.createAdViewBottom[media, 4]",
                "AdstirBannerModule.showAdViewBottom[5]",
                "AdstirBannerModule.hideAdViewBottom[6]",
                "AdstirIsModule.initIs[media, 7]",
                "AdstirIsModule.showIS[8]",
                "AdstirVideoModule.init[media, 9]",
                "AdstirVideoModule.showMovie[]",
                "AdstirVideoModule.checkShowMovie[]",
                "UnityAdsModule.init[game]",
                "UnityAdsModule.showMovie[]",
                "UnityAdsModule.hideMovie[]",
                "UnityAdsModule.checkShowMovie[]",
                "AnalyticsModule.postItemEvent[drink, drink_item_pop_emo]",
                "AppActivity.launchTwitter[hello, 01.png]",
                "AppActivity.launchWeibo[你好, 01]",
                "AppActivity.launchUrl[https://example.com/]",
                "AppActivity.launchUrlEncording[one, two]",
                "AppActivity.vibration[]",
                "AppActivity.getViersionName[]",
                "HostServices.setAccelerometerEnabled[false]",
                "HostServices.showMessageBox[title, message]",
                "HostServices.openUrl[https://example.org/]"), Heard.calls);
        expectProbed("ready 1", "ready 1", "version 1.2.3");

        Heard.calls.clear();
        Probe.vibrateFromANativeThread();
        expectEqual(List.of("AppActivity.vibration[]"), Heard.calls);
        NativeGame.stop();
    }

    public void everyAnswerWaitsForTheGamesThread() {
        onAnotherThread(Answers::giveEvery);
        expectEqual(List.of(
                "Admob:広告取得成功", "Admob:広告取得失敗", "Admob:onAdOpened", "Admob:onAdClosed",
                "Admob:onAdLeftApplication",
                "Admob IS:広告取得成功", "Admob IS:広告取得失敗", "Admob IS:onAdOpened", "Admob:onAdClosed",
                "Admob IS:onAdLeftApplication",
                "AdstirVideoModule:動画視聴完了", "AdstirVideoModule:動画視聴キャンセル",
                "UnityAdsModule:動画視聴完了", "UnityAdsModule:動画視聴キャンセル",
                "SNSModele:Twitter投稿完了", "SNSModele:Twitter投稿失敗"),
                Heard.log.stream().map(line -> line.replace("[Loomkit側]", "")).toList());

        frame();
        expectProbed("adstir 1", "adstir 0", "unity 1", "unity 0",
                "ce_SnsModuleTwitterCompleted 1", "ce_SnsModuleTwitterCompleted 0",
                "purchase -1 3", "price [0.99]", "restore -3", "ce_TalkRecoverFromMovie 0");
        NativeGame.stop();
    }

    public void aSecondGameHearsWhatItAsksForAndNothingElse() {
        Probe.post();
        startAgain();
        Probe.addWitness();
        Heard.log.clear();

        onAnotherThread(Answers::giveEvery);
        frame();
        expectProbed("ce_SnsModuleTwitterCompleted 1", "ce_SnsModuleTwitterCompleted 0",
                "purchase -1 3", "price [0.99]", "restore -3", "ce_TalkRecoverFromMovie 0");

        Probe.post();
        Probe.askForVideos();
        onAnotherThread(Answers::giveEvery);
        frame();
        expectProbed("adstir 1", "adstir 0", "unity 1", "unity 0",
                "ce_SnsModuleTwitterCompleted 1", "posted 1", "ce_SnsModuleTwitterCompleted 0", "posted 0",
                "purchase -1 3", "price [0.99]", "restore -3", "ce_TalkRecoverFromMovie 0");
        NativeGame.stop();
    }

    public void inputReachesTheScene() {
        NativeGame.touch(NativeGame.TOUCH_BEGAN, 10, 18);
        NativeGame.touch(NativeGame.TOUCH_MOVED, 20, 68);
        NativeGame.touch(NativeGame.TOUCH_ENDED, 30, 168);
        NativeGame.touch(NativeGame.TOUCH_BEGAN, 10, 18);
        NativeGame.touch(17, 0, 0);
        NativeGame.touch(NativeGame.TOUCH_CANCELLED, 0, 0);
        NativeGame.releaseKey(NativeGame.KEY_BACK);
        NativeGame.releaseKey(1234);
        NativeGame.accelerate(2.5f, -1, 0);
        expectProbed("began 20 1300", "moved 40 1200", "ended 60 1000", "began 20 1300", "cancelled",
                "key 6", "key 0", "shake 2.5 -1 0");
        NativeGame.stop();
    }

    public void failedCallsAreOrdinaryAnswers() {
        expect(Probe.lacksMethod("nothing", "()V"), "found a method that is not there");
        expect(Probe.lacksMethod("vibration", "(I)V"), "found a method by the wrong signature");

        Heard.duringCalls = () -> {
            throw new UnsupportedOperationException("not today");
        };
        Probe.callEveryMethod();
        expectLogged("AppActivity.vibration threw java.lang.UnsupportedOperationException: not today");
        expectProbed("ready 0", "ready 0", "version ?");

        Heard.duringCalls = () -> {};
        expect(Probe.isVideoReady(), "the next call did not get through");
        NativeGame.stop();
    }

    /** The caller hears of the OutOfMemoryError, and the game of nothing. */
    public void anAnswerWhoseTextCannotBeReadIsDropped() {
        String price = "星".repeat(4_000_000);  // Twelve megabytes in UTF-8.
        List<long[]> ballast = new ArrayList<>();
        try {
            while (true) ballast.add(new long[8 * 1024]);
        } catch (OutOfMemoryError full) {
            // Room for small things again, and none for the text.
            for (int block = 0; block < 64; ++block) ballast.remove(ballast.size() - 1);
        }
        boolean thrown = false;
        try {
            AppActivity.inAppPurchasePriceCallback(0, price);
        } catch (OutOfMemoryError expected) {
            thrown = true;
        }
        ballast.clear();
        expect(thrown, "the text was read");
        frame();
        expectProbed();

        AppActivity.inAppPurchasePriceCallback(0, "¥120");
        frame();
        expectProbed("price [¥120]");
        NativeGame.stop();
    }

    public void anyTextCrossesBothWays() {
        // Once the way out is known to be right, the log's echo can vouch for the way in.
        Probe.sendAwkwardTexts();
        expectEqual(List.of("AppActivity.launchUrlEncording[星 🌟, nul \0 broken \uFFFD]"), Heard.calls);

        AppActivity.inAppPurchasePriceCallback(0, "💎 ¥120");
        AppActivity.inAppPurchasePriceCallback(0, null);
        frame();
        expectProbed("price [💎 ¥120]", "price []");

        Heard.version = "𠮷 1.0";
        expectEqual(Heard.version, Probe.version());
        Heard.version = null;
        expectEqual("?", Probe.version());
        NativeGame.stop();
    }
}
