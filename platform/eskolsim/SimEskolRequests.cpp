/*
 * Parses the GetStudyInfo request text by scanning bracket groups from left to right and matching
 * each command name against kCommands. The output list is filled only after the whole text has
 * parsed.
 */
#include "eskolsim/SimEskolRequests.h"

#include <QDir>

namespace {

struct CommandName {
    const char *name;
    SimEskolRequest::Command command;
};

const CommandName kCommands[] = {
    {"GetSections", SimEskolRequest::Command::Sections},
    {"GetMaterials", SimEskolRequest::Command::Materials},
    {"GetStudyXProperties", SimEskolRequest::Command::StudyProperties},
    {"GetBTL", SimEskolRequest::Command::Btl},
};

} // namespace

bool parseStudyInfoRequests(const QString &text, QVector<SimEskolRequest> &requests)
{
    // The output is cleared first and assigned only at the end, so on failure it is empty rather
    // than half filled.
    requests.clear();
    QVector<SimEskolRequest> parsed;
    int position = 0;
    while (position < text.size()) {
        if (text.at(position) != QLatin1Char('['))
            return false;
        const int close = text.indexOf(QLatin1Char(']'), position);
        if (close < 0)
            return false;
        const QString body = text.mid(position + 1, close - position - 1);
        position = close + 1;
        const int colon = body.indexOf(QLatin1Char(':'));
        // colon <= 0 rejects a missing or leading colon; the path is everything after the first
        // colon, so "[GetBTL:C:/x]" gives path "C:/x". An empty "[]" has no colon and fails here.
        if (colon <= 0 || body.contains(QLatin1Char('[')))
            return false;
        SimEskolRequest request;
        request.path = body.mid(colon + 1);
        if (request.path.isEmpty() || !QDir::isAbsolutePath(request.path))
            return false;
        const QString name = body.left(colon);
        bool known = false;
        // A name with no entry in kCommands leaves known false and refuses the whole text.
        for (const CommandName &command : kCommands) {
            if (name == QLatin1String(command.name)) {
                request.command = command.command;
                known = true;
            }
        }
        if (!known)
            return false;
        parsed.append(request);
    }
    requests = parsed;
    return true;
}
