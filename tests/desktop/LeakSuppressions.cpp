// The window stack (D-Bus through SDL, the GL driver and X libraries that SDL loads and unloads
// again) keeps small allocations for the process; the leak checker is told to look past them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libasan.so\n"
           "leak:<unknown module>\n";
}
