// The window's road to the analysis program for a project in an older format, with each call of the
// program met by the program's death; the refused, unanswered and held calls have a table of their own
// (tst_mainwindoweskololderformatfaults).

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolOlderFormatKilledFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughDeaths_data() { addRows({Road::OlderFormat}, RowFaults::Killed); }
    void roadKeepsTheProjectThroughDeaths() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolOlderFormatKilledFaults)
#include "tst_mainwindoweskololderformatkilledfaults.moc"
