#pragma once

class QPushButton;
class QRadioButton;

// The title rows that hold a group opener and the button that starts the group's study side by side.

// The opener takes the width of its indicator only (its text, which the launcher repeats, stays
// out of sight) and the launcher the rest of their row, as wide as the row's own minimum allows.
void fitOpenerBesideLauncher(QRadioButton *opener, QPushButton *launcher);
