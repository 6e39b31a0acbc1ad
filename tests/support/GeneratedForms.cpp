/*
 * Forwards each form's setup and translation to the uic-generated classes, so their generated
 * headers are included and compiled only here.
 */
#include "support/GeneratedForms.h"

#include "ui_VantrelDataProject.h"
#include "ui_VantrelMainWindow.h"
#include "ui_VantrelParametre.h"

void setUpForm(Ui_VantrelMainWindowClass &form, QMainWindow *window)
{
    form.setupUi(window);
}

void setUpForm(Ui_VantrelParameterClass &form, QDialog *dialog)
{
    form.setupUi(dialog);
}

void setUpForm(Ui_VantrelDataProjectClass &form, QDialog *dialog)
{
    form.setupUi(dialog);
}

void retranslateForm(Ui_VantrelMainWindowClass &form, QMainWindow *window)
{
    form.retranslateUi(window);
}
