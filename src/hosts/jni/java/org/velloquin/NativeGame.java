package org.velloquin;

import java.nio.ByteBuffer;

/**
 * Runs the game, once libvelloquin.so is loaded. The thread that calls {@link #start} is the game's: every
 * other method here must be called on it, and none from inside a call that the game makes. While no game
 * runs they do nothing.
 */
public final class NativeGame {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    public static final int KEY_OTHER = 0;
    public static final int KEY_BACK = 6;

    private NativeGame() {}

    /**
     * Starts the renderer on a surface of that many pixels, and launches the game.
     *
     * @param locale the device's, as a tag such as "zh-Hant-TW"
     * @throws IllegalStateException with the reason, when the game cannot start
     */
    public static native void start(String assetsFolder, String saveFolder, String locale, int width, int height);

    /**
     * Acts on the answers that come while this runs, unless the game has ended, also one that comes while it waits
     * for the disk; saves, and frees everything. An answer that comes while the game is freed waits until it has
     * gone, at the very end of this call, and is then dropped, as one after it is: an answer whose call returned
     * while the game was still there has been saved. Every save has been written by the time this returns, or has
     * failed and been logged, which leaves the older file whole. The game may then be started again, on any thread.
     */
    public static native void stop();

    /** Runs one frame. False once the game has asked to end. */
    public static native boolean advance(float seconds);

    /**
     * Draws into a direct buffer, not read-only, of width * height * 4 bytes: RGBA, top row first, from the buffer's
     * first byte whatever its position and limit. False if it cannot. A file mapped into the buffer that is cut short
     * while it is drawn into kills the process (SIGBUS), as any native write would.
     */
    public static native boolean draw(ByteBuffer pixels);

    /** The one finger, in pixels from the surface's top left. */
    public static native void touch(int phase, float x, float y);

    public static native void releaseKey(int key);

    /** One reading, in g. */
    public static native void accelerate(float x, float y, float z);

    /**
     * Acts on the answers still waiting, unless the game has ended, also when the game is paused already. The game has
     * saved by the time this returns, also once it has ended: each save has been written, or has failed and been
     * logged, which leaves the older file whole. So after answering while the game is paused, call this again, on the
     * game's thread: from its return the reward outlasts a kill.
     */
    public static native void pause();

    public static native void resume();
}
