#include "output/PageSetupDialog.h"

#include "output/frmPrint.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vtx::output {

namespace {

struct PaperChoice {
    int code;
    const char *name;
};

constexpr PaperChoice kPapers[] = {{1, "Letter (8.5 x 11 in)"},       {5, "Legal (8.5 x 14 in)"},
                                   {7, "Executive (7.25 x 10.5 in)"}, {3, "Tabloid (11 x 17 in)"},
                                   {8, "A3 (297 x 420 mm)"},          {9, "A4 (210 x 297 mm)"},
                                   {11, "A5 (148 x 210 mm)"},         {13, "B5 (176 x 250 mm)"}};

// Room left for the document between two opposite margins, in inches.
constexpr double kLeastPrintedInches = 1.0;

} // namespace

PageSetupDialog::PageSetupDialog(const PageSetup &current, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PageSetupDialog"));
    setWindowTitle(QStringLiteral("Page Setup"));
    auto *layout = new QVBoxLayout(this);

    auto *paper = new QGroupBox(QStringLiteral("Paper"), this);
    auto *paperRow = new QHBoxLayout(paper);
    auto *sizeLabel = new QLabel(QStringLiteral("Si&ze:"), paper);
    cboPaper = new QComboBox(paper);
    cboPaper->setObjectName(QStringLiteral("cboPaper"));
    for (const PaperChoice &p : kPapers)
        cboPaper->addItem(QLatin1String(p.name), p.code);
    cboPaper->setCurrentIndex(std::max(0, cboPaper->findData(current.paperCode)));
    sizeLabel->setBuddy(cboPaper);
    paperRow->addWidget(sizeLabel);
    paperRow->addWidget(cboPaper, 1);
    layout->addWidget(paper);

    auto *orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto *orientationRow = new QHBoxLayout(orientation);
    optPortrait = new QRadioButton(QStringLiteral("P&ortrait"), orientation);
    optPortrait->setObjectName(QStringLiteral("optPortrait"));
    optLandscape = new QRadioButton(QStringLiteral("L&andscape"), orientation);
    optLandscape->setObjectName(QStringLiteral("optLandscape"));
    (current.orientation == QPageLayout::Landscape ? optLandscape : optPortrait)->setChecked(true);
    orientationRow->addWidget(optPortrait);
    orientationRow->addWidget(optLandscape);
    orientationRow->addStretch(1);
    layout->addWidget(orientation);

    auto *margins = new QGroupBox(QStringLiteral("Margins (inches)"), this);
    auto *marginForm = new QFormLayout(margins);
    const char *const names[] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};
    const double values[] = {current.marginsInches.left(), current.marginsInches.top(), current.marginsInches.right(),
                             current.marginsInches.bottom()};
    for (size_t i = 0; i < txtMargin.size(); ++i) {
        txtMargin[i] = new QDoubleSpinBox(margins);
        txtMargin[i]->setObjectName(QStringLiteral("txtMargin%1").arg(i));
        txtMargin[i]->setDecimals(2);
        txtMargin[i]->setSingleStep(0.05);
        txtMargin[i]->setRange(0, 10);
        txtMargin[i]->setValue(values[i]);
        marginForm->addRow(QLatin1String(names[i]), txtMargin[i]);
    }
    layout->addWidget(margins);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Margins never meet on the page, whichever paper and orientation.
    limitMargins();
    connect(cboPaper, &QComboBox::currentIndexChanged, this, [this] { limitMargins(); });
    connect(optLandscape, &QRadioButton::toggled, this, [this] { limitMargins(); });
    for (QDoubleSpinBox *box : txtMargin)
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { limitMargins(); });
}

void PageSetupDialog::limitMargins()
{
    const PageSetup now = chosen();
    QSizeF paper = pageSizeOfCode(now.paperCode).size(QPageSize::Inch);
    if (now.orientation == QPageLayout::Landscape)
        paper.transpose();
    const double across = paper.width() - kLeastPrintedInches, down = paper.height() - kLeastPrintedInches;
    // Left and right share the width, top and bottom the height.
    const double limits[] = {across - txtMargin[2]->value(), down - txtMargin[3]->value(),
                             across - txtMargin[0]->value(), down - txtMargin[1]->value()};
    for (size_t i = 0; i < txtMargin.size(); ++i) {
        const QSignalBlocker quiet(txtMargin[i]);
        txtMargin[i]->setMaximum(std::max(0.0, limits[i]));
    }
}

PageSetup PageSetupDialog::chosen() const
{
    PageSetup out;
    out.paperCode = cboPaper->currentData().toInt();
    out.orientation = optLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    out.marginsInches =
        QMarginsF(txtMargin[0]->value(), txtMargin[1]->value(), txtMargin[2]->value(), txtMargin[3]->value());
    return out;
}

std::optional<PageSetup> askPageSetup(const PageSetup &current, QWidget *parent)
{
    PageSetupDialog dialog(current, parent);
    if (platform::showModal(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace vtx::output
