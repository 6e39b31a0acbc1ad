// The customer identity that the zoning requests carry: the window asks for the user name and
// the e-mail address once it is up, when the host's start program holds either of them empty.

#include "ui/mainwindow/VantrelMainWindow.h"

#include "foundation/widgets/NestedEvents.h"
#include "projectdata/DataProject.h"
#include "projectdata/VLClient.h"
#include "ui/projectdata/VantrelUserId.h"

bool VantrelMainWindow::identifyUser()
{
    if (!client || (!client->getUserName().isEmpty() && !client->getEmail().isEmpty()))
        return false;
    VantrelUserId dialog(this, client.get());
    if (NestedEvents::exec(dialog) != QDialog::Accepted)
        return false;
    if (dataProject)
        dataProject->reload(this, false);
    return true;
}
