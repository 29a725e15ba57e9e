package check;

import com.admob.AdmobModule.AdmobIsModule;
import com.admob.AdmobModule.AdmobModule;
import com.adstir.AdstirModule.AdstirVideoModule;
import com.unityads.UnityAdsModule.UnityAdsModule;
import jp.co.dorvo.quillo.GlintMainActivity;
import org.loomkit.cpp.AppActivity;

/** Calls each of the twenty entries through which the Java side answers the game. */
final class Answers {
    static void giveEvery() {
        AdmobModule.onAdLoaded();
        AdmobModule.onAdFailedToLoad();
        AdmobModule.onAdOpened();
        AdmobModule.onAdClosed();
        AdmobModule.onAdLeftApplication();
        AdmobIsModule.onAdLoaded();
        AdmobIsModule.onAdFailedToLoad();
        AdmobIsModule.onAdOpened();
        AdmobIsModule.onAdClosed();
        AdmobIsModule.onAdLeftApplication();
        AdstirVideoModule.onVideoCompletedSuccess();
        AdstirVideoModule.onVideoCancel();
        UnityAdsModule.onVideoCompletedSuccess();
        UnityAdsModule.onVideoCancel();
        AppActivity.onPostTwitterCompleted();
        AppActivity.onPostTwitterFailed();
        AppActivity.inAppPurchaseCallback(0, 3);
        AppActivity.inAppPurchasePriceCallback(0, "0.99");
        AppActivity.inAppPurchaseRestoreCallback(-3);
        GlintMainActivity.VynCallC(3);
    }
}
