#pragma once

#include "foundation/widgets/QDialogApi.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class DataProject;
class ISyAPI3DControllerFactory;
class QListWidget;
class QListWidgetItem;
class QShowEvent;
class Ui_VantrelConnectPartsClass;

// The parts-connection rules of the frame studies. First tab: either every part connects with
// every part it touches ("_AUTO"), or, per part, only with the parts of its list ("_LINK").
// Second tab: either every part is exported ("_AUTO"), or the checked parts are connectors
// ("_LINK"): assembly parts between the others, left out of the first tab's lists. The rules
// live in the host project; "Save as default" also writes "PartsConnector.xml". Nothing is
// stored before a save; the selected parts are highlighted in the host.
class VantrelConnectParts : public QDialogApi
{
    Q_OBJECT

public:
    // partNames: the structural parts, sorted and distinct; candidateConnectors: the names
    // offered as connectors; dataProject: borrowed.
    VantrelConnectParts(QWidget *parent, const QStringList &partNames, const QStringList &candidateConnectors,
                        DataProject *dataProject);
    ~VantrelConnectParts() override;

    // The stored text of a list against the entries of a list widget: "ALL" when the list
    // names exactly every entry, "NONE" when it is empty, else the names joined with ",".
    static QString storedForm(const QStringList &list, const QListWidget &entries);

protected:
    void showEvent(QShowEvent *event) override;
    void fitted() override;

private slots:
    void connectButtonOKClick();
    void changePartName();
    void updateSelectionParts();
    void clickConnectionChoicetype(bool checked);
    void clickAllConnect();
    void clickNoneConnect();
    void changeCheckedPartName(QListWidgetItem *aItem);
    void clickSpecificConnectionChoicetype(bool checked);
    void clickAllPartConnect();
    void clickNonePartConnect();
    void clickChangedIndexTab(int index);
    void changePartsConnection(QListWidgetItem *aItem);

private:
    void loadSettings();
    void saveSettings(bool asDefault);
    void scaleToDisplay();
    void applyStyleSheets();
    // The tabs share the body's width.
    void applyTabWidths();
    void connectSignals();

    QString stored(const QString &key, const QString &defaultValue) const;
    void store(const QString &key, const QString &text) const;
    QString storedPartList(const QString &part) const;
    bool isConnectorPart(const QString &name) const;
    void addPart(QStringList &list, const QString &part) const;
    void removePart(QStringList &list, const QString &part) const;
    QString selectedPart() const;
    void clearCurrentItems();

    std::unique_ptr<Ui_VantrelConnectPartsClass> m_ui;
    ISyAPI3DControllerFactory *m_hostFactory = nullptr;
    DataProject *m_dataProject;
    QStringList m_partNames;
    QStringList m_knownParts;
    QString m_method;
    QMap<QString, QStringList> m_partLinks;
    QStringList m_candidateConnectors;
    QString m_connectorMethod;
    QStringList m_connectorParts;
    // Sized to its texts and to the screen at the first show.
};
