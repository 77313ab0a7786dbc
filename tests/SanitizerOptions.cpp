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
