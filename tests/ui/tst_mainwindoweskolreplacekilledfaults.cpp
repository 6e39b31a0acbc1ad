// The window's road to the analysis program that replaces an earlier study of the same members, with
// each call of the program met by the program's death; the refused, unanswered and held calls have a
// table of their own (tst_mainwindoweskolreplacefaults).

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolReplaceKilledFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughDeaths_data() { addRows({Road::Replacement}, RowFaults::Killed); }
    void roadKeepsTheProjectThroughDeaths() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolReplaceKilledFaults)
#include "tst_mainwindoweskolreplacekilledfaults.moc"
