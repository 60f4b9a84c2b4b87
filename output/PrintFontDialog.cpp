#include "output/PrintFontDialog.h"

#include "platform/ui/Colors.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vtx::output {

PrintFontDialog::PrintFontDialog(const PrintFontSpec &spec, QWidget *parent) : QDialog(parent), m_spec(spec)
{
    setWindowTitle(QStringLiteral("Font"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    cboName = new QFontComboBox(this);
    cboName->setCurrentFont(QFont(spec.Name));
    form->addRow(QStringLiteral("&Font:"), cboName);
    spnSize = new QSpinBox(this);
    spnSize->setRange(4, 128);
    spnSize->setValue(std::clamp(spec.Size, 4, 128));
    form->addRow(QStringLiteral("&Size:"), spnSize);
    const auto check = [this, form](const QString &caption, bool on) {
        auto *box = new QCheckBox(caption, this);
        box->setChecked(on);
        form->addRow(QString(), box);
        connect(box, &QCheckBox::toggled, this, &PrintFontDialog::refreshSample);
        return box;
    };
    chkBold = check(QStringLiteral("&Bold"), spec.Bold);
    chkItalic = check(QStringLiteral("&Italic"), spec.Italic);
    chkUnderline = check(QStringLiteral("&Underline"), spec.Underline);
    chkStrikethrough = check(QStringLiteral("Stri&keout"), spec.Strikethrough);
    cmdColor = new QPushButton(QStringLiteral("&Color..."), this);
    form->addRow(QStringLiteral("Colour:"), cmdColor);
    connect(cmdColor, &QPushButton::clicked, this, [this] {
        QColorDialog dialog(platform::colorFromValue(m_spec.ForeColor), this);
        if (platform::showModal(&dialog) == QDialog::Accepted)
            setColor(dialog.selectedColor());
    });
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(48);
    layout->addWidget(m_sample);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(cboName, &QFontComboBox::currentFontChanged, this, &PrintFontDialog::refreshSample);
    connect(spnSize, &QSpinBox::valueChanged, this, &PrintFontDialog::refreshSample);
    refreshSample();
}

void PrintFontDialog::setColor(const QColor &colour)
{
    m_spec.ForeColor = platform::colorValue(colour);
    refreshSample();
}

PrintFontSpec PrintFontDialog::spec() const
{
    PrintFontSpec s = m_spec;
    s.Name = cboName->currentFont().family();
    s.Size = spnSize->value();
    s.Bold = chkBold->isChecked();
    s.Italic = chkItalic->isChecked();
    s.Underline = chkUnderline->isChecked();
    s.Strikethrough = chkStrikethrough->isChecked();
    return s;
}

void PrintFontDialog::refreshSample()
{
    if (!m_sample)
        return;
    const PrintFontSpec s = spec();
    QFont font = printFont(s);
    font.setPointSize(std::min(s.Size, 24));
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, platform::colorFromValue(s.ForeColor));
    m_sample->setPalette(palette);
}

} // namespace vtx::output
