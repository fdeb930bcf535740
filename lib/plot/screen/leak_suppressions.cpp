// The font libraries under the graphics library keep their caches until the process ends; the
// leak checker of sanitizer builds is told so in every program that links the screen back end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libcairo.so\n"; }
