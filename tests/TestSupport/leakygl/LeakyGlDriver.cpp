// A stand-in for the software OpenGL driver that the GL library loads from its
// driver folder (LIBGL_DRIVERS_PATH) for a display without a graphics card. As
// the real one can, it takes a block of memory when it is loaded that only its
// own data points to; it offers the GL library no entry point, so the library
// unloads it again at once. The block then counts as leaked, from a module that
// is no longer there: no suppression can name it, and a test program that loads
// a GL driver fails at exit.
#include <cstdlib>

namespace {

constexpr std::size_t kKeptBytes = 128;

// volatile: the compiler may not drop a store that nothing in here reads.
void* volatile g_keptBlock = nullptr;

__attribute__((constructor)) void keepBlock()
{
    g_keptBlock = std::malloc(kKeptBytes);
}

} // namespace
