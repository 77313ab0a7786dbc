// The address sanitizer's defaults for every test program, which ASAN_OPTIONS can still override.
//
// Its leak check at exit also scans the thread-local blocks that the libraries opened at run time (the software GL
// driver and its compiler) allocate, going by the records that it keeps of their allocation. One of those records can
// hold a range that begins near zero, and the scan then faults and fails the program after its tests have passed, more
// often the busier the machine. Without the records the check still scans the stacks, the static thread-local blocks
// and everything that they reach.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The thread sanitizer's suppressions, each for a library that is not ours and was built without it.
//
// SDL shares one pixel format among all the surfaces that use it, counted and guarded by a spin lock of its own. The
// sanitizer cannot see that lock in an uninstrumented library, so a format that one thread releases after another
// has made it looks like a race, whenever two threads decode pictures at once.
//
// The software GL driver's drawing threads signal the end of their work with a fence that the driver waits for
// through its own futex-based primitives, also invisible to the sanitizer; the fence's mutex and condition, destroyed
// on the rendering thread once the wait is over, then look as if the drawing thread still used them.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libSDL2-2.0.so.0\n"
           "race:swrast_dri.so\n";
}
