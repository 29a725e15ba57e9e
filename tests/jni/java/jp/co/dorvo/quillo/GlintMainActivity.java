package jp.co.dorvo.quillo;

import check.Heard;

/** A stand-in that only notes what the game asks of it. */
public final class GlintMainActivity {
    public static void VynCallJava(String command) { Heard.call(command); }

    public static native void VynCallC(int code);
}
