// Loading the library, and the entries of org.velloquin.NativeGame, through which a Java host runs the game.
#include <atomic>
#include <span>
#include <thread>

#include "game/shell/AppDelegate.h"
#include "hosts/jni/JniSession.h"

namespace {

using hosts::JniSession;

// Only the game's thread touches the delegate and the session.
struct Library {
    hosts::JavaMachine java;
    std::atomic<std::thread::id> gameThread;
    std::unique_ptr<engine::App> delegate;  // Until a session takes it.
    std::unique_ptr<JniSession> session;
    bool busy = false;
};

// Never destroyed: the process may be told to exit while the game's thread is in the middle of a frame.
Library& library = *std::make_unique<Library>().release();

void throwIllegalState(JNIEnv& env, const std::string& reason) {
    const jclass type = env.FindClass("java/lang/IllegalStateException");
    const jstring message = type ? hosts::toJava(env, reason) : nullptr;
    if (!message) return;
    const jobject exception =
        env.NewObject(type, env.GetMethodID(type, "<init>", "(Ljava/lang/String;)V"), message);
    if (exception) env.Throw(static_cast<jthrowable>(exception));
}

// Empty unless `buffer` is a direct one that may be written. Only the Java side knows that a buffer is
// read-only, and writing into a file that is mapped only to be read kills the process.
std::span<std::byte> writablePixels(JNIEnv& env, jobject buffer) {
    auto* const pixels = buffer ? static_cast<std::byte*>(env.GetDirectBufferAddress(buffer)) : nullptr;
    const jmethodID isReadOnly =
        pixels ? env.GetMethodID(env.GetObjectClass(buffer), "isReadOnly", "()Z") : nullptr;
    if (!isReadOnly || env.CallBooleanMethod(buffer, isReadOnly) || env.ExceptionCheck()) return {};
    return {pixels, static_cast<std::size_t>(env.GetDirectBufferCapacity(buffer))};
}

// False, with nothing done, while no game runs. The wrong thread is the host's mistake, and it is told so
// whatever else it got wrong: every entry looks at its arguments only inside `deed`.
template <class Deed>
bool withSession(JNIEnv& env, Deed deed) {
    const std::thread::id owner = library.gameThread;
    if (owner == std::thread::id()) return false;
    if (owner != std::this_thread::get_id() || library.busy) {
        throwIllegalState(env,
                          "call this on the thread that started the game, and not from one of its calls");
        return false;
    }
    library.busy = true;
    deed(*library.session);
    library.busy = false;
    return true;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    void* env = nullptr;
    if (machine->GetEnv(&env, hosts::kJniVersion) != JNI_OK) return JNI_ERR;
    library.java = hosts::JavaMachine(*machine, *static_cast<JNIEnv*>(env), "org/velloquin/NativeGame");
    hosts::JniHost::openLog(library.java, "main: the library is loaded");
    library.delegate = std::make_unique<game::AppDelegate>();
    return hosts::kJniVersion;
}

JNIEXPORT void Java_org_velloquin_NativeGame_start(JNIEnv* env, jclass, jstring assets, jstring saves,
                                                   jstring locale, jint width, jint height) {
    const JniSession::Setup setup{.folders = {hosts::fromJava(*env, assets), hosts::fromJava(*env, saves)},
                                  .locale = hosts::fromJava(*env, locale),
                                  .size = {static_cast<float>(width), static_cast<float>(height)}};
    if (env->ExceptionCheck()) return;
    if (std::thread::id nobody;
        !library.gameThread.compare_exchange_strong(nobody, std::this_thread::get_id())) {
        return throwIllegalState(*env, "the game is already running");
    }
    if (!library.delegate) library.delegate = std::make_unique<game::AppDelegate>();

    library.busy = true;
    auto opened = JniSession::open(library.java, setup, library.delegate);
    library.busy = false;
    if (opened) {
        library.session = std::move(*opened);
    } else {
        library.gameThread = std::thread::id();
        throwIllegalState(*env, opened.failure().reason);
    }
}

JNIEXPORT void Java_org_velloquin_NativeGame_stop(JNIEnv* env, jclass) {
    // An answer that comes too late to be acted on waits until no game is there, and is then dropped. So this
    // is let go last, once the game's thread is free.
    std::optional<engine::Stopping> stopping;
    const bool stopped = withSession(*env, [&](JniSession& session) {
        stopping.emplace(session.game().stop());
        library.session.reset();
    });
    if (stopped) library.gameThread = std::thread::id();
}

JNIEXPORT jboolean Java_org_velloquin_NativeGame_advance(JNIEnv* env, jclass, jfloat seconds) {
    bool goesOn = false;
    withSession(*env, [&](JniSession& session) {
        session.advance(seconds);
        goesOn = !session.engine().hasEnded();
    });
    return goesOn;
}

JNIEXPORT jboolean Java_org_velloquin_NativeGame_draw(JNIEnv* env, jclass, jobject buffer) {
    bool drawn = false;
    withSession(*env, [&](JniSession& session) {
        if (const auto pixels = writablePixels(*env, buffer); !pixels.empty())
            drawn = session.drawInto(pixels);
    });
    return drawn;
}

JNIEXPORT void Java_org_velloquin_NativeGame_touch(JNIEnv* env, jclass, jint phase, jfloat x, jfloat y) {
    withSession(*env, [&](JniSession& session) {
        if (phase < 0 || phase > static_cast<jint>(engine::TouchPhase::Cancelled)) return;
        session.engine().touch(static_cast<engine::TouchPhase>(phase),
                               session.engine().surfaceToCanvas({x, y}));
    });
}

JNIEXPORT void Java_org_velloquin_NativeGame_releaseKey(JNIEnv* env, jclass, jint key) {
    withSession(*env, [&](JniSession& session) {
        const auto known =
            key == static_cast<jint>(engine::Key::Back) ? engine::Key::Back : engine::Key::Other;
        session.engine().releaseKey(known);
    });
}

JNIEXPORT void Java_org_velloquin_NativeGame_accelerate(JNIEnv* env, jclass, jfloat x, jfloat y, jfloat z) {
    withSession(*env, [&](JniSession& session) { session.engine().accelerate({x, y, z}); });
}

JNIEXPORT void Java_org_velloquin_NativeGame_pause(JNIEnv* env, jclass) {
    withSession(*env, [](JniSession& session) { session.game().setInBackground(true); });
}

JNIEXPORT void Java_org_velloquin_NativeGame_resume(JNIEnv* env, jclass) {
    withSession(*env, [](JniSession& session) { session.game().setInBackground(false); });
}

}  // extern "C"
