#pragma once

#include <QString>

#include <functional>

// value times the screen factor: the horizontal dots per inch divided by 96,
// times 1.3 while the interface language is German ("de"). The factor is
// computed on the first call, kept, and computed again when recompute is set.
double displayScaleFactor(double value, bool recompute = false);

// Where the factor reads the interface language code when it is computed.
// Without a source of its own it reads the configuration's language (no
// language, so not German, before the configuration exists); an empty
// function restores that.
void setDisplayLanguageSource(std::function<QString()> source);
