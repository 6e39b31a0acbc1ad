// Properties of the host's application object by which the host tells the plug-ins it loads how
// it runs them: the host sets them, a plug-in reads them.
#pragma once

// A boolean, true while the host answers every modal widget of the application itself (a
// scripted run of the host): a plug-in then runs its boxes and dialogs as they are, on a headless
// platform too, and the host answers them.
inline constexpr char hostAnswersModalWidgetsProperty[] = "hostAnswersModalWidgets";
