// The window's roads to the analysis program, each with one call of the program refused, left
// unanswered or met by the program's death, as rows of a test table, and what every row checks
// once the action has ended.
#pragma once

#include "support/EskolProcessWindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace EskolFaultRoads {

enum class Road { NewStudy, Replacement, Push, ResetThenStudy, NewProjectThenStudy, OlderFormat };

// Which of a road's rows a table holds: a road's rows together take minutes under the
// sanitizers, and a test function or program that runs them all nears its time limit on a
// loaded machine.
enum class RowFaults {
    All,
    Refused, // the road alone, and each call refused
    Killed,  // each call met by the program's death
    Waited,  // each call left unanswered, held while the user works in the program, or met by
             // any other fault
};

// The columns road, call and fault, and a row for each road alone and for each of its calls with
// each fault, of those `taken` holds.
void addRows(std::initializer_list<Road> roads, RowFaults taken = RowFaults::All);
// Runs the row's road and checks it.
void runRow();
// The close with the automatic save off: the user closes the window after a new study and
// answers "Save", with the save refused, left unanswered or met by the program's death, or the
// new name of an older project cancelled (columns road, call, fault as above).
void addCloseRows();
void runCloseRow();

// The studies the user's project holds before the road.
QStringList studiesBefore(Road road);
// The program's fault plan for one call.
QByteArray faultPlan(const QString &call, const QString &fault);

class Window : public EskolProcessWindow
{
public:
    // `openingPlan`: the program's faults from its first call on; `opens`: the program opens the
    // project (an older one then asks for its new name).
    Window(Road road, const QByteArray &openingPlan, bool opens);
    ~Window();
    QString renamedFile() const;
    QString projectFileAfter(Road road) const;
    QString resetToDefault();
    QStringList listedStudies() const;
};

extern const QString kRafter;

} // namespace EskolFaultRoads
