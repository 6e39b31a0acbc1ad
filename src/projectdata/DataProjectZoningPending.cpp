// Zoning requests until the zoning service client joins the record: no request is posted and
// no reply is awaited, so the record keeps the zoning stored in the project.

#include "projectdata/DataProject.h"

#include <QNetworkReply>

bool DataProject::sendRequest(int aTypeOfRequest, QObject *receiver)
{
    Q_UNUSED(aTypeOfRequest)
    Q_UNUSED(receiver)
    return false;
}

QString DataProject::buildRequestJson(int aTypeOfRequest)
{
    Q_UNUSED(aTypeOfRequest)
    return QString();
}

bool DataProject::sendLoginRequest(QObject *receiver)
{
    return sendRequest(5, receiver);
}

void DataProject::replyFinish(QNetworkReply *anReply)
{
    if (anReply)
        anReply->deleteLater();
}
