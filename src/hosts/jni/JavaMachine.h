// The Java machine that loaded the library: calls into it, and texts to and from it.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/java/JavaCall.h"

namespace hosts {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

// JNI's own "UTF" functions speak a dialect that garbles whatever lies outside the Basic Multilingual Plane;
// these two speak real UTF-8. A null string reads as empty. When memory runs out they give null or empty,
// and leave the exception pending.
jstring toJava(JNIEnv& env, std::string_view text);
std::string fromJava(JNIEnv& env, jstring text);

class JavaMachine {
public:
    JavaMachine() = default;
    // On the thread that loads the library. Classes are from then on looked for where `anchorClass` came
    // from, since a thread that was born in C++ sees only the system's.
    JavaMachine(JavaVM& machine, JNIEnv& env, const char* anchorClass);

    // From any thread; one that Java does not know is attached until it ends. Whatever the method throws is
    // caught, and described in `thrown`. Writes nothing to the log, which itself goes through here.
    engine::JavaAnswer call(const engine::JavaMethod& method, const engine::Value::List& arguments,
                            std::string* thrown = nullptr) const;

private:
    engine::JavaAnswer callInFrame(JNIEnv& env, const engine::JavaMethod& method,
                                   const engine::Value::List& arguments) const;
    jclass findClass(JNIEnv& env, std::string name) const;

    JavaVM* machine_ = nullptr;
    jobject loader_ = nullptr;  // A global reference, kept for the life of the process.
};

}  // namespace hosts
