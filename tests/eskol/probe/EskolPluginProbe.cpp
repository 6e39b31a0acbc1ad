// The analysis program's helper library as the tests stand it in: StartStudy appends its two
// arguments to the file named by the environment variable ESKOL_PLUGIN_PROBE_FILE.

#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void StartStudy(long long a, long long b);

extern "C" __attribute__((visibility("default"))) void StartStudy(long long a, long long b)
{
    const char *path = std::getenv("ESKOL_PLUGIN_PROBE_FILE");
    if (!path)
        return;
    if (FILE *file = std::fopen(path, "a")) {
        std::fprintf(file, "%lld %lld\n", a, b);
        std::fclose(file);
    }
}
