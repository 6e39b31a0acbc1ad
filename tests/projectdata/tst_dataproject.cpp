// The project data record as the analysis model reads it: the option and site getters, their
// initial values and the values derived from them.

#include "projectdata/DataProject.h"
#include "support/SceneBuilder.h"

#include <QtTest>

class TestDataProject : public QObject
{
    Q_OBJECT

private slots:
    void initialValues()
    {
        SceneBuilder s = scene();
        DataProject project(s.factory(), nullptr, false, QStringLiteral("6.0"));
        QCOMPARE(project.getHostFactory(), s.factory());
        QCOMPARE(project.getVersion(), QStringLiteral("6.0"));
        QVERIFY(!project.getHandWandS());
        QCOMPARE(project.getEffectiveNbQAcc(), 1);
        QVERIFY(project.eskolGeneratesCombinations());
        QVERIFY(!project.getElsCr());
        QVERIFY(!project.getEluFire());
        QVERIFY(!project.getEluSism());
        QVERIFY(!project.useExceptionalSnow());
        QCOMPARE(project.getProjectCountry(), 0);
        QCOMPARE(project.getAltitude(), 0.0);
        QVERIFY(project.getDeadLoad());
        QVERIFY(!project.getSurface());
        QVERIFY(!project.getEnvelop());
        QVERIFY(!project.getNotRegular());
        QCOMPARE(project.getMinVol(), 100);
        QVERIFY(project.getWarningUser());
    }

    void accompanyingActions_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("effective");
        QTest::newRow("limited to 2") << true << 2 << 2;
        QTest::newRow("not limited") << false << 1 << 3;
        QTest::newRow("not limited, 2 set") << false << 2 << 3;
    }
    void accompanyingActions()
    {
        QFETCH(bool, limited);
        QFETCH(int, count);
        QFETCH(int, effective);
        DataProject project(nullptr, nullptr, false, QString());
        project.setLimiteQAcc(limited);
        project.setNbQAcc(count);
        QCOMPARE(project.getEffectiveNbQAcc(), effective);
    }

    void countryAndDerivedOptions()
    {
        DataProject project(nullptr, nullptr, false, QString());
        project.setSnow(true);
        QVERIFY(project.useExceptionalSnow());
        project.setProjectCountryName(QStringLiteral("Switzerland"));
        QCOMPARE(project.getProjectCountry(), int(DataProject::Switzerland));
        QVERIFY(!project.useExceptionalSnow());
        project.setProjectCountryName(QStringLiteral("Belgique"));
        QCOMPARE(project.getProjectCountry(), int(DataProject::OtherCountry));
        QVERIFY(project.useExceptionalSnow());
        project.setProjectCountryName(QStringLiteral("France"));
        QCOMPARE(project.getProjectCountry(), int(DataProject::France));
        project.setGenerateComb(true);
        QVERIFY(!project.eskolGeneratesCombinations());
        project.setAltitude(850.5);
        QCOMPARE(project.getAltitude(), 850.5);
    }
};

QTEST_GUILESS_MAIN(TestDataProject)
#include "tst_dataproject.moc"
