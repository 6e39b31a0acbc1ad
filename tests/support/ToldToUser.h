// What the session holds for the user at the end of the action under way: the failures it met,
// as the window's status view shows them (plain text, one a line).
#pragma once

#include <QString>

class EskolBoxProject;

QString failuresToldToUser(EskolBoxProject *session);
