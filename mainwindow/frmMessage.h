#pragma once
// The please-wait window: one centred label, no buttons; Show_Wait_Message shows and closes it.

#include <QDialog>

class QLabel;

namespace vtx::mainwindow {

class frmMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmMessage(QWidget *parent = nullptr);
    ~frmMessage() override;

    QLabel *lblMsg;
};

} // namespace vtx::mainwindow
