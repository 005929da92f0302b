#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps its caches in its own globals. Once it is unloaded, the leak check would take them for leaks.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
