// The window's road to the analysis program for a study after "Reset Eskol project", with each call of
// the program met by the program's death; the refused and held calls have a table of their own
// (tst_mainwindoweskolresetfaults).

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolResetKilledFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughDeaths_data() { addRows({Road::ResetThenStudy}, RowFaults::Killed); }
    void roadKeepsTheProjectThroughDeaths() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolResetKilledFaults)
#include "tst_mainwindoweskolresetkilledfaults.moc"
