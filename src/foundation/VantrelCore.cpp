// The core library of the plug-in: every subsystem of src/ links into it.
// This unit keeps the library non-empty while folders are still being filled.
namespace Vantrel {
const char *coreLibraryName() { return "vantrel_core"; }
}
