#pragma once
// The splash window: the start picture while the program starts; the main window's load closes it.

#include <QDialog>

class QLabel;

namespace vtx::mainwindow {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);
    QLabel *imgSplash;
};

} // namespace vtx::mainwindow
