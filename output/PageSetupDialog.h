#pragma once
// The print preview's Page Setup: paper, orientation and margins of the document. It is the program's own
// dialog, so that what is chosen applies to the preview, the printout and a PDF alike, with or without an
// installed printer.

#include <QDialog>
#include <QMarginsF>
#include <QPageLayout>

#include <array>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace vtx::output {

struct PageSetup {
    int paperCode = 1; // the paper codes the Printing settings keep (1 Letter, 9 A4, ...)
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsInches{0.5, 0.5, 0.5, 0.75};
};

class PageSetupDialog : public QDialog {
    Q_OBJECT
public:
    PageSetupDialog(const PageSetup &current, QWidget *parent = nullptr);

    PageSetup chosen() const;

    QComboBox *cboPaper = nullptr;
    QRadioButton *optPortrait = nullptr;
    QRadioButton *optLandscape = nullptr;
    // Left, top, right, bottom, in inches.
    std::array<QDoubleSpinBox *, 4> txtMargin{};

private:
    void limitMargins();
};

// The dialog through the one modal show; nothing when the user cancelled.
std::optional<PageSetup> askPageSetup(const PageSetup &current, QWidget *parent);

} // namespace vtx::output
