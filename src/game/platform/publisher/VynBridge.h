// The publisher module's two ends of the line to the Java side: commands go out as texts, codes come back.
#pragma once

#include <string>

namespace game {

class Vynmanager;

// Until a module is registered, codes are only logged.
void initVynmanager(Vynmanager* module);
void VynCallJava(const std::string& command);
// From any thread; the code is acted on at the start of the next frame.
void receiveJavaCode(int code);

}  // namespace game
