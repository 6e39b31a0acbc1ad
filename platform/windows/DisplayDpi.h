#pragma once

// Stand-in for the screen's device context query of the horizontal
// resolution (LOGPIXELSX): the primary screen's logical dots per inch, or a
// value set for tests.
class DisplayDpi
{
public:
    // The logical horizontal dots per inch; 96 without a screen.
    static int logicalDpiX();
    // Replaces the screen's answer until clearOverride; values <= 0 clear it.
    static void setOverride(int dpi);
    static void clearOverride();
};
