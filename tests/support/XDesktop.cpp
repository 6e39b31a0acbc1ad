/*
 * Tells whether the tests run on an X server whose window manager frames windows, and measures
 * those frames. It reads the frame by running xprop on the window's _NET_FRAME_EXTENTS and caches
 * each non-null answer per window id. waitFramed polls frameOf until a frame shows, and
 * frameGeometry adds that frame to the widget's geometry.
 */
#include "support/XDesktop.h"

#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// Bounds both each xprop run and the whole wait for a frame.
constexpr int kFramingTimeoutMs = 5000;

// The frame the window manager has put around the X window, as it announces it on the window
// (_NET_FRAME_EXTENTS): null while it has not framed it.
QMargins announcedFrame(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    // A timeout, failed start or non-zero exit all read as "not framed yet".
    if (!xprop.waitForFinished(kFramingTimeoutMs) || xprop.exitCode() != 0)
        return QMargins();
    static const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch match = extents.match(QString::fromLatin1(xprop.readAllStandardOutput()));
    if (!match.hasMatch())
        return QMargins();
    // Announced as left, right, top, bottom.
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

// A window's frame does not change once the window manager has put it: read once for each window.
QHash<WId, QMargins> &knownFrames()
{
    static QHash<WId, QMargins> frames;
    return frames;
}

} // namespace

QString XDesktop::missing()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("the test runs on the platform \"%1\", not on an X server: run it through "
                              "tests/xsession/run-on-x.sh")
            .arg(QGuiApplication::platformName());
    // The probe window is destroyed by unique_ptr on every return.
    const auto probe = std::make_unique<QWidget>();
    probe->resize(200, 100);
    probe->show();
    if (!waitFramed(probe.get()))
        return QStringLiteral("no window manager frames the windows on this X server");
    return QString();
}

bool XDesktop::waitFramed(QWidget *window)
{
    const auto framed = [window] {
        return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed()
            && !frameOf(window).isNull();
    };
    // The first check returns at once for a window whose frame is already cached; otherwise
    // qWaitFor polls, and each poll may run xprop again until a frame is found.
    if (framed() || QTest::qWaitFor(framed, kFramingTimeoutMs))
        return true;
    qWarning("%s is not framed by the window manager", qPrintable(window->objectName()));
    return false;
}

QMargins XDesktop::frameOf(const QWidget *window)
{
    // Checking WA_WState_Created first keeps winId() from creating a native window for a widget
    // that has none.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->testAttribute(Qt::WA_WState_Created))
        return QMargins();
    const WId id = window->winId();
    const auto known = knownFrames().constFind(id);
    if (known != knownFrames().constEnd())
        return *known;
    const QMargins frame = announcedFrame(id);
    // Only a real frame is cached, so a window not yet framed is asked again on the next call.
    if (!frame.isNull())
        knownFrames().insert(id, frame);
    return frame;
}

QRect XDesktop::frameGeometry(const QWidget *window)
{
    // With a null frame this is the plain geometry.
    return window->geometry().marginsAdded(frameOf(window));
}

int XDesktop::fontDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to 96 when there is no primary screen.
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}
