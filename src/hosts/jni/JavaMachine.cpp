/*
 * Calls static Java methods from any thread and carries texts across as real UTF-8 bytes. A call
 * first finds or attaches the thread's environment, then opens a frame for local references, looks
 * up class and method, converts the arguments by the signature, invokes, and turns the result into
 * a C++ value before the frame closes. JNI permits hardly any call while an exception is pending,
 * so the steps check for one as they go, and the outermost call clears what is left.
 */
#include "hosts/jni/JavaMachine.h"

#include <algorithm>
#include <vector>

namespace hosts {
namespace {

using engine::JavaAnswer;
using engine::Value;
using Status = JavaAnswer::Status;

// Frees the local references made during its life. One call from Java may run a whole frame of the game.
class LocalFrame {
public:
    // A failed push leaves an OutOfMemoryError pending and no frame, which is why the destructor
    // pops only when `open_` is set.
    explicit LocalFrame(JNIEnv& env) : env_(env), open_(env.PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() {
        // Null means that no reference survives the frame, so whatever leaves its scope must
        // already be a C++ value.
        if (open_) env_.PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    explicit operator bool() const { return open_; }

private:
    static constexpr jint kCapacity = 32;

    JNIEnv& env_;
    bool open_;
};

// A thread must leave the machine before it ends.
struct Attachment {
    JavaVM* machine = nullptr;

    ~Attachment() {
        if (machine) machine->DetachCurrentThread();
    }
};

JNIEnv* attachThisThread(JavaVM& machine) {
    // One per thread; its destructor runs as the thread ends and detaches it.
    thread_local Attachment attachment;
    void* env = nullptr;
    // As a daemon, so that no worker of ours keeps the program from ending.
    if (machine.AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    // Set only after attaching succeeded. Threads that Java already knows never get here, so they
    // are not detached by us.
    attachment.machine = &machine;
    return static_cast<JNIEnv*>(env);
}

// Null when it throws.
template <class... Args>
jobject ask(JNIEnv& env, jobject object, const char* name, const char* signature, Args... arguments) {
    // A failed lookup gives null and leaves an exception pending; calling through a null method
    // would be undefined.
    const jmethodID method = env.GetMethodID(env.GetObjectClass(object), name, signature);
    const jobject result = method ? env.CallObjectMethod(object, method, arguments...) : nullptr;
    return env.ExceptionCheck() ? nullptr : result;
}

std::string takeException(JNIEnv& env) {
    const jthrowable exception = env.ExceptionOccurred();
    if (!exception) return "";
    // Cleared before toString is called, since no Java method may run while an exception is
    // pending.
    env.ExceptionClear();
    auto description =
        fromJava(env, static_cast<jstring>(ask(env, exception, "toString", "()Ljava/lang/String;")));
    // toString or the conversion may have thrown in turn; the description is then empty.
    env.ExceptionClear();
    return description;
}

// The signature, not the values, says what Java receives. An argument that is missing reads as 0 or empty.
std::vector<jvalue> convertArguments(JNIEnv& env, std::string_view signature, const Value& arguments) {
    std::vector<jvalue> converted;
    const std::size_t end = signature.find(')');
    for (std::size_t at = 1; at < end && !env.ExceptionCheck(); ++at) {
        // Each pass adds one value, so the count so far is the index of the next argument.
        const Value& argument = arguments.at(converted.size());
        switch (signature[at]) {
            case 'Z':
                converted.push_back({.z = argument.asBool()});
                break;
            case 'I':
                converted.push_back({.i = argument.asInt()});
                break;
            case 'F':
                converted.push_back({.f = argument.asFloat()});
                break;
            default:
                converted.push_back({.l = toJava(env, argument.asText())});
                // Limited to `end`, as a missing semicolon gives npos, which the loop's increment
                // would wrap to 0 and so start over.
                at = std::min(signature.find(';', at), end);
        }
    }
    return converted;
}

// The letter must match the method's real return type, since JNI has a separate call for each.
// After an exception the result means nothing, so the caller checks for one before using it.
Value invoke(JNIEnv& env, jclass owner, jmethodID method, char resultType, const jvalue* arguments) {
    switch (resultType) {
        case 'V':
            env.CallStaticVoidMethodA(owner, method, arguments);
            return {};
        case 'Z':
            return env.CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
        case 'I':
            return env.CallStaticIntMethodA(owner, method, arguments);
        case 'F':
            return env.CallStaticFloatMethodA(owner, method, arguments);
        default:
            const auto text = static_cast<jstring>(env.CallStaticObjectMethodA(owner, method, arguments));
            // A null text becomes an empty Value, not an empty string.
            return env.ExceptionCheck() || !text ? Value() : fromJava(env, text);
    }
}

}  // namespace

jstring toJava(JNIEnv& env, std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(length);
    const jstring charset = bytes ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    // The charset's name is itself a String, so its class saves a lookup by name.
    const jclass string = env.GetObjectClass(charset);
    const jmethodID decode = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(string, decode, bytes, charset));
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text || env.ExceptionCheck()) return "";
    // Java's entries call this directly, outside any frame of ours; the references made here are
    // freed on return.
    const LocalFrame frame(env);
    const jstring charset = frame ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset) return "";
    const auto bytes = static_cast<jbyteArray>(ask(env, text, "getBytes", "(Ljava/lang/String;)[B", charset));
    if (!bytes) return "";
    std::string converted(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(converted.size()),
                           reinterpret_cast<jbyte*>(converted.data()));
    return converted;
}

JavaMachine::JavaMachine(JavaVM& machine, JNIEnv& env, const char* anchorClass) : machine_(&machine) {
    const jclass anchor = env.FindClass(anchorClass);
    const jobject loader = anchor ? ask(env, anchor, "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    // A failed lookup is not reported: without a loader, findClass falls back on FindClass.
    env.ExceptionClear();
    // The local reference would die when control returns to Java, so a global one is kept.
    if (loader) loader_ = env.NewGlobalRef(loader);
}

JavaAnswer JavaMachine::call(const engine::JavaMethod& method, const Value::List& arguments,
                             std::string* thrown) const {
    void* known = nullptr;
    // A default-constructed object has no machine and so answers NoEnvironment.
    const jint state = machine_ ? machine_->GetEnv(&known, kJniVersion) : JNI_ERR;
    if (state != JNI_OK && state != JNI_EDETACHED) return {Status::NoEnvironment};
    JNIEnv* const env = state == JNI_OK ? static_cast<JNIEnv*>(known) : attachThisThread(*machine_);
    if (!env) return {Status::CannotAttach};
    // Nothing may be called while an exception is on its way to our own caller.
    if (env->ExceptionCheck()) return {Status::NoEnvironment};

    const LocalFrame frame(*env);
    // A frame that would not open counts as thrown, because its OutOfMemoryError is pending.
    JavaAnswer answer = frame ? callInFrame(*env, method, arguments) : JavaAnswer{Status::Threw};
    // Must come before the clearing below, which would lose the description.
    if (answer.status == Status::Threw && thrown) *thrown = takeException(*env);
    // Also removes the errors that a missing class or method leaves behind, so none reaches our
    // caller.
    env->ExceptionClear();
    return answer;
}

JavaAnswer JavaMachine::callInFrame(JNIEnv& env, const engine::JavaMethod& method,
                                    const Value::List& arguments) const {
    const jclass owner = findClass(env, std::string(method.className));
    if (!owner) return {Status::NoClass};
    const std::string signature(method.signature);
    const jmethodID id = env.GetStaticMethodID(owner, std::string(method.name).c_str(), signature.c_str());
    if (!id) return {Status::NoMethod};

    const std::vector<jvalue> converted = convertArguments(env, signature, arguments);
    // A text that could not be converted has left an exception, and the method must not be invoked
    // with it pending.
    if (env.ExceptionCheck()) return {Status::Threw};
    // The letter after the closing parenthesis is the result type: V in "(I)V", L for a text.
    Value result = invoke(env, owner, id, signature[signature.find(')') + 1], converted.data());
    if (env.ExceptionCheck()) return {Status::Threw};
    return {Status::Called, std::move(result)};
}

jclass JavaMachine::findClass(JNIEnv& env, std::string name) const {
    if (!loader_) return env.FindClass(name.c_str());
    // loadClass wants dots where FindClass wants slashes: "org/velloquin/HostServices" becomes
    // "org.velloquin.HostServices".
    std::ranges::replace(name, '/', '.');
    const jstring dotted = env.NewStringUTF(name.c_str());
    if (!dotted) return nullptr;
    return static_cast<jclass>(
        ask(env, loader_, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", dotted));
}

}  // namespace hosts
