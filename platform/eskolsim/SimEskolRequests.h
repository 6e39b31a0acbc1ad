#pragma once

#include <QString>
#include <QVector>

// The bracketed requests of GetStudyInfo: "[<command>:<path>]" one after the other.
struct SimEskolRequest
{
    enum class Command { Sections, Materials, StudyProperties, Btl };
    Command command = Command::Sections;
    QString path;
};

// False when the text is not a sequence of known commands each with an absolute path (nothing
// outside the brackets, no empty or nested bracket). An empty text is an empty list.
bool parseStudyInfoRequests(const QString &text, QVector<SimEskolRequest> &requests);
