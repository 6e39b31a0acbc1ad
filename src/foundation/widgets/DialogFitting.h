#pragma once

class QScrollArea;
class QWidget;

// How every dialog of the plug-in meets its texts and its screen, once, when it first shows:
// the form's sizes (scaled to the display) are the least it takes, widened or heightened where
// its texts need more in this language, and bounded by the room its screen has. The part of the
// form set in a scroll area (the body above the bottom band) scrolls only where the screen is too
// small for it, and only in the direction that lacks room, so that the bottom band's buttons stay
// in view.

// Sets `body`, a part of its parent's layout, in a frameless scroll area in its place, named after
// the body ("<body>ScrollArea"). Null when the body has no parent with a layout.
// The area takes no keyboard focus.
QScrollArea *scrollInPlace(QWidget *body);

// A scroll area that draws no sign of the focus is no stop of the Tab key: the widgets it holds are.
void keepOutOfTabChain(QScrollArea *area);

// Widens buttons, spin boxes, check boxes and one-line labels to their texts, heightens wrapped
// labels to theirs, then sizes the window: the least of what its form and its texts need and of
// its screen room, moved within the screen's available area. A window that the user may resize
// (it has a maximise button) gets this as its minimum size; any other one as its fixed size.
// `bodyArea` (may be null) is the scroll area that takes what the screen lacks.
void fitToTextsAndScreen(QWidget *window, QScrollArea *bodyArea);
