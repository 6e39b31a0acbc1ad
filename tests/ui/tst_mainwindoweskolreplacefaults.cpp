// The window's road to the analysis program that replaces an earlier study of the same members,
// with each call of the program refused, left unanswered or held (met by the program's death in
// tst_mainwindoweskolreplacekilledfaults): the project file keeps the earlier study at least, the
// view tells only what happened, and the list is the program's.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolReplaceFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughRefusals_data() { addRows({Road::Replacement}, RowFaults::Refused); }
    void roadKeepsTheProjectThroughRefusals() { runRow(); }
    void roadKeepsTheProjectThroughWaits_data() { addRows({Road::Replacement}, RowFaults::Waited); }
    void roadKeepsTheProjectThroughWaits() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolReplaceFaults)
#include "tst_mainwindoweskolreplacefaults.moc"
