// glibc's newlocale keeps the folders of LOCPATH it was given and never frees them; the tests
// set LOCPATH to their compiled locales (support/SystemLocale.h), so the leak checker is told.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}
