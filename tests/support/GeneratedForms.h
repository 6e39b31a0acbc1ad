// The generated forms of the main window, the settings dialog and the project-data dialog, set up
// and translated by code compiled here once. The code uic writes for them is the largest the
// compiler meets; a test that called it itself compiled all of it again.
#pragma once

class QDialog;
class QMainWindow;
class Ui_VantrelDataProjectClass;
class Ui_VantrelMainWindowClass;
class Ui_VantrelParameterClass;

void setUpForm(Ui_VantrelMainWindowClass &form, QMainWindow *window);
void setUpForm(Ui_VantrelParameterClass &form, QDialog *dialog);
void setUpForm(Ui_VantrelDataProjectClass &form, QDialog *dialog);
void retranslateForm(Ui_VantrelMainWindowClass &form, QMainWindow *window);
