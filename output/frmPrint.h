#pragma once
// The print preview: the document of the job in hand, paged, zoomed and laid out with the user's fonts,
// colours and borders, printed through the desktop's print dialog or copied. Loaded without being
// shown, the same window prints or writes the export file of the job and goes.

#include "output/PrintDocument.h"

#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPrintPreviewWidget;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTextEdit;

namespace vtx::platform {
class ListView;
class ToolBar;
class ToolButton;
} // namespace vtx::platform

namespace vtx::output {

class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(QWidget *parent = nullptr);
    ~frmPrint() override;

    // The load routine: reads the layout, builds the document of g_PrintObject and, for a job without
    // preview, prints it or writes its export file. Failures are told; succeeded() reports the outcome.
    void Form_Load();
    bool succeeded() const { return m_Succeeded; }

    void Do_RTF();
    void Do_Picture();
    void Do_FlexGrid();

    // The document as built; its page count for the preview's printer.
    PrintDocument &document() { return m_Document; }
    int pageCount();
    int currentPage() const;
    void setCurrentPage(int page);

    // Controls, for the tests that drive the window.
    QPrintPreviewWidget *vspMain = nullptr;
    QScrollBar *scrPage = nullptr;
    QLabel *lblPage = nullptr;
    QComboBox *cboZoom = nullptr;
    QComboBox *cboPageBorder = nullptr;
    QComboBox *cboTableBorder = nullptr;
    QCheckBox *chkShowMargins = nullptr;
    std::array<QGroupBox *, 4> fraEdit{};
    std::array<platform::ToolBar *, 4> tbrTools{};
    platform::ToolBar *tbrPrint = nullptr;
    platform::ToolBar *tbrCopy = nullptr;
    std::array<QPushButton *, 4> cmdButton{};
    QStatusBar *sbrStatus = nullptr;

    // Layout state.
    int m_Ready = 0;
    int m_SourceKind = -1;
    QString m_TitleText;
    PrintFontSpec m_TitleFont, m_HeaderFont, m_BodyFont;
    int m_TableBorderMode = TableBorderAll;
    int m_PageBorderMode = PageBorderBottom;
    int m_ZoomIndex = 9;
    int m_OrientationFixed = 0;
    int m_Alignment = 1; // 0 left, 1 centre, 2 right

    void Rebuild_Print_Document();
    void Print_Document();
    void Copy_Page();
    void Go_To_Page();
    void Page_Setup();
    void Pick_Print_Font(PrintFontSpec &spec);
    void Pick_Print_Back_Color(PrintFontSpec &spec);

    // The close routine and the unload clean-up, once; then the dialog's own.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void readLayout();
    void writeLayout();
    void applyPageSetup();
    void Do_ListView(int landscape);
    void startDocument(QPageLayout::Orientation orientation);
    void addTitleBlock();
    void endDocument();
    void setZoom(int index);
    // Makes the page current; "Whole Page" and "Two Pages" lay it out as they show it.
    void showPage(int page);
    // Lays the page out again as the zoom shows it, after the preview or its size changed.
    void fitPages(int page);
    void refreshPageLabel();
    void Enable_Page_Navigation();
    void toolClick(int frame, const platform::ToolButton &button);
    bool runHiddenJob(QString *error);
    bool printToPrinter(QString *error, bool *cancelled);
    // The printer's own complaints: 3 not available, 4 not responding, 6 a document already underway.
    void printerProblem(int code);
    bool m_Printing = false;
    QString printerName() const;

    PrintDocument m_Document;
    QPrinter m_Printer{QPrinter::HighResolution};
    QPointer<platform::ListView> m_SourceListView;
    QPointer<QTextEdit> m_SourceRichText;
    int m_PaperSize = 1;
    QPageLayout::Orientation m_Orientation = QPageLayout::Portrait;
    QMarginsF m_MarginsInches{0.5, 0.5, 0.5, 0.75};
    // An orientation chosen in Page Setup, in this preview or an earlier one, wins over the source's own.
    bool m_PageSetupChosen = false;
    bool m_Succeeded = false;
    bool m_Closed = false;
};

// Writes the finished document as a PDF file; the file is replaced whole or left as it was. Its pages
// `fromPage` to `toPage` (0: the last), on `paper` where one is given, else on the document's own.
bool Save_As_PDF(PrintDocument &document, const QString &path, QString *error, int fromPage = 1, int toPage = 0,
                 const std::optional<QPageLayout> &paper = std::nullopt);

// Windows paper codes as the Printing settings keep them, and the page sizes they stand for.
QPageSize pageSizeOfCode(int code);

} // namespace vtx::output
