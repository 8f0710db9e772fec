#if __has_feature(address_sanitizer)

// Under AddressSanitizer only, in every program. Graphics drivers keep memory in their globals, which looks leaked
// once the driver has been unloaded. Leaving libraries loaded keeps it reachable, and keeps their names in the
// sanitizers' reports.
extern "C" int dlclose(void*) {
    return 0;
}

// Mesa's software renderer loses a buffer with each context that never drew, D-Bus one when SDL finds no bus, the
// Vorbis decoder its header when it gives up on a damaged Ogg file, and SDL the thread-local block of each thread it
// did not start itself that made a context current, such as the workers that prepare the drawing states.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libdbus-1.so\nleak:vorbis_info_init\nleak:libSDL2-2.0.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// This release of the leak checker misreads the dynamic thread-local blocks that the software renderer's threads
// leave behind, and its tracer crashes on them at exit. Without the interception it does not track such blocks.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
