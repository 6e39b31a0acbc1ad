#pragma once

#include "eskolapi/IBoxServer.h"

#include <QVariant>
#include <QVector>

#include <memory>

class ComChannel;

// The analysis program's server as the client sees it: each operation travels over the channel
// (owned) as a call of the interface, by its place in the interface. Show hands the user over to
// the program, which answers once the user is done there: it waits for as long as the program
// lives; every other operation waits at most the runtime's call timeout.
class BoxServerProxy : public IBoxServer
{
public:
    explicit BoxServerProxy(std::unique_ptr<ComChannel> channel);
    ~BoxServerProxy() override;

    HResult Init(const char16_t *application, long mode, long *answer) override;
    HResult End(long *answer) override;
    HResult Show(long *answer) override;
    HResult OpenProject(const char16_t *file, long *answer) override;
    HResult SaveProject(const char16_t *file, long *answer) override;
    HResult CreateStudy(const char16_t *name, const char16_t *type, const char16_t *file, long *answer) override;
    HResult ChangeCurrentStudy(const char16_t *name, long *answer) override;
    HResult RemoveStudy(const char16_t *name, long *answer) override;
    HResult GetStudyInfo(const char16_t *name, const char16_t *request, long *answer) override;

private:
    HResult call(BoxMethod method, const QVector<QVariant> &arguments, long *answer);

    std::unique_ptr<ComChannel> m_channel;
};
