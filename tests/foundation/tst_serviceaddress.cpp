// The web services' base addresses: only secure addresses, or plain ones to this machine, are
// taken from the settings.

#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "support/WindowsSandbox.h"

#include <QTest>
#include <QUrl>

class TestServiceAddress : public QObject
{
    Q_OBJECT

private slots:
    void acceptedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://nivalo.example.com" << true;
        QTest::newRow("https with port and path") << "https://nivalo.example.com:8443/base" << true;
        QTest::newRow("http elsewhere") << "http://nivalo.example.com" << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080" << true;
        QTest::newRow("http loopback range") << "http://127.0.0.2" << true;
        QTest::newRow("http localhost") << "http://localhost:9000" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:9000" << true;
        QTest::newRow("http private network") << "http://192.168.1.10" << false;
        QTest::newRow("relative") << "/api_vantrel" << false;
        QTest::newRow("no host") << "https:///x" << false;
        QTest::newRow("other scheme") << "ftp://nivalo.example.com" << false;
        QTest::newRow("user information") << "https://user:secret@nivalo.example.com" << false;
        QTest::newRow("query") << "https://nivalo.example.com/?a=1" << false;
        QTest::newRow("not an address") << "nivalo" << false;
    }
    void acceptedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(isAcceptedServiceAddress(QUrl(address, QUrl::StrictMode)), accepted);
    }

    void setting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("used");
        QTest::newRow("absent") << QString() << "https://nivalo.vorlen.com";
        QTest::newRow("own server") << "https://zoning.example.org/" << "https://zoning.example.org";
        QTest::newRow("loopback test server") << " http://127.0.0.1:4711 " << "http://127.0.0.1:4711";
        QTest::newRow("plain address refused") << "http://zoning.example.org" << "https://nivalo.vorlen.com";
    }
    void setting()
    {
        QFETCH(QString, stored);
        QFETCH(QString, used);
        WindowsSandbox sandbox;
        QVERIFY(sandbox.isValid());
        if (!stored.isNull())
            WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService, stored);
        QCOMPARE(nivaloServiceAddress().toString(), used);
        QCOMPARE(serviceRequestAddress(nivaloServiceAddress(), "/vantrel/login").toString(), used + "/vantrel/login");
    }
};

QTEST_GUILESS_MAIN(TestServiceAddress)
#include "tst_serviceaddress.moc"
