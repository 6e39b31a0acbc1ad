// The one road by which the plug-in asks the user for a file name. Normally the file dialog
// runs; in scripted mode (the same switch as the message boxes: tests, and any headless
// platform) each request takes the next queued answer instead, an empty one standing for Cancel,
// and every request is recorded. A host that answers every modal widget itself (as the message
// boxes see it) gets the dialog as it is, headless or not: Qt's own file dialog, never the
// platform's, so that the host can see it, fill in its name and press its buttons.
#pragma once

#include <QString>
#include <QVector>

class QWidget;

class FileDialogSeam
{
public:
    // One request as the dialog was asked, and what it answered.
    struct Request {
        QString caption;
        QString startPath;
        QString filter;
        QString answer;
    };

    // The file name to save to; empty when the user cancelled. A scripted request without a
    // queued answer cancels.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                   const QString &filter);

    // The existing file to open; empty when the user cancelled (scripted as above).
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                   const QString &filter);

    static void queueFileName(const QString &fileName);
    static void queueCancel();
    static int pendingAnswers();
    // The scripted requests, oldest first.
    static QVector<Request> asked();
    // Forgets queued answers and recorded requests.
    static void reset();
};
