// Linked only into sanitizer builds, so that what they report is ours.

// NOLINTBEGIN(bugprone-reserved-identifier)

/// libraqm 0.7 never frees its list of font features: 16 bytes for each line of text that is shaped afresh.
/// SDL never shuts libdbus down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:raqm_add_font_feature\nleak:libdbus-1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Watching the blocks of thread-local storage that loaded libraries ask for, the leak checker at times records one
/// wrongly, and then its tracer crashes at exit after a test that passed. What the blocks hold is still found, since
/// they are allocated on the heap.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// NOLINTEND(bugprone-reserved-identifier)

/// Keeps the graphics driver loaded. What its globals hold would otherwise look lost once it is gone.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
