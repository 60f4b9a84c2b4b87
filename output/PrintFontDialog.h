#pragma once
// The font dialog of the print preview: name, size from 4 to 128 points, the four styles and the colour,
// with a sample. Any colour may be chosen, black included.

#include "output/PrintDocument.h"

#include <QDialog>

class QCheckBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vtx::output {

class PrintFontDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintFontDialog(const PrintFontSpec &spec, QWidget *parent = nullptr);
    PrintFontSpec spec() const;
    void setColor(const QColor &colour);

    QFontComboBox *cboName = nullptr;
    QSpinBox *spnSize = nullptr;
    QCheckBox *chkBold = nullptr, *chkItalic = nullptr, *chkUnderline = nullptr, *chkStrikethrough = nullptr;
    QPushButton *cmdColor = nullptr;

private:
    void refreshSample();
    PrintFontSpec m_spec;
    QLabel *m_sample = nullptr;
};

} // namespace vtx::output
