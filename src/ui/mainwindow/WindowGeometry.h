#pragma once

class QPushButton;
class QRadioButton;
class QWidget;

// The title rows that hold a group opener and the button that starts the group's study side by side.

// The opener takes the width of its indicator only (its text, which the launcher repeats, stays
// out of sight) and the launcher the rest of their row, as wide as the row's own minimum allows.
void fitOpenerBesideLauncher(QRadioButton *opener, QPushButton *launcher);

// Grows the launcher of a title row to its text and returns the width the row needs then: the
// launcher beside the row's other shown widgets, with the row layout's margins and spacing.
int growLauncherToText(QPushButton *launcher);
// The same for a section's header in its title row.
int growLauncherToText(QRadioButton *opener);

// The width a column may take in the panel that lays it out: the panel's least width less the
// layout's margins and the panel's other shown widgets with their spacing.
int roomInPanel(const QWidget *column);

// A row narrower than its texts need takes that width, as far as its room allows.
void widenRowTo(QWidget *row, int needed, int room);
