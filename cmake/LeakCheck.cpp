// Linked into every program of the sanitized build, to keep other libraries' memory out of the leak reports.

// Mesa keeps its state in globals, which would look leaked, and nameless, once it had been unloaded.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
