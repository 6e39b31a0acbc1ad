#pragma once

// The executable name of the COM surrogate that hosts the analysis program's
// automation objects outside the host process. The simulated analysis program
// starts its helper under this name, so that the plug-in's bookkeeping of
// helper processes finds it as it would find the real surrogate.
inline constexpr char comSurrogateExecutable[] = "DllHost.exe";
