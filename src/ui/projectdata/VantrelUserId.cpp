/*
 * Lets the user enter and check the identity sent to the zoning service. The constructor builds
 * and scales the form and connects OK and both fields. Each show re-reads company, client number,
 * user name and e-mail from the client, locks stored values that pass their check, focuses the
 * first editable field and validates. Every keystroke in either field re-runs both checks, which
 * set the field marks and enable OK only when both pass. OK writes back only the fields left
 * editable and accepts, or rejects when both were locked.
 */
#include "ui/projectdata/VantrelUserId.h"

#include "ui_VantrelUserId.h"

#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "geometry/Tolerance.h"
#include "projectdata/VLClient.h"

#include <QRegularExpression>
#include <QShowEvent>

namespace {

// Length only: "abc" is refused and "abcd" accepted, whatever characters they hold.
constexpr int minimumUserNameLength = 4;
// The display factor counts as 1.0 within this margin, which spares the form any resizing.
constexpr float unscaledTolerance = 1e-5f;

const QString checkedMark = QStringLiteral(":/StyleSheet/menuChecked");
const QString uncheckedMark = QStringLiteral(":/StyleSheet/menuUncheckedHover");
const QString saveImage = QStringLiteral(":/Param/Save_N");
const QString saveHoverImage = QStringLiteral(":/Param/Save_H");

// The whole text must be one address; case is ignored.
const QRegularExpression emailPattern(
    QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
    QRegularExpression::CaseInsensitiveOption);

// The installation's company in capitals and its client number in brackets after it, each only
// where the installation has it.
QString companyWithClientNumber(const QString &company, const QString &number)
{
    // For company "north" and number "42" this gives "NORTH [42]"; with no company it gives
    // "[42]", and with no number just "NORTH".
    QString text = company.toUpper();
    if (!number.isEmpty())
        text += (text.isEmpty() ? QStringLiteral("[") : QStringLiteral(" [")) + number + QLatin1Char(']');
    return text;
}

// Shows a stored value: one that passes the check is read-only, one that is missing or fails
// it stays editable.
void showStoredValue(QLineEdit *field, const QString &value, bool valid)
{
    field->setText(value);
    // An empty stored value stays editable even though it would fail the check, so the user can
    // always fill it in.
    const bool editable = value.isEmpty() || !valid;
    field->setEnabled(editable);
    if (editable)
        field->unsetCursor();
    else
        field->setCursor(Qt::ForbiddenCursor);
}

// Marks a field as valid (no tool tip, checked mark) or not (the refusal, unchecked mark).
void markField(QLineEdit *field, QLabel *mark, bool valid, const QString &refusal)
{
    // The refusal text becomes the tool tip only while the field fails its check.
    field->setToolTip(valid ? QString() : refusal);
    mark->setPixmap(QPixmap(valid ? checkedMark : uncheckedMark));
}

} // namespace

VantrelUserId::VantrelUserId(QWidget *parent, VLClient *client)
    : QDialogApi(parent), m_client(client)
{
    writeLog(QStringLiteral("NEW (Vantrel User Identification - IHM)"), this);
    m_ui = std::make_unique<Ui_VantrelUserIdClass>();
    m_ui->setupUi(this);
    scaleToDisplay();
    // On a screen too low for the form its texts and fields scroll above the bottom band.
    setScrollingBody(m_ui->w2_Corp_Main);
    connect(m_ui->pbOK, &QPushButton::clicked, this, &VantrelUserId::validInformation);
    connect(m_ui->leUsername, &QLineEdit::textChanged, this, &VantrelUserId::changeInformation);
    connect(m_ui->leEmail, &QLineEdit::textChanged, this, &VantrelUserId::changeInformation);
}

VantrelUserId::~VantrelUserId()
{
    writeLog(QStringLiteral("DELETE (Vantrel User Identification - IHM)"), this);
}

bool VantrelUserId::isValidUserName(const QString &userName)
{
    return userName.size() >= minimumUserNameLength;
}

bool VantrelUserId::isValidEmail(const QString &email)
{
    return emailPattern.match(email).hasMatch();
}

void VantrelUserId::scaleToDisplay()
{
    const double factor = displayScaleFactor(1.0);
    if (isWithinTolerance(factor, 1.0, unscaledTolerance))
        return;
    // Fixed sizes come from the designer minimums times the factor, e.g. a minimum height of 40
    // becomes 60 at 1.5. This runs only from the constructor; a second call would scale again,
    // because setFixedSize also raises the minimums it reads.
    setFixedSize(minimumSize() * factor);
    m_ui->w2_Bottom->setFixedHeight(static_cast<int>(m_ui->w2_Bottom->minimumHeight() * factor));
    // The bottom band holds the scaled Save button.
    m_ui->w3_Bottom->setFixedHeight(static_cast<int>(m_ui->w3_Bottom->minimumHeight() * factor));
    m_ui->pbOK->setFixedSize(m_ui->pbOK->minimumSize() * factor);
}

void VantrelUserId::showEvent(QShowEvent *event)
{
    QDialogApi::showEvent(event);
    // Read at every show, so values changed in the client since the last show appear.
    m_ui->lbsociety->setText(companyWithClientNumber(m_client->getCompany(), m_client->getClientNumber()));
    m_ui->lbsociety->setToolTip(catalogue()->dataFromSylvorConfiguration);

    const QString userName = m_client->getUserName();
    const QString email = m_client->getEmail();
    showStoredValue(m_ui->leUsername, userName, isValidUserName(userName));
    showStoredValue(m_ui->leEmail, email, isValidEmail(email));

    // When both values are locked, no field takes focus.
    if (m_ui->leUsername->isEnabled())
        m_ui->leUsername->setFocus(Qt::OtherFocusReason);
    else if (m_ui->leEmail->isEnabled())
        m_ui->leEmail->setFocus(Qt::OtherFocusReason);

    // The argument is ignored; this sets the initial marks and the OK state from the loaded texts.
    changeInformation(QString());
    // Style sheets are rebuilt at each show, after the fields have been filled.
    applyStyleSheets();
}

void VantrelUserId::changeInformation(const QString &lInfo)
{
    Q_UNUSED(lInfo)
    const bool userNameValid = isValidUserName(m_ui->leUsername->text());
    const bool emailValid = isValidEmail(m_ui->leEmail->text());
    markField(m_ui->leUsername, m_ui->lbValidity2, userNameValid, catalogue()->userNameTooShort);
    markField(m_ui->leEmail, m_ui->lbValidity3, emailValid, catalogue()->emailWrongFormat);
    m_ui->pbOK->setEnabled(userNameValid && emailValid);
}

void VantrelUserId::validInformation()
{
    const QString userName = m_ui->leUsername->text();
    // A locked field is never written back; OK is enabled only when both texts pass, so an
    // editable field is never empty here.
    if (!userName.isEmpty() && m_ui->leUsername->isEnabled())
        m_client->setUserName(userName);
    // The address is stored in lower case; the check ignores case, so it still passes.
    const QString email = m_ui->leEmail->text().toLower();
    if (!email.isEmpty() && m_ui->leEmail->isEnabled())
        m_client->setEmail(email);
    // Accepted means at least one field was open and was written; with both locked, OK only closes
    // the dialog as rejected.
    if (m_ui->leUsername->isEnabled() || m_ui->leEmail->isEnabled())
        accept();
    else
        reject();
}

void VantrelUserId::applyStyleSheets()
{
    const double scale = displayScaleFactor(1.0);
    setStyleSheet(accentDialogStyleSheet(10) + labelStyleSheet(10, QStringLiteral("bold")));
    m_ui->w1_Corp->setStyleSheet(widgetBackgroundStyleSheet());
    m_ui->w2_Bottom->setStyleSheet(widgetBackgroundStyleSheet());
    m_ui->pbOK->setStyleSheet(imageButtonWithoutDisabledImageStyleSheet(saveImage, saveHoverImage, scale));
    m_ui->lbfileDescription->setStyleSheet(labelStyleSheet(13, QStringLiteral("bold")));
    m_ui->leUsername->setStyleSheet(lineEditStyleSheet(10));
    m_ui->leEmail->setStyleSheet(lineEditStyleSheet(10));
    m_ui->lblaws->setStyleSheet(labelStyleSheet(9));
}
